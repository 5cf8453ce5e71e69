/*
 * Brings a customer with its followers to an order target and gives it the orders written in the
 * script. Init and Extend collect items and places while the script is built, with "&" parting one
 * order from the next. TryPrepareForPlay then picks or spawns the customer, finds its target,
 * places the group and builds the orders; Play sends the customer off. Queued rows bring nobody:
 * they publish an index that releases an order of a customer already there. Success counts and
 * limits steer renewable and factory rows.
 */
#include "mechanics/time_management/shell/TimelineEventORDER.h"

#include <algorithm>

#include "content/SheetReader.h"
#include "content/TimelineSheet.h"
#include "core/FUNCTIONS.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OrderTargetOccupiable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_StoryCustomer.h"
#include "mechanics/time_management/shell/TM_BalanceManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "story/Actor.h"
#include "story/ActorPlaces.h"
#include "story/Bubble.h"
#include "story/PathWalker.h"
#include "story/ROOT_PathTarget.h"

namespace TimeManagement {

namespace {

constexpr const char* kOrderSeparator = "&";

// A worker keeps its job: a guest or follower of the same name is made anew from its template.
bool IsWorker(const engine::GameObject* object) {
    return object && (object->GetComponent<TM_Operative>() || object->GetComponent<ActionOperative>());
}

// Cuts at each "&" and keeps empty pieces: "a&b" gives two places, "a&" gives "a" and an empty
// one. Even empty text yields one empty place, which is why Init can read the front element
// without a check.
std::vector<std::string> SplitPlaces(const std::string& text) {
    std::vector<std::string> places;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find('&', start);
        places.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return places;
}

// A count written after a place parameter; absent or unreadable means no limit.
int CountOrUnlimited(const std::string& text) {
    int count = 0;
    return Root::SheetReader::TryParseInt(text, count) ? count : TimelineEventORDER::kUnlimited;
}

// A missing launcher or timeline counts as not playing, so renewing stops as soon as there is no
// running script.
bool ScriptStillPlaying() {
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    Root::ROOT_TimelineData* timeline = launcher ? launcher->PlayingTimeline() : nullptr;
    return timeline && !timeline->AllEventsFinished;
}

}  // namespace

// Names may start with "@", which is dropped before the level is asked for the customer to use. An
// empty answer falls back to the written name. The written form is kept in customerGenericName,
// which the balance lookups use, while actor holds the chosen one.
void TimelineEventORDER::Init(const std::string& actorName, const std::string& placeText,
                              const std::vector<std::string>& followers, const ItemQueue& orderList,
                              const std::string& text, const std::string& customerTimelineId) {
    const std::string written = actorName.starts_with('@') ? actorName.substr(1) : actorName;
    const std::string chosen = written.empty() ? "" : CustomerNameFor(written);
    actor = chosen.empty() ? written : chosen;
    customerGenericName = written;
    _followers.clear();
    for (const std::string& follower : followers) {
        const std::string name = follower.starts_with('@') ? follower.substr(1) : follower;
        const std::string member = CustomerNameFor(name);
        _followers.push_back(member.empty() ? name : member);
    }
    // The timeline id is passed along because the member is not assigned until further down; actor
    // must already be set, as it is the name being tested.
    ReportBadActor(written, chosen, customerTimelineId);

    placeArray = SplitPlaces(placeText);
    CustomerTimelineId = customerTimelineId;
    order = orderList;
    Text = text;
    groupSize = GetGroupSize();

    placeParams = Root::FUNCTIONS::GetTimelineParams(placeArray.front(), "place");
    // The limit stays 0 when the place has neither parameter. If both are written, the count of
    // "fac" replaces that of "rnw", since it is read last.
    _successLimit = 0;
    _renewable = placeParams.contains("rnw");
    if (_renewable) _successLimit = CountOrUnlimited(placeParams["rnw"]);
    _factory = placeParams.contains("fac");
    if (_factory) _successLimit = CountOrUnlimited(placeParams["fac"]);
    _factoryTimer = FactoryDelay();
    ignoreHint = placeParams.contains("igh");
}

// Appends another order to this event. If the list was "soup" and the row adds "tea", it becomes
// "soup", "&", "tea"; one separator is counted, so index 1 is queued, the position of "tea" in
// GetOrderSequence. The separator must therefore be added before the count is taken.
void TimelineEventORDER::Extend(const Root::TimelineSheetRow& row) {
    order.emplace_back(kOrderSeparator);
    // Without a timeline id no queued row can ever release the order, so it is not queued:
    // the customer places it straight after the one before.
    if (!CustomerTimelineId.empty())
        customerQueuedOrdersIndexes->push_back(static_cast<int>(std::count(order.begin(), order.end(), kOrderSeparator)));
    for (const std::string& item : row.args) order.push_back(item);
    // Entries are joined before the split so a parameter list written with blanks stays one place.
    std::string joined;
    for (const std::string& place : row.places) joined += place;
    for (std::string& place : SplitPlaces(joined))
        if (!place.empty()) placeArray.push_back(std::move(place));
}

// Splits the flat list at the separators: "a", "b", "&", "c" gives the queues {a, b} and {c}. It
// starts with one queue, so the result has at least one entry, though a queue may be empty.
std::vector<TimelineEventORDER::ItemQueue> TimelineEventORDER::GetOrderSequence() const {
    std::vector<ItemQueue> sequence(1);
    for (const std::string& item : order) {
        if (item == kOrderSeparator) sequence.emplace_back();
        else sequence.back().push_back(item);
    }
    return sequence;
}

TimelineEventORDER::ItemQueue TimelineEventORDER::GetOrderFromSequence() const {
    const std::vector<ItemQueue> sequence = GetOrderSequence();
    if (sequence.empty()) return {};
    // The success count picks the queue and is clamped at both ends. With two queues, counts 0 and
    // 1 pick the first and second, and a count of 5 still picks the second.
    const size_t index = std::min(static_cast<size_t>(std::max(_successCount, 0)), sequence.size() - 1);
    return sequence[index];
}

bool TimelineEventORDER::Renewable() const { return _renewable && ScriptStillPlaying(); }

bool TimelineEventORDER::IsFactory() const { return _factory && ScriptStillPlaying(); }

// Renewing is switched off for good once the count reaches the limit: with "rnw" set to 3, the
// first two successes leave it on and the third turns it off. Raising the limit afterwards does
// not turn it on again.
void TimelineEventORDER::Success() {
    ++_successCount;
    _renewable = _renewable && _successCount < _successLimit;
}

void TimelineEventORDER::IncreaseSuccessLimit() {
    ++_successLimit;
    Root::ROOT_DebugManager::Log("Increase");
}

void TimelineEventORDER::ReportRow(const std::string& message, const std::string& value) const {
    Root::ROOT_DebugManager::LogTimelineError(message, value, this);
    // While building, the story timeline's index is the row being built; while playing, the row played.
    const Root::ROOT_Timeline* story = gameObject() ? GetComponent<Root::ROOT_Timeline>() : nullptr;
    const std::string sheet = story && story->SheetWorkingCopy ? story->SheetWorkingCopy->sheetName : "";
    const int row = story ? story->CurrentEventIndex : sourceRow;
    Root::ROOT_DebugManager::LogSheetWarning(sheet, "ORDER LINE " + std::to_string(row + 2) + ": " + message, value);
}

// Rows with a customer timeline id are not checked. For the others the text depends on whether the
// level supplied the name, so the report points at the group or at the name written in the row.
void TimelineEventORDER::ReportBadActor(const std::string& written, const std::string& chosen,
                                        const std::string& customerTimelineId) const {
    if (!customerTimelineId.empty()) return;
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (launcher && launcher->IsActorPrefab(actor)) return;
    ReportRow(chosen.empty() ? "Bad actor name for action" : "Bad actor defined for group " + written, actor);
}

float TimelineEventORDER::FactoryDelay() { return BalanceValue("simpleServiceRenewDelay", 0); }

// --- Preparing and playing ---

bool TimelineEventORDER::TryPrepareForPlay() {
    // ORDERTABLE: recognised, but its row handed over nothing to bring.
    if (placeArray.empty() && actor.empty() && CustomerTimelineId.empty()) return false;
    if (IsQueuedOrder()) return false;
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    bool listed = false;
    // Leads to three cases: a story customer is used as it stands, a standing actor that is no
    // customer yet is converted on the spot, and in the remaining cases a new one is spawned. A
    // worker counts as absent. isNew marks the spawned one, which alone may be destroyed when the
    // row fails.
    engine::GameObject* standing = launcher ? launcher->SpawnedActor(actor, listed) : nullptr;
    if (IsWorker(standing)) standing = nullptr;
    bool isNew = false;
    if (TM_StoryCustomer* story = standing ? standing->GetComponent<TM_StoryCustomer>() : nullptr) {
        customer.Reset(story);
    } else if (standing && !standing->GetComponent<TM_Customer>()) {
        Root::PathWalker* walker = standing->GetComponent<Root::PathWalker>();
        // Read before SpawnCustomer, which destroys the walker; the new customer then starts on
        // the node where the actor stood.
        Root::Node* stood = walker ? walker->Current() : nullptr;
        if (TM_Customer* made = SpawnCustomer(actor, standing)) {
            made->SetNodes(stood, stood);
            customer.Reset(made);
        }
    } else {
        customer.Reset(SpawnCustomer(actor, nullptr));
        isNew = true;
    }
    TM_Customer* who = customer.Get();
    if (!who) {
        ReportRow("Actor not spawned", actor);
        return false;
    }
    TM_Timeline* timeline = Timeline();
    // Entered as active before the remaining checks, so the failure paths below go through
    // AbandonCustomer to take it out again.
    if (timeline) timeline->TryAddActiveCustomer(who);

    const std::string category = placeParams.contains("place") ? placeParams.at("place") : "";
    if (Root::StringExtension::IsBlank(category)) {
        ReportRow("Order target category not specified in #place", "");
        AbandonCustomer(isNew);
        return false;
    }
    if (placeParams.contains("key")) SetCustomerKey(placeParams.at("key"));
    TM_OrderTarget* target = GetOrderTarget(category, groupSize);
    if (!target) {
        ReportRow("There is no orderTargets for this category", category);
        AbandonCustomer(isNew);
        return false;
    }
    // Must be set before the customer or its followers are placed, because SpawnPoint asks this
    // target first.
    orderTarget.Reset(target);

    TM_OrderManager* orders = Root::Reach<TM_OrderManager>();
    TM_BalanceManager* balance = Root::Reach<TM_BalanceManager>();
    // While no order has been counted, or without an order manager, the opening think time
    // applies. Later customers get a time of their own, and without a balance manager thinkingTime
    // is left unchanged.
    if (!orders || orders->orderCount == 0) who->thinkingTime = BalanceValue("firstCustomerThinkTime", 0);
    else if (balance) who->thinkingTime = balance->GetThinkingTime(customerGenericName, who->gameObject());

    if (TimelineEventORDER* previous = who->orderEvent.Get(); previous && previous != this) {
        Root::ROOT_DebugManager::LogTimelineWarning(
            "Customer: " + who->gameObject()->Name() + " got new Order event before previous one was finished", "", this);
        // It enters the list again when it is sent to its target.
        previous->RemoveCustomerFromActiveList();
    }
    who->orderEvent.Reset(this);

    // A converted actor or a story customer stays where it is; just the freshly spawned one is
    // moved to the spawn point.
    if (isNew)
        if (CustomerTarget* spawn = SpawnPoint()) PutOnNode(*who->gameObject(), *spawn, *who);
    SpawnFollowers();
    who->Init(GetInitialSatisfaction(target));

    if (!MakeOrders(*who)) {
        ReportRow("Customer has no available item to order", JoinedOrder());
        AbandonCustomer(isNew);
        return false;
    }
    who->ignoreHint = ignoreHint;
    if (balance) who->satisfactionDropSpeed = balance->GetSatisfactionDropSpeed(customerGenericName, who->gameObject());
    return true;
}

// Makes one order per queue and pairs it with the place of the same position, repeating the last
// place when there are fewer: three queues with places A and B use A, B, B. placeParams is
// overwritten on each pass because Param reads from it. The result is false when items were asked
// for and none was found; a row asking for nothing passes, and so does one with some items
// missing.
bool TimelineEventORDER::MakeOrders(TM_Customer& who) {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    const std::vector<ItemQueue> sequence = GetOrderSequence();
    int asked = 0, found = 0;
    for (size_t i = 0; i < sequence.size(); ++i) {
        const std::string& place = placeArray.empty() ? std::string() : placeArray[std::min(i, placeArray.size() - 1)];
        placeParams = Root::FUNCTIONS::GetTimelineParams(place, "place");
        auto made = std::make_unique<TM_Order>(who.GetWorld());
        TM_Order& order = *made;
        order.customer.Reset(&who);
        order.orderTargetCategory = Param("place");
        order.bubbleType = Root::Bubble::GetBubbleTypeFromString(Param("obt"), Root::Bubble::BubbleType::Hearts);
        order.orderKeyName = Param("key");
        ApplyPlaceToCustomer(who, placeParams);
        order.Populate(sequence[i], [this, level, &asked, &found](const std::string& group) -> Item* {
            Item* item = level ? level->GetOrderItem(group) : nullptr;
            ++asked;
            if (item) ++found;
            else ReportRow("Item not available", group);
            return item;
        });
        who.orders.push_back(std::move(made));
        // The first order made becomes the current one if the customer has none, and its key is
        // set along with it. The raw pointer stays valid after the move, since moving a unique_ptr
        // does not move the order it owns.
        if (!who.order) {
            who.order = &order;
            who.GetConsumeAnimations();
            SetCustomerKey(order.orderKeyName);
        }
    }
    // The first place's parameters stay readable after the orders are made.
    placeParams = Root::FUNCTIONS::GetTimelineParams(placeArray.empty() ? std::string() : placeArray.front(), "place");
    return asked == 0 || found > 0;
}

// "dlg" with a number, such as 2, selects that dialogue option; with other text or nothing after
// it, automatic dialogue is turned on. Without "dlg" both settings keep their values.
void TimelineEventORDER::ApplyPlaceToCustomer(TM_Customer& who, const std::map<std::string, std::string>& place) {
    const auto dialogue = place.find("dlg");
    if (dialogue == place.end()) return;
    int index = 0;
    if (Root::SheetReader::TryParseInt(dialogue->second, index)) who.dialogueOptionIndex = index;
    else who.useAutoDialog = true;
}

// Customer and target are weak references and may have gone since the preparation; the event
// finishes in either case, so the script is not held up.
void TimelineEventORDER::Play() {
    TM_Customer* who = customer.Get();
    TM_OrderTarget* target = orderTarget.Get();
    if (who && target) who->GoToOrderPoint(target, true);
    Finish();
}

// Queued rows do their work here, because TryPrepareForPlay turns them down before it touches a
// customer.
void TimelineEventORDER::NotPlay() {
    if (IsQueuedOrder()) EnqueueOrder();
    Finish();
}

// A finished row stays skippable while its customer lives, so that Skip can still send the
// customer away.
bool TimelineEventORDER::Skipable() const { return customer.IsAlive() || !Finished; }

// Clears up according to who is left. With no living customer, the listed actor and followers are
// unlisted and destroyed; a living plain customer leaves at once; a story customer stays in the
// scene.
void TimelineEventORDER::Skip() {
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    bool listed = false;
    if (engine::GameObject* standing = launcher ? launcher->SpawnedActor(actor, listed) : nullptr)
        if (TM_StoryCustomer* story = standing->GetComponent<TM_StoryCustomer>()) _storyCustomer.Reset(story);
    if (!customer.IsAlive() && !_storyCustomer.IsAlive()) {
        if (launcher) {
            std::vector<std::string> names = _followers;
            names.push_back(actor);
            for (const std::string& name : names) {
                engine::GameObject* object = launcher->SpawnedActor(name, listed);
                // Names the launcher does not list are passed over, so an object that merely
                // shares the scene is not destroyed here.
                if (!listed) continue;
                launcher->SetSpawnedActor(name, nullptr);
                if (object) GetWorld().Destroy(object);
            }
        }
    } else if (TM_Customer* who = customer.Get(); who && !_storyCustomer.IsAlive()) {
        who->InstantLeave();
    }
    // A skipped queued row still releases its order, or its customer would wait for ever.
    if (IsQueuedOrder() && !Started) EnqueueOrder();
    TimelineEvent::Skip();
}

void TimelineEventORDER::OnUpdate() {
    // The factory timer stands still until the row has started and for as long as its customer is
    // alive.
    if (!_factory || !Started || customer.IsAlive()) return;
    if (ConditionToPlay && !ConditionToPlay()) return;
    _factoryTimer -= GetWorld().GetTime().DeltaTime();
    // The timer must drop below zero, not just reach it: with a delay of 2 and steps of 0.5 the
    // condition first holds on the fifth update. It is then refilled, and a limit of 0 keeps the
    // branch from being taken.
    if (_successCount < _successLimit && _successLimit > 0 && ScriptStillPlaying() && _factoryTimer < 0) {
        _factoryTimer = FactoryDelay();
        Play();
    }
}

// --- The customer ---

TM_Customer* TimelineEventORDER::SpawnCustomer(const std::string& actorName, engine::GameObject* object) {
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    // Given an object, that one is converted; given null, a copy of the actor's template is made
    // and named. Without a launcher or template the result is null, which the caller reports.
    if (!object) {
        const engine::ObjectTemplate* prefab = launcher ? launcher->GetActorPrefab(actorName) : nullptr;
        object = prefab ? engine::SceneLoader::Instantiate(GetWorld(), *prefab, nullptr) : nullptr;
        if (!object) return nullptr;
        Root::FUNCTIONS::CustomizeName(object, actorName);
    }
    if (Root::Actor* actorPart = object->GetComponent<Root::Actor>()) actorPart->Init("", actorName);
    // TM_Customer is itself a PathWalker, so the old walker has to go or the object would carry
    // two.
    if (Root::PathWalker* walker = object->GetComponent<Root::PathWalker>()) GetWorld().Destroy(walker);
    TM_Customer* made = object->AddComponent<TM_Customer>();
    if (TM_Timeline* timeline = Timeline()) timeline->TryAddSpawnedCustomer(object);
    made->SetTimelineId(CustomerTimelineId);
    // The customer shares the event's list: later queued rows release its orders.
    made->queuedOrdersIndexes = customerQueuedOrdersIndexes;
    made->GenericName = customerGenericName;
    if (TM_LevelManager* level = Root::Reach<TM_LevelManager>())
        if (engine::GameObject* parent = level->customersParent.Get()) object->SetParent(parent);
    return made;
}

// Needs customer and orderTarget to be set already. A missing follower, or one whose name belongs
// to a worker, is made from its template and placed; an existing Follower is linked as it is;
// another actor of the scene is converted where it stands.
void TimelineEventORDER::SpawnFollowers() {
    TM_Customer* who = customer.Get();
    if (!who) return;
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    CustomerTarget* spawn = SpawnPoint();
    const std::vector<FollowerTarget*> places =
        spawn && spawn->gameObject() ? spawn->gameObject()->GetComponents<FollowerTarget>() : std::vector<FollowerTarget*>{};
    for (size_t i = 0; i < _followers.size(); ++i) {
        const std::string& name = _followers[i];
        engine::GameObject* object = GetWorld().FindByName(name);
        if (IsWorker(object)) object = nullptr;
        Follower* follower = nullptr;
        if (!object) {
            const engine::ObjectTemplate* prefab = launcher ? launcher->GetActorPrefab(name) : nullptr;
            object = prefab ? engine::SceneLoader::Instantiate(GetWorld(), *prefab, nullptr) : nullptr;
            if (!object) {
                ReportRow("Follower actor has no template", name);
                // A missing template costs the row this one follower; the customer and the others
                // still come.
                continue;
            }
            if (Root::PathWalker* walker = object->GetComponent<Root::PathWalker>()) GetWorld().Destroy(walker);
            follower = object->AddComponent<Follower>();
            Root::FUNCTIONS::CustomizeName(object, name);
            // A spawn point with too few follower places puts the rest on the customer's spot.
            if (i < places.size()) PutOnNode(*object, *places[i], *follower);
            else if (spawn) PutOnNode(*object, *spawn, *follower);
        } else if (!(follower = object->GetComponent<Follower>())) {
            Root::PathWalker* walker = object->GetComponent<Root::PathWalker>();
            // Taken before the walker is destroyed, so the new component can continue from the
            // same node.
            Root::Node* stood = walker ? walker->Current() : nullptr;
            if (walker) GetWorld().Destroy(walker);
            follower = object->AddComponent<Follower>();
            if (walker) follower->SetNodes(stood, stood);
        }
        follower->customer.Reset(who);
        if (Root::Actor* actorPart = object->GetComponent<Root::Actor>()) actorPart->Init("", name);
        who->followers.emplace_back(follower);
    }
}

// Position and nodes are set together, with the same node as start and end, so the walker stands
// still where it is drawn. A place without a node changes nothing.
void TimelineEventORDER::PutOnNode(engine::GameObject& object, const Root::ROOT_PathTarget& place, Root::PathWalker& walker) {
    Root::Node* node = place.node.Get();
    if (!node) return;
    object.GetTransform().SetPosition(Root::ActorPlaces::NodePosition(place));
    walker.SetNodes(node, node);
}

// Undoes what a failed preparation did to the customer. It leaves the active list while the
// pointer is still good, and the reference is cleared last so that Play finds nobody to send.
void TimelineEventORDER::AbandonCustomer(bool isNew) {
    TM_Customer* who = customer.Get();
    if (!who) return;
    if (TM_Timeline* timeline = Timeline()) timeline->RemoveActiveCustomer(who);
    // One made for this row goes again; an actor of the scene stays where it is.
    if (isNew && who->gameObject()) GetWorld().Destroy(who->gameObject());
    customer.Reset();
}

// Null stands for this event's own customer; if that is gone as well, the call does nothing.
void TimelineEventORDER::RemoveCustomerFromActiveList(TM_Customer* who) {
    if (!who) who = customer.Get();
    if (TM_Timeline* timeline = Timeline(); timeline && who) timeline->RemoveActiveCustomer(who);
}

// An empty name, an absent object or one that is no Item leaves the present key in place; the last
// two also raise a warning. The customer must be set beforehand, as the key is stored on it.
void TimelineEventORDER::SetCustomerKey(const std::string& itemName) {
    if (itemName.empty()) return;
    engine::GameObject* object = gameObject() ? GetWorld().FindByName(itemName) : nullptr;
    if (!object) {
        Root::ROOT_DebugManager::PromptWarning("Could not set key: " + itemName + ". The object is not in the scene.");
        return;
    }
    Item* item = object->GetComponent<Item>();
    if (!item) {
        Root::ROOT_DebugManager::PromptWarning("Could not set key: " + itemName + ". The object is not an Item.");
        return;
    }
    if (TM_Customer* who = customer.Get()) who->key.Reset(item);
}

// The target's own spawn point wins over the level's global one. The result can be null, and
// callers check for that before placing someone.
CustomerTarget* TimelineEventORDER::SpawnPoint() const {
    if (TM_OrderTarget* target = orderTarget.Get())
        if (CustomerTarget* spawn = target->spawnPoint.Get()) return spawn;
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level ? level->globalSpawn.Get() : nullptr;
}

// A target that can be occupied uses the table value, and another kind or null uses the cash
// value. Both fall back to full satisfaction when there is no balance manager.
float TimelineEventORDER::GetInitialSatisfaction(TM_OrderTarget* target) {
    const bool occupiable = target && dynamic_cast<OrderTargetOccupiable*>(target);
    return BalanceValue(occupiable ? "satisfactionTable" : "satisfactionCash", TM_Customer::kMaxSatisfaction);
}

// --- Queued orders ---

void TimelineEventORDER::EnqueueOrder() {
    // Works out which order this row releases by walking the events with the same timeline id up
    // to this one. The first counts one, and each later one its separators plus one: starting from
    // -1, the first row gives 0, a plain second row 1, and a third row with one separator 3.
    int index = -1;
    bool first = true;
    if (gameObject())
        for (TimelineEventORDER* event : GetGameObject().GetComponents<TimelineEventORDER>()) {
            if (event->CustomerTimelineId == CustomerTimelineId) {
                index += first ? 1 : static_cast<int>(std::count(event->order.begin(), event->order.end(), kOrderSeparator)) + 1;
                first = false;
            }
            if (event == this) break;
        }
    // Stored before the handlers are called, so that a listener reading the map sees the new
    // index.
    if (TM_Timeline* timeline = Timeline()) timeline->CustomerQueuedOrderPlayed[CustomerTimelineId] = index;
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (Root::ROOT_TimelineData* playing = launcher ? launcher->PlayingTimeline() : nullptr)
        if (playing->onQueuedEventPlayed.HasHandlers()) playing->onQueuedEventPlayed.Raise();
}

// --- Helpers ---

TM_Timeline* TimelineEventORDER::Timeline() const {
    // A timeline on the event's own object comes first; the reachable one is the fallback, also
    // when the event has no object.
    if (TM_Timeline* own = gameObject() ? GetComponent<TM_Timeline>() : nullptr) return own;
    return Root::Reach<TM_Timeline>();
}

// Looks up without inserting, so a parameter the place lacks reads as empty and the map stays
// unchanged.
std::string TimelineEventORDER::Param(const std::string& name) const {
    const auto it = placeParams.find(name);
    return it == placeParams.end() ? "" : it->second;
}

// Text for reports, separators included: "a", "&", "b" becomes "a & b".
std::string TimelineEventORDER::JoinedOrder() const {
    std::string joined;
    for (const std::string& item : order) joined += (joined.empty() ? "" : " ") + item;
    return joined;
}

// Without a level the written name comes back unchanged. With one the answer may be empty, so Init
// falls back to the written name itself.
std::string TimelineEventORDER::CustomerNameFor(const std::string& written) const {
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    return level ? level->GetCustomerName(written) : written;
}

float TimelineEventORDER::BalanceValue(const std::string& name, float fallback) {
    Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
    return balance ? balance->GetValueFloat(name, fallback) : fallback;
}

}  // namespace TimeManagement
