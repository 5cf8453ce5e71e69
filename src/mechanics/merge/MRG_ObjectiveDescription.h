#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Root {
class SkinablePanel;
class SkinableText;
}  // namespace Root

namespace Merge {

// The HUD's one description panel of the objectives: a tap on an objective's widget opens it
// beside that widget, a second tap on the same widget hides it again.
class MRG_ObjectiveDescription : public engine::Component {
public:
    engine::Weak<Root::SkinableText> Text;
    engine::Weak<Root::SkinablePanel> SkinablePanel;
    float Offset = 0;
    engine::Weak<engine::Animator> Animator;  // not used
    engine::Weak<engine::CanvasGroup> CanvasGroup;
    // Object name of the widget that toggled the panel last.
    std::string LastObjectiveName;
    // True while the panel is hidden.
    bool Toggle = false;

    void Init();
    void ShowPanel();
    void HidePanel();
    void ToggleObjectiveDescription(const std::string& description, engine::RectTransform* rect, const std::string& name);
    void ToggleObjectiveDescriptionPanel(const std::string& name);
    // Moves the panel under rect, to its right by half of each width plus Offset.
    void SetPosition(engine::RectTransform* rect);
    // An open panel follows changes of the objective it shows.
    void Refresh(const std::string& description, const std::string& name);
    void SetDescription(const std::string& description);
    std::string ShownText() const;
};

}  // namespace Merge
