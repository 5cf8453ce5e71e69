/*
 * Turns events on the mechanic's bus into tutorial triggers. A name is looked up in one table,
 * which builds the matching trigger; names it lacks go to the core factory. AssignEvent subscribes
 * a handler, and the handler checks the event, where needed, against the trigger's value,
 * threshold or spotlights before it calls HandleAction. Three triggers choose between a plain and
 * an assigning handler in Init, so Init must run before their AssignEvent. The assigning handlers
 * also pass on a customer's bubble object before they fire.
 */
#include "mechanics/time_management/guidance/TM_TutorialTriggerEventManager.h"

#include <algorithm>

#include "content/TimelineSheet.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/Critter.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "story/Bubble.h"
#include "story/BubbleSpeaker.h"

namespace TimeManagement {

using Factory = TM_TutorialTriggerEventManager;

namespace {

// Each instantiation is a plain function with the same signature, which is what lets one table
// column hold the makers of unrelated trigger classes.
template <class T>
std::unique_ptr<Root::TutorialTriggerEvent> Make() {
    return std::make_unique<T>();
}

// Holds the address of the class's own Name instead of a copy, so the name a trigger reports and
// the name it is found by cannot drift apart.
struct Entry {
    const std::string* name;
    std::unique_ptr<Root::TutorialTriggerEvent> (*make)();
};

// Built on the first call and shared from then on. A new trigger class must get a row here, or its
// name falls through to the core factory.
const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = {
        {&Factory::NewItemShownTutorialTriggerEvent::Name, &Make<Factory::NewItemShownTutorialTriggerEvent>},
        {&Factory::CustomerPaidTutorialTriggerEvent::Name, &Make<Factory::CustomerPaidTutorialTriggerEvent>},
        {&Factory::CleanActionTutorialTriggerEvent::Name, &Make<Factory::CleanActionTutorialTriggerEvent>},
        {&Factory::CookerDoneTutorialTriggerEvent::Name, &Make<Factory::CookerDoneTutorialTriggerEvent>},
        {&Factory::MLAnimationTransitionEndedTutorialTriggerEvent::Name, &Make<Factory::MLAnimationTransitionEndedTutorialTriggerEvent>},
        {&Factory::CustomerHeartsChangedTutorialTriggerEvent::Name, &Make<Factory::CustomerHeartsChangedTutorialTriggerEvent>},
        {&Factory::InventoryFullTutorialTriggerEvent::Name, &Make<Factory::InventoryFullTutorialTriggerEvent>},
        {&Factory::RestockerDecrementTutorialTriggerEvent::Name, &Make<Factory::RestockerDecrementTutorialTriggerEvent>},
        {&Factory::CritterShowedTutorialTriggerEvent::Name, &Make<Factory::CritterShowedTutorialTriggerEvent>},
        {&Factory::ItemPickedTutorialTriggerEvent::Name, &Make<Factory::ItemPickedTutorialTriggerEvent>},
        {&Factory::CustomerCheckoutTutorialTriggerEvent::Name, &Make<Factory::CustomerCheckoutTutorialTriggerEvent>},
        {&Factory::OrderCompleteTutorialTriggerEvent::Name, &Make<Factory::OrderCompleteTutorialTriggerEvent>},
        {&Factory::OrderShownTutorialTriggerEvent::Name, &Make<Factory::OrderShownTutorialTriggerEvent>},
        {&Factory::CookerStartTutorialTriggerEvent::Name, &Make<Factory::CookerStartTutorialTriggerEvent>},
    };
    return table;
}

// The result points at the object's own string, so it must not be kept beyond the object's life.
// Null means there is no component, which callers can tell apart from an empty name.
template <class C>
const std::string* NameOf(const C* component) {
    return component ? &component->GetGameObject().Name() : nullptr;
}

// An item that no longer exists matches no name, not even an empty one.
bool NamedLike(const engine::Weak<Item>& item, const std::string& name) {
    const Item* it = item.Get();
    return it && it->GetGameObject().Name() == name;
}

// Goes from the order to its customer and on to the customer's bubble; a gap at any step gives
// null, which AssignAndFire accepts.
engine::GameObject* BubbleObjectOf(const TM_Order* order) {
    const TM_Customer* customer = order ? order->customer.Get() : nullptr;
    Root::Bubble* bubble = customer ? customer->Bubble() : nullptr;
    return bubble ? &bubble->GetGameObject() : nullptr;
}

}  // namespace

