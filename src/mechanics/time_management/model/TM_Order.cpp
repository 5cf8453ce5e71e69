/*
 * Tracks what one customer still wants and turns each delivery into hearts, bonuses, a redrawn
 * bubble or a finished order. An order enters the level's registry when built, is filled by
 * Populate, loses items through Serve, AutoServeItem or a minigame, and leaves the registry in
 * CompleteOrder until Renew puts it back. Items of a minigame kind take another path: their
 * launcher's callbacks complete the order, while Serve and AnimateService step aside. Routines and
 * callbacks can outlast the order, so they hold a copy of alive_ and test it before touching
 * members.
 */
#include "mechanics/time_management/model/TM_Order.h"

#include <algorithm>
#include <optional>

#include "core/BonusType.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_ItemSupply.h"
#include "mechanics/time_management/model/TM_LevelBalance.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_OrderEvents.h"
#include "mechanics/time_management/model/TM_ScoreSink.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "progress/ROOT_PlayerProfile.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"

namespace TimeManagement {

namespace {

Root::ROOT_BalanceManager* Balance() {
    return Root::Reach<Root::ROOT_BalanceManager>();
}

// Narrower than the check below: a Minigame_ServeItem does not count. Serve and ServeItem use the
// wide check, while CanBeServed, CanPlayMinigame, AutoServeItem and ItemsHaveMinigame use this
// one.
bool IsMinigame(const Item* item) { return item && item->type == Item::ItemType::Minigame; }

// Either minigame kind: played to serve it, or served after one.
bool IsMinigameKind(const Item* item) {
    return item && (item->type == Item::ItemType::Minigame || item->type == Item::ItemType::Minigame_ServeItem);
}

}  // namespace

TM_Order::TM_Order(engine::World& world) : world_(world), registry_(LevelState(world).OrderManager()) { Register(); }

TM_Order::TM_Order(engine::World& world, TM_OrderManager* registry) : world_(world), registry_(registry) { Register(); }

// The flag is cleared first, so a suspended Serve or a queued minigame start that wakes later
// finds false in its own copy and leaves the destroyed order alone.
TM_Order::~TM_Order() {
    *alive_ = false;
    if (TM_OrderManager* registry = registry_.Get()) registry->RemoveOrder(this);
}

// Shared by both constructors. Only this path raises orderCount; Renew adds the order to the
// registry again without counting it a second time.
void TM_Order::Register() {
    if (TM_OrderManager* registry = registry_.Get()) {
        registry->AddOrder(this);
        ++registry->orderCount;
    }
}

void TM_Order::Populate(const std::deque<std::string>& groups) {
    Populate(groups, [this](const std::string& group) { return ItemSupply(world_).GetOrderItem(group); });
}

// Only itemsLeft is emptied, so after a renewal ContainsItemName still finds items of the earlier
// sequence. A group without an item is logged and skipped: three groups with one unknown give an
// orderSize_ of 2.
void TM_Order::Populate(const std::deque<std::string>& groups, const ItemLookup& lookup) {
    itemsLeft.clear();
    for (const std::string& group : groups) {
        if (Item* item = lookup ? lookup(group) : nullptr) AddItem(item);
        else Root::ROOT_DebugManager::LogTimelineError("Item not available", group);
    }
    orderSize_ = static_cast<int>(itemsLeft.size());
}

// Duplicates are kept, one entry per wanted piece. The three lists then part ways: itemsLeft
// shrinks on delivery, virtualItemsLeft through ServeVirtualItem, and allItems_ is not shortened
// here.
void TM_Order::AddItem(Item* item) {
    if (!item) return;
    itemsLeft.emplace_back(item);
    virtualItemsLeft.emplace_back(item);
    allItems_.emplace_back(item);
}

// Needs a customer that still has its script event, which supplies the next group sequence.
// Without one the order stays as it was, apart from the logged error.
void TM_Order::Renew() {
    TM_Customer* owner = customer.Get();
    TimelineEventORDER* event = owner ? owner->orderEvent.Get() : nullptr;
    if (!event) {
        Root::ROOT_DebugManager::LogError("Order cannot renew without its script event: " + ToString());
        return;
    }
    Renew(OrderEvents(world_).NextOrderSequence(*event), [this](const std::string& group) { return ItemSupply(world_).GetOrderItem(group); });
}

// Undoes what CompleteOrder did: both end flags must fall, or the next CompleteOrder would return
// at once, and the order must go back into the registry. It stays inactive until Activate is
// called.
void TM_Order::Renew(const std::deque<std::string>& groups, const ItemLookup& lookup) {
    Populate(groups, lookup);
    if (TM_Customer* owner = customer.Get()) owner->SetSatisfaction(TM_Customer::kMaxSatisfaction);
    complete_ = false;
    ended_ = false;
    if (TM_OrderManager* registry = registry_.Get()) registry->AddOrder(this);
}

// For a Fill bubble the customer's drop speed is replaced by the value found under the order
// target's name; CompleteOrder later sets it again from the level balance.
void TM_Order::Activate() {
    TM_Customer* owner = customer.Get();
    if (owner && bubbleType == Root::Bubble::BubbleType::Fill) {
        const TM_OrderTarget* target = owner->OrderTarget();
        if (Root::ROOT_BalanceManager* balance = Balance())
            owner->satisfactionDropSpeed =
                balance->GetValueForObject("simpleServiceDropSpeed", target ? target->GetGameObject().Name() : std::string(), nullptr);
        owner->onSimpleServiceSatisfaction = TM_Customer::kMaxSatisfaction;
    }
    active_ = true;
}

// Also resets the timer that EarnBonuses compares with the quick service limit. CompleteOrder
// clears active_ directly instead of calling this, so the timer survives for bonuses earned after
// completion.
void TM_Order::Deactivate() {
    active_ = false;
    timer = 0;
    timeThresholdReached = false;
    if (TM_OrderManager* registry = registry_.Get()) registry->RemoveLongAwaitingOrder(this);
}

void TM_Order::DisplayOrderBubble() { DisplayOrderBubble(bubbleType); }

// Shows what is still missing, one sprite per remaining piece; items that are gone or have no
// inventory sprite are left out.
void TM_Order::DisplayOrderBubble(Root::Bubble::BubbleType type) {
    TM_Customer* owner = customer.Get();
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    if (!owner || !canvas) return;
    auto sprites = std::make_shared<std::vector<engine::Sprite>>();
    for (const auto& entry : itemsLeft)
        if (const Item* item = entry.Get())
            if (std::optional<engine::Sprite> sprite = item->InventorySprite()) sprites->push_back(*sprite);
    Root::Bubble* bubble = canvas->ShowBubble(owner->GetComponent<Root::BubbleSpeaker>(), Root::BubbleSprites(sprites), type,
                                              Root::Bubble::TipType::Simple, false, false, nullptr, {}, true, false);
    owner->SetBubble(bubble);
    // AutoServeItem and AnimateService block mask updates on the bubble they animate; the one
    // shown here must accept them again.
    if (bubble) bubble->BlockMaskUpdate = false;
}

// --- Serving ---

std::vector<Item*> TM_Order::GetItemsToServe(TM_Operative* servingOperative, bool removeAfterMatch) {
    // The matching below marks each held piece it finds, so marks from an earlier question must be
    // cleared first. The main worker is refreshed because helpers answer from its inventory.
    if (TM_Operative* main = LevelStaff(world_).GetOperativeByRole(static_cast<int>(TM_Operative::Role::Main))) main->RefreshBusyItems();
    std::vector<Item*> servable;
    for (const auto& entry : itemsLeft) {
        Item* item = entry.Get();
        if (!item) continue;
        // Marking makes duplicates count properly: if the order wants two of an item and one is
        // held, the first entry takes the piece and the second finds none.
        if (servingOperative && servingOperative->HasInventoryItem(item, true)) {
            servable.push_back(item);
            // Position -1 removes the first piece of that item instead of a given slot.
            if (removeAfterMatch) servingOperative->RemoveInventoryItem(item, -1);
        } else if (item->type == Item::ItemType::Service || item->type == Item::ItemType::Minigame) {
            servable.push_back(item);
        }
    }
    return servable;
}

// One servable item is enough, so partial deliveries are allowed. Asking also leaves marks on the
// matched pieces, which the next GetItemsToServe clears.
bool TM_Order::CanBeServed(TM_Operative* servingOperative) {
    const std::vector<Item*> servable = GetItemsToServe(servingOperative, false);
    const bool minigame = std::any_of(servable.begin(), servable.end(), IsMinigame);
    // One minigame among the servable items holds back the whole delivery while another is running
    // or about to be served.
    if (minigame && (LevelState(world_).MinigameIsBeingServed() || LevelState(world_).MinigameIsActive())) return false;
    if (!itemsLeft.empty() && servable.empty()) return false;
    // An order with nothing left can still be visited, but only by the main worker.
    if (itemsLeft.empty() && (!servingOperative || servingOperative->role != TM_Operative::Role::Main)) return false;
    const TM_Customer* owner = customer.Get();
    // The customer's flag blocks further service until Serve clears it at its end.
    return !(owner && owner->HasItemNeededForOrder);
}

bool TM_Order::CanPlayMinigame(TM_Operative* servingOperative) {
    const std::vector<Item*> servable = GetItemsToServe(servingOperative, false);
    return std::any_of(servable.begin(), servable.end(), IsMinigame) && !LevelState(world_).MinigameIsActive();
}

// Asks without marking, so one held piece answers for several equal entries. It tells whether
// something fits, not how many pieces do.
bool TM_Order::CheckIfOperativeHasItemsNeededForOrder(TM_Operative* servingOperative) const {
    if (!servingOperative) return false;
    return std::any_of(itemsLeft.begin(), itemsLeft.end(),
                       [servingOperative](const engine::Weak<Item>& item) { return item && servingOperative->HasInventoryItem(item.Get(), false); });
}

// Weak references guard the worker and the customer across the wait. The item list is taken by
// value because the routine still needs it after suspending.
engine::Routine TM_Order::Serve(TM_Operative* servingOperative, std::vector<Item*> itemsToServe) {
    const std::shared_ptr<bool> alive = alive_;
    const engine::Weak<TM_Operative> server(servingOperative);
    const engine::Weak<TM_Customer> owner(customer.Get());
    // Must run before ServeItem shortens itemsLeft. Three of three wanted items set IsFullOrder
    // and the bonus; one of one sets only IsFullOrder; two of three set neither, and later
    // deliveries cannot change that because the first service is over.
    if (_firstService && !itemsToServe.empty()) {
        IsFullOrder = itemsToServe.size() == itemsLeft.size();
        if (IsFullOrder && itemsLeft.size() > 1) _giveFullOrderBonus = true;
        _firstService = false;
    }
    for (Item* item : itemsToServe) {
        if (!item) continue;
        if (IsMinigameKind(item)) orderHasMinigame_ = true;
        ServeItem(servingOperative, item);
        const TM_OrderTarget* target = owner ? owner->OrderTarget() : nullptr;
        if (!target) continue;
        // The last matching pair wins.
        for (const auto& pair : target->CustomConsumeTimePairs())
            if (pair.itemName == item->GetGameObject().Name()) owner->nextCustomConsumeTime = pair.customConsumeTime;
    }
    // With a minigame involved, its callbacks report the result; handling it here too would finish
    // the order before the game is decided.
    if (!orderHasMinigame_ && !ServicePointServesMinigame()) {
        // A finished order is handled at once. Only a partial delivery waits, so that its bubble
        // is not redrawn while the service animation runs.
        if (!itemsLeft.empty()) co_await WaitBubbleCheck(alive);
        // Nothing of the order may be touched after the wait until this check has passed.
        if (!*alive) co_return;
        HandleServiceResult();
        ModelEvents(world_).OrderService(server.Get(), *this, itemsToServe);
    }
    if (TM_Customer* who = owner.Get()) who->HasItemNeededForOrder = false;
}

engine::Routine TM_Order::WaitBubbleCheck(std::shared_ptr<bool> alive) {
    Root::ROOT_BalanceManager* balance = Balance();
    // Slightly shorter than the wait in AnimateService, which reads the same value: 1 second there
    // means 0.95 here. A value up to 0.05, or no balance manager, means no wait at all.
    float left = (balance ? balance->GetValueFloat("orderBubbleCheckTime", 0) : 0) - 0.05f;
    while (left > 0) {
        co_await engine::NextFrame{};
        if (!*alive) co_return;
        const TM_Customer* owner = customer.Get();
        if (!owner) co_return;
        // Time counts only while the customer is active and the main gameplay is current, so a
        // pause lengthens this wait.
        if (owner->IsActive && LevelState(world_).IsMainGameplayCurrent()) left -= owner->GetWorld().GetTime().DeltaTime();
    }
}

bool TM_Order::ServicePointServesMinigame() const {
    const TM_Customer* owner = customer.Get();
    const TM_OrderTarget* target = owner ? owner->OrderTarget() : nullptr;
    const TM_ServicePoint* point = target ? target->servicePoint.Get() : nullptr;
    return point && point->CurrentServiceHasMinigame;
}

// Each item is recorded once. On its first delivery it also leaves the list of items still on
// their way.
void TM_Order::NoteDelivered(Item* item) {
    TM_OrderManager* registry = registry_.Get();
    if (!registry || !item) return;
    auto& delivered = registry->deliveredItems;
    if (std::any_of(delivered.begin(), delivered.end(), [item](const engine::Weak<Item>& i) { return i.Get() == item; })) return;
    delivered.emplace_back(item);
    auto& flying = registry->currentlyDeliveringItems;
    flying.erase(std::remove_if(flying.begin(), flying.end(), [item](const engine::Weak<Item>& i) { return i.Get() == item; }), flying.end());
}

// True means the minigame has taken charge of the item, even if it is only queued; false means
// there is no launcher and the caller must remove the item itself. A queued item stays in
// itemsLeft until its start.
bool TM_Order::ServeMinigameItem(TM_Operative* servingOperative, Item* item) {
    auto* launcher = item->GetComponent<MinigameLauncher>();
    if (!launcher) return false;
    if (LevelState(world_).MinigameIsActive()) {
        // Started when the running minigame ends, unless the order is gone by then.
        const std::shared_ptr<bool> alive = alive_;
        const engine::Weak<TM_Operative> server(servingOperative);
        const engine::Weak<Item> kept(item);
        LevelState(world_).AddMinigameStartIntoQueue([this, alive, server, kept] {
            if (*alive && kept) StartMinigameItem(server.Get(), kept.Get());
        });
        return true;
    }
    StartMinigameItem(servingOperative, item);
    return true;
}

void TM_Order::StartMinigameItem(TM_Operative* servingOperative, Item* item) {
    auto* launcher = item ? item->GetComponent<MinigameLauncher>() : nullptr;
    if (!launcher) return;
    _orderMinigameComplete = false;
    // Taken off before the launch, so GetItemsToServe does not offer the item again while its
    // minigame is being played.
    RemoveItemsLeft(item);
    const std::shared_ptr<bool> alive = alive_;
    const engine::Weak<TM_Operative> server(servingOperative);
    const engine::Weak<Item> kept(item);
    // The list is built when the minigame ends, so it is empty if the item has gone by then.
    auto served = [kept] {
        std::vector<Item*> list;
        if (Item* i = kept.Get()) list.push_back(i);
        return list;
    };
    launcher->TryActionStart(
        servingOperative,
        [this, alive, server, served] {
            if (*alive) OrderMinigameIsFinishedSuccess(server.Get(), served());
        },
        [this, alive, server, served] {
            if (*alive) OrderMinigameIsFinishedFailed(server.Get(), served());
        });
}

void TM_Order::ServeItem(TM_Operative* servingOperative, Item* item) {
    if (!item) return;
    NoteDelivered(item);
    if (IsMinigameKind(item)) {
        // Cleared before the start is attempted; from here on only an active minigame holds back
        // CanBeServed.
        LevelState(world_).SetMinigameIsBeingServed(false);
        if (ServeMinigameItem(servingOperative, item)) return;
    }
    RemoveItemsLeft(item);
}

// With singleItemService false, a plain item is only recorded and removed, without bubble, hearts,
// bonuses or service event.
engine::Routine TM_Order::AutoServeItem(TM_Operative* servingOperative, Item* item, bool singleItemService,
                                        std::function<void()> /*onServeEnd*/) {
    // The maker's end callback is left to the maker: nothing here calls it.
    if (!item) co_return;
    NoteDelivered(item);
    if (IsMinigame(item) && ServeMinigameItem(servingOperative, item)) co_return;
    RemoveItemsLeft(item);
    if (!singleItemService) co_return;
    if (Root::Bubble* bubble = CustomerBubble()) bubble->BlockMaskUpdate = true;
    HandleServiceHeartAnimation(1, 1);
    // Has to come before the bonus check: when this was the last item, CompleteOrder sets success_
    // in here.
    HandleServiceResult();
    if (success_) EarnBonuses();
    ModelEvents(world_).OrderService(servingOperative, *this, {item});
}

// Removes one matching entry, so equal items need one call each. itemsLeft is untouched, as
// nothing has been delivered yet.
void TM_Order::ServeVirtualItem(Item* item) {
    auto it = std::find_if(virtualItemsLeft.begin(), virtualItemsLeft.end(), [item](const engine::Weak<Item>& i) { return i.Get() == item; });
    if (it != virtualItemsLeft.end()) virtualItemsLeft.erase(it);
}

void TM_Order::RemoveItemsLeft(Item* item) {
    auto it = std::find_if(itemsLeft.begin(), itemsLeft.end(), [item](const engine::Weak<Item>& i) { return i.Get() == item; });
    if (it != itemsLeft.end()) itemsLeft.erase(it);
}

// The last item completes the order, anything else redraws the bubble with the rest. Satisfaction
// may drop again only while the order is unfinished.
void TM_Order::HandleServiceResult() {
    if (itemsLeft.empty()) CompleteOrder(true, false);
    else DisplayOrderBubble();
    if (TM_Customer* owner = customer.Get(); owner && !complete_) owner->AllowSatisfactionDrop(true);
}

// Satisfaction rises only if everything came in the first delivery and the current heart is full.
// Two items brought together can earn that; brought one by one, each delivery just refills the
// heart. Serving nothing while items remain changes nothing.
void TM_Order::HandleServiceHeartAnimation(int servedItems, float animationTime) {
    TM_Customer* owner = customer.Get();
    if (!owner) return;
    if (itemsLeft.empty()) {
        if (IsFullOrder && owner->CurrentHeartIsFull()) {
            owner->IncreaseSatisfaction();
            if (Root::Bubble* bubble = CustomerBubble()) {
                bubble->SetMood(owner->satisfaction);
                bubble->AnimateLastHeartOnService(animationTime, {3, 3, 0});
            }
        } else {
            owner->RefillCurrentHeart();
        }
    } else if (servedItems > 0) {
        owner->RefillCurrentHeart();
    }
}

engine::Routine TM_Order::AnimateService(std::vector<Item*> itemsToServe, std::function<void()> onServeEnd) {
    if (!customer) {
        // The end callback is called even without a customer, so that whoever waits for it can go
        // on.
        if (onServeEnd) onServeEnd();
        co_return;
    }
    // A minigame reports its own end.
    if (orderHasMinigame_ || ServicePointServesMinigame()) co_return;
    if (Root::Bubble* bubble = CustomerBubble()) bubble->BlockMaskUpdate = true;
    HandleServiceHeartAnimation(static_cast<int>(itemsToServe.size()), 1);
    // Needs success_ set beforehand, by EnableSuccess or CompleteOrder; otherwise this path earns
    // no bonuses.
    if (success_) EarnBonuses();
    Root::ROOT_BalanceManager* balance = Balance();
    // After this wait only the callback, which the routine holds itself, is used. That is why no
    // alive_ check is needed here.
    co_await engine::WaitSeconds{balance ? balance->GetValueFloat("orderBubbleCheckTime", 0) : 0};
    // The service point waits for this even when the order has gone meanwhile.
    if (onServeEnd) onServeEnd();
}

// Marks success ahead of completion: the order is neither ended nor taken from the registry.
void TM_Order::EnableSuccess() {
    if (itemsLeft.empty()) success_ = true;
}

// --- Minigame items ---

void TM_Order::OrderMinigameIsFinishedSuccess(TM_Operative* servingOperative, std::vector<Item*> minigame) {
    _orderMinigameComplete = true;
    success_ = true;
    HandleMinigameService(true);
    OnMinigameOrderFinished(servingOperative, minigame);
}

void TM_Order::OrderMinigameIsFinishedFailed(TM_Operative* /*servingOperative*/, std::vector<Item*> /*minigame*/) {
    _orderMinigameComplete = true;
    success_ = false;
    HandleMinigameService(false);
    TM_Customer* owner = customer.Get();
    // Story customers stay after a failure, and so do those whose order can be renewed; the others
    // are sent away.
    if (!owner || owner->IsStoryCustomer()) return;
    if (TimelineEventORDER* event = owner->orderEvent.Get(); event && OrderEvents(world_).OrderRenewable(*event)) return;
    // Dirtied here whatever is left in the order. CompleteOrder does so only if a minigame item
    // remains, and the one just played was already removed.
    if (TM_OrderTarget* target = owner->OrderTarget(); target && target->cleanable) target->SetDirty(true);
    owner->PerformAction(TM_Customer::Action::ForcedLeave);
}

// Hearts are treated alike for a won and a lost minigame; the result matters only to
// CompleteOrder.
void TM_Order::HandleMinigameService(bool minigameSuccess) {
    if (TM_Customer* owner = customer.Get()) {
        if (IsFullOrder && owner->CurrentHeartIsFull()) owner->IncreaseSatisfaction();
        else owner->RefillCurrentHeart();
    }
    CompleteOrder(minigameSuccess, false);
}

void TM_Order::OnMinigameOrderFinished(TM_Operative* servingOperative, const std::vector<Item*>& minigame) {
    ModelEvents(world_).OrderService(servingOperative, *this, minigame);
}

Root::Bubble* TM_Order::CustomerBubble() const {
    const TM_Customer* owner = customer.Get();
    return owner ? owner->Bubble() : nullptr;
}

bool TM_Order::ItemsHaveMinigame() const {
    return std::any_of(itemsLeft.begin(), itemsLeft.end(), [](const engine::Weak<Item>& i) { return IsMinigame(i.Get()); });
}

// The null test keeps entries whose item is gone, which also read as null, from being counted for
// a null argument.
int TM_Order::GetItemCount(const Item* item) const {
    return static_cast<int>(std::count_if(itemsLeft.begin(), itemsLeft.end(), [item](const engine::Weak<Item>& i) { return item && i.Get() == item; }));
}

// Searches everything ever added, so an item already served is still found.
bool TM_Order::ContainsItemName(const std::string& itemName) const {
    return std::any_of(allItems_.begin(), allItems_.end(), [&itemName](const engine::Weak<Item>& i) { return i && i->GetGameObject().Name() == itemName; });
}

void TM_Order::CompleteOrder(bool success, bool /*minigameServed*/) {
    // Lets completion take effect once until Renew. The flags are set before any event goes out,
    // so a listener that calls back in here returns at once.
    if (complete_ || ended_) return;
    complete_ = true;
    ended_ = true;
    active_ = false;
    success_ = success;
    if (TM_OrderManager* registry = registry_.Get()) registry->RemoveOrder(this);
    TM_Customer* owner = customer.Get();
    TM_OrderTarget* target = owner ? owner->OrderTarget() : nullptr;
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    const std::string location = profile ? Root::ROOT_PlayerProfile::GetLocationNameFromLevelName(profile->CurrentLevel()) : "";
    ModelEvents(world_).OrderComplete(*this, success, target, location);
    if (success) {
        if (TimelineEventORDER* event = owner ? owner->orderEvent.Get() : nullptr) OrderEvents(world_).CountSuccess(*event);
    } else if (target && target->cleanable) {
        // The customer's current order is asked, which need not be this one; this order is used
        // when the customer has none. A target implies a customer, so owner is not null here.
        const TM_Order* current = owner->order ? owner->order : this;
        if (current->ItemsHaveMinigame()) target->SetDirty(true);
    }
    if (owner && bubbleType == Root::Bubble::BubbleType::Fill)
        owner->satisfactionDropSpeed = LevelBalance(world_).SatisfactionDropSpeed(owner->GenericName, owner->GetGameObject(), owner->satisfactionDropSpeed);
}

// Bonus values are cut to whole numbers, and without a balance manager each reads as 0. Each bonus
// has its own condition, so one delivery can earn several.
void TM_Order::EarnBonuses() {
    TM_Customer* owner = customer.Get();
    TM_OrderTarget* target = owner ? owner->OrderTarget() : nullptr;
    TM_ScoreSink& score = ScoreSink(world_);
    engine::GameObject* source = target ? &target->GetGameObject() : nullptr;
    Root::ROOT_BalanceManager* balance = Balance();
    auto number = [balance](const char* name) { return balance ? balance->GetValueFloat(name, 0) : 0.0f; };
    if (_giveFullOrderBonus) score.EarnBonus(BonusType::FullOrder, "Full order", static_cast<int>(number("fullOrderBonus")), source);
    // The limit is inclusive: with a limit of 10, a timer at exactly 10 still earns the bonus. A
    // partial first delivery rules it out.
    if (target && target->giveQuickServiceBonus && IsFullOrder && timer <= number("quickServiceTime"))
        score.EarnBonus(BonusType::QuickService, "Quick Service", static_cast<int>(number("quickServiceBonus")), source);
    const float tip = balance && target ? balance->GetValueForObject("tipForOrder", target->GetGameObject()) : 0.0f;
    // The tip's fraction is dropped: 2.9 earns 2.
    if (tip > 0) score.EarnBonus(BonusType::TipForOrder, "Tip", static_cast<int>(tip), source);
    if (target && target->giveInARowBonus) score.CheckSeriesBonus(InteractionType::Service, source);
}

std::string TM_Order::ToString() const {
    std::string text = "ORDER:";
    for (const auto& item : itemsLeft)
        if (const Item* it = item.Get()) text += " " + it->GetGameObject().Name();
    return text;
}

}  // namespace TimeManagement
