#pragma once
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/QueueTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ItemSupply.h"
#include "mechanics/time_management/model/TM_LevelBalance.h"
#include "mechanics/time_management/model/TM_LevelContext.h"
#include "mechanics/time_management/model/TM_LevelCrowd.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_ModelHints.h"
#include "mechanics/time_management/model/TM_OrderEvents.h"
#include "mechanics/time_management/model/TM_ScoreSink.h"
#include "story/Node.h"

namespace tmtest {

// The level context as the model sees it, recording what the model tells it.
class RecordingShell : public TimeManagement::TM_LevelState,
                       public TimeManagement::TM_LevelCrowd,
                       public TimeManagement::TM_LevelStaff,
                       public TimeManagement::TM_ItemSupply,
                       public TimeManagement::TM_ScoreSink,
                       public TimeManagement::TM_LevelBalance,
                       public TimeManagement::TM_ModelEvents,
                       public TimeManagement::TM_OrderEvents,
                       public TimeManagement::TM_ModelHints {
public:
    // One object fills all nine places, each *this converting to the interface that place asks
    // for. The context leads back to this very shell, so the shell has to outlive the world it is
    // installed in.
    TimeManagement::TM_LevelContext Context() { return {*this, *this, *this, *this, *this, *this, *this, *this, *this}; }

    // What no model test here drives: each answers as a level without it would.
    TimeManagement::Item* GetOrderItem(const std::string&) override { return nullptr; }
    TimeManagement::CustomerTarget* GlobalDespawn() override { return nullptr; }
    void SetGoingToDespawn(engine::GameObject&, bool) override {}
    std::deque<std::string> NextOrderSequence(TimeManagement::TimelineEventORDER&) override { return {}; }
    void CountSuccess(TimeManagement::TimelineEventORDER&) override {}
    bool CustomerNamedBySideObjective(const std::string&) override { return false; }
    // Returns current as it came, just as ModifyInventorySize returns size. A test can therefore
    // expect the model's own numbers, with no level adjustment mixed in.
    float SatisfactionDropSpeed(const std::string&, engine::GameObject&, float current) override { return current; }
    int ModifyInventorySize(int size) override { return size; }
    bool IsRestockReward(const Root::ROOT_MinigameReward*) override { return false; }

    TimeManagement::TM_OrderManager* OrderManager() override { return registry; }
    Root::ROOT_Timeline* GameplayTimeline() override { return timeline; }
    // Joining and leaving are logged apart: RemoveFromActiveList appends to inactive and leaves
    // active alone. So active is a history of calls, not the present list, and a customer added
    // and then removed is found in both.
    void AddActiveCustomer(TimeManagement::TM_Customer& c) override { active.push_back(&c); }
    void RemoveFromActiveList(TimeManagement::TM_Customer& c) override { inactive.push_back(&c); }
    void SetLeavingCustomer(engine::GameObject& o, bool leaving) override { leavingChanges.emplace_back(&o, leaving); }
    // An id missing from released gives -1, which keeps it distinct from a stored 0. With released
    // = {{"a", 0}}, "a" answers 0 and "b" answers -1.
    int QueuedOrderPlayed(const std::string& id) override {
        auto it = released.find(id);
        return it == released.end() ? -1 : it->second;
    }
    void CustomerPaid(TimeManagement::TM_Customer& c) override { paid.push_back(&c); }
    void AddScore(TimeManagement::TM_Customer& c) override { scored.push_back(&c); }
    void EarnBonus(TimeManagement::BonusType type, const std::string& label, int points, engine::GameObject* source) override {
        bonuses.push_back({type, label, points, source});
    }
    void CheckSeriesBonus(TimeManagement::InteractionType type, engine::GameObject* source) override { series.emplace_back(type, source); }
    void CustomerHeartsChange(TimeManagement::TM_Customer& c, int h) override { hearts.emplace_back(&c, h); }
    // Only the order and its result are kept. The order target and the string are dropped, so a
    // test can't check them through completed.
    void OrderComplete(TimeManagement::TM_Order& o, bool success, TimeManagement::TM_OrderTarget*, const std::string&) override {
        completed.emplace_back(&o, success);
    }
    void CleanEvent(Root::BubbleSpeaker*) override { ++cleanEvents; }
    void OrderTargetSetDirty(TimeManagement::TM_OrderTarget& t, bool dirty) override { dirt.emplace_back(&t, dirty); }
    // Keeps the index alone. Changes of several Stageables run together in one sequence, so a test
    // that needs to tell them apart should change one at a time.
    void StageableChanged(TimeManagement::Stageable&, int index) override { stages.push_back(index); }
    void OperativeIdle(TimeManagement::TM_Operative& o) override { idle.push_back(&o); }
    void InventoryFull() override { ++inventoryFull; }
    // The worker isn't kept; picks by different workers share one list in call order.
    void ItemPicked(TimeManagement::TM_Operative&, TimeManagement::Item& item) override { picked.push_back(&item); }

    // Handed out by OrderManager. Null until a test sets it, and not owned here.
    TimeManagement::TM_OrderManager* registry = nullptr;
    Root::ROOT_Timeline* timeline = nullptr;
    std::map<std::string, int> released;
    // The fields follow the parameters of EarnBonus, because the push_back there fills them by
    // position.
    struct Bonus {
        TimeManagement::BonusType type;
        std::string label;
        int points;
        engine::GameObject* source;
    };
    // Nothing is merged in these lists: a customer reported twice stands there twice. Comparing a
    // whole list therefore checks the number and order of calls as well as who was reported.
    std::vector<TimeManagement::TM_Customer*> active, inactive, paid, scored;
    std::vector<Bonus> bonuses;
    std::vector<std::pair<TimeManagement::InteractionType, engine::GameObject*>> series;
    std::vector<std::pair<engine::GameObject*, bool>> leavingChanges;
    std::vector<std::pair<TimeManagement::TM_Customer*, int>> hearts;
    std::vector<std::pair<TimeManagement::TM_Order*, bool>> completed;
    std::vector<std::pair<TimeManagement::TM_OrderTarget*, bool>> dirt;
    std::vector<int> stages;
    std::vector<TimeManagement::TM_Operative*> idle;
    std::vector<TimeManagement::Item*> picked;
    int cleanEvents = 0, inventoryFull = 0;

    // Workers and their targets.
    void CheckInteractionSeries(TimeManagement::InteractionType type) override { seriesChecks.push_back(type); }
    // Hands out the test's own record rather than a copy, so what the model writes can be read
    // back from the TM_LevelData the test declared. An unknown id gives null.
    TimeManagement::TM_LevelData* LevelRecord(const std::string& levelId) override {
        auto it = records.find(levelId);
        return it == records.end() ? nullptr : it->second;
    }
    void OperativeTargetAdded(TimeManagement::OperativeTarget& t, TimeManagement::TM_Operative& o) override { targetsAdded.emplace_back(&t, &o); }
    void ListenServicePointDespawned(TimeManagement::TM_Operative& o) override { despawnListeners.push_back(&o); }
    std::vector<TimeManagement::InteractionType> seriesChecks;
    // Filled by the test, by level id. The records stay the test's property and must live as long
    // as the model may ask for them.
    std::map<std::string, TimeManagement::TM_LevelData*> records;
    std::vector<std::pair<TimeManagement::OperativeTarget*, TimeManagement::TM_Operative*>> targetsAdded;
    std::vector<TimeManagement::TM_Operative*> despawnListeners;
    // --- Order targets ---
    void AddScoreAt(int points, engine::GameObject* source, bool showLabel) override { placeScores.push_back({points, source, showLabel}); }
    TimeManagement::CheckoutRegister* LevelCheckoutRegister() override { return checkoutRegister; }
    void OrderShown(TimeManagement::TM_Order& o, Root::Bubble* bubble) override { shownOrders.emplace_back(&o, bubble); }
    void CustomerConsume(TimeManagement::TM_Customer& c) override { consuming.push_back(&c); }
    // The target arrives as a pointer and is stored as given, so a null one shows up as a null
    // first member.
    void CustomerTimeout(TimeManagement::TM_OrderTarget* t, TimeManagement::TM_Customer& c) override { timeouts.emplace_back(t, &c); }
    // Filled by position in AddScoreAt, so the field order has to match the order of the values
    // there.
    struct PlaceScore {
        int points;
        engine::GameObject* source;
        bool showLabel;
    };
    std::vector<PlaceScore> placeScores;
    TimeManagement::CheckoutRegister* checkoutRegister = nullptr;
    std::vector<std::pair<TimeManagement::TM_Order*, Root::Bubble*>> shownOrders;
    std::vector<TimeManagement::TM_Customer*> consuming;
    std::vector<std::pair<TimeManagement::TM_OrderTarget*, TimeManagement::TM_Customer*>> timeouts;
    // --- Service points, simple services, variants and progress points ---
    void ProgressPointValueChange(TimeManagement::TM_ProgressPoint& p) override { progressChanges.push_back(&p); }
    void ProgressPointComplete(TimeManagement::TM_ProgressPoint& p) override { progressComplete.push_back(&p); }
    void SimpleServiceComplete(TimeManagement::TM_Customer* c, TimeManagement::OrderTargetSimple& t, bool success) override {
        simpleServices.push_back({c, &t, success});
    }
    void StartOrderService(TimeManagement::TM_Operative* o) override { serviceStarts.push_back(o); }
    void CleanStarted() override { ++cleanStarts; }
    void ServicePointDespawned(TimeManagement::TM_ServicePoint& p) override { despawnedPoints.push_back(&p); }
    void OrderTargetSpawned(TimeManagement::OrderTargetVariantSwitch& s, TimeManagement::TM_OrderTarget& t) override {
        spawnedTargets.emplace_back(&s, &t);
    }
    void SetCleaningFlag() override { ++cleaningFlags; }
    // Keeps just the last value, with no history. MinigameIsBeingServed answers from the same
    // flag, so what the model sets here it also reads back, and a test can preset it.
    void SetMinigameIsBeingServed(bool served) override { minigameBeingServed = served; }
    // An item is available when its name is in the set. Left empty, the set makes every item
    // unavailable, so a test has to list the ones it wants.
    bool IsItemAvailable(const std::string& name) override { return availableItems.count(name) > 0; }
    TimeManagement::TM_OrderTarget* AfterServiceOrderTarget(TimeManagement::TimelineEventORDER&) override { return afterService; }
    bool OrderRenewable(TimeManagement::TimelineEventORDER&) override { return renewable; }
    bool OrderEventFinished(TimeManagement::TimelineEventORDER&) override { return orderEventFinished; }

    struct SimpleService {
        TimeManagement::TM_Customer* customer;
        TimeManagement::OrderTargetSimple* target;
        bool success;
    };
    std::vector<TimeManagement::TM_ProgressPoint*> progressChanges, progressComplete;
    std::vector<SimpleService> simpleServices;
    std::vector<TimeManagement::TM_Operative*> serviceStarts;
    std::vector<TimeManagement::TM_ServicePoint*> despawnedPoints;
    std::vector<std::pair<TimeManagement::OrderTargetVariantSwitch*, TimeManagement::TM_OrderTarget*>> spawnedTargets;
    std::set<std::string> availableItems;
    TimeManagement::TM_OrderTarget* afterService = nullptr;
    int cleanStarts = 0, cleaningFlags = 0;
    bool minigameBeingServed = false, renewable = false, orderEventFinished = false;
    // --- Taps, action workers and the inventory strip ---
    TimeManagement::ActionOperative* GetActionOperativeByRole(int role) override {
        // Roles 0 to 3 index the array; -1 or 4 gives null. The range test has to come before the
        // cast, which would turn -1 into a huge index. A role in range with nobody in its slot
        // gives null as well.
        return role >= 0 && role < 4 ? actionOperatives[static_cast<size_t>(role)] : nullptr;
    }
    bool ActionOperativeTargeted() override { return actionOperativeTargeted; }
    // The click latches the flag that ActionOperativeTargeted answers from. It stays on until
    // OnActionOperativeTargetNotClicked clears it, so the model sees the effect of its own earlier
    // call.
    void OnActionOperativeClicked() override { actionOperativeTargeted = true; }
    void OnActionOperativeTargetNotClicked() override {
        actionOperativeTargeted = false;
        // Counts each call, even when the flag was already off, so this is a number of calls and
        // not of state changes.
        ++targetNotClicked;
    }
    bool MinigameIsActive() override { return minigameActive; }
    bool CatchCritter(engine::GameObject& object) override {
        // Searching backwards from index 0 can match only at the very start, which makes this a
        // prefix test. "Critter2" gives 0 and is caught; "BigCritter" gives npos and is refused
        // without being recorded.
        if (object.Name().rfind("Critter", 0) != 0) return false;
        caughtCritters.push_back(&object);
        return true;
    }
    TimeManagement::OperativeTarget* HintOperativeTarget(TimeManagement::TM_Order& order, TimeManagement::Item& item, int& priority,
                                                         bool& top) override {
        // Recorded before the search, so a question without an answer is kept too.
        hintQuestions.emplace_back(&order, &item);
        // The first answer for this very item object wins, and the order plays no part in the
        // choice. priority and top are written only on a match; otherwise the caller keeps the
        // values it passed in.
        for (const HintAnswer& a : hintAnswers)
            if (a.item == &item) {
                priority = a.priority;
                top = a.top;
                return a.target;
            }
        return nullptr;
    }
    void UseCharacterComplete(TimeManagement::ActionOperative& o, bool success) override { charactersUsed.emplace_back(&o, success); }
    void ItemWasted(TimeManagement::Item& item) override { wasted.push_back(&item); }
    void DeleteItemAttemptCallback() override { ++deleteAttempts; }

    // The empty braces set all four slots to null; without them the pointers would start with
    // indeterminate values.
    std::array<TimeManagement::ActionOperative*, 4> actionOperatives{};
    bool actionOperativeTargeted = false, minigameActive = false;
    int targetNotClicked = 0, deleteAttempts = 0;
    // Objects named "Critter..." count as the level's critter.
    std::vector<engine::GameObject*> caughtCritters;
    // A prepared reply to HintOperativeTarget: target is the return value, while priority and top
    // go out through the reference parameters.
    struct HintAnswer {
        TimeManagement::Item* item;
        TimeManagement::OperativeTarget* target;
        int priority;
        bool top;
    };
    std::vector<HintAnswer> hintAnswers;
    std::vector<std::pair<TimeManagement::TM_Order*, TimeManagement::Item*>> hintQuestions;
    std::vector<std::pair<TimeManagement::ActionOperative*, bool>> charactersUsed;
    std::vector<TimeManagement::Item*> wasted;
    // Items, makers, cookers and stocks.
    TimeManagement::TM_Operative* GetOperativeByRole(int role) override {
        // Roles are map keys here, so they aren't limited to 0 to 3 as in
        // GetActionOperativeByRole. find is used rather than operator[], which would add a null
        // entry for each unknown role asked about.
        auto it = operatives.find(role);
        return it == operatives.end() ? nullptr : it->second;
    }
    // The list goes out by value, so a caller walking it isn't disturbed if cookers changes
    // meanwhile.
    std::vector<TimeManagement::ItemCooker*> GetItemCookers() override { return cookers; }
    bool IsGameplayActive() override { return gameplayActive; }
    bool IsMainGameplayCurrent() override { return mainGameplayCurrent; }
    void StockerRestocked(TimeManagement::TM_Stocker& s) override { restocked.push_back(&s); }
    void StockerDecrement(TimeManagement::TM_Stocker& s) override { decremented.push_back(&s); }
    // The recipe isn't kept. Each report is appended, so a state that a cooker only passes through
    // still shows in the sequence.
    void CookerChangeState(TimeManagement::ItemCooker& c, TimeManagement::ItemCookerState state, const TimeManagement::CookerRecipe*) override {
        cookerStates.emplace_back(&c, state);
    }
    void CookerItemPicked(TimeManagement::ItemCooker& c, TimeManagement::Item* item) override { cookerPicks.emplace_back(&c, item); }
    void CompoundIngredientAdded(TimeManagement::Item* output, bool started) override { compoundSteps.emplace_back(output, started); }
    std::map<int, TimeManagement::TM_Operative*> operatives;
    std::vector<TimeManagement::ItemCooker*> cookers;
    // Both start true: the model sees the main gameplay running unless a test switches one of them
    // off.
    bool gameplayActive = true, mainGameplayCurrent = true;
    std::vector<TimeManagement::TM_Stocker*> restocked, decremented;
    std::vector<std::pair<TimeManagement::ItemCooker*, TimeManagement::ItemCookerState>> cookerStates;
    std::vector<std::pair<TimeManagement::ItemCooker*, TimeManagement::Item*>> cookerPicks;
    std::vector<std::pair<TimeManagement::Item*, bool>> compoundSteps;
    // A customer's cycle.
    void CustomerOrder(TimeManagement::TM_Customer& c) override { ordering.push_back(&c); }
    void CustomerCheckout(TimeManagement::TM_Customer& c) override { checkouts.push_back(&c); }
    // The category alone decides. The event and the number are ignored, so two events of one
    // category get the same target, and a category not in eventTargets gets null.
    TimeManagement::TM_OrderTarget* EventOrderTarget(TimeManagement::TimelineEventORDER&, const std::string& category, int) override {
        auto it = eventTargets.find(category);
        return it == eventTargets.end() ? nullptr : it->second;
    }
    void SetEventCustomerKey(TimeManagement::TimelineEventORDER&, const std::string& keyName) override { keys.push_back(keyName); }
    std::vector<TimeManagement::TM_Customer*> ordering, checkouts;
    std::map<std::string, TimeManagement::TM_OrderTarget*> eventTargets;  // by order category
    std::vector<std::string> keys;

    // Orders, queues and the checkout register.
    void EarnSeriesBonus(TimeManagement::BonusType type, const std::string& label, int points, int seriesSize,
                         engine::GameObject* source) override {
        seriesBonuses.push_back({type, label, points, seriesSize, source});
    }
    void Checkout(Root::PathWalker& walker, TimeManagement::CheckoutRegister& r) override { registerVisits.emplace_back(&walker, &r); }
    // The items list is copied into the record and keeps the contents it had at the call, even if
    // the caller empties its own list afterwards. The Item pointers in it still lead to the live
    // objects.
    void OrderService(TimeManagement::TM_Operative* o, TimeManagement::TM_Order& order, const std::vector<TimeManagement::Item*>& items) override {
        orderServices.push_back({o, &order, items});
    }
    std::vector<engine::GameObject*> CustomersGoingToDespawn() override { return goingToDespawn; }
    TimeManagement::CustomerTarget* LevelDespawnSpot() override { return levelDespawn; }
    bool MinigameIsBeingServed() override { return minigameBeingServed; }
    // The action is stored, not run. Nothing in the shell calls it, so a queued start takes effect
    // only when a test takes it from minigameStarts and invokes it.
    void AddMinigameStartIntoQueue(std::function<void()> action) override { minigameStarts.push_back(std::move(action)); }
    // As with Bonus, the fields are filled by position, here from EarnSeriesBonus; points comes
    // before seriesSize, and since both are int a swap would compile unnoticed.
    struct SeriesBonus {
        TimeManagement::BonusType type;
        std::string label;
        int points, seriesSize;
        engine::GameObject* source;
    };
    struct Service {
        TimeManagement::TM_Operative* operative;
        TimeManagement::TM_Order* order;
        std::vector<TimeManagement::Item*> items;
    };
    std::vector<SeriesBonus> seriesBonuses;
    std::vector<std::pair<Root::PathWalker*, TimeManagement::CheckoutRegister*>> registerVisits;
    std::vector<Service> orderServices;
    // Set by the test alone: SetGoingToDespawn does nothing, so marking a customer through the
    // model doesn't make it appear here.
    std::vector<engine::GameObject*> goingToDespawn;
    // Null by default, so the level has no despawn spot unless a test gives it one.
    TimeManagement::CustomerTarget* levelDespawn = nullptr;
    std::vector<std::function<void()>> minigameStarts;
};

// A world whose model is handed a recording context, and helpers to lay out order targets, their queue
// spots and customers standing on nodes. Nothing walks: a walk is accepted but customers
// have no actor to step them, so they stay where they are (a leave without a despawn spot
// despawns at once).
class ModelFixture : public ::testing::Test {
public:
    // googletest builds a new fixture object for each test, so the shell's lists and the node map
    // start empty and only the world, the context and the logs need setting up here.
    void SetUp() override {
        world = std::make_unique<engine::World>();
        world->GetTime().SetMaximumDeltaTime(10);
        // Needs the world to exist, and comes before a test makes its first component, so that
        // model code can find the shell from its first call on.
        TimeManagement::InstallLevelContext(*world, shell.Context());
        Root::Reach<Root::Switches>().DebugMode(true);  // the facade reports only in debug mode
        // Comes last, so that a message logged during the setup isn't counted against the test.
        ClearLogs();
    }
    void TearDown() override {
        // The registry dies with the world; customers destroyed with it must not reach it.
        shell.registry = nullptr;
        // Done here rather than left to the destructor. Members are destroyed in reverse order of
        // declaration, so shell would go before world, and objects dying with the world could then
        // call a shell that is already gone.
        world.reset();
        // Follows the reset, so that messages logged while the objects are destroyed don't reach
        // the next test.
        ClearLogs();
    }
    // The logs are reached through static calls and aren't part of the fixture, so their contents
    // outlast a test. A test that counts messages also calls this right before the step it checks.
    static void ClearLogs() {
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
        Root::ROOT_DebugManager::timelineErrorLog().clear();
    }