// --- Shared by the mechanic's triggers ---

TM_EventManager* TM_TutorialTriggerEvent::Bus() { return Root::Reach<TM_EventManager>(); }

// Duplicates count: with spotlights A, B, A and an object named A, the trigger fires twice.
void TM_TutorialTriggerEvent::FireForEachSpotlightNamed(const engine::GameObject* object) {
    if (!object) return;
    const std::string& name = object->Name();
    // A copy: a fire may reach the tutorial, which may drop this trigger's subscription.
    const auto spotlights = tutorialData.ObjectsToSpotlight;
    for (const Root::TutorialObjectToSpotlight& spotlight : spotlights)
        if (spotlight.ObjectToSelect == name) HandleAction();
}

// The pointer leads into tutorialData, so it holds only while that list is unchanged. Null means
// no spotlight at all, as opposed to a spotlight with an empty name.
const std::string* TM_TutorialTriggerEvent::FirstSpotlightName() const {
    return tutorialData.ObjectsToSpotlight.empty() ? nullptr : &tutorialData.ObjectsToSpotlight.front().ObjectToSelect;
}

// The assignment must come before the fire, so that whatever the fire starts already has its
// object. Without a spotlight or an AssignAction only the fire remains, and a null bubbleObject is
// still passed on under the name.
void TM_TutorialTriggerEvent::AssignAndFire(engine::GameObject* bubbleObject) {
    const std::string* name = FirstSpotlightName();
    if (name && AssignAction) AssignAction(Root::AssignableObject{*name, bubbleObject});
    HandleAction();
}

// --- The factory ---

std::unique_ptr<Root::TutorialTriggerEvent> Factory::GetTutorialTriggerEventByName(const std::string& name) {
    // The mechanic's table is searched first, so one of its names wins over an equal name in the
    // core.
    for (const Entry& e : Table())
        if (*e.name == name) return e.make();
    return Root::ROOT_TutorialTriggerEventManager::GetTutorialTriggerEventByName(name);
}

const std::vector<std::string>& Factory::OwnNames() {
    // The lambda runs once, on the first call; later calls return the same copied names.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Entry& e : Table()) out.push_back(*e.name);
        return out;
    }();
    return names;
}

// --- Triggers that name no object ---

void Factory::CustomerPaidTutorialTriggerEvent::AssignEvent() {
    // Leaving the old subscription first keeps a repeated AssignEvent from listening twice and
    // firing twice for one payment. The handler captures this, so the subscription must be gone
    // before the trigger is destroyed. The other AssignEvent methods follow the same pattern.
    UnassignEvent();
    ListenOnBus<TM_Customer*>(&TM_EventManager::CustomerPaid, [this](TM_Customer* c) { OnCustomerPaid(c); });
}

void Factory::CustomerPaidTutorialTriggerEvent::OnCustomerPaid(TM_Customer*) { HandleAction(); }

void Factory::MLAnimationTransitionEndedTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    ListenOnBus<>(&TM_EventManager::MLTransitionAnimationEnded, [this] { OnMLTransitionAnimationEnded(); });
}

void Factory::MLAnimationTransitionEndedTutorialTriggerEvent::OnMLTransitionAnimationEnded() { HandleAction(); }

void Factory::InventoryFullTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    ListenOnBus<>(&TM_EventManager::InventoryFull, [this] { OnInventoryFull(); });
}

