/*
 * Runs a worker's queue of targets: AddTarget queues a visit and predicts its item, CheckTargets
 * starts the next walk, and the target's Interact reports back so that EventSucceded can settle
 * the prediction before CheckTargets runs again. A prediction (a ghost) is shared by the queued
 * event and _inventoryGhosts until AddInventoryItem turns it into a carried entry. Items are
 * carried by the main worker; helpers pass adds, removals and several lookups on through Carrier.
 * An empty queue leads to Idle, which can send a helper home and starts the idle animation during
 * gameplay.
 */
#include "mechanics/time_management/model/TM_Operative.h"

#include <algorithm>
#include <deque>
#include <string>

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_ItemSupply.h"
#include "mechanics/time_management/model/TM_LevelBalance.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "story/Actor.h"
#include "story/Bubble.h"
#include "story/BubbleSpeaker.h"
#include "story/Node.h"
#include "story/ROOT_Movement.h"

namespace TimeManagement {

namespace {

Root::ROOT_BalanceManager* Balance() { return Root::Reach<Root::ROOT_BalanceManager>(); }

std::string NameOf(const Item* item) { return item ? item->GetGameObject().Name() : std::string(); }

ItemMaker* MakerOf(const OperativeTarget* target) { return target ? target->GetComponent<ItemMaker>() : nullptr; }

// A null item matches a recipe without an input, so CheckTargets can ask with an empty virtualItem
// and still get true from a maker that needs nothing.
bool TakesInput(const ItemMaker* maker, const Item* item) {
    if (!maker) return false;
    const auto& recipes = maker->Recipes();
    return std::any_of(recipes.begin(), recipes.end(), [item](const ItemMaker::Recipe& r) { return r.input.Get() == item; });
}

bool MakesOutput(const ItemMaker* maker, const Item* item) {
    if (!maker) return false;
    const auto& recipes = maker->Recipes();
    return std::any_of(recipes.begin(), recipes.end(), [item](const ItemMaker::Recipe& r) { return r.output.Get() == item; });
}

bool Holds(const TM_Operative::InventoryItem& entry, const Item* item) { return entry.item.Get() == item; }

TM_Operative* OperativeInRole(engine::World& world, TM_Operative::Role role) { return LevelStaff(world).GetOperativeByRole(static_cast<int>(role)); }

}  // namespace

// --- Compound --------------------------------------------------------------------------------

bool TM_Operative::Compound::IsBubbleShown() const {
    // Either reference may hold the bubble, so both are asked; a bubble that exists but is
    // inactive in the scene counts as not shown.
    if (const Root::Bubble* bubble = CurrentBubble.Get(); bubble && bubble->GetGameObject().ActiveInHierarchy()) return true;
    const Root::BubbleSpeaker* speaker = CurrentBubbleSpeaker.Get();
    const Root::Bubble* spoken = speaker ? speaker->bubble.Get() : nullptr;
    return spoken && spoken->GetGameObject().ActiveInHierarchy();
}

void TM_Operative::Compound::HideCompoundBubble() {
    // The pending close request is dropped first, so it is used up whichever branch follows, even
    // when there is no bubble to hide.
    ShouldBubbleBeClosed = false;
    if (Root::BubbleSpeaker* speaker = CurrentBubbleSpeaker.Get(); speaker && speaker->bubble.Get()) {
        Root::BubbleSpeaker::HideBubble(speaker);
        return;
    }
    if (Root::Bubble* bubble = CurrentBubble.Get()) bubble->Hide();
}

void TM_Operative::Compound::HideBubbleAndClearSelection() {
    // Hiding comes first because it reads the two references that the next call resets.
    HideCompoundBubble();
    ClearBubbleSelection();
}

void TM_Operative::Compound::ClearBubbleSelection() {
    CurrentBubble.Reset();
    CurrentBubbleSpeaker.Reset();
}

void TM_Operative::Compound::StartCompound() {
    // Ingredients left from a compound that was given up must not be charged to the stocks of the
    // new one.
    _compoundIngredients.clear();
    compoundInProcess_ = true;
}

void TM_Operative::Compound::FinishCompound() {
    compoundInProcess_ = false;
    _compoundIngredients.clear();
}

// Repeats are kept on purpose of the count: an item added twice takes two units from its stock in
// DecrementStockers.
void TM_Operative::Compound::AddIngredient(Item* item) { _compoundIngredients.emplace_back(item); }

void TM_Operative::Compound::DecrementStockers() {
    // Takes one unit per listed ingredient, so the list A, A, B lowers A's stock by 2 and B's by
    // 1. Ingredients that are gone, have no stocker or come from a destocking one are passed over.
    for (const engine::Weak<Item>& ingredient : _compoundIngredients) {
        Item* item = ingredient.Get();
        ItemMaker* maker = item ? item->GetComponent<ItemMaker>() : nullptr;
        if (!maker || !maker->IsStocker()) continue;
        TM_Stocker* stocker = maker->stocker();
        if (!stocker || stocker->IsDestock()) continue;
        stocker->Decrement(1);
        stocker->RefreshDisplay();
    }
}

// --- Helpers ---------------------------------------------------------------------------------

TM_Operative* TM_Operative::Carrier() {
    // The main worker's _inventory is the shared one. A helper looks the main worker up in the
    // level's staff, and callers must expect null when there is none.
    if (role == Role::Main) return this;
    return OperativeInRole(GetWorld(), Role::Main);
}

const TM_Operative* TM_Operative::Carrier() const { return const_cast<TM_Operative*>(this)->Carrier(); }

void TM_Operative::RemoveGhost(const Ghost& ghost) {
    if (!ghost) return;
    // Compares the shared pointers, not the items, so two predictions of the same item stay apart
    // and only the given one goes.
    _inventoryGhosts.erase(std::remove(_inventoryGhosts.begin(), _inventoryGhosts.end(), ghost), _inventoryGhosts.end());
}

// --- Scheduling ------------------------------------------------------------------------------

void TM_Operative::AddTarget(OperativeTarget* target, bool addAsFirst, bool breakLock, bool ignoreLock, bool insertGhostItem,
                             bool checkTargets) {
    if (!target) return;
    // Gets the target as it was asked for, before the checkout rule below may swap it for the
    // register.
    SetInitTarget(target);
    // A customer waiting to pay is served at the register by the register's worker, unless it
    // pays at a place of its own that bills it there: the register bills only its lines.
    if (const TM_OrderTarget* orderTarget = target->GetComponent<TM_OrderTarget>()) {
        const TM_Customer* customer = orderTarget->customer.Get();
        CheckoutRegister* checkout = LevelStaff(GetWorld()).LevelCheckoutRegister();
        const TM_ServicePoint* point = orderTarget->servicePoint.Get();
        // True for a place that does not bill automatically and is not one of the register's
        // lines; without a register it is false, and the condition below fails anyway.
        const bool billsItself = point && !point->AutoBill() && checkout && !checkout->IsCheckoutLine(orderTarget);
        // A dirty target that can be cleaned keeps its own visit even if its customer waits to
        // pay. The swap also applies only to the worker whose role the register names.
        if (customer && checkout && !(orderTarget->cleanable && orderTarget->isDirty) && checkout->OperativeRole() == role &&
            CheckoutRegister::WaitsToPay(customer) && !billsItself)
            target = checkout;
    }
    // Role values 0 to 3 are tried. A target another worker is already walking to is not queued
    // again; targets merely waiting in another worker's queue do not count. The test comes after
    // the swap, so it also covers the register.
    for (int slot = 0; slot < 4; ++slot) {
        const TM_Operative* other = OperativeInRole(GetWorld(), static_cast<Role>(slot));
        if (other && other != this && other->GetCurrentTarget() == target) return;
    }
    Event event;
    event.operativeTarget.Reset(target);
    // Position of the new event: 0 when it goes first, otherwise the last index. It is used after
    // the callbacks to find the event again.
    std::size_t index = 0;
    if (addAsFirst) {
        _schedule.insert(_schedule.begin(), event);
    } else {
        _schedule.push_back(event);
        index = _schedule.size() - 1;
    }
    target->OnTargetAdded();
    ModelEvents(GetWorld()).OperativeTargetAdded(*target, *this);
    // The callbacks above may have changed the queue; predict only for the event still there.
    if (index < _schedule.size() && _schedule[index].operativeTarget.Get() == target) PredictItem(*target, _schedule[index], insertGhostItem);
    // With checkTargets false the visit is only queued and nothing starts. A busy worker is left
    // alone unless breakLock is set, because the end of its present visit calls CheckTargets
    // itself.
    if (checkTargets) {
        if (!isBusy_ || breakLock) CheckTargets(breakLock, ignoreLock, true);
        StopIdleAnimation();
    }
}

void TM_Operative::PredictItem(OperativeTarget& target, Event& event, bool insertGhostItem) {
    ItemMaker* maker = MakerOf(&target);
    const ItemMaker::Recipe* recipe = maker ? maker->GetScheduledRecipe(this) : nullptr;
    Item* input = recipe ? recipe->input.Get() : nullptr;
    // No recipe means no prediction. A recipe without an input still goes on and gets a new ghost
    // below.
    if (!recipe || !input) {
        CurrentCompound.HideCompoundBubble();
        // HideCompoundBubble clears ShouldBubbleBeClosed, so the flag can only be set after it. It
        // asks EventSucceded to close the bubble once the last outstanding step of the newest
        // ghost is done.
        if (!CurrentCompound.IsBubbleShown() && !_inventoryGhosts.empty() && !_inventoryGhosts.back()->receipeSteps.empty())
            CurrentCompound.ShouldBubbleBeClosed = true;
        if (!recipe) return;
    }
    Item* output = recipe->output.Get();
    // When the output is a stock, the target's own item is displayed; otherwise it is what
    // GetOutputOfItem gives, which may differ from the recipe's output.
    Item* shown = output && output->GetComponent<TM_Stocker>() ? target.GetComponent<Item>() : ItemMaker::GetOutputOfItem(output);
    Ghost ghost;
    // A virtual input means the visit continues a compound. A cooker starts a ghost of its own for
    // the result, while another maker extends an existing ghost by one step.
    if (input && input->Type() == Item::ItemType::Virtual) {
        if (dynamic_cast<ItemCooker*>(maker)) {
            ghost = std::make_shared<InventoryItem>();
            ghost->item.Reset(shown);
            if (insertGhostItem) _inventoryGhosts.insert(_inventoryGhosts.begin(), ghost);
            else _inventoryGhosts.push_back(ghost);
        } else {
            ghost = GetProperInventoryGhost(*recipe);
            if (!ghost) return;  // nothing predicted to continue
            // The ghost collects the intermediate results still to come and displays the latest.
            // If it shows A and visits A to B and B to C are queued, its steps become B, C and it
            // ends up showing C, provided each output is displayed as itself.
            ghost->receipeSteps.emplace_back(output);
            Root::ROOT_DebugManager::Log("Added recipe step: " + NameOf(ghost->item.Get()));
            ghost->item.Reset(shown);
        }
    } else {
        ghost = std::make_shared<InventoryItem>();
        ghost->item.Reset(shown);
        // A virtual output that some cooker accepts as input is marked as bound for a cooker; the
        // first match is enough.
        if (output && output->Type() == Item::ItemType::Virtual) {
            for (ItemCooker* cooker : ItemSupply(GetWorld()).GetItemCookers()) {
                const auto& recipes = cooker->cookerRecipes;
                if (std::any_of(recipes.begin(), recipes.end(), [output](const CookerRecipe& r) { return r.input.Get() == output; })) {
                    ghost->inCooker = true;
                    break;
                }
            }
        }
        _inventoryGhosts.push_back(ghost);
    }
    // The event and _inventoryGhosts now share one object, which is how a finished visit finds
    // exactly its own prediction. On the early returns above the event stays without one.
    event.ghostItem = ghost;
}

void TM_Operative::CheckTargets(bool breakLock, bool ignoreLock, bool removeGhostItem) {
    // A locked worker starts nothing. breakLock removes the lock for good, while ignoreLock passes
    // it once and leaves it set.
    if (targetLock && !ignoreLock) {
        if (!breakLock) return;
        targetLock = false;
    }
    currentInteractiontarget.Reset();
    if (_schedule.empty()) {
        Idle();
        return;
    }
    if (GetCurrentTarget()) return;  // still walking to a target
    // Consecutive events of one compound share a ghost, so the bubble and the prediction survive
    // between them. Once the ghost changes, the previous one is finished and may be dropped.
    if (hasCurrentEvent_ && _currentEvent.ghostItem != _schedule.front().ghostItem) {
        if (!IsSpeedup) Root::BubbleSpeaker::HideBubble(bubbleSpeaker.Get());
        if (removeGhostItem) RemoveGhost(_currentEvent.ghostItem);
    }
    // The event is copied and taken off the queue before the walk starts. The copy stays in
    // _currentEvent, where AddInventoryItem and EventSucceded read its ghost.
    _currentEvent = _schedule.front();
    _schedule.erase(_schedule.begin());
    hasCurrentEvent_ = true;
    OperativeTarget* queued = _currentEvent.operativeTarget.Get();
    // The target may name another one to walk to. A queued target that no longer exists gives
    // null, and so does its maker.
    OperativeTarget* walkTarget = queued ? queued->GetTarget() : nullptr;
    currentInteractiontarget.Reset(walkTarget);
    isBusy_ = true;
    if (ItemMaker* maker = MakerOf(walkTarget); maker && !TakesInput(maker, virtualItem.Get())) {
        // This maker cannot continue the compound: it is given up.
        if (CurrentCompound.IsBubbleShown()) CurrentCompound.HideBubbleAndClearSelection();
        SetVirtualItem(nullptr);
    }
    // The callbacks can come after the worker or the target has been destroyed, so they hold weak
    // references and test them.
    engine::Weak<TM_Operative> self(this);
    engine::Weak<OperativeTarget> there(walkTarget);
    auto finished = [self] {
        if (TM_Operative* op = self.Get()) {
            // The prediction has to be settled before CheckTargets, which overwrites _currentEvent
            // with the next event.
            op->EventSucceded();
            op->CheckTargets(false, false, true);
        }
    };
    auto arrived = [self, there, finished] {
        TM_Operative* op = self.Get();
        if (!op) return;
        if (OperativeTarget* target = there.Get()) {
            target->Interact(op, finished);
        } else {
            // The target vanished during the walk, so there is nothing to interact with; the visit
            // counts as failed and the queue goes on.
            op->EventFailed(true);
            op->CheckTargets(false, false, true);
        }
    };
    auto failed = [self] {
        if (TM_Operative* op = self.Get()) {
            op->EventFailed(true);
            op->CheckTargets(false, false, true);
        }
    };
    WalkWatched(walkTarget, arrived, failed, TargetUsesStorySpeed(walkTarget));
}

// Wraps WalkTo so that the failure handler is also stored in pendingWalkFailure_, from where
// OnUpdate can call it if the walk ends silently. Both outcomes clear the stored handler before
// calling on, because the callback may start another walk that stores its own.
void TM_Operative::WalkWatched(Root::ROOT_PathTarget* target, std::function<void()> arrived, std::function<void()> failed, bool storySpeed) {
    engine::Weak<TM_Operative> self(this);
    auto onFailure = [self, failed] {
        if (TM_Operative* op = self.Get()) op->pendingWalkFailure_ = nullptr;
        if (failed) failed();
    };
    // Stored before WalkTo, so that a callback arriving during that call clears it and leaves no
    // stale handler behind.
    pendingWalkFailure_ = onFailure;
    WalkTo(
        target,
        [self, arrived] {
            if (TM_Operative* op = self.Get()) op->pendingWalkFailure_ = nullptr;
            if (arrived) arrived();
        },
        onFailure, storySpeed, "");
}

void TM_Operative::OnUpdate() {
    // The walker drops a walk whose target was destroyed without calling back.
    if (pendingWalkFailure_ && !GetCurrentTarget()) {
        // Moved out and cleared before the call, since the handler may start the next walk and its
        // new entry must survive.
        auto failed = std::move(pendingWalkFailure_);
        pendingWalkFailure_ = nullptr;
        failed();
    }
    Root::PathWalker::OnUpdate();
}

void TM_Operative::DeleteTargetFromSchedule(OperativeTarget* target) {
    // Removes every waiting entry for this target; a walk to it that is already under way
    // continues.
    _schedule.erase(std::remove_if(_schedule.begin(), _schedule.end(), [target](const Event& e) { return e.operativeTarget.Get() == target; }),
                    _schedule.end());
}

bool TM_Operative::HasTargetInSchedule(const OperativeTarget* target) const {
    // Null is refused early because a queued entry whose target was destroyed also reads as null
    // and would match.
    if (!target) return false;
    if (GetCurrentTarget() == target) return true;
    return std::any_of(_schedule.begin(), _schedule.end(), [target](const Event& e) { return e.operativeTarget.Get() == target; });
}

// The target as it was queued, before GetTarget() redirected the walk. It keeps its value after
// the visit until CheckTargets takes the next event.
OperativeTarget* TM_Operative::GetInitTarget() const { return _currentEvent.operativeTarget.Get(); }

// checkTarget exempts only the target being served now; a waiting visit that takes the item counts
// even if it goes to that same target.
bool TM_Operative::IsGonnaUseItemElsewhere(const Item* item, const OperativeTarget* checkTarget) const {
    for (const Event& event : _schedule)
        if (TakesInput(MakerOf(event.operativeTarget.Get()), item)) return true;
    const OperativeTarget* current = currentInteractiontarget.Get();
    return current && current != checkTarget && TakesInput(MakerOf(current), item);
}

bool TM_Operative::HasItemInSchedule(const Item* item) const {
    const auto* walkTarget = dynamic_cast<const OperativeTarget*>(GetCurrentTarget());
    // The answer is yes only while the worker is walking; a standing worker gives false whatever
    // its queue holds.
    if (!GetCurrentTarget()) return false;
    if (MakesOutput(MakerOf(walkTarget), item)) return true;
    return std::any_of(_schedule.begin(), _schedule.end(), [item](const Event& e) { return MakesOutput(MakerOf(e.operativeTarget.Get()), item); });
}

// Compares what the visit really left in virtualItem with what was predicted. Without a virtual
// item no compound is open and the ghost is done with; if the item was picked up, AddInventoryItem
// has already removed it and this finds nothing.
void TM_Operative::EventSucceded() {
    Item* virtualNow = virtualItem.Get();
    const Ghost ghost = _currentEvent.ghostItem;
    if (!virtualNow) {
        RemoveGhost(ghost);
        return;
    }
    if (!ghost) return;
    auto& steps = ghost->receipeSteps;
    // The expected step was reached: steps B, C with virtualItem B become C. The ghost itself
    // stays for the visits that follow.
    if (!steps.empty() && steps.front().Get() == virtualNow) {
        Root::ROOT_DebugManager::Log("Removed recipe step: " + NameOf(virtualNow));
        steps.erase(steps.begin());
        if (steps.empty() && CurrentCompound.ShouldBubbleBeClosed) CurrentCompound.HideBubbleAndClearSelection();
        return;
    }
    Item* predicted = ghost->item.Get();
    // Covers the visit that opens a compound. With steps B, C and C predicted, virtualItem A
    // matches neither, but C is still among the steps, so later visits will get there. With no
    // steps left the same mismatch is a failure, and the bubble stays because a compound is in
    // hand.
    const bool stepsHoldIt = std::any_of(steps.begin(), steps.end(), [predicted](const engine::Weak<Item>& s) { return s.Get() == predicted; });
    if (predicted != virtualNow && !stepsHoldIt) EventFailed(false);
}

void TM_Operative::EventFailed(bool shouldHideCompound) {
    Root::ROOT_DebugManager::Log("Event failed");
    // One failure voids all predictions, as later ones may build on the lost item, and frees the
    // carried items reserved by TryUseGhostItem. Queued events still own their ghosts, so
    // AddInventoryItem can match a later pick-up against them.
    for (InventoryItem& entry : _inventory) entry.used = false;
    _inventoryGhosts.clear();
    if (shouldHideCompound) CurrentCompound.HideBubbleAndClearSelection();
}

bool TM_Operative::TargetUsesStorySpeed(const Root::ROOT_PathTarget* target) const {
    const auto* workPlace = dynamic_cast<const OperativeTarget*>(target);
    return workPlace && workPlace->useStorySpeed;
}

void TM_Operative::OnTargetServicePointDespawn(TM_ServicePoint* servicePoint) {
    if (!servicePoint || GetCurrentTarget() != servicePoint) return;
    // The handler is cleared first, or OnUpdate would report this stopped walk as a failure and
    // wipe the predictions. The base class Halt is called because this class's own also empties
    // the queue, which must go on.
    pendingWalkFailure_ = nullptr;
    Root::PathWalker::Halt();
    CheckTargets(false, false, true);
}

// --- Inventory -------------------------------------------------------------------------------

void TM_Operative::AddInventoryItem(Item* item) {
    if (!item) return;
    if (role != Role::Main) {
        // Helpers carry nothing: the main worker takes it when it has room, else it is lost.
        TM_Operative* main = Carrier();
        // Room is tested only on this hand-over; an item added directly to the main worker is
        // taken without a limit.
        if (main && main != this && main->InventoryCount() < main->InventorySize()) main->AddInventoryItem(item);
        return;
    }
    InventoryItem entry;
    // A pick-up is compared with the current event of the worker that carries it, so an item from
    // a helper meets the main worker's event, not the helper's.
    const Ghost& ghost = _currentEvent.ghostItem;
    if (ghost && ghost->item.Get() == item) {
        // Copying the ghost keeps its marks, such as the flight from SetFlyingItem and a
        // reservation. The ghost is then removed so the item is not listed both as carried and as
        // predicted.
        entry = *ghost;
        RemoveGhost(ghost);
    } else {
        Root::ROOT_DebugManager::Log("GHOST sth unexpected happened, why I get not expected item?");
        entry.item.Reset(item);
    }
    // Taken before the push, so the first item gets slot 0 and the number equals its index.
    entry.SetInventorySlotNumber(static_cast<float>(_inventory.size()));
    _inventory.push_back(entry);
    ModelEvents(GetWorld()).ItemPicked(*this, *item);
}

void TM_Operative::RemoveInventoryItem(Item* item, int removePosition) {
    if (role != Role::Main) {
        // The position is dropped on the way: the main worker removes its first copy of the item.
        if (TM_Operative* main = Carrier(); main && main != this) main->RemoveInventoryItem(item, -1);
        return;
    }
    // A negative position means the first copy of item. With a position the item is ignored, and
    // the entry goes only if SetItemOnUnderRemove marked it before.
    if (removePosition < 0) {
        auto it = std::find_if(_inventory.begin(), _inventory.end(), [item](const InventoryItem& e) { return Holds(e, item); });
        if (it == _inventory.end()) return;
        _inventory.erase(it);
    } else {
        if (removePosition >= InventoryCount() || !_inventory[removePosition].isUnderRemove) return;
        _inventory.erase(_inventory.begin() + removePosition);
    }
    // Closes the gap in the slot numbers: after removing slot 1 of 0, 1, 2, the last item moves to
    // slot 1.
    RefreshInventoryItems();
}

void TM_Operative::RefreshInventoryItems() {
    for (std::size_t i = 0; i < _inventory.size(); ++i) _inventory[i].SetInventorySlotNumber(static_cast<float>(i));
}

bool TM_Operative::HasInventoryItem(Item* item, bool checkDuplicats) {
    TM_Operative* carrier = Carrier();
    if (!carrier) return false;
    for (InventoryItem& entry : carrier->_inventory) {
        // With checkDuplicats each hit reserves its copy, so with one copy carried the first call
        // gives true and the second false. RefreshBusyItems lifts the reservations before a new
        // count.
        if (!Holds(entry, item) || (checkDuplicats && entry.temporaryBusy)) continue;
        if (checkDuplicats) entry.temporaryBusy = true;
        return true;
    }
    return false;
}

int TM_Operative::GetItemCount(const Item* item) const {
    const TM_Operative* carrier = Carrier();
    if (!carrier) return 0;
    return static_cast<int>(std::count_if(carrier->_inventory.begin(), carrier->_inventory.end(),
                                          [item](const InventoryItem& e) { return Holds(e, item); }));
}

int TM_Operative::GetItemIndexInInventory(const Item* item) const {
    const TM_Operative* carrier = Carrier();
    // A null item is refused because a carried entry whose item was destroyed would also compare
    // equal to null.
    if (!item || !carrier) return -1;
    const auto& held = carrier->_inventory;
    auto it = std::find_if(held.begin(), held.end(), [item](const InventoryItem& e) { return Holds(e, item); });
    return it == held.end() ? -1 : static_cast<int>(it - held.begin());
}

Item* TM_Operative::GetFirstInventoryItemNotInList(const std::vector<Item*>& list) const {
    // Carrying A, B with the list A gives B. When everything carried is in the list, the list's
    // first item is returned, which need not be carried; the index lookup below then gives -1.
    for (const InventoryItem& entry : _inventory) {
        Item* held = entry.item.Get();
        if (std::find(list.begin(), list.end(), held) == list.end()) return held;
    }
    return list.empty() ? nullptr : list.front();
}

int TM_Operative::GetFirstIndexOfInventoryItemNotInList(const std::vector<Item*>& list) const {
    return GetItemIndexInInventory(GetFirstInventoryItemNotInList(list));
}

bool TM_Operative::HasItemFromList(const std::vector<Item*>& list) const {
    for (const Item* item : list) {
        if (std::any_of(_inventory.begin(), _inventory.end(), [item](const InventoryItem& e) { return Holds(e, item); })) return true;
        // Predicted items count as well, so an item still on its way is enough.
        if (HasInventoryGhostItem(item)) return true;
    }
    return false;
}

void TM_Operative::RefreshBusyItems() {
    for (InventoryItem& entry : _inventory) entry.temporaryBusy = false;
}

Item* TM_Operative::GetItemData(int index, bool& isGhost, bool& isUnderRemove, float& timeLeftToRemove) const {
    isGhost = false;
    isUnderRemove = false;
    timeLeftToRemove = 0;
    if (index < 0) return nullptr;
    // The index runs over carried items first and ghosts after them. With two carried and one
    // ghost, index 2 is the ghost and index 3 gives null with isGhost still true. A carried item
    // still arriving is reported as a ghost too.
    if (index < InventoryCount()) {
        const InventoryItem& entry = _inventory[index];
        isGhost = entry.IsArriving();
        isUnderRemove = entry.isUnderRemove;
        timeLeftToRemove = entry.timeLeftToRemove;
        return entry.item.Get();
    }
    isGhost = true;
    const std::size_t ghostIndex = static_cast<std::size_t>(index - InventoryCount());
    return ghostIndex < _inventoryGhosts.size() ? _inventoryGhosts[ghostIndex]->item.Get() : nullptr;
}

void TM_Operative::SetItemOnUnderRemove(int slot) {
    // The mark is what allows RemoveInventoryItem to remove this slot by position.
    if (slot >= 0 && slot < InventoryCount()) _inventory[slot].isUnderRemove = true;
}

void TM_Operative::SetItemRemovableTimeLeft(int slot, float time) {
    if (slot < 0 || slot >= InventoryCount()) {
        Root::ROOT_DebugManager::LogError("Slot on number - " + std::to_string(slot) + " not found.");
        return;
    }
    _inventory[slot].timeLeftToRemove = time;
}

void TM_Operative::SetInventorySize(int size) {
    // The balance may change the scripted size. A result out of range is logged and then clamped
    // below, so -1 is reported and becomes 0.
    const int modified = LevelBalance(GetWorld()).ModifyInventorySize(size);
    if (modified < 0 || modified > kMaxInventorySize)
        Root::ROOT_DebugManager::LogTimelineError("INVENTORY bad inventory size", std::to_string(modified));
    // The HUD shows no more slots than it has views for, so the worker carries no more.
    InventoryView* view = Root::Reach<InventoryView>();
    const int views = view ? static_cast<int>(view->itemViews.size()) : kMaxInventorySize;
    inventorySize_ = std::clamp(modified, 0, std::min(kMaxInventorySize, views));
    if (view) view->Activate();
}

// --- Predicted items -------------------------------------------------------------------------

void TM_Operative::AddGhostItem(Item* item) {
    // This ghost belongs to no queued event at first; a later compound step may adopt it through
    // GetProperInventoryGhost.
    auto ghost = std::make_shared<InventoryItem>();
    ghost->item.Reset(item);
    _inventoryGhosts.push_back(ghost);
}

TM_Operative::Ghost TM_Operative::GetProperInventoryGhost(const ItemMaker::Recipe& recipe) const {
    const Item* input = recipe.input.Get();
    for (const Ghost& ghost : _inventoryGhosts)
        if (ghost->item.Get() == input) return ghost;
    // A ghost stores the displayed item, which may differ from the recipe's input, so without an
    // exact match the newest ghost is taken as the one being continued.
    return _inventoryGhosts.empty() ? nullptr : _inventoryGhosts.back();
}

Item* TM_Operative::GetLastGhost() const { return _inventoryGhosts.empty() ? nullptr : _inventoryGhosts.back()->item.Get(); }

bool TM_Operative::TryUseGhostItem(Item* item) {
    // Reserves one unit per call, carried copies before predicted ones. With one of each, two
    // calls succeed and the third fails until EventFailed frees the marks.
    for (InventoryItem& entry : _inventory) {
        if (Holds(entry, item) && !entry.used) {
            entry.used = true;
            return true;
        }
    }
    for (const Ghost& ghost : _inventoryGhosts) {
        if (Holds(*ghost, item) && !ghost->used) {
            ghost->used = true;
            return true;
        }
    }
    return false;
}

bool TM_Operative::HasInventoryGhostItem(const Item* item) const {
    return std::any_of(_inventoryGhosts.begin(), _inventoryGhosts.end(), [item](const Ghost& g) { return Holds(*g, item); });
}

bool TM_Operative::IsGettingItem(const Item* item) const {
    if (!HasInventoryGhostItem(item)) return false;
    for (const ItemCooker* cooker : ItemSupply(GetWorld()).GetItemCookers()) {
        const auto& recipes = cooker->cookerRecipes;
        if (std::none_of(recipes.begin(), recipes.end(), [item](const CookerRecipe& r) { return r.output.Get() == item; })) continue;
        // A predicted item that is cooked counts only when ready: the first cooker able to make it
        // decides, and others are not asked. An item no cooker makes counts as soon as it is
        // predicted.
        return cooker->currentSate == ItemCooker::State::Done || cooker->currentSate == ItemCooker::State::BeforeBurned;
    }
    return true;
}

void TM_Operative::SetFlyingItem(Item* item, Root::ROOT_FlyingObject* flight) {
    // Searched from the back, so with several predictions of one item the flight goes to the
    // newest.
    for (auto it = _inventoryGhosts.rbegin(); it != _inventoryGhosts.rend(); ++it) {
        if (Holds(**it, item)) {
            (*it)->flyingItem.Reset(flight);
            return;
        }
    }
}

void TM_Operative::ResetFlyingItem(Item* item) {
    for (auto it = _inventory.rbegin(); it != _inventory.rend(); ++it) {
        // Clears the newest carried copy that still has a live flight; copies that have landed are
        // skipped.
        if (Holds(*it, item) && it->flyingItem.IsAlive()) {
            it->flyingItem.Reset();
            return;
        }
    }
}

void TM_Operative::SetVirtualItem(Item* item) {
    if (item) Root::ROOT_DebugManager::Log("Virtual item set to: " + NameOf(item));
    virtualItem.Reset(item);
}

// --- Life ------------------------------------------------------------------------------------

void TM_Operative::Init() {
    Root::ROOT_BalanceManager* balance = Balance();
    // Without a balance manager the size is 0 until SetInventorySize is called.
    inventorySize_ = std::clamp(balance ? balance->GetValueInt("defaultInventorySize", 0) : 0, 0, kMaxInventorySize);
    if (balance) {
        _idleMinTreshold = balance->GetValueFloat("idleMinTime", 5);
        _idleMaxTreshold = balance->GetValueFloat("idleMaxTime", 10);
    }
    bubbleSpeaker.Reset(GetComponent<Root::BubbleSpeaker>());
    if (auto* movement = GetComponent<Root::ROOT_Movement>(); movement && balance)
        movement->gameplaySpeed = balance->GetValueFloat("operativeGameplaySpeed", movement->gameplaySpeed);
    // A worker made again from the same actor listens once.
    if (!listensToDespawns_) {
        LevelStaff(GetWorld()).ListenServicePointDespawned(*this);
        listensToDespawns_ = true;
    }
}

OperativeTarget* TM_Operative::HomeTarget() const {
    if (role == Role::Main) return nullptr;
    // The home is found by object name, so role value 2 looks for "Helper2 Home". The result is
    // null if the object or its OperativeTarget is absent.
    const std::string name = "Helper" + std::to_string(static_cast<int>(role)) + " Home";
    engine::GameObject* home = GetGameObject().GetWorld().FindByName(name);
    return home ? home->GetComponent<OperativeTarget>() : nullptr;
}

void TM_Operative::Idle() {
    isBusy_ = false;
    // A worker holding a virtual item is in the middle of a compound and stays where it is.
    OperativeTarget* home = virtualItem.Get() ? nullptr : HomeTarget();
    Root::Node* homeNode = home ? home->node.Get() : nullptr;
    bool ambient = true;
    if (home) {
        if (homeNode && Current() != homeNode && NextNode()) {
            // Busy during the walk home, so new targets are queued; CheckTargets on arrival serves
            // them, or comes back here with the worker at its home node.
            isBusy_ = true;
            engine::Weak<TM_Operative> self(this);
            auto arrived = [self] {
                if (TM_Operative* op = self.Get()) op->CheckTargets(false, false, true);
            };
            // A walk home that fails would fail again at once: the worker idles where it
            // stopped instead of trying for ever, and serves what was queued meanwhile.
            auto failed = [self] {
                TM_Operative* op = self.Get();
                if (!op) return;
                if (op->HasyAnyTargetInSchedule()) {
                    op->CheckTargets(false, false, true);
                    return;
                }
                op->isBusy_ = false;
                op->AmbientStep();
                op->FinishIdle();
            };
            WalkWatched(home, arrived, failed, false);
            return;
        }
        if (homeNode && Current() == homeNode) {
            Root::Actor* actor = GetActor();
            // The home's own animation replaces the ambient step; without an actor or an animation
            // name the ambient step still runs.
            if (actor && !home->interactionAnimation.empty()) {
                home->PlayInteractionAnimation(this, home->interactionAnimation);
                ambient = false;
            }
        }
    }
    if (ambient) AmbientStep();
    FinishIdle();
}

void TM_Operative::AmbientStep() {
    // The flag works once: it skips one ambient step and is cleared by doing so.
    if (IgnoreNextAmbient) IgnoreNextAmbient = false;
    else Root::PathWalker::Idle();
}

void TM_Operative::FinishIdle() {
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (launcher && launcher->IsPlayingGameplay()) {
        // Any earlier routine is stopped first, or two would run side by side and play animations
        // over each other.
        StopIdleAnimation();
        if (!ignoreIdleAnimation) idleRoutine_ = StartRoutine(IdleAnimationRoutine());
    }
    ModelEvents(GetWorld()).OperativeIdle(*this);
}

void TM_Operative::StopIdleAnimation() {
    if (idleRoutine_.IsRunning()) StopRoutine(idleRoutine_);
    idleRoutine_ = {};
}

engine::Routine TM_Operative::IdleAnimationRoutine() {
    engine::Random& random = engine::Random::Of(engine::World::Current());
    float timer = 0;
    float roll = random.Value();
    while (true) {
        const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
        const Root::ROOT_TimelineData* timeline = launcher ? launcher->PlayingTimeline() : nullptr;
        // Checked every frame, so the routine ends when gameplay does; FinishIdle starts a new
        // one. Equal thresholds switch the animation off and would otherwise divide by zero below.
        if (!timeline || !timeline->IsGameplay() || _idleMinTreshold == _idleMaxTreshold) co_return;
        // One roll fixes the moment in advance: the minimum plus roll times the span. With 5 and
        // 10 seconds and a roll of 0.4, the animation starts once the timer reaches about 7
        // seconds.
        if (timer > _idleMinTreshold && roll <= (timer - _idleMinTreshold) / (_idleMaxTreshold - _idleMinTreshold)) {
            float duration = 0;
            if (Root::Actor* actor = GetActor()) actor->PlaySequence(std::deque<std::string>{"idle", "ambient"}, duration, false);
            // The wait uses the duration PlaySequence filled in, or 0 without an actor. The timer
            // restarts afterwards, so the animation's length is not counted as idling.
            co_await engine::WaitSeconds{duration};
            timer = 0;
            roll = random.Value();
        }
        timer += GetGameObject().GetWorld().GetTime().DeltaTime();
        co_await engine::NextFrame{};
    }
}

engine::Routine TM_Operative::NoNoReaction() {
    if (Root::Actor* actor = GetActor()) actor->PlayAnimation(Root::Actor::SkeletonType::Default, "no", true, false, 1, false);
    Root::ROOT_BalanceManager* balance = Balance();
    // Lasts for the balance's workTime, or 0.2 seconds without a balance manager, even if there is
    // no actor to animate.
    co_await engine::WaitSeconds{balance ? balance->GetValueFloat("workTime", 0.2f) : 0.2f};
}

void TM_Operative::Halt() {
    if (auto* target = dynamic_cast<OperativeTarget*>(GetCurrentTarget())) target->StopBlinking();
    // Waiting targets stop blinking before the queue is cleared, as afterwards they could no
    // longer be reached from here.
    for (const Event& event : _schedule)
        if (OperativeTarget* target = event.operativeTarget.Get()) target->StopBlinking();
    // A dropped walk never calls back; without this the worker would stay busy for ever and
    // no later tap would start it. Work in progress still ends through its target.
    if (GetCurrentTarget()) isBusy_ = false;
    // Dropped before the walk stops; otherwise OnUpdate would find a handler without a walk and
    // treat this deliberate stop as a failure.
    pendingWalkFailure_ = nullptr;
    Root::PathWalker::Halt();
    _schedule.clear();
    if (Root::Actor* actor = GetActor()) actor->PlayAnimation(Root::Actor::SkeletonType::Default, Root::Actor::IdleAnimationName, false, false, 1, false);
}

}  // namespace TimeManagement
