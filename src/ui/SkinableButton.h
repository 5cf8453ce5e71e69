#pragma once
#include "ui/Button.h"
#include "ui/ButtonSkin.h"
#include "ui/SkinableWidget.h"

namespace Root {

// A button that takes its look from the button skin of skinType.
class SkinableButton : public Skinable<Button, ButtonSkin, ButtonSkinType, SkinableTraits{MissingSkin::Nothing, false, false}> {};

}  // namespace Root