void Factory::InventoryFullTutorialTriggerEvent::OnInventoryFull() { HandleAction(); }

void Factory::RestockerDecrementTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    ListenOnBus<TM_Stocker*>(&TM_EventManager::StockerDecrement, [this](TM_Stocker* s) { OnRestockerDecrement(s); });
}

// The stocker is not looked at, so a decrement on any of them fires.
void Factory::RestockerDecrementTutorialTriggerEvent::OnRestockerDecrement(TM_Stocker*) { HandleAction(); }

void Factory::CritterShowedTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    ListenOnBus<Critter*>(&TM_EventManager::CritterShowed, [this](Critter* c) { OnCritterShowed(c); });
}

void Factory::CritterShowedTutorialTriggerEvent::OnCritterShowed(Critter*) { HandleAction(); }

void Factory::CustomerCheckoutTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    ListenOnBus<TM_Customer*>(&TM_EventManager::CustomerCheckout, [this](TM_Customer* c) { OnCustomerCheckout(c); });
}

void Factory::CustomerCheckoutTutorialTriggerEvent::OnCustomerCheckout(TM_Customer*) { HandleAction(); }

// --- Triggers that fire for each object to spotlight named like the event's object ---

void Factory::NewItemShownTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    ListenOnBus<Item*>(&TM_EventManager::NewItemShown, [this](Item* item) { OnNewItemShown(item); });
}

void Factory::NewItemShownTutorialTriggerEvent::OnNewItemShown(Item* item) {
    // An event without an item becomes a null object, for which nothing fires.
    FireForEachSpotlightNamed(item ? &item->GetGameObject() : nullptr);
}

void Factory::CleanActionTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    ListenOnBus<Root::BubbleSpeaker*>(&TM_EventManager::CleanEvent, [this](Root::BubbleSpeaker* s) { OnCleanEvent(s); });
}

void Factory::CleanActionTutorialTriggerEvent::OnCleanEvent(Root::BubbleSpeaker* speaker) {
    FireForEachSpotlightNamed(speaker ? &speaker->GetGameObject() : nullptr);
}

void Factory::CookerDoneTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    // The bus has one event for all cooker state changes, so the handler has to pick out the state
    // it wants.
    ListenOnBus<ItemCooker*, ItemCookerState, const CookerRecipe*>(
        &TM_EventManager::CookerChangeState,
        [this](ItemCooker* c, ItemCookerState s, const CookerRecipe* r) { OnCookerChangeState(c, s, r); });
}

void Factory::CookerDoneTutorialTriggerEvent::OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const CookerRecipe*) {
    if (state == ItemCookerState::Done) FireForEachSpotlightNamed(cooker ? &cooker->GetGameObject() : nullptr);
}

void Factory::CookerStartTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    ListenOnBus<ItemCooker*, ItemCookerState, const CookerRecipe*>(
        &TM_EventManager::CookerChangeState,
        [this](ItemCooker* c, ItemCookerState s, const CookerRecipe* r) { OnCookerChangeState(c, s, r); });
}

// Unlike the done trigger, this one compares the cooker's name with eventValue and ignores the
// spotlights, so it fires at most once per state change.
void Factory::CookerStartTutorialTriggerEvent::OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const CookerRecipe*) {
    const std::string* name = NameOf(cooker);
    if (state == ItemCookerState::Cooking && name && *name == eventValue) HandleAction();
}

// --- CustomersSatisfactionBelow ---

void Factory::CustomerHeartsChangedTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    ListenOnBus<TM_Customer*, int>(&TM_EventManager::CustomerHeartsChange,
                                   [this](TM_Customer* c, int hearts) { OnCustomerHeartsChange(c, hearts); });
}

// An unreadable eventParam gives no threshold instead of 0, and the handler then returns without
// counting.
std::optional<float> Factory::CustomerHeartsChangedTutorialTriggerEvent::Threshold() const {
    float value = 0;
    if (!Root::TimelineSheet::TryParseNumber(eventParam, value)) return std::nullopt;
    return value;
}

