/*
 * Runs one objective button: Init wires the tap and hides the widget, SetObjective fills and shows
 * it, and a tap toggles the description panel. The panel receives the widget's object name along
 * with the text.
 */
#include "mechanics/merge/MRG_HudObjective.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "mechanics/merge/MRG_ObjectiveDescription.h"
#include "ui/SkinableButton.h"

namespace Merge {

void MRG_HudObjective::Init() {
    if (!RectTransform) RectTransform.Reset(GetGameObject().GetRectTransform());
    if (Root::SkinableButton* button = SkinableButton.Get()) {
        // Init may run again, so old listeners go first; a doubled one would toggle the panel
        // twice per tap.
        button->onClick.RemoveAll();
        button->onClick.Add(this, [this] { ShowDescription(); });
    }
    GetGameObject().SetActive(false);
}

void MRG_HudObjective::SetObjective(const std::string& description) {
    Description = description;
    GetGameObject().SetActive(true);
    if (MRG_ObjectiveDescription* panel = Panel()) panel->Refresh(description, GetGameObject().Name());
}

void MRG_HudObjective::ShowDescription() {
    if (MRG_ObjectiveDescription* panel = Panel())
        panel->ToggleObjectiveDescription(Description, RectTransform.Get(), GetGameObject().Name());
}

// The search widens from the widget's own subtree one parent at a time and stops at the first
// find, which is kept for later calls. Returns null when no ancestor holds a panel.
MRG_ObjectiveDescription* MRG_HudObjective::Panel() {
    // The nearest panel up the tree: each HUD layout has its own.
    for (engine::GameObject* o = &GetGameObject(); o && !DescriptionPanel; o = o->Parent())
        DescriptionPanel.Reset(o->GetComponentInChildren<MRG_ObjectiveDescription>(true));
    return DescriptionPanel.Get();
}

}  // namespace Merge
