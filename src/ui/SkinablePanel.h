#pragma once
#include "ui/Panel.h"
#include "ui/PanelSkin.h"
#include "ui/SkinableWidget.h"

namespace Root {

// A panel that takes its look from the panel skin of skinType.
class SkinablePanel : public Skinable<Panel, PanelSkin, PanelSkinType, SkinableTraits{MissingSkin::Nothing, false, false}> {};

}  // namespace Root