// The event only prompts a recount; its customer and hearts are ignored. With a threshold of 3 and
// satisfactions 2, 0, 1, 3, 2, the 0 and the 3 are skipped and the fifth customer brings the count
// to three, so it fires there.
void Factory::CustomerHeartsChangedTutorialTriggerEvent::OnCustomerHeartsChange(TM_Customer*, int) {
    const std::optional<float> threshold = Threshold();
    TM_OrderManager* registry = Root::Reach<TM_OrderManager>();
    if (!threshold || !registry) return;
    int below = 0;
    for (const TM_Customer* customer : registry->GetHintableCustomers()) {
        if (!customer || customer->satisfaction <= 0 || customer->satisfaction >= *threshold) continue;
        // Stopping at the third match gives one fire per event, however many more customers are
        // below. A later event fires again if the condition still holds.
        if (++below == CustomersNeeded) {
            HandleAction();
            return;
        }
    }
}

// --- ItemPicked ---

void Factory::ItemPickedTutorialTriggerEvent::Init(Action onTrigger, const Root::TutorialData& data) {
    TM_TutorialTriggerEvent::Init(std::move(onTrigger), data);
    _targetTriggerAction = [this](TM_Operative* o, Item* i) { OnItemPicked(o, i); };
}

// The overload that is called decides the behaviour: this one installs the handler that needs an
// order and assigns its bubble, the other one installs the plain handler.
void Factory::ItemPickedTutorialTriggerEvent::Init(Action onTrigger, AssignObjectAction assignAction, const Root::TutorialData& data) {
    TM_TutorialTriggerEvent::Init(std::move(onTrigger), std::move(assignAction), data);
    _targetTriggerAction = [this](TM_Operative* o, Item* i) { OnItemPickedAndAssign(o, i); };
}

void Factory::ItemPickedTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    // Before Init there is no handler, and calling an empty std::function would throw, so nothing
    // is subscribed.
    if (!_targetTriggerAction) return;
    ListenOnBus<TM_Operative*, Item*>(&TM_EventManager::ItemPicked, _targetTriggerAction);
}

// The null check on operative matters: without it, a pick with no operative would equal a main
// operative that is also null.
bool Factory::ItemPickedTutorialTriggerEvent::Matches(TM_Operative* operative, Item* item) const {
    const TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    const std::string* name = NameOf(item);
    return operative && level && level->GetMainOperative() == operative && name && *name == eventValue;
}

void Factory::ItemPickedTutorialTriggerEvent::OnItemPicked(TM_Operative* operative, Item* item) {
    if (Matches(operative, item)) HandleAction();
}

// Stricter than the plain handler: a matching pick that no active order contains does not fire.
// Once an order is found it fires even if that order has no bubble, with a null object.
void Factory::ItemPickedTutorialTriggerEvent::OnItemPickedAndAssign(TM_Operative* operative, Item* item) {
    if (!Matches(operative, item)) return;
    const TM_OrderManager* registry = Root::Reach<TM_OrderManager>();
    const TM_Order* order = registry ? registry->FindActiveOrderContainingItem(item) : nullptr;
    if (order) AssignAndFire(BubbleObjectOf(order));
}

// --- OnOrderServed ---

void Factory::OrderCompleteTutorialTriggerEvent::Init(Action onTrigger, const Root::TutorialData& data) {
    TM_TutorialTriggerEvent::Init(std::move(onTrigger), data);
    _targetTriggerAction = [this](TM_Order* o, bool success) { OnOrderComplete(o, success); };
}

void Factory::OrderCompleteTutorialTriggerEvent::Init(Action onTrigger, AssignObjectAction assignAction, const Root::TutorialData& data) {
    TM_TutorialTriggerEvent::Init(std::move(onTrigger), std::move(assignAction), data);
    _targetTriggerAction = [this](TM_Order* o, bool success) { OnOrderCompleteAndAssign(o, success); };
}