    // Creates a new object on each call, even for a name already in use, so a test can have two
    // different items both called "tea". The world owns the result; don't delete it.
    template <class T>
    T* Make(const std::string& name) {
        return world->CreateObject(name)->AddComponent<T>();
    }
    Root::Node* NodeAt(const std::string& name) {
        // operator[] adds a null entry for a new name, and the reference lets the assignment below
        // land in the map. With a plain auto each call would make another node, and things laid
        // out under one name would no longer stand together.
        auto& node = nodes[name];
        if (!node) node = Make<Root::Node>("node_" + name);
        return node;
    }
    // A spot of kind T on its own node.
    template <class T>
    T* Spot(const std::string& name) {
        // The spot's object is called name and its node's object "node_" + name. The node comes
        // from the shared map, so NodeAt(name) gives it again, for instance to put a customer on
        // that spot.
        T* spot = Make<T>(name);
        spot->node.Reset(NodeAt(name));
        return spot;
    }
    // behind joins the spots directly behind front.
    static void Behind(TimeManagement::QueueTarget* front, TimeManagement::QueueTarget* behind) { front->queueTargets.emplace_back(behind); }
    // Adds the places to the spot's own object and to those already there: a call with 2 and then
    // one with 1 leave three. A count of 0 or less adds nothing.
    static void AddFollowerPlaces(TimeManagement::QueueTarget* spot, int count) {
        for (int i = 0; i < count; ++i) spot->GetGameObject().AddComponent<TimeManagement::FollowerTarget>();
    }
    // Gives a plain TM_Customer unless another type is named; that type has to offer SetNodes too.
    template <class T = TimeManagement::TM_Customer>
    T* Customer(const std::string& name) {
        T* customer = Make<T>(name);
        // Both arguments are the same node, since the second NodeAt finds what the first one made.
        // For "ann" that is the map entry "street_ann", so customers with different names start on
        // different nodes.
        customer->SetNodes(NodeAt("street_" + name), NodeAt("street_" + name));
        return customer;
    }
    // One frame: Start runs for new components.
    void Frame() { world->Step(0.02f); }

    std::unique_ptr<engine::World> world;
    RecordingShell shell;
    // The nodes NodeAt has made, by the name without its "node_" prefix. They belong to the world
    // and are not to be used once TearDown has reset it.
    std::map<std::string, Root::Node*> nodes;
};

}  // namespace tmtest
