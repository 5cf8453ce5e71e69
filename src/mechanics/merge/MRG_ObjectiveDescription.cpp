/*
 * Drives a single description panel shared by the objective widgets. A toggle moves the panel to
 * the widget, sets its text, then shows or hides it depending on LastObjectiveName and Toggle.
 * Visibility is only the canvas group's alpha; the object itself is not switched off.
 */
#include "mechanics/merge/MRG_ObjectiveDescription.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/Image.h"
#include "ui/SkinablePanel.h"
#include "ui/SkinableText.h"

namespace Merge {

void MRG_ObjectiveDescription::Init() {
    SkinablePanel.Reset(GetComponent<Root::SkinablePanel>());
    CanvasGroup.Reset(GetComponent<engine::CanvasGroup>());
    // Needs the CanvasGroup fetched above, or the alpha would stay as it was.
    HidePanel();
    LastObjectiveName.clear();
}

void MRG_ObjectiveDescription::ShowPanel() {
    if (engine::CanvasGroup* group = CanvasGroup.Get()) group->alpha = 1;
    Toggle = false;
}

void MRG_ObjectiveDescription::HidePanel() {
    if (engine::CanvasGroup* group = CanvasGroup.Get()) group->alpha = 0;
    Toggle = true;
}

void MRG_ObjectiveDescription::ToggleObjectiveDescription(const std::string& description, engine::RectTransform* rect,
                                                          const std::string& name) {
    SetPosition(rect);
    SetDescription(description);
    ToggleObjectiveDescriptionPanel(name);
}

void MRG_ObjectiveDescription::ToggleObjectiveDescriptionPanel(const std::string& name) {
    // Starting hidden, a tap on A shows the panel and a second tap on A hides it. With A open, a
    // tap on B keeps it open, now for B.
    if (name != LastObjectiveName || Toggle) ShowPanel();
    else HidePanel();
    LastObjectiveName = name;
}

void MRG_ObjectiveDescription::SetPosition(engine::RectTransform* rect) {
    if (!rect) return;
    GetGameObject().SetParent(&rect->GetGameObject(), false);
    float panelWidth = 0;
    if (const Root::SkinablePanel* panel = SkinablePanel.Get())
        if (const Root::Image* background = panel->background.Get())
            if (const engine::RectTransform* backgroundRect = background->GetComponent<engine::RectTransform>())
                panelWidth = backgroundRect->Size().x;
    // With Offset 10, widget x 100, panel width 200 and widget width 80, x is 10 + 100 + 100 + 40
    // = 250. A missing background counts as width 0.
    const float x = Offset + rect->Position().x + panelWidth / 2 + rect->Size().x / 2;
    GetGameObject().GetTransform().SetLocalPosition({x, 0, 0});
}

void MRG_ObjectiveDescription::Refresh(const std::string& description, const std::string& name) {
    // Other objectives' changes are ignored, so they can't overwrite the text on display.
    if (name == LastObjectiveName) SetDescription(description);
}

void MRG_ObjectiveDescription::SetDescription(const std::string& description) {
    if (Root::SkinableText* text = Text.Get()) text->text = description;
}

std::string MRG_ObjectiveDescription::ShownText() const {
    const Root::SkinableText* text = Text.Get();
    return text ? text->text.str() : std::string();
}

}  // namespace Merge