void Factory::OrderCompleteTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    if (!_targetTriggerAction) return;
    ListenOnBus<TM_Order*, bool>(&TM_EventManager::OrderComplete, _targetTriggerAction);
}

// With an empty eventValue every completion passes, failed ones and a null order included. With a
// value, the order must have succeeded and contain an item of that name.
bool Factory::OrderCompleteTutorialTriggerEvent::Matches(TM_Order* order, bool success) const {
    if (eventValue.empty()) return true;
    return success && OrderShownTutorialTriggerEvent::OrderContainsItem(order, eventValue);
}

void Factory::OrderCompleteTutorialTriggerEvent::OnOrderComplete(TM_Order* order, bool success) {
    if (Matches(order, success)) HandleAction();
}

// The completed order only decides whether to act; the bubble comes from a separate search of the
// active orders. With value "tea" and first spotlight "cake", serving a tea order points at the
// first active order still waiting for a cake. If none is, nothing fires.
void Factory::OrderCompleteTutorialTriggerEvent::OnOrderCompleteAndAssign(TM_Order* order, bool success) {
    const std::string* wanted = FirstSpotlightName();
    if (!Matches(order, success) || !wanted) return;
    const TM_OrderManager* registry = Root::Reach<TM_OrderManager>();
    if (!registry) return;
    for (const TM_Order* active : registry->GetActiveOrders()) {
        // Looks at itemsLeft, not allItems, so an order that has already received the wanted item
        // is passed over.
        if (std::ranges::any_of(active->itemsLeft, [wanted](const engine::Weak<Item>& it) { return NamedLike(it, *wanted); })) {
            AssignAndFire(BubbleObjectOf(active));
            return;
        }
    }
}

// --- OrderShown ---

void Factory::OrderShownTutorialTriggerEvent::Init(Action onTrigger, const Root::TutorialData& data) {
    TM_TutorialTriggerEvent::Init(std::move(onTrigger), data);
    _targetTriggerAction = [this](TM_Order* o, Root::Bubble* b) { OnOrderShown(o, b); };
}

void Factory::OrderShownTutorialTriggerEvent::Init(Action onTrigger, AssignObjectAction assignAction, const Root::TutorialData& data) {
    TM_TutorialTriggerEvent::Init(std::move(onTrigger), std::move(assignAction), data);
    _targetTriggerAction = [this](TM_Order* o, Root::Bubble* b) { OnOrderShownAndAssign(o, b); };
}

void Factory::OrderShownTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    if (!_targetTriggerAction) return;
    ListenOnBus<TM_Order*, Root::Bubble*>(&TM_EventManager::OrderShown, _targetTriggerAction);
}

// Checks the order's full item list, whether or not an item is still left to serve, which lets
// OnOrderServed use it on a completed order. A null order contains nothing.
bool Factory::OrderShownTutorialTriggerEvent::OrderContainsItem(const TM_Order* order, const std::string& itemName) {
    return order && std::ranges::any_of(order->allItems(), [&](const engine::Weak<Item>& it) { return NamedLike(it, itemName); });
}

// Fires for any shown order; the spotlights matter only to the assigning handler.
void Factory::OrderShownTutorialTriggerEvent::OnOrderShown(TM_Order*, Root::Bubble*) { HandleAction(); }

// Takes the bubble from the event itself instead of going through the order's customer. An order
// without the wanted item does not fire, while a matching one with a null bubble still does.
void Factory::OrderShownTutorialTriggerEvent::OnOrderShownAndAssign(TM_Order* order, Root::Bubble* bubble) {
    const std::string* wanted = FirstSpotlightName();
    if (!wanted || !OrderContainsItem(order, *wanted)) return;
    AssignAndFire(bubble ? &bubble->GetGameObject() : nullptr);
}

}  // namespace TimeManagement
