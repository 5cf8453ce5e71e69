#include "mechanics/time_management/guidance/TM_GuidanceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "engine/ui/Image.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/guidance/TM_LevelMenuRow.h"
#include "mechanics/time_management/guidance/TM_StoryJournalPopup.h"
#include "mechanics/time_management/guidance/TM_TutorialManager.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "engine/anim/Animator.h"
#include "mechanics/time_management/guidance/LastCustomerPopup.h"
#include "mechanics/time_management/guidance/TM_MinigameGameplayRewardPopup.h"
#include "mechanics/time_management/guidance/TM_PaymentPopup.h"
#include "mechanics/time_management/guidance/TM_RestockReward.h"
#include "mechanics/time_management/guidance/TM_SummaryPopup.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "screens/ROOT_ContentBonus.h"
#include "screens/SummaryStar.h"
#include "ui/Text.h"

namespace TimeManagement {

void RegisterGuidanceComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<TM_LevelMenuRow>("TM_LevelMenuRow").Base<Root::ROOT_COMMON_LevelMenuRow>();
    r.Register<TM_StoryJournalPopup>("TM_StoryJournalPopup").Base<Root::ROOT_COMMON_StoryJournalPopup>();
    // The managers the registry finds.
    r.Register<TM_UIManager>("TM_UIManager")
        .Field("_levelButton", static_cast<engine::Weak<engine::GameObject> TM_UIManager::*>(&TM_UIManager::_levelButton));
    r.Register<TM_HintManager>("TM_HintManager");
    r.Register<TM_TutorialManager>("TM_TutorialManager");
    // The HUD and in-game menu the gameplay core talks to.
    r.Register<TM_HUD>("TM_HUD").Base<Root::ROOT_ScoreBased_HUD>().Field("critterRawImage", &TM_HUD::critterRawImage);
    r.Register<TM_IngameMenu>("TM_IngameMenu").Base<Mechanics::BaseIngameMenu>().Field("CritterSet", &TM_IngameMenu::CritterSet);
    // Summary, payment and reward popups.
    r.Register<TM_SummaryPopup>("TM_SummaryPopup")
        .Base<Root::ROOT_SummaryPopup>()
        .Field("critter", &TM_SummaryPopup::critter)
        .Field("diamond", &TM_SummaryPopup::diamond)
        .Field("diamondCounter", &TM_SummaryPopup::diamondCounter)
        .Field("diamondContainer", &TM_SummaryPopup::diamondContainer)
        .Field("bonusesPremium", &TM_SummaryPopup::bonusesPremium)
        .Field("premiumAnimatorController", &TM_SummaryPopup::premiumAnimatorController)
        .Field("_critterFound", &TM_SummaryPopup::_critterFound)
        .Field("_diamondWon", &TM_SummaryPopup::_diamondWon)
        .Field("coinsLabel", &TM_SummaryPopup::coinsLabel);
    r.Register<TM_MinigameGameplayRewardPopup>("TM_MinigameGameplayRewardPopup")
        .Base<Root::Popup>()
        .Field("_premiumCurrencyCounter", &TM_MinigameGameplayRewardPopup::_premiumCurrencyCounter)
        .Field("_premiumCurrencyContainer", &TM_MinigameGameplayRewardPopup::_premiumCurrencyContainer)
        .Field("coinsLabel", &TM_MinigameGameplayRewardPopup::coinsLabel)
        .Field("animationNames", &TM_MinigameGameplayRewardPopup::animationNames);
    r.Register<TM_RestockReward>("TM_RestockReward")
        .Base<Root::ROOT_MinigameReward>()
        .Field("restockItemSprite", &TM_RestockReward::restockItemSprite)
        .Field("restockItemBackground", &TM_RestockReward::restockItemBackground)
        .Field("restockItemFrame", &TM_RestockReward::restockItemFrame)
        .Field("restockItemAnimator", &TM_RestockReward::restockItemAnimator)
        .Field("itemMaker", &TM_RestockReward::itemMaker);
    r.Register<TM_PaymentPopup>("TM_PaymentPopup")
        .Base<Root::ROOT_COMMON_PaymentPopup>()
        .Field("critterGoal", &TM_PaymentPopup::critterGoal)
        .Field("objectiveGoal", &TM_PaymentPopup::objectiveGoal);
    r.Register<LastCustomerPopup>("LastCustomerPopup").Base<Root::Popup>();
}

}  // namespace TimeManagement
