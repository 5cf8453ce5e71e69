#pragma once
#include "ui/SkinImageSettings.h"
#include "ui/TextSkin.h"

namespace Root {

// The look of a panel: its background, its frame and its text.
struct PanelSkin {
    SkinImageSettings backgroundImageSettings;
    SkinImageSettings frameSettings;
    TextSkin buttonText;
};

}  // namespace Root
