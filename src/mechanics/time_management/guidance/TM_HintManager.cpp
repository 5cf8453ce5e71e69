/*
 * Works out what the player should tap next and lets the core's pointer show it after a delay.
 * Update takes the least satisfied customer, GetObjectToHint turns its current action into an
 * object, and for orders each item's recipes are walked back to the first step that can be done
 * now. The choice waits in showHintRequests until the core's pre-spawn timer calls ShowHint.
 * Handlers attached in Start hide the pointer once its target or customer is dealt with. Pointer,
 * timers and the assembly flag belong to the core hint manager, so without it nothing is shown.
 */
#include "mechanics/time_management/guidance/TM_HintManager.h"

#include <algorithm>

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_TimelineData.h"
#include "core/Reach.h"
#include "core/Timer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Selectable.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/guidance/TM_HintPointer.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemView.h"
#include "mechanics/time_management/model/KeySetter.h"
#include "mechanics/time_management/model/OrderTargetOccupiable.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "story/Node.h"
#include "ui/InputManager.h"

namespace TimeManagement {


namespace {

using Recipe = ItemMaker::Recipe;

Root::ROOT_HintManager* CoreHints() { return Root::Reach<Root::ROOT_HintManager>(); }

// The cast gives null for a pointer of another kind, so callers treat that case like having no
// pointer at all.
TM_HintPointer* Pointer() {
    Root::ROOT_HintManager* core = CoreHints();
    return core ? dynamic_cast<TM_HintPointer*>(core->HintPointer()) : nullptr;
}

engine::GameObject* PointerTargetObject() {
    TM_HintPointer* pointer = Pointer();
    engine::Component* target = pointer ? pointer->currentHintTarget.Get() : nullptr;
    return target ? &target->GetGameObject() : nullptr;
}

TM_Customer* PointerCustomer() {
    TM_HintPointer* pointer = Pointer();
    return pointer ? pointer->customer.Get() : nullptr;
}

void HideCoreHint() {
    if (Root::ROOT_HintManager* core = CoreHints()) core->HideHint();
}

// The level's registry and workers as the gameplay model sees them.
TM_OrderManager* Registry(engine::World& world) { return LevelState(world).OrderManager(); }

TM_Operative* OperativeOfRole(engine::World& world, TM_Operative::Role role) { return LevelStaff(world).GetOperativeByRole(static_cast<int>(role)); }

TM_Operative* MainOperative(engine::World& world) { return OperativeOfRole(world, TM_Operative::Role::Main); }

std::vector<ItemMaker*> MakersOf(const Item* item) {
    const TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level && item ? level->GetItemMakersForItem(*item) : std::vector<ItemMaker*>{};
}

std::vector<ItemCooker*> CookersOf(const Item* item) {
    const TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level && item ? level->GetItemCookersForItem(*item) : std::vector<ItemCooker*>{};
}

int CountOf(const TM_Operative* operative, const Item* item) { return operative && item ? operative->GetItemCount(item) : 0; }

bool HasAsVirtual(const TM_Operative* operative, const Item* item) { return operative && item && operative->virtualItem.Get() == item; }

bool IsGetting(const TM_Operative* operative, const Item* item) { return operative && item && operative->IsGettingItem(item); }

// In any other state the cooker yields no hint: FirstStep and GetOperativeTarget both give up on
// the item until the state changes.
bool CookerCanBeUsed(ItemCookerState state) {
    return state == ItemCookerState::Idle || state == ItemCookerState::Done || state == ItemCookerState::BeforeBurned;
}

// Duplicates count separately: with coffee, coffee and tea left, coffee gives 2.
// GetOperativeTarget passes this on as the allowed quantity, so carrying one coffee does not yet
// end the hints for the second.
int OccurrencesIn(const std::vector<engine::Weak<Item>>& items, const Item* item) {
    int count = 0;
    for (const auto& left : items)
        if (left.Get() == item) ++count;
    return count;
}

// A key that already stands on an order point counts as finished, and FirstStep then stops asking
// for it.
bool SomeOrderPointHasKey(engine::World& world, const Item* item) {
    const TM_OrderManager* registry = Registry(world);
    if (!registry || !item) return false;
    for (const auto& point : registry->orderPoints)
        if (const TM_OrderTarget* target = point.Get(); target && target->key.Get() == item) return true;
    return false;
}

// Looks on the component's own object only, so a maker and its OperativeTarget have to share one
// game object to be hinted.
OperativeTarget* OperativeTargetOf(const engine::Component* component) {
    return component ? component->GetGameObject().GetComponent<OperativeTarget>() : nullptr;
}

// The explicit link wins; without it, a service point on the target's own object is used.
TM_ServicePoint* ServicePointOf(const TM_OrderTarget* target) {
    if (!target) return nullptr;
    if (TM_ServicePoint* point = target->servicePoint.Get()) return point;
    return target->GetGameObject().GetComponent<TM_ServicePoint>();
}

std::string NameOf(const Item* item) { return item ? item->GetGameObject().Name() : std::string(); }

void Erase(std::vector<engine::Weak<TM_Customer>>& customers, const TM_Customer* customer) {
    std::erase_if(customers, [customer](const engine::Weak<TM_Customer>& c) { return c.Get() == customer; });
}

}  // namespace

// --- Receipts ---

std::string TM_HintManager::HintReceipt::ToString() const {
    // A missing input is printed as a blank, so an oven that makes bread from nothing reads "Oven(
    // , Bread)" in the warnings.
    const ItemMaker* maker = target.Get();
    const Item* input = recipe.input.Get();
    const Item* output = recipe.output.Get();
    return (maker ? maker->GetGameObject().Name() : std::string()) + "(" + (input ? NameOf(input) : std::string(" ")) + ", " +
           NameOf(output) + ")";
}

// --- Set-up ---

void TM_HintManager::Start() {
    // Both event sources are looked up just once, here. One that is missing at this moment is
    // skipped together with its handlers; without the second one, no timeline start reaches
    // CreateReceiptTree through this class's handler.
    if (TM_EventManager* bus = Root::Reach<TM_EventManager>()) {
        bus->OperativeTargetAdded.Add(this, [this](OperativeTarget* t, TM_Operative* o) { OnOperativeTargetAdded(t, o); });
        bus->OrderComplete.Add(this, [this](TM_Order* order, bool success) { OnOrderComplete(order, success); });
        bus->OrderService.Add(this, [this](TM_Operative* o, TM_Order* order, const std::vector<Item*>& items) {
            OnOrderService(o, order, items);
        });
        bus->Checkout.Add(this, [this](Root::PathWalker* walker, CheckoutRegister* r) { OnCheckout(walker, r); });
        bus->CustomerTimeout.Add(this, [this](TM_OrderTarget* t, TM_Customer* c) { OnCustomerTimeout(t, c); });
        bus->ItemWasted.Add(this, [this](Item* item) { OnItemWasted(item); });
        bus->ItemPicked.Add(this, [this](TM_Operative* o, Item* item) { OnItemPicked(o, item); });
        bus->SimpleServiceComplete.Add(this, [this](TM_Customer* c, OrderTargetSimple* t, bool served) {
            OnSimpleServiceComplete(c, t, served);
        });
        bus->OrderTargetSetDirty.Add(this, [this](TM_OrderTarget* t, bool dirty) { OnOrderTargetSetDirty(t, dirty); });
        bus->StartOrderService.Add(this, [this](TM_Operative* o) { OnStartOrderService(o); });
        bus->CritterShowed.Add(this, [this](Critter* critter) { OnCritterShowed(critter); });
    }
    if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) {
        hub->TimelineStarted.Add(this, [this](Root::ROOT_TimelineData* timeline) { OnTimelineStarted(timeline); });
        hub->PopupShow.Add(this, [this](Root::Popup* popup) { OnPopupShow(popup); });
    }
    SortCustomerSatisfactionThresholds();
}

