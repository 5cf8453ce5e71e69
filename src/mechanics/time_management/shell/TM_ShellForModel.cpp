/*
 * Carries calls from the model to the shell's managers, looking up the target again on each call
 * that needs one. Notifications go to the event manager, scores and bonuses go through the level
 * manager to its main gameplay core, and questions about an ORDER event go straight to the event
 * passed in. When a target can't be found, notifications and commands are dropped, and queries
 * answer with null, false, an empty list, -1 or the caller's own value. Since no pointer is kept
 * between calls, a manager that appears or goes away is noticed at the next call.
 */
#include "mechanics/time_management/shell/TM_ShellForModel.h"

#include <algorithm>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/shell/TM_BalanceManager.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/Critter.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"
#include "mechanics/time_management/shell/TimelineEventSIMPLESERVICE.h"
#include "story/ROOT_Timeline.h"

namespace TimeManagement {

// The lookup result is returned untested, so the caller has to be ready for null.
TM_OrderManager* TM_ShellForModel::OrderManager() { return Root::Reach<TM_OrderManager>(); }

Item* TM_ShellForModel::GetOrderItem(const std::string& group) {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level ? level->GetOrderItem(group) : nullptr;
}

// Picks the spot with the force-despawn target first: if the level has one it wins, otherwise the
// ordinary despawn target is returned. LevelDespawnSpot skips this preference, so the two can give
// different answers in the same level.
CustomerTarget* TM_ShellForModel::GlobalDespawn() {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    if (!level) return nullptr;
    return level->globalForceDespawn ? level->globalForceDespawn.Get() : level->globalDespawn.Get();
}

// Marks or unmarks an object as on its way out. The list holds weak references, so it doesn't keep
// the objects alive.
void TM_ShellForModel::SetGoingToDespawn(engine::GameObject& object, bool going) {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    if (!level) return;
    auto& list = level->customersGoingToDespawn;
    // The object's old entry is removed whichever way the flag points, and dead entries go with
    // it. Removing before adding keeps an object from being listed twice. With the list A, dead,
    // B, a call for A with true leaves B, A; a call for A with false leaves just B.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&object](const engine::Weak<engine::GameObject>& o) { return !o.IsAlive() || o.Get() == &object; }),
               list.end());
    if (going) list.emplace_back(&object);
}

// Returns the timeline held by the level, whereas the customer methods below look up TM_Timeline
// directly.
Root::ROOT_Timeline* TM_ShellForModel::GameplayTimeline() {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level ? level->GameplayTimeline.Get() : nullptr;
}

void TM_ShellForModel::AddActiveCustomer(TM_Customer& customer) {
    if (TM_Timeline* timeline = Root::Reach<TM_Timeline>()) timeline->TryAddActiveCustomer(&customer);
}

// One flag selects between adding and removing, so a caller that marks a customer as leaving must
// call again with false to take the mark back.
void TM_ShellForModel::SetLeavingCustomer(engine::GameObject& customer, bool leaving) {
    TM_Timeline* timeline = Root::Reach<TM_Timeline>();
    if (!timeline) return;
    if (leaving) timeline->TryAddLeavingCustomer(&customer);
    else timeline->TryRemovingLeavingCustomer(&customer);
}

// Here -1 means that nothing is known, either because there is no timeline or because the id has
// no entry. A stored 0 is a real answer and comes back as 0.
int TM_ShellForModel::QueuedOrderPlayed(const std::string& timelineId) {
    const TM_Timeline* timeline = Root::Reach<TM_Timeline>();
    if (!timeline) return -1;
    // Uses find so that asking never adds an entry. With only "a" stored as 2, "a" gives 2 and "b"
    // gives -1, and the map still has one entry.
    auto it = timeline->CustomerQueuedOrderPlayed.find(timelineId);
    return it == timeline->CustomerQueuedOrderPlayed.end() ? -1 : it->second;
}

// The event drives one customer: its list entry is that customer's.
void TM_ShellForModel::RemoveFromActiveList(TM_Customer& customer) {
    // The customer may have no order event any more; then there is no list entry to reach through
    // it and the call does nothing.
    if (TimelineEventORDER* event = customer.orderEvent.Get()) event->RemoveCustomerFromActiveList();
}

void TM_ShellForModel::CountSuccess(TimelineEventORDER& event) { event.Success(); }

std::deque<std::string> TM_ShellForModel::NextOrderSequence(TimelineEventORDER& event) { return event.GetOrderFromSequence(); }

// The score passes through two lookups, the level and then its main gameplay. If either is missing
// the score is dropped, not kept for later.
void TM_ShellForModel::AddScore(TM_Customer& customer) {
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>())
        if (TM_GameplayCore* core = level->TM_MainGameplay()) core->AddScore(&customer, true);
}

