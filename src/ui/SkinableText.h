#pragma once
#include "ui/Text.h"
#include "ui/TextSkin.h"
#include "ui/SkinableWidget.h"

namespace Root {

// A text that takes its look from the text skin of skinType.
class SkinableText : public Skinable<Text, TextSkin, TextSkinType, SkinableTraits{MissingSkin::EmptyRecord, false, false}> {};

}  // namespace Root
