/*
 * Binds the scene names of the guidance classes to their C++ types: hints, tutorials, side
 * objectives, level list parts, the HUD, menus and popups. A single function works through one
 * shared registry, with a chain per class that gives its name, its base where one is stated, and
 * the fields that data may set. Each field pairs a string with a pointer to member, so the full
 * class definitions must be included. Field values go through codecs; the one for the hint
 * manager's threshold record is specialised here, ahead of its use. Achievements are added by a
 * separate call along the way.
 */
#include "mechanics/time_management/guidance/TM_GuidanceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "mechanics/time_management/guidance/TM_HintPointer.h"
#include "mechanics/time_management/model/ModelFieldCodecs.h"
#include "engine/ui/Image.h"
#include "screens/AwardIcon.h"
#include "ui/SkinableImage.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "engine/ui/Layout.h"
#include "mechanics/time_management/guidance/TM_BriefingManager.h"
#include "mechanics/time_management/guidance/TM_BriefingPopup.h"
#include "mechanics/time_management/guidance/TM_ConfirmationPopupUIHandler.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "screens/BriefingBonus.h"
#include "ui/Popup.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/guidance/TM_LevelButton.h"
#include "mechanics/time_management/guidance/TM_LevelMenuRow.h"
#include "mechanics/time_management/guidance/achievements/MechanicAchievementComponents.h"
#include "mechanics/time_management/guidance/TM_StoryJournalPopup.h"
#include "mechanics/time_management/guidance/TM_TimelineEventTUTORIALHINT.h"
#include "mechanics/time_management/guidance/TM_TutorialManager.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "mechanics/time_management/guidance/objectives/DontFailOrderSideObjective.h"
#include "mechanics/time_management/guidance/objectives/DontServeCustomersSideObjective.h"
#include "mechanics/time_management/guidance/objectives/ObjectiveFieldCodecs.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveChangeStageBeforeTimeout.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveCleanNOrderTargets.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveCleanTableBeforeTimeout.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDoNInteractionsInARow.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDontBurnItems.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDontCheckoutWithLessThanNHearts.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDontGetLessThanNHearts.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDontWasteItems.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveFillNProgressBars.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveFullOrdersOnly.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveHOPA.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveMaximumStockerValue.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveMinimumStockerValue.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveMoveBeforeTimeout.h"
#include "mechanics/time_management/guidance/objectives/SideObjectivePickUpNItems.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveReachTarget.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveRestockNStockers.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeCharacterNTimes.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeNItems.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeNSimpleServices.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeOrderBeforeTimeout.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeWithSatisfaction.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveUseCharacterNTimes.h"
#include "mechanics/time_management/guidance/objectives/StandStillSideObjective.h"

namespace engine {

// An explicit specialisation has to be declared before the first use that would instantiate the
// general template. That is why this stands above RegisterGuidanceComponents, where the
// satisfactionThresholds field binds a list of these records.
template <>
struct FieldCodec<TimeManagement::TM_HintManager::SatisfactionThreshold> {
    using T = TimeManagement::TM_HintManager::SatisfactionThreshold;
    // ReadRecord hands the lambda a key with its value, and the lambda offers the key to one
    // member after the other. A record with customerCount 3 and satisfactionValue 2.5 therefore
    // fills both members whichever key comes first.
    static bool Read(const nlohmann::json& j, T& v, LoadContext& ctx) {
        return TimeManagement::ReadRecord(j, ctx, "satisfaction threshold", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "customerCount", x, v.customerCount, ctx);
            // Reached only when the first name did not take the key, which ReadKey signals with a
            // negative number. Any other result is kept, so a customerCount entry is not offered
            // to satisfactionValue as well.
            if (r < 0) r = TimeManagement::ReadKey(k, "satisfactionValue", x, v.satisfactionValue, ctx);
            // Still negative when neither name fitted, which leaves the verdict on an unknown key
            // to ReadRecord. A new member of the record needs another ReadKey step before this
            // line and an entry in Write.
            return r;
        });
    }
    // The key strings must stay equal to those in Read, or a saved record would not load back. The
    // JSON library turns a brace list made up of string and value pairs into an object, so the
    // result is a record with two keys and not an array.
    static nlohmann::json Write(const T& v, SaveContext&) {
        return {{"customerCount", v.customerCount}, {"satisfactionValue", v.satisfactionValue}};
    }
};

}  // namespace engine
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