// A single bonus is sent to the core as a series of one. A call with 50 points arrives there as
// points 50 and series size 1, the same as EarnSeriesBonus called with size 1.
void TM_ShellForModel::EarnBonus(BonusType type, const std::string& label, int points, engine::GameObject* source) {
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>())
        if (TM_GameplayCore* core = level->TM_MainGameplay()) core->EarnBonus(type, label, points, 1, source);
}

void TM_ShellForModel::CheckSeriesBonus(InteractionType type, engine::GameObject* source) {
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>())
        if (TM_GameplayCore* core = level->TM_MainGameplay()) core->CheckSeriesBonus(type, source);
}

// Without a level or a core the answer is false, so the customer counts as not named.
bool TM_ShellForModel::CustomerNamedBySideObjective(const std::string& customerObjectName) {
    const TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    const TM_GameplayCore* core = level ? level->TM_MainGameplay() : nullptr;
    return core && core->SideObjectiveNamesCustomer(customerObjectName);
}

// The caller passes its present speed as the fallback. If current is 0.5 and there is no balance
// manager, 0.5 comes back and the customer's speed stays as it was.
float TM_ShellForModel::SatisfactionDropSpeed(const std::string& group, engine::GameObject& customer, float current) {
    TM_BalanceManager* balance = Root::Reach<TM_BalanceManager>();
    return balance ? balance->GetSatisfactionDropSpeed(group, &customer) : current;
}

// The bus methods below share this shape: find the event manager, do nothing if there is none, and
// pass on the arguments. A reference is turned into its address, so what was a reference here
// reaches the event as a non-null pointer.
void TM_ShellForModel::CustomerPaid(TM_Customer& customer) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCustomerPaid(&customer);
}

void TM_ShellForModel::CustomerHeartsChange(TM_Customer& customer, int hearts) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCustomerHeartsChange(&customer, hearts);
}

// One completion raises two events, the general one first and then the one that also carries the
// target and location. A listener subscribed to both therefore hears of the same order twice.
void TM_ShellForModel::OrderComplete(TM_Order& order, bool success, TM_OrderTarget* target, const std::string& location) {
    TM_EventManager* events = Root::Reach<TM_EventManager>();
    if (!events) return;
    events->OnOrderComplete(&order, success);
    events->OnOrderCompleteOnLocation(&order, success, target, location);
}

void TM_ShellForModel::CleanEvent(Root::BubbleSpeaker* speaker) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCleanEvent(speaker);
}

void TM_ShellForModel::OrderTargetSetDirty(TM_OrderTarget& target, bool dirty) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnOrderTargetSetDirty(&target, dirty);
}

void TM_ShellForModel::StageableChanged(Stageable& stageable, int stageIndex) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnStageableChanged(&stageable, stageIndex);
}

void TM_ShellForModel::OperativeIdle(TM_Operative& operative) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnOperativeIdle(&operative);
}

void TM_ShellForModel::InventoryFull() {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnInventoryFull();
}

void TM_ShellForModel::ItemPicked(TM_Operative& operative, Item& item) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnItemPicked(&operative, &item);
}

void TM_ShellForModel::CheckInteractionSeries(InteractionType type) {
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>())
        if (TM_GameplayCore* core = level->TM_MainGameplay()) core->CheckInteractionSeries(type);
}

// The record belongs to the player profile, and the caller gets a pointer to it or null when there
// is no profile.
TM_LevelData* TM_ShellForModel::LevelRecord(const std::string& levelId) {
    TM_PlayerProfile* profile = Root::Reach<TM_PlayerProfile>();
    return profile ? profile->GetLevelData(levelId) : nullptr;
}

void TM_ShellForModel::OperativeTargetAdded(OperativeTarget& target, TM_Operative& operative) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnOperativeTargetAdded(&target, &operative);
}

// Subscribes the operative to despawned service points. The subscription is made only if the event
// manager exists at this moment; the call is not repeated later by this class.
void TM_ShellForModel::ListenServicePointDespawned(TM_Operative& operative) {
    TM_EventManager* events = Root::Reach<TM_EventManager>();
    if (!events) return;
    TM_Operative* listener = &operative;
    // The pointer is captured by value because the local variable is gone once this method
    // returns. The callback then uses the operative through that pointer, so the operative has to
    // live as long as the subscription can fire.
    events->ServicePointDespawned.Add(listener, [listener](TM_ServicePoint* point) { listener->OnTargetServicePointDespawn(point); });
}

// Without a balance manager the size comes back unchanged: 4 in, 4 out.
int TM_ShellForModel::ModifyInventorySize(int size) {
    TM_BalanceManager* balance = Root::Reach<TM_BalanceManager>();
    return balance ? balance->ModifyInventorySize(size) : size;
}

