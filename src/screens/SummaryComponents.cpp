/*
 * Describes the level summary's manager, popup, stars and currency label, together with the
 * failed-level popup, to the shared component registry. Each chained entry links a type name and
 * its field keys to class members; no object is created here.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/LevelFailedPopup.h"
#include "screens/ROOT_SummaryCurrencyLabel.h"
#include "screens/ROOT_SummaryManager.h"
#include "screens/ROOT_SummaryPopup.h"
#include "screens/ScreenComponents.h"
#include "screens/SummaryStar.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/SkinableButton.h"
#include "ui/Text.h"

namespace Root {

void RegisterSummaryComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // No Base call: the manager is registered as a component of its own and refers to the popup
    // through the summaryPopup field.
    r.Register<ROOT_SummaryManager>("ROOT_SummaryManager")
        .Field("flyingRewardTemplate", &ROOT_SummaryManager::flyingRewardTemplate)
        .Field("summaryPopup", &ROOT_SummaryManager::summaryPopup);
    // Keys copy the member names including the leading underscore, which some members have and
    // others, such as fillTriggers, lack. Dropping an underscore from a key registers a different
    // name without any compile error.
    r.Register<ROOT_SummaryPopup>("ROOT_SummaryPopup")
        .Base<Popup>()
        .Field("_stars", &ROOT_SummaryPopup::_stars)
        .Field("_mainStar", &ROOT_SummaryPopup::_mainStar)
        .Field("_bonusRewardsParent", &ROOT_SummaryPopup::_bonusRewardsParent)
        .Field("_additionalRewardsParent", &ROOT_SummaryPopup::_additionalRewardsParent)
        .Field("_scoreCount", &ROOT_SummaryPopup::_scoreCount)
        .Field("_buttonSuccReplay", &ROOT_SummaryPopup::_buttonSuccReplay)
        .Field("_buttonSuccContinue", &ROOT_SummaryPopup::_buttonSuccContinue)
        .Field("_winFrames", &ROOT_SummaryPopup::_winFrames)
        .Field("_starsRow", &ROOT_SummaryPopup::_starsRow)
        .Field("_coinAnimator", &ROOT_SummaryPopup::_coinAnimator)
        .Field("premiumCurrencyLabel", &ROOT_SummaryPopup::premiumCurrencyLabel)
        .Field("fillTriggers", &ROOT_SummaryPopup::fillTriggers);
    // Two similar names, two roles: "_threshold" is the object that ToggleThreshold shows or
    // hides, while "tresholdText", spelled without the first h, is the text that SetThresholdText
    // writes.
    r.Register<SummaryStar>("SummaryStar")
        // The briefing star's icon, registered here until the briefing star has its own entry.
        .Field("icon", static_cast<engine::Weak<engine::Image> SummaryStar::*>(&SummaryStar::icon))
        .Field("diamondMarker", &SummaryStar::diamondMarker)
        .Field("diamondMarkerIcon", &SummaryStar::diamondMarkerIcon)
        .Field("_threshold", &SummaryStar::_threshold)
        .Field("tresholdText", &SummaryStar::tresholdText);
    // Retry and give up each have a text and a button under separate keys; keep the pairs matched
    // when editing.
    r.Register<LevelFailedPopup>("LevelFailedPopup")
        .Base<Popup>()
        .Field("titleText", &LevelFailedPopup::titleText)
        .Field("messageText", &LevelFailedPopup::messageText)
        .Field("retryText", &LevelFailedPopup::retryText)
        .Field("giveUpText", &LevelFailedPopup::giveUpText)
        .Field("retryButton", &LevelFailedPopup::retryButton)
        .Field("giveUpButton", &LevelFailedPopup::giveUpButton);
    r.Register<ROOT_SummaryCurrencyLabel>("ROOT_SummaryCurrencyLabel")
        .Field("currencyCount", &ROOT_SummaryCurrencyLabel::currencyCount);
}

}  // namespace Root