// GetSatisfactionTreshold takes the first entry whose count is below the number of customers, so
// the largest counts must come first. Counts 1, 3, 5 become 5, 3, 1, and four customers then get
// entry 3; in rising order the search would stop at 1. The stable sort keeps equal counts in their
// given order.
void TM_HintManager::SortCustomerSatisfactionThresholds() {
    std::stable_sort(satisfactionThresholds.begin(), satisfactionThresholds.end(),
                     [](const SatisfactionThreshold& a, const SatisfactionThreshold& b) { return a.customerCount > b.customerCount; });
}

void TM_HintManager::OnTimelineStarted(Root::ROOT_TimelineData* timeline) {
    // Other timelines leave the tree and the autoplay list as they are, so both last from one
    // gameplay timeline to the next.
    if (!timeline || !timeline->IsGameplay()) return;
    CreateReceiptTree();
    autoplayStationsSent_.clear();
}

// Makes one receipt for each recipe of each maker and cooker, then indexes them by output item.
// The index holds bare pointers to objects that receipts owns, so the two are cleared together;
// unique_ptr keeps the addresses fixed while the list grows. Emptying the reported sets lets each
// new tree report its problems again.
void TM_HintManager::CreateReceiptTree() {
    itemSources.clear();
    receipts.clear();
    reportedCycles_.clear();
    reportedWithoutMaker_.clear();
    const engine::World& world = GetWorld();
    for (ItemMaker* maker : world.FindObjectsOfType<ItemMaker>())
        for (const Recipe& recipe : maker->recipes) {
            auto receipt = std::make_unique<HintReceipt>();
            receipt->target.Reset(maker);
            receipt->recipe = recipe;
            receipts.push_back(std::move(receipt));
        }
    for (ItemCooker* cooker : world.FindObjectsOfType<ItemCooker>())
        for (const CookerRecipe& recipe : cooker->cookerRecipes) {
            auto receipt = std::make_unique<HintReceipt>();
            receipt->target.Reset(cooker);
            // Set for cooking recipes only. The merge below tells a cooking receipt from a plain
            // one by this reference alone.
            receipt->cooker.Reset(cooker);
            receipt->recipe = recipe;
            receipt->cookingTime = cooker->doneTime;
            receipts.push_back(std::move(receipt));
        }

    auto hasStocker = [](const HintReceipt* r) {
        const ItemMaker* maker = r->target.Get();
        return maker && maker->stocker();
    };
    // Leaves one entry per item and hangs a second way of getting it behind the first as its
    // source. Plain recipes go before cooking ones, and makers with a stocker before those
    // without. A stocked shelf that hands out bread thus becomes the entry, with the oven that
    // bakes the bread as its source.
    for (const auto& owned : receipts) {
        HintReceipt* r = owned.get();
        const Item* output = r->recipe.output.Get();
        if (!output) {
            Root::ROOT_DebugManager::PromptWarning(r->ToString() + " output is empty. Check if ItemMaker is needed.", false);
            continue;
        }
        auto found = itemSources.find(output);
        if (found == itemSources.end()) {
            itemSources.emplace(output, r);
            continue;
        }
        HintReceipt* e = found->second;
        const bool eCooks = e->cooker.IsAlive(), rCooks = r->cooker.IsAlive();
        if (eCooks && rCooks) {
            Root::ROOT_DebugManager::PromptWarning("Remove one of concurent cooking recipes " + r->ToString() + " <-> " + e->ToString(), false);
        } else if (eCooks != rCooks) {
            // Sorted by kind and not by order of discovery, so the plain receipt ends up as the
            // entry either way. If it already has a source, that one stays and the new cooking
            // receipt is only reported.
            HintReceipt* plain = eCooks ? r : e;
            HintReceipt* cooking = eCooks ? e : r;
            if (!plain->source) {
                plain->source = cooking;
                found->second = plain;
            } else {
                Root::ROOT_DebugManager::PromptWarning(
                    "Remove one of concurent cooking recipes " + cooking->ToString() + " <-> " + plain->source->ToString(), false);
            }
        } else if (hasStocker(e) && hasStocker(r)) {
            Root::ROOT_DebugManager::PromptWarning("Concurent cooking recipes(hint fixates on one of them) " + r->ToString() + " <-> " +
                                                       (e->source ? e->source->ToString() : std::string()),
                                                   false);
        } else if (hasStocker(e)) {
            e->source = r;
        } else if (hasStocker(r)) {
            // The stocker's receipt takes over the index, and the former entry moves behind it as
            // the way to refill the stock.
            r->source = e;
            found->second = r;
        } else {
            Root::ROOT_DebugManager::PromptWarning("Remove one of concurent recipes " + r->ToString() + " <-> " + e->ToString(), false);
        }
    }

    // A second pass links stocks that do not refill by themselves and still lack a source to the
    // recipe for their stocked item. It has to wait for the finished index, because the refilling
    // recipe may belong to a maker that was listed later.
    for (const auto& owned : receipts) {
        HintReceipt* r = owned.get();
        const ItemMaker* maker = r->target.Get();
        const TM_Stocker* stock = maker ? maker->stocker() : nullptr;
        if (!stock || stock->RestockType() != TM_Stocker::AutoRestockType::None || r->source) continue;
        const Item* stocked = maker->OwnItem();
        // A stock whose object carries no item is refilled by the script, never by a recipe; a
        // key setter's by the keys its variants give back when they are cleared.
        if (!stocked || maker->GetGameObject().GetComponent<KeySetter>()) continue;
        auto found = itemSources.find(stocked);
        // A stock is not its own restocker.
        if (found != itemSources.end() && found->second != r) r->source = found->second;
        else Root::ROOT_DebugManager::PromptError("There is no way to restock " + NameOf(stocked), false);
    }
}