void TM_ShellForModel::EarnSeriesBonus(BonusType type, const std::string& label, int points, int seriesSize, engine::GameObject* source) {
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>())
        if (TM_GameplayCore* core = level->TM_MainGameplay()) core->EarnBonus(type, label, points, seriesSize, source);
}

void TM_ShellForModel::Checkout(Root::PathWalker& walker, CheckoutRegister& checkoutRegister) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCheckout(&walker, &checkoutRegister);
}

void TM_ShellForModel::OrderService(TM_Operative* operative, TM_Order& order, const std::vector<Item*>& servedItems) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnOrderService(operative, &order, servedItems);
}

// Builds a snapshot of the objects still alive. Dead entries are skipped but stay in the level's
// list until SetGoingToDespawn clears them: three entries with one dead give two pointers. Because
// the result is a copy, SetGoingToDespawn may be called while looping over it.
std::vector<engine::GameObject*> TM_ShellForModel::CustomersGoingToDespawn() {
    std::vector<engine::GameObject*> going;
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>())
        for (const auto& object : level->customersGoingToDespawn)
            if (engine::GameObject* o = object.Get()) going.push_back(o);
    return going;
}

// The ordinary despawn target, even when the level also has a force-despawn target.
CustomerTarget* TM_ShellForModel::LevelDespawnSpot() {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level ? level->globalDespawn.Get() : nullptr;
}

bool TM_ShellForModel::MinigameIsBeingServed() {
    const TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level && level->MinigameIsBeingServed;
}

// The action is moved into the level's queue. With no level it is discarded and will not run.
void TM_ShellForModel::AddMinigameStartIntoQueue(std::function<void()> action) {
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>()) level->AddMinigameStartIntoQueue(std::move(action));
}

// The integer first argument selects a different AddScore overload from the one that takes a
// customer.
void TM_ShellForModel::AddScoreAt(int points, engine::GameObject* source, bool showLabel) {
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>())
        if (TM_GameplayCore* core = level->TM_MainGameplay()) core->AddScore(points, source, showLabel, false);
}

TimeManagement::CheckoutRegister* TM_ShellForModel::LevelCheckoutRegister() {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level ? level->CheckoutRegister() : nullptr;
}

void TM_ShellForModel::OrderShown(TM_Order& order, Root::Bubble* bubble) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnOrderShown(&order, bubble);
}

void TM_ShellForModel::CustomerConsume(TM_Customer& customer) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCustomerConsume(&customer);
}

void TM_ShellForModel::CustomerTimeout(TM_OrderTarget* target, TM_Customer& customer) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCustomerTimeout(target, &customer);
}
void TM_ShellForModel::ProgressPointValueChange(TM_ProgressPoint& point) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnProgressPointValueChange(&point);
}

void TM_ShellForModel::ProgressPointComplete(TM_ProgressPoint& point) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnProgressPointComplete(&point);
}

void TM_ShellForModel::SimpleServiceComplete(TM_Customer* customer, OrderTargetSimple& target, bool success) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnSimpleServiceComplete(customer, &target, success);
}

void TM_ShellForModel::StartOrderService(TM_Operative* operative) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnStartOrderService(operative);
}

void TM_ShellForModel::CleanStarted() {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCleanStarted();
}

void TM_ShellForModel::ServicePointDespawned(TM_ServicePoint& point) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnServicePointDespawned(&point);
}

void TM_ShellForModel::OrderTargetSpawned(OrderTargetVariantSwitch& variantSwitch, TM_OrderTarget& target) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnOrderTargetSpawned(&variantSwitch, &target);
}

void TM_ShellForModel::SetCleaningFlag() {
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>())
        if (TM_GameplayCore* core = level->TM_MainGameplay()) core->SetCleaningFlag();
}

// Writes the flag that MinigameIsBeingServed reads. With no level the value is lost, and the
// getter goes on answering false.
void TM_ShellForModel::SetMinigameIsBeingServed(bool served) {
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>()) level->MinigameIsBeingServed = served;
}

// A name can still be in the map after its object has died, so finding the key isn't enough; the
// stored reference must be alive as well.
bool TM_ShellForModel::IsItemAvailable(const std::string& itemName) {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    if (!level) return false;
    auto it = level->availableItems.find(itemName);
    return it != level->availableItems.end() && it->second.IsAlive();
}

// The after-service target exists on the simple-service event, so the cast sorts out the event's
// kind. Any other ORDER event gives null, and so does a simple-service event whose target is not
// set.
TM_OrderTarget* TM_ShellForModel::AfterServiceOrderTarget(TimelineEventORDER& event) {
    auto* simple = dynamic_cast<TimelineEventSIMPLESERVICE*>(&event);
    return simple ? simple->afterServiceOrderTarget.Get() : nullptr;
}

