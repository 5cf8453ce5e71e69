#pragma once
#include "ui/Scrollbar.h"
#include "ui/ScrollbarSkin.h"
#include "ui/SkinableWidget.h"

namespace Root {

// A scrollbar that takes its look from the scrollbar skin of skinType; RefreshUI applies
// only a location skin.
class SkinableScrollbar : public Skinable<Scrollbar, ScrollbarSkin, ScrollbarSkinType, SkinableTraits{MissingSkin::EmptyRecord, true, false}> {};

}  // namespace Root