// --- The per-frame step ---

void TM_HintManager::Update() {
    // The tests run from the widest condition to the narrowest. From the tutorial block onwards,
    // an early exit drops the waiting request too, so a choice made before the interruption cannot
    // appear after it.
    if (!Mechanics::MechanicsConnector::IsThisMechanicConnected(Mechanics::MechanicsEnum::TIME_MANAGEMENT)) return;
    Root::ROOT_HintManager* core = CoreHints();
    if (!core) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    // Both timers advance before the tutorial and hint switches are looked at, so the cooldown
    // goes on during a tutorial block. The second call can fire ShowHint right here, which then
    // shows the choice of an earlier frame.
    Root::ROOT_HintManager::UpdateTimer(core->HintCooldown, dt);
    Root::ROOT_HintManager::UpdateTimer(core->HintPreSpawnTimer, dt);

    const Root::InputManager* input = Root::Reach<Root::InputManager>();
    if (input && input->TutorialBlockActive()) {
        if (AutoplayOn()) AutoplayForceTutorialClick();
        DropWaitingRequest();
        return;
    }
    if (!core->Initialized() || !core->HintPointer()) {
        DropWaitingRequest();
        return;
    }
    // With hints switched off, a pointer that is already visible has to go as well, not just the
    // one still waiting.
    if (!core->HintsEnabled()) {
        core->HideHint();
        DropWaitingRequest();
        return;
    }

    CheckoutRegister* checkout = LevelStaff(GetWorld()).LevelCheckoutRegister();
    if (checkout != _checkoutRegister.Get()) _checkoutRegister.Reset(checkout);

    // This list is the frame's work list. Customers are erased as they are examined, which is what
    // lets the search in GetObjectToHint come to an end.
    _uncheckedCustomers.clear();
    if (const TM_OrderManager* registry = Registry(GetWorld()))
        for (TM_Customer* customer : registry->GetHintableCustomers()) _uncheckedCustomers.emplace_back(customer);
    TM_Customer* chosen = GetLowestSatisfactionCustomer(_uncheckedCustomers);
    lowestSatisfactionCustomer.Reset(chosen);
    TM_Customer* blocking = nullptr;

    // Autoplay may name a target before customers are considered. Otherwise a target is sought
    // only when the least satisfied customer has dropped to the threshold, so content customers
    // bring up no hint.
    engine::Component* target = AutoplayOn() ? AutoplayPreChoice() : nullptr;
    if (!target && CheckIfCustomerBelowSatisfactionThreshold(chosen, GetSatisfactionTreshold())) {
        Erase(_uncheckedCustomers, chosen);
        target = GetObjectToHint(chosen, blocking);
    }
    if (AutoplayOn() && !AutoplayBeforeHint(target)) {
        DropWaitingRequest();
        return;
    }
    if (!target) {
        DropWaitingRequest();
        return;
    }
    engine::GameObject& targetObject = target->GetGameObject();
    // Without a button or a 2D collider on the object there is nothing for the player to tap, so
    // no hint is prepared. Autoplay skips this test.
    if (!AutoplayOn() && !targetObject.GetComponent<engine::Button>() && !targetObject.GetComponent<engine::Collider2D>()) {
        DropWaitingRequest();
        return;
    }

    engine::GameObject* worked = AutoplayOn() && hitObject ? hitObject.Get() : &targetObject;
    OperativeTarget* operativeTarget = worked ? worked->GetComponent<OperativeTarget>() : nullptr;
    TM_Operative* operative = operativeTarget ? OperativeOfRole(GetWorld(), operativeTarget->OperativeRole()) : nullptr;
    TM_Operative* main = operativeTarget ? MainOperative(GetWorld()) : nullptr;
    if (AutoplayOn() && operativeTarget) AutoplaySchedule(operativeTarget);
    // Both the operative of the target's role and the main one are asked, since either may have
    // the job already. Pointing at queued work would ask the player for a second tap that is not
    // needed.
    if (CheckIfOperativeHasTargetScheduledOrWorkedOn(operative, operativeTarget) ||
        CheckIfOperativeHasTargetScheduledOrWorkedOn(main, operativeTarget)) {
        DropWaitingRequest();
        return;
    }

    // The same choice as the waiting request keeps its timer running, so the pointer appears
    // once the delay has passed; one already shown needs nothing.
    if (!showHintRequests.empty() && core->HintPreSpawnTimer) {
        const HintRequestArguments& waiting = showHintRequests.front();
        if (waiting.TargetToHint.Get() == target && waiting.BlockingCustomer.Get() == blocking) return;
    }
    const TM_HintPointer* pointer = Pointer();
    if (pointer && pointer->IsActive() && pointer->currentHintTarget.Get() == target && pointer->customer.Get() == blocking) {
        DropWaitingRequest();
        return;
    }
    // While a compound item is being assembled the delay is zero, so the next part is pointed at
    // without the usual wait. The queue is emptied before the new request goes in, so it holds one
    // entry and ShowHint cannot pick up an older choice.
    SetHintPreSpawnTimerCooldown(core->CompoundItemInAssembly ? 0.0f : core->hintSpawnDelay);
    showHintRequests.clear();
    HintRequestArguments request;
    request.TargetToHint.Reset(target);
    request.BlockingCustomer.Reset(blocking);
    request.Show = true;
    showHintRequests.push_back(std::move(request));
}

// The queue and the timer together make up one waiting hint and are dropped together. Update
// regards a choice as still waiting only while both are there.
void TM_HintManager::DropWaitingRequest() {
    showHintRequests.clear();
    if (Root::ROOT_HintManager* core = CoreHints()) core->ClearHintPreSpawnTimer();
}

// --- Threshold and customer ---

float TM_HintManager::GetSatisfactionTreshold() const {
    // Autoplay uses one fixed threshold. Otherwise the comparison is strict: an entry with count 3
    // applies from the fourth customer on. When no entry fits, the result is 1, so only customers
    // at 1 or below get help.
    if (AutoplayOn()) return SATISFACTION_THRESHOLD_IN_AUTOPLAY;
    const TM_OrderManager* registry = Registry(GetWorld());
    const int customers = registry ? static_cast<int>(registry->customers.size()) : 0;
    for (const SatisfactionThreshold& entry : satisfactionThresholds)
        if (entry.customerCount < customers) return entry.satisfactionValue;
    return 1.0f;
}

