/*
 * Registers the objectives' components with the global component registry under string names,
 * together with the fields that the HUD widget and the description panel expose by name. The three
 * managers are registered without fields.
 */
#include "mechanics/merge/MRG_ObjectiveComponents.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "mechanics/merge/MRG_HintManager.h"
#include "mechanics/merge/MRG_HudObjective.h"
#include "mechanics/merge/MRG_ObjectiveDescription.h"
#include "mechanics/merge/MRG_ObjectivesManager.h"
#include "mechanics/merge/MRG_SoftFailManager.h"
#include "ui/SkinableButton.h"
#include "ui/SkinablePanel.h"
#include "ui/SkinableText.h"

namespace Merge {

void RegisterObjectiveComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // One name stands for the whole set: the components are registered together, so finding this
    // one means an earlier call has done the work and a repeat returns without registering twice.
    if (r.Find("MRG_HudObjective")) return;
    r.Register<MRG_ObjectivesManager>("MRG_ObjectivesManager");
    r.Register<MRG_HintManager>("MRG_HintManager");
    r.Register<MRG_SoftFailManager>("MRG_SoftFailManager");
    // Each field pairs a string with a member pointer, so renaming the member leaves the
    // registered name as it is.
    r.Register<MRG_HudObjective>("MRG_HudObjective")
        .Field("SkinableButton", &MRG_HudObjective::SkinableButton)
        .Field("RectTransform", &MRG_HudObjective::RectTransform)
        .Field("DescriptionPanel", &MRG_HudObjective::DescriptionPanel);
    r.Register<MRG_ObjectiveDescription>("MRG_ObjectiveDescription")
        .Field("Text", &MRG_ObjectiveDescription::Text)
        .Field("SkinablePanel", &MRG_ObjectiveDescription::SkinablePanel)
        .Field("Offset", &MRG_ObjectiveDescription::Offset)
        .Field("Animator", &MRG_ObjectiveDescription::Animator)
        .Field("CanvasGroup", &MRG_ObjectiveDescription::CanvasGroup);
}

}  // namespace Merge
