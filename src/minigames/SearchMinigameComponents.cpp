/*
 * Registers the hidden-object and difference components with the global component registry, giving
 * each its base and its named fields. The kinds form two chains: GrowingObject builds on
 * HiddenDifference, while MinigameSearch and MinigameChoose are siblings on
 * MinigameSearchDifferences. In both chains the base is registered ahead of what builds on it. A
 * single lookup at the top decides whether the whole set is registered or skipped.
 */
#include "minigames/SearchMinigameComponents.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "minigames/HiddenDifference.h"
#include "minigames/HiddenObject.h"
#include "minigames/MinigameChoose.h"
#include "minigames/MinigameSearch.h"
#include "minigames/MinigameSearchDifferences.h"

namespace Root {

void RegisterSearchMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // HiddenDifference stands for the whole set, so a repeated call registers nothing twice. A new
    // kind belongs below this test.
    if (r.Find("HiddenDifference")) return;
    r.Register<HiddenDifference>("HiddenDifference")
        .Base<MinigameElementButton>()
        .Field("checkImages", &HiddenDifference::checkImages)
        .Field("originalEquivalentButton", &HiddenDifference::originalEquivalentButton);
    // It adds no fields of its own; what is registered for it comes through HiddenDifference.
    r.Register<GrowingObject>("GrowingObject").Base<HiddenDifference>();
    r.Register<MinigameSearchDifferences>("MinigameSearchDifferences")
        .Base<ROOT_Minigame>()
        .Field("differencesToHide", &MinigameSearchDifferences::differencesToHide)
        .Field("useCounter", &MinigameSearchDifferences::useCounter)
        .Field("missMarker", &MinigameSearchDifferences::missMarker);
    r.Register<MinigameSearch>("MinigameSearch")
        .Base<MinigameSearchDifferences>()
        .Field("shownDifferencesCount", &MinigameSearch::shownDifferencesCount);
    // shownDifferencesCount is registered on this kind and on MinigameSearch separately, not on
    // their shared base.
    r.Register<MinigameChoose>("MinigameChoose")
        .Base<MinigameSearchDifferences>()
        .Field("shownDifferencesCount", &MinigameChoose::shownDifferencesCount)
        .Field("timeToGrow", &MinigameChoose::timeToGrow)
        .Field("ammountOfStatesToGrow", &MinigameChoose::ammountOfStatesToGrow)
        .Field("growingAnimationTrigger", &MinigameChoose::growingAnimationTrigger)
        .Field("allGrowingObjectsShownMode", &MinigameChoose::allGrowingObjectsShownMode)
        .Field("feedbackAnimator", &MinigameChoose::feedbackAnimator)
        .Field("blockReturningToIdle", &MinigameChoose::blockReturningToIdle)
        .Field("goToIdleTriggerName", &MinigameChoose::goToIdleTriggerName);
}

}  // namespace Root