// The limit itself counts: at a threshold of 2, a customer with satisfaction 2 is helped and one
// with 2.5 is not.
bool TM_HintManager::CheckIfCustomerBelowSatisfactionThreshold(const TM_Customer* customer, float threshold) {
    return customer && threshold >= customer->satisfaction;
}

// Null counts as leaving, and so does a satisfaction of zero or less.
bool TM_HintManager::CustomerIsLeaving(const TM_Customer* customer) { return !(customer && customer->satisfaction > 0); }

// Strictly less, so on a tie the earlier customer in the list stays chosen. Taking the later one
// would gain nothing and would tie the choice to the end of the list. The candidate must not be
// null; the caller has sorted that out.
bool TM_HintManager::CheckIfLowestSatisfactionCustomer(const TM_Customer* candidate, const TM_Customer* best) {
    return !best || candidate->satisfaction < best->satisfaction;
}

TM_Customer* TM_HintManager::GetLowestSatisfactionCustomer(const std::vector<TM_Customer*>& customers) {
    TM_Customer* best = nullptr;
    for (TM_Customer* customer : customers) {
        // A customer with a key waits on a plain queue spot, with no order target, until its
        // keyed place is put up: the queue case hints that place's key setter.
        if (!customer || CustomerIsLeaving(customer) || (!customer->OrderTarget() && !customer->key)) continue;
        if (CheckIfLowestSatisfactionCustomer(customer, best)) best = customer;
    }
    return best;
}

// Entries whose customer is gone turn into null here, and the overload above skips those.
TM_Customer* TM_HintManager::GetLowestSatisfactionCustomer(const std::vector<engine::Weak<TM_Customer>>& customers) {
    std::vector<TM_Customer*> live;
    for (const auto& customer : customers) live.push_back(customer.Get());
    return GetLowestSatisfactionCustomer(live);
}

// True from the third customer with a satisfaction above 0 and up to 3. Customers at zero are
// already lost and do not count.
bool TM_HintManager::CheckIfMultipleCustomersHaveLowSatisfaction(const std::vector<TM_Customer*>& customers) {
    int low = 0;
    for (const TM_Customer* customer : customers)
        if (customer && customer->satisfaction > 0 && customer->satisfaction <= 3.0f) ++low;
    return low > 2;
}

// --- Object choice ---

engine::Component* TM_HintManager::GetObjectToHint(TM_Customer* customer, TM_Customer*& blockingCustomer) {
    // Starts with the customer passed in, which the caller has already taken off the list, and
    // moves to the next least satisfied one when the current action needs no help. Each further
    // round erases a customer, so the loop ends. The order, checkout and queue cases return
    // straight away, even with null, and do not try anyone else.
    while (true) {
        // Set ahead of each return so that the caller learns whom the hint is for. The queue case
        // replaces it with the customer who holds up the line.
        blockingCustomer = customer;
        if (!customer) return nullptr;
        switch (customer->CurrentAction()) {
            case TM_Customer::Action::Order: {
                TM_Order* order = customer->order;
                return order && order->Active() ? GetOperativeTargetByPriority(order) : nullptr;
            }
            case TM_Customer::Action::Checkout: {
                // A customer paying at its own place, away from the register's lines, is billed
                // there when the place does not send the worker on to the register: the register
                // bills only its lines.
                CheckoutRegister* checkout = _checkoutRegister.Get();
                TM_OrderTarget* place = customer->OrderTarget();
                TM_ServicePoint* point = place ? place->servicePoint.Get() : nullptr;
                if (point && !point->AutoBill() && !(checkout && checkout->IsCheckoutLine(place))) return point;
                return checkout;
            }
            case TM_Customer::Action::Occupy:
            case TM_Customer::Action::ProceedToCheckout: {
                // A customer on a spot other than its order place is held up by something, so the
                // hint goes to the cause. One that is at its place already, or waits for a queued
                // order, needs nothing, and the loop goes on to the next customer.
                CustomerTarget* spot = customer->currentTarget.Get();
                if (spot && spot != customer->OrderTarget() && !customer->IsWaitingForQueuedOrder)
                    return GetObjectToHintInQueue(customer, spot, blockingCustomer);
                break;
            }
            default:
                break;
        }
        customer = GetLowestSatisfactionCustomer(_uncheckedCustomers);
        if (!customer) return nullptr;
        Erase(_uncheckedCustomers, customer);
    }
}

// Looks for what holds up a waiting customer and takes the first cause found: the key setter that
// can put up its place, a dirty place with a key, a dirty head of its queue, and last the
// customers at those heads.
engine::Component* TM_HintManager::GetObjectToHintInQueue(TM_Customer* customer, CustomerTarget* spot, TM_Customer*& blockingCustomer) {
    const TM_OrderManager* registry = Registry(GetWorld());
    if (Item* key = customer->key.Get()) {
        if (ItemMaker* maker = GetFirstStepItemMaker(key, 1)) {
            const KeySetter* setter = maker->GetGameObject().GetComponent<KeySetter>();
            // The setter is hinted only while its variant switch has a slot. Without one, the
            // search goes on to the dirty places that carry a key.
            const OrderTargetVariantSwitch* variants = setter ? setter->variantSwitch.Get() : nullptr;
            if (variants && variants->GetSlot()) return maker;
        }
        if (registry)
            for (const auto& point : registry->orderPoints)
                if (TM_OrderTarget* target = point.Get(); target && target->key.IsAlive() && target->isDirty)
                    return GetFirstStepCleaningTarget(target);
    }

    // Heads are looked up by queue target, so a spot of another kind gives an empty list and,
    // further down, no hint.
    const auto* queueSpot = dynamic_cast<const QueueTarget*>(spot);
    const std::vector<TM_OrderTarget*> heads =
        registry && queueSpot ? registry->GetOrderTargetsByQueueTarget(queueSpot) : std::vector<TM_OrderTarget*>{};
    std::vector<TM_Customer*> blockers;
    for (TM_OrderTarget* head : heads) {
        TM_Customer* own = head->customer.Get();
        if (!own && head->isDirty) return GetFirstStepCleaningTarget(head);
        if (own) {
            blockers.push_back(own);
            continue;
        }
        // A place without a customer of its own may still be occupied. If the front occupant is a
        // follower, the customer it belongs to is the one blocking the place.
        const auto* occupiable = dynamic_cast<const OrderTargetOccupiable*>(head);
        if (!occupiable || occupiable->occupants.empty()) continue;
        if (const auto* follower = dynamic_cast<const Follower*>(occupiable->occupants.front().Get()))
            if (TM_Customer* leader = follower->customer.Get()) blockers.push_back(leader);
    }
    if (_uncheckedCustomers.empty() || blockers.empty()) return nullptr;
    // The least satisfied blocker is helped first. If all of them are leaving, this is null, and
    // the caller gets neither a customer nor a target.
    blockingCustomer = GetLowestSatisfactionCustomer(blockers);
    if (!blockingCustomer) return nullptr;
    Erase(_uncheckedCustomers, blockingCustomer);
    return blockingCustomer->order ? GetOperativeTargetByPriority(blockingCustomer->order) : nullptr;
}