bool TM_ShellForModel::OrderRenewable(TimelineEventORDER& event) { return event.Renewable(); }

bool TM_ShellForModel::OrderEventFinished(TimelineEventORDER& event) { return event.Finished; }
ActionOperative* TM_ShellForModel::GetActionOperativeByRole(int role) {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level ? level->GetActionOperativeByRole(static_cast<TM_Operative::Role>(role)) : nullptr;
}

bool TM_ShellForModel::ActionOperativeTargeted() {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level && level->ActionOperativeTargeted;
}

void TM_ShellForModel::OnActionOperativeClicked() {
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>()) level->OnActionOperativeClicked();
}

void TM_ShellForModel::OnActionOperativeTargetNotClicked() {
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>()) level->OnActionOperativeTargetNotClicked();
}

bool TM_ShellForModel::MinigameIsActive() {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level && level->MinigameIsActive();
}

// The result says whether the object is a critter, not whether the click was counted. An object
// without the component gives false and nothing is told; a critter gives true even when there is
// no level or core to receive the click.
bool TM_ShellForModel::CatchCritter(engine::GameObject& object) {
    if (!object.GetComponent<Critter>()) return false;
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    if (TM_GameplayCore* core = level ? level->TM_MainGameplay() : nullptr) core->OnCritterClicked();
    return true;
}

void TM_ShellForModel::UseCharacterComplete(ActionOperative& operative, bool success) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnUseCharacterComplete(&operative, success);
}

void TM_ShellForModel::ItemWasted(Item& item) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnItemWasted(&item);
}

void TM_ShellForModel::DeleteItemAttemptCallback() {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnDeleteItemAttempt();
}

// The role arrives as a plain number and is checked before the cast: -1 gives null, and so does
// anything above Helper3. The upper bound is written as that enumerator, so a role added after it
// would be refused until this line is changed.
TM_Operative* TM_ShellForModel::GetOperativeByRole(int role) {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    if (!level || role < 0 || role > static_cast<int>(TM_Operative::Role::Helper3)) return nullptr;
    return level->GetOperativeByRole(static_cast<TM_Operative::Role>(role));
}

// Cookers whose reference no longer leads to an object are left out, so the caller can use each
// pointer without a null test.
std::vector<ItemCooker*> TM_ShellForModel::GetItemCookers() {
    std::vector<ItemCooker*> cookers;
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>())
        for (const auto& cooker : level->itemCookers)
            if (ItemCooker* c = cooker.Get()) cookers.push_back(c);
    return cookers;
}

// Looks at whatever gameplay is current, main or not, and asks if it is active. No current
// gameplay counts as not active.
bool TM_ShellForModel::IsGameplayActive() {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    Root::ROOT_Minigame* current = level ? level->CurrGameplay() : nullptr;
    return current && current->IsActive;
}

// The null test on main matters: if the level had neither a main nor a current gameplay, comparing
// the two alone would find null equal to null and answer true.
bool TM_ShellForModel::IsMainGameplayCurrent() {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    if (!level) return false;
    Root::ROOT_Minigame* main = level->MainGameplay();
    return main && level->CurrGameplay() == main;
}

void TM_ShellForModel::StockerRestocked(TM_Stocker& stocker) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnStockerRestocked(&stocker);
}

void TM_ShellForModel::StockerDecrement(TM_Stocker& stocker) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnStockerDecrement(&stocker);
}

// The recipe is handed on as the pointer it came as, null included, unlike the cooker, which is a
// reference.
void TM_ShellForModel::CookerChangeState(ItemCooker& cooker, ItemCookerState state, const CookerRecipe* recipe) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCookerChangeState(&cooker, state, recipe);
}

void TM_ShellForModel::CookerItemPicked(ItemCooker& cooker, Item* item) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCookerItemPicked(&cooker, item);
}

void TM_ShellForModel::CompoundIngredientAdded(Item* outputItem, bool newCompoundStarted) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCompoundIngredientAdded(outputItem, newCompoundStarted);
}
void TM_ShellForModel::CustomerOrder(TM_Customer& customer) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCustomerOrder(&customer);
}

void TM_ShellForModel::CustomerCheckout(TM_Customer& customer) {
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->OnCustomerCheckout(&customer);
}

// Asks the event itself and needs no lookup, so the answer does not depend on this class finding a
// level or a manager.
TM_OrderTarget* TM_ShellForModel::EventOrderTarget(TimelineEventORDER& event, const std::string& category, int groupSize) {
    return event.GetOrderTarget(category, groupSize);
}

void TM_ShellForModel::SetEventCustomerKey(TimelineEventORDER& event, const std::string& keyName) { event.SetCustomerKey(keyName); }

}  // namespace TimeManagement