// Only describes types; no component is created here. The strings are separate from the C++
// identifiers: renaming a class or member in code leaves them as they are, while changing a string
// changes the name that scene data has to use. A field of a new type needs a FieldCodec that is
// visible at this point.
void RegisterGuidanceComponents() {
    // Taken by reference, so that the chains below fill the shared registry and not a copy of it.
    auto& r = engine::ComponentRegistry::Global();
    r.Register<TM_StoryJournalPopup>("TM_StoryJournalPopup").Base<Root::ROOT_COMMON_StoryJournalPopup>();
    // The managers the registry finds.
    r.Register<TM_TutorialManager>("TM_TutorialManager");
    // Hints: what the pointer shows and the pointer.
    r.Register<TM_HintManager>("TM_HintManager").Field("satisfactionThresholds", &TM_HintManager::satisfactionThresholds);
    // Has no bound fields: the target and the customer it stands for are handed to it at run time
    // through DisplayHint, which the hint manager calls.
    r.Register<TM_HintPointer>("TM_HintPointer");
    // Tutorials: the scripted hint that waits for the playing field.
    r.Register<TM_TimelineEventTUTORIALHINT>("TM_TimelineEventTUTORIALHINT");
    // Side objectives that count towards a goal.
    r.Register<SideObjectiveServeNItems>("SideObjectiveServeNItems")
        .Base<Root::ROOT_Objective>()
        .Field("itemNames", &SideObjectiveServeNItems::itemNames)
        .Field("serveCheck", &SideObjectiveServeNItems::serveCheck);
    // The key is itemName in the singular, unlike itemNames on the serving and the burning
    // objectives. Data has to use the spelling of the class it is meant for.
    r.Register<SideObjectivePickUpNItems>("SideObjectivePickUpNItems").Base<Root::ROOT_Objective>().Field("itemName", &SideObjectivePickUpNItems::itemName);
    r.Register<SideObjectiveRestockNStockers>("SideObjectiveRestockNStockers")
        .Base<Root::ROOT_Objective>()
        .Field("stockerName", &SideObjectiveRestockNStockers::stockerName)
        .Field("countAllStockers", &SideObjectiveRestockNStockers::countAllStockers);
    // The key is customerName although the class name speaks of a character.
    // SideObjectiveUseCharacterNTimes binds characterName, so an entry written for one of them
    // does not fit the other.
    r.Register<SideObjectiveServeCharacterNTimes>("SideObjectiveServeCharacterNTimes")
        .Base<Root::ROOT_Objective>()
        .Field("customerName", &SideObjectiveServeCharacterNTimes::customerName);
    r.Register<SideObjectiveServeNSimpleServices>("SideObjectiveServeNSimpleServices")
        .Base<Root::ROOT_Objective>()
        .Field("customers", &SideObjectiveServeNSimpleServices::customers)
        .Field("places", &SideObjectiveServeNSimpleServices::places);
    r.Register<SideObjectiveUseCharacterNTimes>("SideObjectiveUseCharacterNTimes")
        .Base<Root::ROOT_Objective>()
        .Field("characterName", &SideObjectiveUseCharacterNTimes::characterName);
    r.Register<SideObjectiveServeWithSatisfaction>("SideObjectiveServeWithSatisfaction")
        .Base<Root::ROOT_Objective>()
        .Field("targetSatisfaction", &SideObjectiveServeWithSatisfaction::targetSatisfaction);
    r.Register<SideObjectiveDoNInteractionsInARow>("SideObjectiveDoNInteractionsInARow")
        .Base<Root::ROOT_Objective>()
        .Field("interactionType", &SideObjectiveDoNInteractionsInARow::interactionType)
        .Field("minimumSeriesLength", &SideObjectiveDoNInteractionsInARow::minimumSeriesLength);
    // Adds no keys of its own, so what can be set for it comes from the ROOT_Objective base. The
    // registration is still needed for the name to lead to this class.
    r.Register<SideObjectiveHOPA>("SideObjectiveHOPA").Base<Root::ROOT_Objective>();
    // The flag, the single name and the list of sub-targets are bound independently of each other.
    // Nothing at this point checks that hasMultipleTargets agrees with the names given, so data
    // has to keep them consistent.
    r.Register<SideObjectiveReachTarget>("SideObjectiveReachTarget")
        .Base<Root::ROOT_Objective>()
        .Field("operativeRole", &SideObjectiveReachTarget::operativeRole)
        .Field("hasMultipleTargets", &SideObjectiveReachTarget::hasMultipleTargets)
        .Field("targetName", &SideObjectiveReachTarget::targetName)
        .Field("subTargetNames", &SideObjectiveReachTarget::subTargetNames);
    r.Register<SideObjectiveFillNProgressBars>("SideObjectiveFillNProgressBars")
        .Base<Root::ROOT_Objective>()
        .Field("progressDisplayType", &SideObjectiveFillNProgressBars::progressDisplayType)
        .Field("hideOnFail", &SideObjectiveFillNProgressBars::hideOnFail)
        .Field("progressBarNames", &SideObjectiveFillNProgressBars::progressBarNames);
    r.Register<SideObjectiveCleanNOrderTargets>("SideObjectiveCleanNOrderTargets")
        .Base<Root::ROOT_Objective>()
        .Field("objectsToClean", &SideObjectiveCleanNOrderTargets::objectsToClean);
    // The timeout is a field of this class itself, since its base is ROOT_Objective and not
    // TimeoutSideObjective. Moving it to the timed base would need a look at both the key and the
    // member.
    r.Register<StandStillSideObjective>("StandStillSideObjective")
        .Base<Root::ROOT_Objective>()
        .Field("operativeNames", &StandStillSideObjective::operativeNames)
        .Field("timeout", &StandStillSideObjective::timeout);
    // Side objectives that forbid something or race a timer.
    r.Register<DontFailOrderSideObjective>("DontFailOrderSideObjective")
        .Base<Root::ROOT_Objective>()
        .Field("customerNames", &DontFailOrderSideObjective::customerNames);
    // Shares the key customerNames with the objective above, but neither class is the other's
    // base. Each therefore binds its own member, and a change to one list does not reach the
    // other.
    r.Register<DontServeCustomersSideObjective>("DontServeCustomersSideObjective")
        .Base<Root::ROOT_Objective>()
        .Field("customerNames", &DontServeCustomersSideObjective::customerNames);
    r.Register<SideObjectiveDontBurnItems>("SideObjectiveDontBurnItems")
        .Base<Root::ROOT_Objective>()
        .Field("cookerNames", &SideObjectiveDontBurnItems::cookerNames)
        .Field("itemNames", &SideObjectiveDontBurnItems::itemNames);
    r.Register<SideObjectiveDontCheckoutWithLessThanNHearts>("SideObjectiveDontCheckoutWithLessThanNHearts")
        .Base<Root::ROOT_Objective>()
        .Field("minimumHearts", &SideObjectiveDontCheckoutWithLessThanNHearts::minimumHearts);
    // Uses the same key, minimumHearts, as the checkout objective above, bound to a separate
    // member. The class name in the data alone decides which of the two rules the number belongs
    // to.
    r.Register<SideObjectiveDontGetLessThanNHearts>("SideObjectiveDontGetLessThanNHearts")
        .Base<Root::ROOT_Objective>()
        .Field("minimumHearts", &SideObjectiveDontGetLessThanNHearts::minimumHearts);
    r.Register<SideObjectiveDontWasteItems>("SideObjectiveDontWasteItems").Base<Root::ROOT_Objective>();
    r.Register<SideObjectiveFullOrdersOnly>("SideObjectiveFullOrdersOnly").Base<Root::ROOT_Objective>();
    r.Register<SideObjectiveMaximumStockerValue>("SideObjectiveMaximumStockerValue")
        .Base<Root::ROOT_Objective>()
        .Field("maximumValue", &SideObjectiveMaximumStockerValue::maximumValue)
        .Field("stockerNames", &SideObjectiveMaximumStockerValue::stockerNames);
    // Mirrors the maximum variant with a different value key. Turning an objective from one into
    // the other in data means renaming maximumValue to minimumValue too, while stockerNames stays
    // as it is.
    r.Register<SideObjectiveMinimumStockerValue>("SideObjectiveMinimumStockerValue")
        .Base<Root::ROOT_Objective>()
        .Field("minimumValue", &SideObjectiveMinimumStockerValue::minimumValue)
        .Field("stockerNames", &SideObjectiveMinimumStockerValue::stockerNames);
    // Builds on TimeoutSideObjective, and none of the five keys is the time limit itself, which is
    // left to the base. The trigger and the reset index are separate numbers and both belong to
    // the stageable given by stageableName.
    r.Register<SideObjectiveChangeStageBeforeTimeout>("SideObjectiveChangeStageBeforeTimeout")
        .Base<Root::TimeoutSideObjective>()
        .Field("stageableName", &SideObjectiveChangeStageBeforeTimeout::stageableName)
        .Field("stageableOnFailAnimation", &SideObjectiveChangeStageBeforeTimeout::stageableOnFailAnimation)
        .Field("triggerStageIndex", &SideObjectiveChangeStageBeforeTimeout::triggerStageIndex)
        .Field("resetStageIndex", &SideObjectiveChangeStageBeforeTimeout::resetStageIndex)
        .Field("displayTimeoutOnSlider", &SideObjectiveChangeStageBeforeTimeout::displayTimeoutOnSlider);
    r.Register<SideObjectiveCleanTableBeforeTimeout>("SideObjectiveCleanTableBeforeTimeout")
        .Base<Root::TimeoutSideObjective>()
        .Field("tableNames", &SideObjectiveCleanTableBeforeTimeout::tableNames);
    r.Register<SideObjectiveMoveBeforeTimeout>("SideObjectiveMoveBeforeTimeout")
        .Base<Root::TimeoutSideObjective>()
        .Field("operativeRole", &SideObjectiveMoveBeforeTimeout::operativeRole);
    // Registered on ROOT_Objective, unlike the three timed objectives before it, so fields of
    // TimeoutSideObjective are not part of it. The base given in a chain has to follow the real
    // C++ parent, whatever the class name suggests.
    r.Register<SideObjectiveServeOrderBeforeTimeout>("SideObjectiveServeOrderBeforeTimeout")
        .Base<Root::ROOT_Objective>()
        .Field("targetCustomerName", &SideObjectiveServeOrderBeforeTimeout::targetCustomerName);
    // Achievements, level buttons and level list rows.
    RegisterMechanicAchievements();
    // The keys carry the leading underscore of the members. Data must spell them the same way,
    // since the string and not the member's name is what gets matched.
    r.Register<TM_LevelButton>("TM_LevelButton")
        .Base<Root::ROOT_LevelButton>()
        .Field("_critterIcon", &TM_LevelButton::_critterIcon)
        .Field("_objectiveIcon", &TM_LevelButton::_objectiveIcon)
        .Field("_critterBackground", &TM_LevelButton::_critterBackground)
        .Field("_objectiveBackground", &TM_LevelButton::_objectiveBackground)
        .Field("_MLIcon", &TM_LevelButton::_MLIcon);
    // The row's own icons are bound one by one, not as a list, so a further star would need both a
    // member and a key. The key racoon is spelled with one c, and data has to follow that.
    r.Register<TM_LevelMenuRow>("TM_LevelMenuRow")
        .Base<Root::ROOT_COMMON_LevelMenuRow>()
        .Field("star1", &TM_LevelMenuRow::star1)
        .Field("star2", &TM_LevelMenuRow::star2)
        .Field("star3", &TM_LevelMenuRow::star3)
        .Field("racoon", &TM_LevelMenuRow::racoon)
        .Field("diamond", &TM_LevelMenuRow::diamond);
    // HUD, in-game menu, UI manager and briefing.
    r.Register<TM_UIManager>("TM_UIManager")
        .Field("_levelButton", static_cast<engine::Weak<engine::GameObject> TM_UIManager::*>(&TM_UIManager::_levelButton))
        .Field("minigameGameplayRewardPopup", &TM_UIManager::minigameGameplayRewardPopup);
    // The star animators that ToggleStar switches are inherited, so only the strip and the icon
    // are added here. The HUD shows and hides the icon's parent object, so the bound image needs a
    // parent that holds nothing which has to stay visible on its own.
    r.Register<TM_HUD>("TM_HUD")
        .Base<Root::ROOT_ScoreBased_HUD>()
        .Field("inventory", &TM_HUD::inventory)
        .Field("critterRawImage", &TM_HUD::critterRawImage);
    // CritterSet is the marker that FlyCritterMarker sends off, and dayEndPopup is what the
    // timeline opens at the end of a day. Both users cope with an unbound field: the flight then
    // returns false, and no popup is opened.
    r.Register<TM_IngameMenu>("TM_IngameMenu")
        .Base<Mechanics::BaseIngameMenu>()
        .Field("dayEndPopup", &TM_IngameMenu::dayEndPopup)
        .Field("minigameFinishPopup", &TM_IngameMenu::minigameFinishPopup)
        .Field("CritterSet", &TM_IngameMenu::CritterSet);
    r.Register<TM_ConfirmationPopupUIHandler>("TM_ConfirmationPopupUIHandler");
    r.Register<TM_BriefingManager>("TM_BriefingManager").Field("levelPreview", &TM_BriefingManager::levelPreview);
    // The keys diamond and diamondML lead to two different members, so both have to be bound where
    // both are wanted. Only the layout group's key starts with an underscore.
    r.Register<TM_BriefingPopup>("TM_BriefingPopup")
        .Base<Root::ROOT_BriefingPopup>()
        .Field("critter", &TM_BriefingPopup::critter)
        .Field("diamond", &TM_BriefingPopup::diamond)
        .Field("diamondML", &TM_BriefingPopup::diamondML)
        .Field("minigamePreview", &TM_BriefingPopup::minigamePreview)
        .Field("_bonusesLayoutGroup", &TM_BriefingPopup::_bonusesLayoutGroup);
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
    // The counter and the container keys differ only in their last word and start with an
    // underscore, while coinsLabel and animationNames do not. A mixed-up pair binds the wrong
    // member or none.
    r.Register<TM_MinigameGameplayRewardPopup>("TM_MinigameGameplayRewardPopup")
        .Base<Root::Popup>()
        .Field("_premiumCurrencyCounter", &TM_MinigameGameplayRewardPopup::_premiumCurrencyCounter)
        .Field("_premiumCurrencyContainer", &TM_MinigameGameplayRewardPopup::_premiumCurrencyContainer)
        .Field("coinsLabel", &TM_MinigameGameplayRewardPopup::coinsLabel)
        .Field("animationNames", &TM_MinigameGameplayRewardPopup::animationNames);
    // The model recognises this reward through a dynamic_cast in
    // TM_GuidanceForModel::IsRestockReward, so the C++ type counts there and not the registered
    // name. A replacement reward has to derive from TM_RestockReward to be treated the same way.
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
    // Adds no fields to those of Popup. The entry exists so that the name leads to this class and
    // not to a plain popup.
    r.Register<LastCustomerPopup>("LastCustomerPopup").Base<Root::Popup>();
}

}  // namespace TimeManagement
