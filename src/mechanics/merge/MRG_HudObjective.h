#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class RectTransform;
}

namespace Root {
class SkinableButton;
}

namespace Merge {

class MRG_ObjectiveDescription;

// One objective's button on the HUD: hidden until an objective takes it, and a tap shows or
// hides the objective's full text in the HUD's description panel.
class MRG_HudObjective : public engine::Component {
public:
    // The full text of the objective shown here.
    std::string Description;
    engine::Weak<Root::SkinableButton> SkinableButton;
    // The widget's rectangle; its own when not set.
    engine::Weak<engine::RectTransform> RectTransform;
    // The description panel the widget talks to; when not set, the nearest one
    // up the tree (each HUD layout has its own).
    engine::Weak<MRG_ObjectiveDescription> DescriptionPanel;

    void Init();
    void SetObjective(const std::string& description);
    void ShowDescription();

private:
    MRG_ObjectiveDescription* Panel();
};

}  // namespace Merge
