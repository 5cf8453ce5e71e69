#include "mechanics/time_management/model/TM_ModelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/ClickableActor.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/ModelFieldCodecs.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/OrderTargetBoat.h"
#include "mechanics/time_management/model/OrderTargetChangingRoom.h"
#include "mechanics/time_management/model/OrderTargetOccupiable.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/OrderTargetSlot.h"
#include "mechanics/time_management/model/OrderTargetTable.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/QueueTarget.h"
#include "mechanics/time_management/model/SpawnPoint.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Mechanics.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_PathTarget.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/model/TM_StoryCustomer.h"
#include "minigames/ROOT_Minigame.h"
#include "minigames/ROOT_MinigameReward.h"
#include "story/Actor.h"
#include "story/BubbleSpeaker.h"
#include "story/Node.h"
#include "story/PathWalker.h"
#include "story/ROOT_PathTarget.h"

namespace TimeManagement {

// Bases before the kinds: a kind finds its base's registration by type.
void RegisterTimeManagementModelComponents() {
    auto& r = engine::ComponentRegistry::Global();

    // Places.
    r.Register<TM_PathTarget>("TM_PathTarget").Base<Root::ROOT_PathTarget>();
    r.Register<CustomerTarget>("CustomerTarget")
        .Base<TM_PathTarget>()
        .Field("key", &CustomerTarget::key)
        .Field("customer", &CustomerTarget::customer)
        .Field("virtualCustomer", &CustomerTarget::virtualCustomer);
    r.Register<QueueTarget>("QueueTarget")
        .Base<CustomerTarget>()
        .Field("queueTargets", &QueueTarget::queueTargets)
        .Field("depth", &QueueTarget::depth);
    // "type" names the component in scene files, so the target's kind is written "orderTargetType".
    r.Register<TM_OrderTarget>("TM_OrderTarget")
        .Base<QueueTarget>()
        .Field("bubbleSpeaker", &TM_OrderTarget::bubbleSpeaker)
        .Field("spawnPoint", &TM_OrderTarget::spawnPoint)
        .Field("despawnPoint", &TM_OrderTarget::despawnPoint)
        .Field("forcedDespawnPoint", &TM_OrderTarget::forcedDespawnPoint)
        .Field("locked", &TM_OrderTarget::locked)
        .Field("paymentType", &TM_OrderTarget::paymentType)
        .Field("isDirty", &TM_OrderTarget::isDirty)
        .Field("cleanable", &TM_OrderTarget::cleanable)
        .Field("satisfactionMode", &TM_OrderTarget::satisfactionMode)
        .Field("giveInARowBonus", &TM_OrderTarget::giveInARowBonus)
        .Field("giveQuickServiceBonus", &TM_OrderTarget::giveQuickServiceBonus)
        .Field("ignoreByAllCleanBonus", &TM_OrderTarget::ignoreByAllCleanBonus)
        .Field("orderTargetType", &TM_OrderTarget::type)
        .Field("_dirtyOnInit", &TM_OrderTarget::_dirtyOnInit)
        .Field("queueDestination", &TM_OrderTarget::queueDestination);
    r.Register<OrderTargetOccupiable>("OrderTargetOccupiable").Base<TM_OrderTarget>().Field("chairs", &OrderTargetOccupiable::chairs);
    r.Register<OrderTargetTable>("OrderTargetTable").Base<OrderTargetOccupiable>();
    r.Register<OrderTargetBoat>("OrderTargetBoat").Base<OrderTargetTable>();
    r.Register<OrderTargetChangingRoom>("OrderTargetChangingRoom").Base<OrderTargetOccupiable>();
    r.Register<OrderTargetSimple>("OrderTargetSimple").Base<TM_OrderTarget>();
    r.Register<OrderTargetSlot>("OrderTargetSlot")
        .Field("orderTarget", &OrderTargetSlot::orderTarget)
        .Field("spawnPoint", &OrderTargetSlot::spawnPoint)
        .Field("despawnPoint", &OrderTargetSlot::despawnPoint)
        .Field("queueTargets", &OrderTargetSlot::queueTargets)
        .Field("node", &OrderTargetSlot::node);
    r.Register<OrderTargetVariantSwitch>("OrderTargetVariantSwitch")
        .Field("keys", &OrderTargetVariantSwitch::keys)
        .Field("orderTargetSlots", &OrderTargetVariantSwitch::orderTargetSlots);
    r.Register<FollowerTarget>("FollowerTarget").Base<TM_PathTarget>();
    r.Register<SpawnPoint>("SpawnPoint").Field("spawn", &SpawnPoint::spawn).Field("followerSpawns", &SpawnPoint::followerSpawns);
    r.Register<OperativeTarget>("OperativeTarget")
        .Base<TM_PathTarget>()
        .Field("operativeRole", &OperativeTarget::operativeRole)
        .Field("interactionType", &OperativeTarget::interactionType)
        .Field("forcePulseOnClick", &OperativeTarget::forcePulseOnClick);
    r.Register<TM_ServicePoint>("TM_ServicePoint").Base<OperativeTarget>();
    r.Register<CheckoutRegister>("CheckoutRegister").Base<OperativeTarget>();
    r.Register<TM_ProgressPoint>("TM_ProgressPoint")
        .Base<OperativeTarget>()
        .Field("progressSpeed", &TM_ProgressPoint::progressSpeed)
        .Field("progressBar", &TM_ProgressPoint::progressBar);
    r.Register<ActionOperativeTarget>("ActionOperativeTarget")
        .Base<TM_PathTarget>()
        .Field("_operativeRole", &ActionOperativeTarget::_operativeRole)
        .Field("_ambientAnimation", &ActionOperativeTarget::_ambientAnimation);

    // Characters.
    r.Register<TM_Customer>("TM_Customer").Base<Root::PathWalker>();
    r.Register<TM_StoryCustomer>("TM_StoryCustomer").Base<TM_Customer>();
    r.Register<Follower>("Follower").Base<Root::PathWalker>().Field("customer", &Follower::customer);
    r.Register<TM_Operative>("TM_Operative")
        .Base<Root::PathWalker>()
        .Field("role", &TM_Operative::role)
        .Field("ignoreIdleAnimation", &TM_Operative::ignoreIdleAnimation);
    r.Register<ActionOperative>("ActionOperative").Base<Root::PathWalker>().Field("role", &ActionOperative::role);
    r.Register<ClickableActor>("ClickableActor")
        .Field("_targets", &ClickableActor::_targets)
        .Field("_associatedActors", &ClickableActor::_associatedActors)
        .Field("_walkAnimationName", &ClickableActor::_walkAnimationName);

    // Items and the places that make them.
    // "type" names the component in scene files, so the item's kind is written "itemType".
    r.Register<Item>("Item")
        .Field("itemType", &Item::type)
        .Field("inventorySprite", &Item::inventorySprite)
        .Field("consumeAnimation", &Item::consumeAnimation);
    r.Register<TM_Mechanics>("TM_Mechanics");
    r.Register<ItemMaker>("ItemMaker")
        .Base<TM_Mechanics>()
        .Field("recipes", &ItemMaker::recipes)
        .Field("minigameIncrementValue", &ItemMaker::minigameIncrementValue);
    r.Register<ItemCooker>("ItemCooker")
        .Base<ItemMaker>()
        .Field("cookerRecipes", &ItemCooker::cookerRecipes)
        .Field("items", &ItemCooker::items)
        .Field("rawTime", &ItemCooker::rawTime)
        .Field("doneTime", &ItemCooker::doneTime)
        .Field("burnedTime", &ItemCooker::burnedTime)
        .Field("beforeBurnedTime", &ItemCooker::beforeBurnedTime)
        .Field("useTimerDisplay", &ItemCooker::useTimerDisplay)
        .Field("timeSlider", &ItemCooker::timeSlider);
    r.Register<TM_Stocker>("TM_Stocker")
        .Field("initialCount", &TM_Stocker::initialCount)
        .Field("maxCount", &TM_Stocker::maxCount)
        .Field("visibleWhenEmpty", &TM_Stocker::visibleWhenEmpty);
    r.Register<MinigameLauncher>("MinigameLauncher")
        .Base<TM_Mechanics>()
        .Field("onSuccessDelay", &MinigameLauncher::onSuccessDelay)
        .Field("useMultipleMinigames", &MinigameLauncher::useMultipleMinigames)
        .Field("minigames", &MinigameLauncher::minigames)
        .Field("singleMinigame", &MinigameLauncher::singleMinigame)
        .Field("reward", &MinigameLauncher::reward);
    r.Register<Stageable>("Stageable")
        .Field("stages", &Stageable::stages)
        .Field("initialStageIndex", &Stageable::initialStageIndex);

    // Managers.
    r.Register<TM_OrderManager>("TM_OrderManager");
    r.Register<TM_OperativeActionManager>("TM_OperativeActionManager");
}

}  // namespace TimeManagement