// --- Order to object ---

engine::Component* TM_HintManager::GetOperativeTargetByPriority(TM_Order* order) {
    // Scores the items of an order one by one and returns the object of the best. The items come
    // from the order target, or from the current spot for a customer who has none. With no items
    // to fetch, the place itself is the answer.
    TM_Customer* customer = order ? order->customer.Get() : nullptr;
    if (!customer) return nullptr;
    std::vector<Item*> items;
    if (const TM_OrderTarget* target = customer->OrderTarget()) items = target->GetOrderItems();
    else if (const CustomerTarget* spot = customer->currentTarget.Get()) items = spot->GetOrderItems();
    if (items.empty()) return customer->OrderTarget();

    TM_Operative* main = MainOperative(GetWorld());
    const TM_OrderManager* registry = Registry(GetWorld());
    engine::Component* best = nullptr;
    int bestScore = -1;
    bool bestIsTop = false;
    for (Item* item : items) {
        if (!item) continue;
        int score = 0;
        bool top = false;
        OperativeTarget* found = GetOperativeTarget(*order, item, score, top);
        engine::Component* candidate = found;
        TM_Operative* operative = nullptr;
        if (found) {
            operative = OperativeOfRole(GetWorld(), found->OperativeRole());
        } else if (CountOf(main, item) > 0) {
            // This item is carried but has no step left, so the hint turns to the first ordered
            // item that the main operative has none of. It works only if that item's own object is
            // an operative target.
            const Item* missing = GetItemIsNoInventory(items, main);
            candidate = OperativeTargetOf(missing);
        }
        if (!operative) operative = main;

        // With a full inventory the scored step has no room for its result, so making room comes
        // first. If another active order wants the item to be freed, its customer's place is
        // hinted and the item is used up there; otherwise the hint goes to its slot. Both answers
        // return at once, and the remaining items are not scored.
        if (operative && operative->InventoryCount() >= operative->InventorySize() && score >= 1) {
            Item* toFree = nullptr;
            engine::Button* slot = GetInventoryButtonToFree(items, operative, toFree);
            if (const TM_Order* other = registry && toFree ? registry->FindActiveOrderContainingItem(toFree) : nullptr) {
                const TM_Customer* otherCustomer = other->customer.Get();
                return otherCustomer ? otherCustomer->OrderTarget() : nullptr;
            }
            if (slot) return slot;
        }

        // An item nothing can be tapped for does not take the place of one that can.
        if (!candidate) continue;
        // The first top item displaces any other, whatever its score. After that a higher score
        // wins again, top or not: with 30 plain, 10 top and 20 plain, the choice goes from 30 to
        // 10 and ends at 20.
        if (top && !bestIsTop) {
            best = candidate;
            bestScore = score;
            bestIsTop = true;
        } else if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

OperativeTarget* TM_HintManager::GetOperativeTarget(TM_Order& order, Item* item, int& priority, bool& top) {
    if (!item) return nullptr;
    const int allowed = OccurrencesIn(order.itemsLeft, item);
    if (ItemMaker* maker = GetFirstStepItemMaker(item, priority, top, allowed)) {
        // FirstStep tests the state of cookers it finds through CookersOf. One that is reached as
        // an ordinary maker or as a restocker is tested here.
        if (const auto* cooker = dynamic_cast<const ItemCooker*>(maker); cooker && !CookerCanBeUsed(cooker->currentSate)) return nullptr;
        return OperativeTargetOf(maker);
    }
    const TM_Operative* main = MainOperative(GetWorld());
    // When the walk finds no step, serving may be what remains. Service items are passed over, and
    // for the others the main operative has to carry as many as are still ordered: two coffees
    // left and one carried is not enough. A minigame item goes to the service point in either
    // case.
    bool everyItemAtHand = true;
    for (const auto& left : order.itemsLeft) {
        const Item* wanted = left.Get();
        if (!wanted || wanted->type == Item::ItemType::Service) continue;
        if (CountOf(main, wanted) < OccurrencesIn(order.itemsLeft, wanted)) {
            everyItemAtHand = false;
            break;
        }
    }
    if (everyItemAtHand || item->type == Item::ItemType::Minigame) return GetServicePoint(&order);
    return nullptr;
}

TM_ServicePoint* TM_HintManager::GetServicePoint(const TM_Order* order) {
    const TM_Customer* customer = order ? order->customer.Get() : nullptr;
    return customer ? ServicePointOf(customer->OrderTarget()) : nullptr;
}

// --- First-step walk ---

ItemMaker* TM_HintManager::GetFirstStepItemMaker(Item* item, int& score, bool& top, int allowedQuantity) {
    std::vector<const Item*> path;
    return FirstStep(item, score, top, allowedQuantity, path);
}

// For callers that need only the maker; the score and the top mark are thrown away.
ItemMaker* TM_HintManager::GetFirstStepItemMaker(Item* item, int allowedQuantity) {
    int score = 0;
    bool top = false;
    return GetFirstStepItemMaker(item, score, top, allowedQuantity);
}

ItemMaker* TM_HintManager::FirstStep(Item* item, int& score, bool& top, int allowed, std::vector<const Item*>& path) {
    // Each walk leaves the path as it found it, so a nested walk only sees its own chain.
    const size_t entryDepth = path.size();
    // Done in a destructor because the walk has many exits, and each of them has to shorten the
    // path again.
    struct Restore {
        std::vector<const Item*>& path;
        size_t depth;
        ~Restore() { path.resize(depth); }
    } restore{path, entryDepth};
    Root::ROOT_HintManager* core = CoreHints();

    // Each round handles one item: it returns the maker to use now or moves on to that maker's
    // input. With bread from dough, dough from flour and nothing carried, it passes bread and
    // dough and returns the flour maker, with three steps in the score. Longer chains collect more
    // points this way and are hinted sooner.
    while (true) {
        if (!item) return nullptr;
        // Meeting an item again means that its recipes form a loop, and without this test the walk
        // would not end.
        if (std::find(path.begin(), path.end(), item) != path.end()) {
            ReportRecipeCycle(item);
            return nullptr;
        }
        path.push_back(item);
        const std::vector<ItemMaker*> makers = MakersOf(item);
        const std::vector<ItemCooker*> cookers = CookersOf(item);
        // These items have no step to walk to; GetOperativeTarget sends the player to the service
        // point for them.
        if (item->type == Item::ItemType::Minigame) return nullptr;
        if (makers.empty() && cookers.empty()) {
            // The insert succeeds only the first time, so a missing maker is reported once per
            // tree and not on each walk. Service items without a maker are normal and stay
            // unreported.
            if (item->type != Item::ItemType::Service && reportedWithoutMaker_.insert(item).second)
                Root::ROOT_DebugManager::PromptError("Ordered item " + NameOf(item) + " has no ItemMaker", false);
            return nullptr;
        }

        ItemMaker* stepMaker = nullptr;
        ItemCooker* stepCooker = nullptr;
        std::optional<Recipe> recipe;
        float cookingTime = 0;
        // Cookers go before plain makers, and just the first one in the list is asked. If it is
        // busy, the item gets no hint, even if a second cooker is free.
        if (!cookers.empty()) {
            ItemCooker* cooker = cookers.front();
            if (!CookerCanBeUsed(cooker->currentSate)) return nullptr;
            // The cooker already holds this item, so the recipe is given without an input and no
            // ingredient is asked for.
            if (cooker->GetCookedItem() == item) {
                recipe = Recipe{{}, engine::Weak<Item>(item)};
            } else {
                const CookerRecipe* found = nullptr;
                for (const CookerRecipe& r : cooker->cookerRecipes)
                    if (r.output.Get() == item) {
                        found = &r;
                        break;
                    }
                // The cooker is already set to the recipe for this item, so there is nothing to
                // tap until its state changes.
                if (found && found == cooker->CurrentCookerRecipe()) return nullptr;
                if (found) recipe = static_cast<const Recipe&>(*found);
            }
            // A finished cooker is the step itself, whatever it holds, and its own score is added
            // for it.
            if (cooker->currentSate == ItemCookerState::Done) {
                score += HINT_SCORE_COOKER_DONE;
                return cooker;
            }
            if (!recipe) return nullptr;
            cookingTime = cooker->rawTime;
            stepMaker = stepCooker = cooker;
        } else {
            if (makers.size() == 1) {
                stepMaker = makers.front();
            } else {
                // Among several makers only one with a stocker qualifies, or one that autoplay
                // accepts. The last match in the list is used, and without a match there is no
                // hint.
                for (ItemMaker* maker : makers)
                    if (maker->stocker() || (AutoplayOn() && AutoplayMakerQualifies(maker, item))) stepMaker = maker;
            }
            if (!stepMaker) return nullptr;
            recipe = GetRecipeForItem(stepMaker, item);
            if (!recipe) return nullptr;
        }

        const OperativeTarget* makerTarget = OperativeTargetOf(stepMaker);
        TM_Operative* main = MainOperative(GetWorld());
        TM_Operative* operative = makerTarget ? OperativeOfRole(GetWorld(), makerTarget->OperativeRole()) : nullptr;
        if (!operative) operative = main;

        Item* input = recipe->input.Get();
        const Item* output = recipe->output.Get();
        const bool continues = CheckIfRecipeInputIsViableToContinue(operative, makerTarget, *recipe) ||
                               CheckIfRecipeInputIsViableToContinue(main, makerTarget, *recipe);
        // A virtual input that can be carried on means a compound item is under way, so this step
        // scores extra and becomes top. The flag stays up while the output is virtual too, and
        // goes down with the last step, which brings the normal delay in Update back.
        if (input && input->type == Item::ItemType::Virtual && continues) {
            score += Root::ROOT_HintManager::HINT_SCORE_VIRTUAL_CONTINUATION;
            top = true;
            if (core) core->CompoundItemInAssembly = output && output->type == Item::ItemType::Virtual;
        } else if (output && output->type == Item::ItemType::Virtual && continues) {
            if (core) core->CompoundItemInAssembly = true;
        }

        // The result is already there or on its way, so this chain needs no further step. The
        // allowed quantity is what the order lacks for the item itself and 1 for its ingredients:
        // two coffees ordered and one carried lets the walk go on.
        if ((output && (CountOf(operative, output) >= allowed || CountOf(main, output) >= allowed)) || HasAsVirtual(operative, output) ||
            IsGetting(operative, output) || SomeOrderPointHasKey(GetWorld(), item)) {
            // Overwrites what earlier rounds set: an item without a step counts as top only while
            // one of the two operatives is at this very maker.
            top = makerTarget && ((operative && operative->currentInteractiontarget.Get() == makerTarget) ||
                                  (main && main->currentInteractiontarget.Get() == makerTarget));
            return nullptr;
        }

        // With no input needed, or the input at hand, this maker is the step to take, provided its
        // stock is not empty.
        if (!input || CountOf(operative, input) > 0 || HasAsVirtual(operative, input) || IsGetting(operative, input)) {
            ItemMaker* result = stepMaker;
            if (RequireRestock(stepMaker)) {
                Item* stocked = stepMaker->OwnItem();
                // The item is on the path already, so walking to it again would be taken for a
                // loop. The restocker is therefore looked up directly, and the walk goes on from
                // that restocker's input if it has one. In the other branch the stocked item is a
                // different one and gets a nested walk.
                if (stocked == item) {
                    result = GetRestockingItemMaker(stepMaker);
                    if (result)
                        for (const Recipe& r : result->recipes)
                            if (r.output.Get() == item) {
                                if (Item* restockInput = r.input.Get()) result = FirstStep(restockInput, score, top, 1, path);
                                break;
                            }
                } else {
                    ItemMaker* found = FirstStep(stocked, score, top, 1, path);
                    OperativeTarget* foundTarget = OperativeTargetOf(found);
                    // Refilling that cannot be started, or that the operative has in its schedule
                    // already, leaves nothing to tap.
                    if (!found || (foundTarget && operative && operative->HasTargetInSchedule(foundTarget))) return nullptr;
                    if (AutoplayOn() && foundTarget) AutoplayGiveRestockTarget(foundTarget);
                    result = found;
                }
            }
            if (result && result == stepCooker && stepCooker->currentSate == ItemCookerState::Idle && input &&
                input->type == Item::ItemType::Virtual)
                return nullptr;
            if (result) score += GetPriority(result->GetGameObject().Name(), top);
            return result;
        }

        // The input is missing, so the step counts and the walk moves on to the input, of which
        // one piece is enough. The cooking time loses its fraction: 4.7 adds four times the
        // scaler, and a plain maker adds nothing.
        score += GetPriority(stepMaker->GetGameObject().Name(), top) + HINT_SCORE_COOKER_TIME_SCALER * static_cast<int>(cookingTime);
        item = input;
        allowed = 1;
    }
}

void TM_HintManager::ReportRecipeCycle(const Item* item) {
    // Reported once per item until CreateReceiptTree empties the set, since the walk may meet the
    // same loop each time it runs.
    if (!reportedCycles_.insert(item).second) return;
    Root::ROOT_DebugManager::PromptError("Recipes of " + NameOf(item) + " lead back to it", false);
}

std::optional<ItemMaker::Recipe> TM_HintManager::GetRecipeForItem(ItemMaker* maker, Item* item) {
    if (!maker) return std::nullopt;
    const std::vector<Recipe>& recipes = maker->recipes;
    for (size_t i = 0; i < recipes.size(); ++i) {
        if (recipes[i].output.Get() != item) continue;
        if (recipes[i].input.Get()) {
            // Follows the input down to its last ingredient. If neither a maker nor a cooker
            // provides that one, this recipe is a dead end, and another recipe of the same maker
            // for the item is tried.
            const Item* bottom = GetVirtualItemFromRecipe(recipes[i]);
            // Has to be lowered after each descent. Left up, it would make the next descent stop
            // at the first input.
            findedVirtualItemFromRecipe = false;
            if (MakersOf(bottom).empty() && CookersOf(bottom).empty()) return GetRecipeForItem(recipes, i, item);
        }
        return recipes[i];
    }
    return std::nullopt;
}

std::optional<ItemMaker::Recipe> TM_HintManager::GetRecipeForItem(const std::vector<Recipe>& recipes, size_t skipIndex, const Item* item) {
    for (size_t i = 0; i < recipes.size(); ++i)
        if (i != skipIndex && recipes[i].output.Get() == item) return recipes[i];
    return std::nullopt;
}

Item* TM_HintManager::GetVirtualItemFromRecipe(const Recipe& recipe) {
    std::vector<const Item*> path;
    return Descend(recipe, path);
}

// Goes down the first branch of recipes it meets and returns the ingredient at its end: for bread
// from dough and dough from flour, that is flour. The flag goes up when a branch ends and keeps
// the other branches from being walked, so it must be down when the descent starts.
Item* TM_HintManager::Descend(const Recipe& recipe, std::vector<const Item*>& path) {
    Item* input = recipe.input.Get();
    // An ingredient met again on the way down is as deep as the descent goes.
    if (input && std::find(path.begin(), path.end(), input) != path.end()) {
        findedVirtualItemFromRecipe = true;
        return input;
    }
    Item* deepest = nullptr;
    if (input) {
        path.push_back(input);
        for (const ItemMaker* maker : MakersOf(input))
            for (const Recipe& next : maker->recipes)
                if (!findedVirtualItemFromRecipe)
                    if (Item* found = Descend(next, path)) deepest = found;
        path.pop_back();
    }
    findedVirtualItemFromRecipe = true;
    return deepest ? deepest : input;
}

// Each step is worth the same; what differs is the top mark, which is raised for a target not yet
// visited in this level. It is never lowered here. Visits are kept by object name, so two objects
// with the same name count as one.
int TM_HintManager::GetPriority(const std::string& targetName, bool& top) const {
    TM_OperativeActionManager* visits = Root::Reach<TM_OperativeActionManager>();
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    const std::vector<std::string> visited =
        visits ? visits->GetVisitedOperativeTargetNames(launcher ? launcher->LevelID() : std::string()) : std::vector<std::string>{};
    if (std::find(visited.begin(), visited.end(), targetName) == visited.end()) top = true;
    return Root::ROOT_HintManager::HINT_SCORE_STEP;
}

// An input the operative plans to use at another target must not be counted on here, or the hint
// would lead to a step that lacks its ingredient. The check below applies the same rule to an
// input still being fetched.
bool TM_HintManager::CheckIfOperativeHasVirtualItemAndWontUseIt(const TM_Operative* operative, const OperativeTarget* target,
                                                                const Recipe& recipe) {
    const Item* input = recipe.input.Get();
    return operative && input && !operative->IsGonnaUseItemElsewhere(input, target) && operative->virtualItem.Get() == input;
}

bool TM_HintManager::CheckIfOperativeIsGettingItemAndWontUseIt(const TM_Operative* operative, const OperativeTarget* target,
                                                               const Recipe& recipe) {
    const Item* input = recipe.input.Get();
    return operative && input && !operative->IsGonnaUseItemElsewhere(input, target) && operative->IsGettingItem(input);
}

bool TM_HintManager::CheckIfRecipeInputIsViableToContinue(const TM_Operative* operative, const OperativeTarget* target,
                                                          const Recipe& recipe) {
    return CheckIfOperativeHasVirtualItemAndWontUseIt(operative, target, recipe) ||
           CheckIfOperativeIsGettingItemAndWontUseIt(operative, target, recipe);
}

// A maker without a stocker never needs restocking; with one, a count of zero or less does.
bool TM_HintManager::RequireRestock(const ItemMaker* maker) {
    const TM_Stocker* stock = maker ? maker->stocker() : nullptr;
    return stock && stock->Count() <= 0;
}

ItemMaker* TM_HintManager::GetRestockingItemMaker(const ItemMaker* maker) const {
    const Item* stocked = maker ? maker->OwnItem() : nullptr;
    const TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    if (!stocked || !level) return nullptr;
    // The level's own list, read in place: hint walks run every frame.
    for (const auto& candidate : level->itemMakers) {
        ItemMaker* other = candidate.Get();
        // The empty maker may list the stocked item among its own outputs, and without this test
        // it would be returned as its own restocker.
        if (!other || other == maker) continue;
        for (const Recipe& r : other->recipes)
            if (r.output.Get() == stocked) return other;
    }
    return nullptr;
}

// --- Cleaning and the inventory ---

engine::Component* TM_HintManager::GetFirstStepCleaningTarget(TM_OrderTarget* orderTarget) {
    // Sends the player for the cleaning item first and to the place once it is carried, or at once
    // if none is needed. Null means that the place is clean, is being cleaned, or that its item
    // cannot be fetched right now.
    if (!orderTarget || !orderTarget->isDirty || orderTarget->isBeingCleaned) return nullptr;
    Item* cleaning = orderTarget->cleaningItem.Get();
    if (cleaning)
        if (ItemMaker* maker = GetFirstStepItemMaker(cleaning, 1)) return maker;
    if (!cleaning || CountOf(MainOperative(GetWorld()), cleaning) > 0) return orderTarget;
    return nullptr;
}

// The cleaning item is null both when no place is dirty and when the dirty one needs no item, so
// it cannot serve as the sign that a place was found.
TM_ServicePoint* TM_HintManager::GetTargetToClean(Item*& cleaningItem) const {
    cleaningItem = nullptr;
    for (TM_OrderTarget* target : GetWorld().FindObjectsOfType<TM_OrderTarget>())
        if (target->cleanable && target->isDirty) {
            cleaningItem = target->cleaningItem.Get();
            return ServicePointOf(target);
        }
    return nullptr;
}

Item* TM_HintManager::GetItemIsNoInventory(const std::vector<Item*>& orderItems, const TM_Operative* operative) {
    for (Item* item : orderItems)
        if (item && CountOf(operative, item) == 0) return item;
    return nullptr;
}

engine::Button* TM_HintManager::GetInventoryButtonToFree(const std::vector<Item*>& orderItems, const TM_Operative* operative,
                                                         Item*& item) const {
    item = operative ? operative->GetFirstInventoryItemNotInList(orderItems) : nullptr;
    const int position = operative && item ? operative->GetItemIndexInInventory(item) : -1;
    if (position < 0) return nullptr;
    // Slot objects are numbered from one, so inventory position 0 looks for Slot_01 and position 2
    // for Slot_03. Renaming them in the scene makes this lookup fail, and then no slot is hinted.
    engine::GameObject* slot = GetWorld().FindByName("Slot_0" + std::to_string(position + 1));
    return slot ? slot->GetComponent<engine::Button>() : nullptr;
}

bool TM_HintManager::CheckIfOperativeHasTargetScheduledOrWorkedOn(const TM_Operative* operative, const OperativeTarget* target) {
    return operative && target && (operative->HasTargetInSchedule(target) || operative->currentInteractiontarget.Get() == target);
}

bool TM_HintManager::CheckIfOperativeHasAWorkingServicePointNode(const TM_Operative* operative, const TM_ServicePoint* servicePoint) {
    // The current node is tested by itself because two missing nodes would otherwise compare as
    // equal.
    return operative && servicePoint && servicePoint->IsWorking() && operative->Current() &&
           operative->Current() == servicePoint->node.Get();
}

bool TM_HintManager::CheckIfOperativeCanScheduleTargetServicePoint(const TM_Operative* operative, const TM_ServicePoint* servicePoint) {
    return operative && servicePoint && !operative->HasTargetInSchedule(servicePoint) &&
           !CheckIfOperativeHasAWorkingServicePointNode(operative, servicePoint);
}

// --- Display ---

void TM_HintManager::SetHintPreSpawnTimerCooldown(float timeToWait) {
    Root::ROOT_HintManager* core = CoreHints();
    if (!core) return;
    core->ClearHintPreSpawnTimer();
    // The core holds the timer and may keep it longer than this manager lives, so the callback
    // takes a weak reference and not the object itself.
    engine::Weak<TM_HintManager> self(this);
    core->HintPreSpawnTimer = std::make_shared<Root::Timer>(timeToWait, [self] {
        if (TM_HintManager* hints = self.Get()) hints->ShowHint();
        // Comes last because it makes the core let go of the timer whose callback is running;
        // nothing captured is used after it.
        if (Root::ROOT_HintManager* owner = CoreHints()) owner->ClearHintPreSpawnTimer();
    });
}

void TM_HintManager::ShowHint() {
    if (showHintRequests.empty()) return;
    // Copied before the entry is removed, since a reference to the front would no longer be valid
    // after pop_front.
    const HintRequestArguments request = showHintRequests.front();
    showHintRequests.pop_front();
    const Root::ROOT_HintManager* core = CoreHints();
    // Hints may have been switched off during the delay, so the conditions are tested again. The
    // request is used up either way.
    if (core && core->HintsEnabled() && core->Initialized()) ShowHint(request.TargetToHint.Get(), request.BlockingCustomer.Get(), request.Show);
}

void TM_HintManager::ShowHint(engine::Component* target, TM_Customer* customer, bool show) {
    if (TM_HintPointer* pointer = Pointer()) pointer->DisplayHint(target, customer, show);
}

// --- What takes the pointer away ---

void TM_HintManager::OnOperativeTargetAdded(OperativeTarget* target, TM_Operative*) {
    // The target is in an operative's schedule now, so the player has followed the hint or no
    // longer needs it.
    if (target && PointerTargetObject() == &target->GetGameObject()) HideCoreHint();
}

void TM_HintManager::OnOrderComplete(TM_Order* order, bool) {
    // The order's customer is tested for null first: with no customer on the pointer, two nulls
    // would match and hide a hint that has nothing to do with this order.
    if (order && order->customer.Get() && order->customer.Get() == PointerCustomer()) HideCoreHint();
}

void TM_HintManager::OnOrderService(TM_Operative*, TM_Order* order, const std::vector<Item*>&) {
    if (order && order->customer.Get() && order->customer.Get() == PointerCustomer()) HideCoreHint();
}

void TM_HintManager::OnSimpleServiceComplete(TM_Customer* customer, OrderTargetSimple*, bool) {
    if (customer && customer == PointerCustomer()) HideCoreHint();
}

void TM_HintManager::OnCheckout(Root::PathWalker*, CheckoutRegister* checkoutRegister) {
    if (checkoutRegister && PointerTargetObject() == &checkoutRegister->GetGameObject()) HideCoreHint();
}

void TM_HintManager::OnCustomerTimeout(TM_OrderTarget* orderTarget, TM_Customer*) {
    const CheckoutRegister* checkout = _checkoutRegister.Get();
    // The timeout matters only while the pointer stands on the register and the place is one of
    // its lines; other timeouts leave the pointer alone.
    if (checkout && PointerTargetObject() == &checkout->GetGameObject() && checkout->IsCheckoutLine(orderTarget)) HideCoreHint();
}

void TM_HintManager::OnItemWasted(Item*) {
    // The wasted item is not compared with the one shown: any waste hides a pointer that stands on
    // an object with an ItemView.
    if (const engine::GameObject* target = PointerTargetObject(); target && target->GetComponent<ItemView>()) HideCoreHint();
}

void TM_HintManager::OnItemPicked(TM_Operative* operative, Item*) {
    // Once the inventory is full, the next choice may be to free a slot, so the present hint goes,
    // whatever it points at.
    if (operative && operative->InventoryCount() >= operative->InventorySize()) HideCoreHint();
}

void TM_HintManager::OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool dirty) {
    // The pointer may stand on the place itself or on its service point: both share the object.
    if (orderTarget && !dirty && PointerTargetObject() == &orderTarget->GetGameObject()) HideCoreHint();
}

}  // namespace TimeManagement
