/*
 * Fills the global component registry with the gameplay model's scene components, tying each scene
 * name to a C++ type, its base and the members a scene can set. The kinds form a few trees: places
 * grow from TM_PathTarget, characters from Root::PathWalker, jobs from TM_Mechanics, while helpers
 * such as slots and views stand alone. A kind lists just the fields it adds and relies on its
 * base's entry for the others, so control runs down each tree from root to leaf. The player
 * controller takes another path: it is handed to the mechanics connector as a factory, not
 * registered as a component.
 */
#include "mechanics/time_management/model/TM_ModelComponents.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "mechanics/time_management/model/CheckoutPoint.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/CheckoutTarget.h"
#include "mechanics/time_management/model/ClickableActor.h"
#include "mechanics/time_management/model/CustomerIsOrderingSelectableActivationCondition.h"
#include "mechanics/time_management/model/FreezePeopleBooster.h"
#include "mechanics/time_management/model/Inventory.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "mechanics/time_management/model/ItemView.h"
#include "mechanics/time_management/model/KeySetter.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/FlyingItem.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/IngredientSlot.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/ModelFieldCodecs.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/OrderTargetBoat.h"
#include "mechanics/time_management/model/OrderTerminal.h"
#include "mechanics/time_management/model/OrderTargetChangingRoom.h"
#include "mechanics/time_management/model/OrderTargetFieldCodecs.h"
#include "mechanics/time_management/model/OrderTargetOccupiable.h"
#include "mechanics/time_management/model/OrderTargetParking.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/OrderTargetSlot.h"
#include "mechanics/time_management/model/OrderTargetTable.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/QueueTarget.h"
#include "mechanics/time_management/model/ServiceCondition.h"
#include "mechanics/time_management/model/ServiceConditionStocker.h"
#include "mechanics/time_management/model/SimpleServicePoint.h"
#include "mechanics/time_management/model/SlaveStageable.h"
#include "mechanics/time_management/model/SpawnPoint.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Mechanics.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_PathTarget.h"
#include "mechanics/time_management/model/TM_PlayerController.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/model/TM_StoryCustomer.h"
#include "mechanics/time_management/model/TargetPoint.h"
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
    // Must stay a reference: with a plain auto the calls below would fill a local copy, if the
    // type allowed one, and the global registry would stay empty.
    auto& r = engine::ComponentRegistry::Global();

    // Places.
    r.Register<TM_PathTarget>("TM_PathTarget").Base<Root::ROOT_PathTarget>();
    // Root of the customer side of the places. Its three keys also serve the queue and order
    // targets below, so renaming "customer" here touches the scene data of tables, boats, changing
    // rooms and checkout targets as well.
    r.Register<CustomerTarget>("CustomerTarget")
        .Base<TM_PathTarget>()
        .Field("key", &CustomerTarget::key)
        .Field("customer", &CustomerTarget::customer)
        .Field("virtualCustomer", &CustomerTarget::virtualCustomer);
    // Sits between CustomerTarget and TM_OrderTarget, which makes an order target a queue spot
    // too: an OrderTargetTable reaches queueTargets and depth through OrderTargetOccupiable, then
    // TM_OrderTarget, then this entry.
    r.Register<QueueTarget>("QueueTarget")
        .Base<CustomerTarget>()
        .Field("queueTargets", &QueueTarget::queueTargets)
        .Field("depth", &QueueTarget::depth);
    // "type" names the component in scene files, so the target's kind is written "orderTargetType".
    r.Register<TM_OrderTarget>("TM_OrderTarget")
        .Base<QueueTarget>()
        .Field("bubbleSpeaker", &TM_OrderTarget::bubbleSpeaker)
        .Field("useBubblePoint", &TM_OrderTarget::useBubblePoint)
        .Field("spawnPoint", &TM_OrderTarget::spawnPoint)
        .Field("despawnPoint", &TM_OrderTarget::despawnPoint)
        .Field("forcedDespawnPoint", &TM_OrderTarget::forcedDespawnPoint)
        .Field("locked", &TM_OrderTarget::locked)
        .Field("paymentType", &TM_OrderTarget::paymentType)
        .Field("isDirty", &TM_OrderTarget::isDirty)
        .Field("stayOccupied", &TM_OrderTarget::stayOccupied)
        .Field("cleanable", &TM_OrderTarget::cleanable)
        .Field("dirtySpriteRenderer", &TM_OrderTarget::dirtySpriteRenderer)
        .Field("spriteSwapForDirty", &TM_OrderTarget::spriteSwapForDirty)
        .Field("dirtySprite", &TM_OrderTarget::dirtySprite)
        .Field("cleanSprite", &TM_OrderTarget::cleanSprite)
        .Field("useDirtyBubblePoint", &TM_OrderTarget::useDirtyBubblePoint)
        .Field("dirtyBubblePoint", &TM_OrderTarget::dirtyBubblePoint)
        .Field("thinkDelay", &TM_OrderTarget::thinkDelay)
        .Field("satisfactionMode", &TM_OrderTarget::satisfactionMode)
        .Field("beforeThinkAnimation", &TM_OrderTarget::beforeThinkAnimation)
        .Field("thinkAnimation", &TM_OrderTarget::thinkAnimation)
        .Field("orderAnimation", &TM_OrderTarget::orderAnimation)
        .Field("consumeAnimation", &TM_OrderTarget::consumeAnimation)
        .Field("afterConsumeAnimation", &TM_OrderTarget::afterConsumeAnimation)
        .Field("afterConsumeWalkAnimation", &TM_OrderTarget::afterConsumeWalkAnimation)
        .Field("storyCustomerNotServedAnimation", &TM_OrderTarget::storyCustomerNotServedAnimation)
        .Field("afterActionOperativeWorkAnimation", &TM_OrderTarget::afterActionOperativeWorkAnimation)
        .Field("useAfterConsumeAnimation", &TM_OrderTarget::useAfterConsumeAnimation)
        .Field("consumeEvenIfNotOccupiable", &TM_OrderTarget::consumeEvenIfNotOccupiable)
        .Field("useCustomerMoodForAnimations", &TM_OrderTarget::useCustomerMoodForAnimations)
        .Field("giveInARowBonus", &TM_OrderTarget::giveInARowBonus)
        .Field("giveQuickServiceBonus", &TM_OrderTarget::giveQuickServiceBonus)
        .Field("ignoreByAllCleanBonus", &TM_OrderTarget::ignoreByAllCleanBonus)
        .Field("addScoreForCleaning", &TM_OrderTarget::addScoreForCleaning)
        .Field("dontPlayCashMachineSound", &TM_OrderTarget::dontPlayCashMachineSound)
        .Field("orderTargetType", &TM_OrderTarget::type)
        .Field("_dirtyOnInit", &TM_OrderTarget::_dirtyOnInit)
        .Field("_animateFlyingItemOnClean", &TM_OrderTarget::_animateFlyingItemOnClean)
        .Field("cleaningItems", &TM_OrderTarget::cleaningItems)
        .Field("queueDestination", &TM_OrderTarget::queueDestination)
        .Field("servicePoint", &TM_OrderTarget::servicePoint)
        .Field("stayConsumingOnFinish", &TM_OrderTarget::stayConsumingOnFinish)
        .Field("renewableThinking", &TM_OrderTarget::renewableThinking)
        .Field("terminal", &TM_OrderTarget::terminal)
        .Field("autoServeFlyingTarget", &TM_OrderTarget::autoServeFlyingTarget)
        .Field("actionObjects", &TM_OrderTarget::actionObjects)
        .Field("onWalkInActions", &TM_OrderTarget::onWalkInActions)
        .Field("objectsActivatedOnServe", &TM_OrderTarget::objectsActivatedOnServe)
        .Field("customConsumeTimePairs", &TM_OrderTarget::customConsumeTimePairs)
        .Field("followerTargetsAfterRelease", &TM_OrderTarget::followerTargetsAfterRelease);
    // Middle layer for the targets with chairs. The table, boat and changing room entries name it
    // as their base, so it has to come before those three and after TM_OrderTarget.
    r.Register<OrderTargetOccupiable>("OrderTargetOccupiable")
        .Base<TM_OrderTarget>()
        .Field("useSitSkeleton", &OrderTargetOccupiable::useSitSkeleton)
        .Field("chairs", &OrderTargetOccupiable::chairs);
    // Adds no keys of its own, yet the entry is needed: the scene name "OrderTargetTable" is bound
    // to its type here, and the chairs and order settings come from the bases.
    r.Register<OrderTargetTable>("OrderTargetTable").Base<OrderTargetOccupiable>();
    // The sailing settings belong to this kind alone; a "speed" key on another order target has no
    // field behind it in these entries.
    r.Register<OrderTargetBoat>("OrderTargetBoat")
        .Base<OrderTargetOccupiable>()
        .Field("speed", &OrderTargetBoat::speed)
        .Field("sailingOutDistance", &OrderTargetBoat::sailingOutDistance)
        .Field("distantBoat", &OrderTargetBoat::distantBoat);
    // Keeps the inside spots apart from the chairs it has as an occupiable target: one entry for
    // insideTarget and a separate key for the followers' spots, the same split that SpawnPoint and
    // TargetPoint use.
    r.Register<OrderTargetChangingRoom>("OrderTargetChangingRoom")
        .Base<OrderTargetOccupiable>()
        .Field("insideTarget", &OrderTargetChangingRoom::insideTarget)
        .Field("followersInsideTargets", &OrderTargetChangingRoom::followersInsideTargets);
    // Derives straight from TM_OrderTarget, so it has the dirt, animation and bonus settings but
    // neither chairs nor useSitSkeleton, which start at OrderTargetOccupiable.
    r.Register<OrderTargetSimple>("OrderTargetSimple")
        .Base<TM_OrderTarget>()
        .Field("serviceIcon", &OrderTargetSimple::serviceIcon)
        .Field("hideWhenNoOrder", &OrderTargetSimple::hideWhenNoOrder)
        .Field("forceClickPriority", &OrderTargetSimple::forceClickPriority);
    // Has no base, so it is not an order target itself but refers to one through orderTarget. The
    // keys spawnPoint, despawnPoint and queueTargets look the same as on an order target, but here
    // they are separate members of the slot; changing one entry leaves the other as it was.
    r.Register<OrderTargetSlot>("OrderTargetSlot")
        .Field("orderTarget", &OrderTargetSlot::orderTarget)
        .Field("spawnPoint", &OrderTargetSlot::spawnPoint)
        .Field("despawnPoint", &OrderTargetSlot::despawnPoint)
        .Field("queueTargets", &OrderTargetSlot::queueTargets)
        .Field("node", &OrderTargetSlot::node)
        .Field("factorySlot", &OrderTargetSlot::factorySlot)
        .Field("queueSpot", &OrderTargetSlot::queueSpot)
        .Field("releaseBeforeConsume", &OrderTargetSlot::releaseBeforeConsume);
    // Names its targets in two ways, as templates and as slots, with keys beside them. Also a
    // plain component without a base, so none of the order target settings can be set on the
    // switch itself.
    r.Register<OrderTargetVariantSwitch>("OrderTargetVariantSwitch")
        .Field("keys", &OrderTargetVariantSwitch::keys)
        .Field("orderTargetTemplates", &OrderTargetVariantSwitch::orderTargetTemplates)
        .Field("orderTargetSlots", &OrderTargetVariantSwitch::orderTargetSlots);
    // A path target but no CustomerTarget: it lacks the customer, virtualCustomer and queue keys,
    // so followers' spots can't be used where a customer's spot is required by type.
    r.Register<FollowerTarget>("FollowerTarget").Base<TM_PathTarget>();
    r.Register<SpawnPoint>("SpawnPoint").Field("spawn", &SpawnPoint::spawn).Field("followerSpawns", &SpawnPoint::followerSpawns);
    // Pairs one target with a list for followers, as SpawnPoint does for spawning. Neither has a
    // base, so the two are holders of references and not places to walk to in their own right.
    r.Register<TargetPoint>("TargetPoint").Field("target", &TargetPoint::target).Field("followerTargets", &TargetPoint::followerTargets);
    // One of three checkout kinds that share no closer base than TM_PathTarget's side of the tree:
    // this one is an order target, CheckoutPoint is a service point and CheckoutRegister is an
    // operative target. A setting added to one doesn't reach the others.
    r.Register<CheckoutTarget>("CheckoutTarget").Base<TM_OrderTarget>();
    // Root of the workers' side of the places, parallel to CustomerTarget. The leading underscore
    // in "_mainOperativeHelpers" is part of the scene key, and the member must stay accessible
    // from this function, since its address is taken here.
    r.Register<OperativeTarget>("OperativeTarget")
        .Base<TM_PathTarget>()
        .Field("operativeRole", &OperativeTarget::operativeRole)
        .Field("_mainOperativeHelpers", &OperativeTarget::_mainOperativeHelpers)
        .Field("interactionType", &OperativeTarget::interactionType)
        .Field("targetToUnlock", &OperativeTarget::targetToUnlock)
        .Field("unlockDelay", &OperativeTarget::unlockDelay)
        .Field("disappearAfterInteraction", &OperativeTarget::disappearAfterInteraction)
        .Field("forcePulseOnClick", &OperativeTarget::forcePulseOnClick)
        .Field("interactionAnimation", &OperativeTarget::interactionAnimation)
        .Field("postInteractionTarget", &OperativeTarget::postInteractionTarget)
        .Field("postInteractionTargetBehaviour", &OperativeTarget::postInteractionTargetBehaviour)
        .Field("ignoreLockForPostInteractionTarget", &OperativeTarget::ignoreLockForPostInteractionTarget)
        .Field("customWorkTime", &OperativeTarget::customWorkTime)
        .Field("useStorySpeed", &OperativeTarget::useStorySpeed)
        .Field("hideWhileWorking", &OperativeTarget::hideWhileWorking)
        .Field("otherObjectsToHideWhileWorking", &OperativeTarget::otherObjectsToHideWhileWorking)
        .Field("ignoreAmbientAfterInteraction", &OperativeTarget::ignoreAmbientAfterInteraction)
        .Field("noAnimationDisabler", &OperativeTarget::noAnimationDisabler);
    // Adds the serving and cleaning settings on top of OperativeTarget. CheckoutPoint and
    // SimpleServicePoint build on it. Its giveInARowBonus is a different member from the one on
    // TM_OrderTarget: the two types lie on separate branches, so a scene sets each on its own.
    r.Register<TM_ServicePoint>("TM_ServicePoint")
        .Base<OperativeTarget>()
        .Field("dialogues", &TM_ServicePoint::dialogues)
        .Field("_hideBubbleImmediately", &TM_ServicePoint::_hideBubbleImmediately)
        .Field("destroyAfterClean", &TM_ServicePoint::destroyAfterClean)
        .Field("autoBill", &TM_ServicePoint::autoBill)
        .Field("cleaner", &TM_ServicePoint::cleaner)
        .Field("workAnimation", &TM_ServicePoint::workAnimation)
        .Field("cleanAnimation", &TM_ServicePoint::cleanAnimation)
        .Field("customerBeingServedAnimation", &TM_ServicePoint::customerBeingServedAnimation)
        .Field("giveInARowBonus", &TM_ServicePoint::giveInARowBonus)
        .Field("customItemsForOperatives", &TM_ServicePoint::customItemsForOperatives);
    // Takes over the service point settings unchanged; the entry exists so that scenes can name
    // this type.
    r.Register<CheckoutPoint>("CheckoutPoint").Base<TM_ServicePoint>();
    // Builds on OperativeTarget directly, not on TM_ServicePoint, and so has no dialogues,
    // autoBill or cleanAnimation. That is why workAnimation is listed again here: it is this
    // class's own member, not an inherited one.
    r.Register<CheckoutRegister>("CheckoutRegister")
        .Base<OperativeTarget>()
        .Field("animate", &CheckoutRegister::animate)
        .Field("workAnimation", &CheckoutRegister::workAnimation)
        .Field("sleepDelay", &CheckoutRegister::sleepDelay)
        .Field("sleepAnimation", &CheckoutRegister::sleepAnimation)
        .Field("statesWhenGoingToDespawn", &CheckoutRegister::statesWhenGoingToDespawn)
        .Field("changeStatesOnlyForGlobalDespawn", &CheckoutRegister::changeStatesOnlyForGlobalDespawn)
        .Field("bubblePointForComboLabels", &CheckoutRegister::bubblePointForComboLabels);
    // The interrupt list and the current index are both scene keys, so the index is not purely
    // runtime state: a scene can give it a starting value. Check both keys together when
    // shortening the list.
    r.Register<TM_ProgressPoint>("TM_ProgressPoint")
        .Base<OperativeTarget>()
        .Field("progressSpeed", &TM_ProgressPoint::progressSpeed)
        .Field("progressBar", &TM_ProgressPoint::progressBar)
        .Field("interruptTarget", &TM_ProgressPoint::interruptTarget)
        .Field("interruptProgressValues", &TM_ProgressPoint::interruptProgressValues)
        .Field("currentInterruptProgressIndex", &TM_ProgressPoint::currentInterruptProgressIndex);
    // Despite the similar name it is no OperativeTarget: it hangs directly under TM_PathTarget, so
    // interactionType, unlockDelay and customWorkTime don't apply. Its keys carry an underscore,
    // which makes "_operativeRole" here and "operativeRole" on an OperativeTarget two different
    // spellings in scene data.
    r.Register<ActionOperativeTarget>("ActionOperativeTarget")
        .Base<TM_PathTarget>()
        .Field("_operativeRole", &ActionOperativeTarget::_operativeRole)
        .Field("_operativeAction", &ActionOperativeTarget::_operativeAction)
        .Field("_ambientAnimation", &ActionOperativeTarget::_ambientAnimation)
        .Field("_waitingAnimation", &ActionOperativeTarget::_waitingAnimation)
        .Field("_workAnimation", &ActionOperativeTarget::_workAnimation)
        .Field("_postWorkAnimation", &ActionOperativeTarget::_postWorkAnimation)
        .Field("_usePostWorkAction", &ActionOperativeTarget::_usePostWorkAction);

    // Characters.
    r.Register<TM_Customer>("TM_Customer")
        .Base<Root::PathWalker>()
        .Field("satisfaction", &TM_Customer::satisfaction)
        .Field("satisfactionDropSpeed", &TM_Customer::satisfactionDropSpeed)
        .Field("dialogueOptionIndex", &TM_Customer::dialogueOptionIndex)
        .Field("ignoreHint", &TM_Customer::ignoreHint)
        .Field("useAutoDialog", &TM_Customer::useAutoDialog)
        .Field("walkAnimationToNextOrder", &TM_Customer::walkAnimationToNextOrder)
        .Field("thinkingTime", &TM_Customer::thinkingTime)
        .Field("satisfactionDropAllowed", &TM_Customer::satisfactionDropAllowed)
        .Field("_isAllowedToLeave", &TM_Customer::_isAllowedToLeave);
    // Brings no new keys, but needs TM_Customer's entry above for patience, thinking time and
    // dialogue settings.
    r.Register<TM_StoryCustomer>("TM_StoryCustomer").Base<TM_Customer>();
    // Shares only PathWalker with TM_Customer, so a follower has no satisfaction or thinking time
    // of its own; it points to its customer and order target instead.
    r.Register<Follower>("Follower")
        .Base<Root::PathWalker>()
        .Field("orderTarget", &Follower::orderTarget)
        .Field("customer", &Follower::customer);
    // The key "IsSpeedup" begins with a capital, unlike its neighbours; the string is matched to
    // scene data, so keep its spelling even if the member is renamed.
    r.Register<TM_Operative>("TM_Operative")
        .Base<Root::PathWalker>()
        .Field("role", &TM_Operative::role)
        .Field("ignoreIdleAnimation", &TM_Operative::ignoreIdleAnimation)
        .Field("IsSpeedup", &TM_Operative::IsSpeedup);
    // A sibling of TM_Operative, not a kind of it. The two "role" keys therefore hold different
    // roles: here it is the action worker's index, which TM_LevelStaff describes as 0 for Main up
    // to 3 for Helper3, while there it is a TM_Operative role.
    r.Register<ActionOperative>("ActionOperative")
        .Base<Root::PathWalker>()
        .Field("role", &ActionOperative::role)
        .Field("_blinkSpeed", &ActionOperative::_blinkSpeed)
        .Field("_blinkStrength", &ActionOperative::_blinkStrength);
    // Registered without a base, so it is no walker itself; it works beside other components by
    // holding lists of targets and of associated actors.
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
    // Base of the job components, among them ItemMaker, MinigameLauncher, OrderTerminal and
    // KeySetter. actionFinished is left out of the fields on purpose of this entry being the type
    // alone: it is changed while playing and has no scene key here.
    r.Register<TM_Mechanics>("TM_Mechanics");
    // First step from a job to an item source. Its recipes are inherited by the cookers below.
    r.Register<ItemMaker>("ItemMaker")
        .Base<TM_Mechanics>()
        .Field("recipes", &ItemMaker::recipes)
        .Field("getLastOutputOfOutput", &ItemMaker::getLastOutputOfOutput)
        .Field("minigameIncrementValue", &ItemMaker::minigameIncrementValue);
    // A cooker is also a maker, so one scene object can carry "recipes" from ItemMaker and
    // "cookerRecipes" from here; they are two members, and filling one doesn't fill the other. The
    // four times rawTime, doneTime, burnedTime and beforeBurnedTime are separate keys as well.
    r.Register<ItemCooker>("ItemCooker")
        .Base<ItemMaker>()
        .Field("cookerRecipes", &ItemCooker::cookerRecipes)
        .Field("items", &ItemCooker::items)
        .Field("rawTime", &ItemCooker::rawTime)
        .Field("doneTime", &ItemCooker::doneTime)
        .Field("burnedTime", &ItemCooker::burnedTime)
        .Field("beforeBurnedTime", &ItemCooker::beforeBurnedTime)
        .Field("useTimerDisplay", &ItemCooker::useTimerDisplay)
        .Field("timeSlider", &ItemCooker::timeSlider)
        .Field("unburnable", &ItemCooker::unburnable)
        .Field("showRawItem", &ItemCooker::showRawItem)
        .Field("hideTriggerOnCook", &ItemCooker::hideTriggerOnCook)
        .Field("useColliderSwap", &ItemCooker::useColliderSwap)
        .Field("holdOperativeForCooking", &ItemCooker::holdOperativeForCooking)
        .Field("useItemGhostWhileCooking", &ItemCooker::useItemGhostWhileCooking);
    // Last link of the longest job chain: TM_Mechanics, ItemMaker, ItemCooker, FillCooker. Moving
    // any of the first three below its successor would leave that successor without a base entry
    // to find.
    r.Register<FillCooker>("FillCooker").Base<ItemCooker>();
    // Not a TM_Mechanics, so it has no action start or end of its own as a maker does.
    // initialCount and maxCount are separate keys, and this entry does not check that the first
    // stays within the second.
    r.Register<TM_Stocker>("TM_Stocker")
        .Field("incrementValue", &TM_Stocker::incrementValue)
        .Field("flyingItemsCountDependentOnIncrement", &TM_Stocker::flyingItemsCountDependentOnIncrement)
        .Field("flyingItemDelay", &TM_Stocker::flyingItemDelay)
        .Field("initialCount", &TM_Stocker::initialCount)
        .Field("maxCount", &TM_Stocker::maxCount)
        .Field("autoScheduleRestock", &TM_Stocker::autoScheduleRestock)
        .Field("visibleWhenEmpty", &TM_Stocker::visibleWhenEmpty)
        .Field("autoRestockType", &TM_Stocker::autoRestockType)
        .Field("autoRestockDelay", &TM_Stocker::autoRestockDelay)
        .Field("meshRenderer", &TM_Stocker::meshRenderer)
        .Field("restockers", &TM_Stocker::restockers);
    r.Register<StockerCounter>("StockerCounter").Field("images", &StockerCounter::images);
    // Stands apart from TM_Stocker: a slot has its own capacity and its own counter switch, and
    // shares no keys with a stock through a base.
    r.Register<IngredientSlot>("IngredientSlot")
        .Field("item", &IngredientSlot::item)
        .Field("counter", &IngredientSlot::counter)
        .Field("useCounter", &IngredientSlot::useCounter)
        .Field("targetSlot", &IngredientSlot::targetSlot)
        .Field("capacity", &IngredientSlot::capacity);
    // Registered by name only, so these entries offer no scene settings for it.
    r.Register<FlyingItem>("FlyingItem");
    // Both ways of naming the work are keys of their own: the minigames list and singleMinigame,
    // with useMultipleMinigames beside them. A scene can fill both, so look at the flag as well
    // when changing either.
    r.Register<MinigameLauncher>("MinigameLauncher")
        .Base<TM_Mechanics>()
        .Field("onSuccessDelay", &MinigameLauncher::onSuccessDelay)
        .Field("useMultipleMinigames", &MinigameLauncher::useMultipleMinigames)
        .Field("minigames", &MinigameLauncher::minigames)
        .Field("singleMinigame", &MinigameLauncher::singleMinigame)
        .Field("reward", &MinigameLauncher::reward);
    // A job without settings. The "terminal" key of TM_OrderTarget is a field on the order target
    // and isn't supplied by this entry.
    r.Register<OrderTerminal>("OrderTerminal").Base<TM_Mechanics>();
    // initialStageIndex and actionTargetStageIndex are stored as plain keys next to the stages
    // list, so removing or reordering stages in a scene calls for a look at both numbers.
    r.Register<Stageable>("Stageable")
        .Field("stages", &Stageable::stages)
        .Field("initialStageIndex", &Stageable::initialStageIndex)
        .Field("actionType", &Stageable::actionType)
        .Field("autoActionType", &Stageable::autoActionType)
        .Field("autoActionTimeout", &Stageable::autoActionTimeout)
        .Field("_haltAutoActionUntilFirstAction", &Stageable::_haltAutoActionUntilFirstAction)
        .Field("actionTargetStageIndex", &Stageable::actionTargetStageIndex)
        .Field("interactBeforeWorkAnim", &Stageable::interactBeforeWorkAnim)
        .Field("slaveStageables", &Stageable::slaveStageables);

    // Managers.
    r.Register<TM_OrderManager>("TM_OrderManager");
    // Like TM_OrderManager above, registered with neither base nor fields: the type can be named
    // in a scene, but nothing on it can be set through this entry.
    r.Register<TM_OperativeActionManager>("TM_OperativeActionManager");

    // Taps, the key setter, the booster's picture and the inventory strip.
    Mechanics::MechanicsTypes controller;
    // The factory captures nothing, so it stays valid after this function returns, and each call
    // makes a new controller that the caller owns. Its name carries the namespace, unlike the bare
    // names used for the components.
    controller.playerControllerType = {"TimeManagement.TM_PlayerController", [] { return std::make_unique<TM_PlayerController>(); }};
    // Set only after playerControllerType is filled; the other members of the struct, if it has
    // any, go in with their defaults. "TM" is the name under which the connector files these
    // factories.
    Mechanics::MechanicsConnector::SetMechanicFactories("TM", controller);
    // A job component like the makers, so it depends on the TM_Mechanics entry further up even
    // though it is listed in a later group.
    r.Register<KeySetter>("KeySetter").Base<TM_Mechanics>().Field("variantSwitch", &KeySetter::variantSwitch);
    r.Register<CustomerIsOrderingSelectableActivationCondition>("CustomerIsOrderingSelectableActivationCondition");
    // The class lives in Root::F2P but the scene name is bare. Names here carry no namespace, so a
    // class of the same name elsewhere would need a different string.
    r.Register<Root::F2P::FreezePeopleBooster>("FreezePeopleBooster").Field("animator", &Root::F2P::FreezePeopleBooster::animator);
    r.Register<ItemView>("ItemView")
        .Field("_button", &ItemView::_button)
        .Field("cancelMark", &ItemView::cancelMark);
    // Says whose items it shows through operativeRole, a key of the view and not a link to the
    // Inventory component, which is registered separately with just its size.
    r.Register<InventoryView>("InventoryView")
        .Field("operativeRole", &InventoryView::operativeRole)
        .Field("critterParent", &InventoryView::critterParent)
        .Field("itemsParentObject", &InventoryView::itemsParentObject)
        .Field("itemViews", &InventoryView::itemViews)
        .Field("inventoryVertical", &InventoryView::inventoryVertical);
    r.Register<Inventory>("Inventory").Field("size", &Inventory::size);

    // Service points, their conditions, stage followers and the parking of order targets.
    r.Register<SimpleServicePoint>("SimpleServicePoint").Base<TM_ServicePoint>();
    // Has to precede ServiceConditionStocker, which builds on it and adds the stock, the count and
    // the kind of comparison.
    r.Register<ServiceCondition>("ServiceCondition");
    r.Register<ServiceConditionStocker>("ServiceConditionStocker")
        .Base<ServiceCondition>()
        .Field("_stocker", &ServiceConditionStocker::_stocker)
        .Field("_targetCount", &ServiceConditionStocker::_targetCount)
        .Field("_conditionType", &ServiceConditionStocker::_conditionType);
    // Needs the Stageable entry above. The link can be written at both ends, as slaveStageables on
    // the master and _masterStageable here, so a scene edit has to consider both. Being a
    // Stageable itself, a slave also has a slaveStageables key.
    r.Register<SlaveStageable>("SlaveStageable").Base<Stageable>().Field("_masterStageable", &SlaveStageable::_masterStageable);
    // Holds order target slots under the same key as OrderTargetVariantSwitch, but as its own
    // member; the two types are unrelated, so adding a slot to one list doesn't add it to the
    // other.
    r.Register<OrderTargetParking>("OrderTargetParking").Field("orderTargetSlots", &OrderTargetParking::orderTargetSlots);
}

}  // namespace TimeManagement
