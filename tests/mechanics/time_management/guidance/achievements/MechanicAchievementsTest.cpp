// The mechanic's achievement kinds: what each counts from the mechanic's bus and the hub, their
// type keys, the progress they derive from saved levels, and how the sheet and the scene make them.
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/guidance/achievements/AchievementCrittersOnAllLevels.h"
#include "mechanics/time_management/guidance/achievements/AchievementDontServeCustomers.h"
#include "mechanics/time_management/guidance/achievements/AchievementEarnDiamonds.h"
#include "mechanics/time_management/guidance/achievements/AchievementGetCritters.h"
#include "mechanics/time_management/guidance/achievements/AchievementPickUpNItems.h"
#include "mechanics/time_management/guidance/achievements/AchievementServeItemsToOrderTarget.h"
#include "mechanics/time_management/guidance/achievements/AchievementServeNItems.h"
#include "mechanics/time_management/guidance/achievements/AchievementServeOrderTargetsOfType.h"
#include "mechanics/time_management/guidance/achievements/AchievementServeSatisfied.h"
#include "mechanics/time_management/guidance/achievements/AchievementSpawnOrderTargets.h"
#include "mechanics/time_management/guidance/achievements/AchievementUniqueSideObjectives.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "progress/AchievementFixture.h"
#include "progress/AchievementsSheet.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_Slot.h"

namespace {

using Root::Achievement;
using TimeManagement::Item;
using TimeManagement::TM_Customer;
using TimeManagement::TM_EventManager;
using TimeManagement::TM_Order;
using TimeManagement::TM_OrderTarget;
using TargetType = TM_OrderTarget::Type;

// The achievements fixture with the mechanic's bus in the world, items named as the café's,
// and customers whose orders can complete.
class MechanicAchievementsTest : public progress_test::AchievementFixture {
protected:
    void SetUp() override {
        AchievementFixture::SetUp();
        bus = world->CreateObject("Mechanic_TM")->AddComponent<TM_EventManager>();
        // The object's name is what the item lists are compared with, so "Soup" and "Tea" must
        // match the itemNames in the tests.
        soup = world->CreateObject("Soup")->AddComponent<Item>();
        tea = world->CreateObject("Tea")->AddComponent<Item>();
        table = world->CreateObject("table_1")->AddComponent<TM_OrderTarget>();
    }

    // A customer with this satisfaction who visited these kinds of order targets.
    TM_Customer* Customer(float satisfaction, std::vector<TargetType> visited = {}) {
        // The list's size numbers the objects, which gives each customer of a test its own name.
        auto* c = world->CreateObject("customer_" + std::to_string(customers.size()))->AddComponent<TM_Customer>();
        c->satisfaction = satisfaction;
        c->visitedTargetsTypes = std::move(visited);
        customers.push_back(c);
        return c;
    }
    // An order of that customer, registered nowhere.
    TM_Order* OrderOf(TM_Customer* customer) {
        // The fixture owns the orders while the bus gets raw pointers, so an order stays valid for
        // the whole test. As members of the derived fixture they are also destroyed before the
        // base fixture's members.
        orders.push_back(std::make_unique<TM_Order>(*world, nullptr));
        orders.back()->customer.Reset(customer);
        return orders.back().get();
    }

    TM_EventManager* bus = nullptr;
    Item* soup = nullptr;
    Item* tea = nullptr;
    TM_OrderTarget* table = nullptr;
    std::vector<TM_Customer*> customers;
    std::vector<std::unique_ptr<TM_Order>> orders;
};

// Each kind, given the mechanic's and the hub's events, counts what it should and nothing else.
TEST_F(MechanicAchievementsTest, EachKindCountsItsOwnEvents) {
    TM_EventManager& b = *bus;
    Root::ROOT_EventManager& h = *hub;
    // Making and playing are stored as functions, so a kind comes into being in its own turn of
    // the loop and not while the table is built.
    struct Case {
        const char* name;
        std::function<Achievement*()> make;
        std::function<void()> events;
        int count;
    };
    // The goal of 100 is out of reach on purpose, because a kind stops counting at its last goal.
    // In the case with "Soup" listed twice, the soup matches two entries, the tea one and the null
    // item none, which gives 3.
    const std::vector<Case> cases = {
        {"failed orders", [&] { return Add<TimeManagement::AchievementDontServeCustomers>("fail", {100}); },
         [&] {
             // The same order fails twice and succeeds once, so the count is 2: it counts events,
             // not different orders.
             TM_Order* o = OrderOf(Customer(3));
             b.OnOrderComplete(o, false);
             b.OnOrderComplete(o, true);
             b.OnOrderComplete(o, false);
         },
         2},
        {"two plates of soup", [&] { auto* a = Add<TimeManagement::AchievementServeNItems>("soup", {100}); a->itemNames = {"Soup"}; return a; },
         [&] { b.OnOrderService(nullptr, OrderOf(Customer(3)), {soup, soup, tea}); }, 2},
        {"a name listed twice counts twice",
         [&] { auto* a = Add<TimeManagement::AchievementServeNItems>("soup2", {100}); a->itemNames = {"Soup", "Tea", "Soup"}; return a; },
         [&] { b.OnOrderService(nullptr, OrderOf(Customer(3)), {soup, tea, nullptr}); }, 3},
        {"five hearts only", [&] { return Add<TimeManagement::AchievementServeSatisfied>("happy", {100}); },
         [&] {
             // The limit is strictly above 4: 4.0 does not count, 4.01 and 5.0 do, and a null
             // customer is skipped.
             b.OnCustomerPaid(Customer(4.0f));
             b.OnCustomerPaid(Customer(4.01f));
             b.OnCustomerPaid(Customer(5.0f));
             b.OnCustomerPaid(nullptr);
         },
         2},
        {"every successful order",
         [&] { auto* a = Add<TimeManagement::AchievementServeItemsToOrderTarget>("all", {100}); a->countAllOrderTargets = true; return a; },
         [&] {
             // With countAllOrderTargets set the order itself is not looked at: the null order
             // that succeeded counts, the failed one does not, which gives 3.
             b.OnOrderComplete(OrderOf(Customer(3)), true);
             b.OnOrderComplete(OrderOf(Customer(3, {TargetType::Boat})), true);
             b.OnOrderComplete(OrderOf(Customer(3, {TargetType::Table})), false);
             b.OnOrderComplete(nullptr, true);
         },
         3},
        {"successful orders of table guests",
         [&] { auto* a = Add<TimeManagement::AchievementServeItemsToOrderTarget>("tables", {100}); a->orderTargetType = TargetType::Table; return a; },
         [&] {
             // It is enough that the wanted type is among the visited ones, so Default plus Table
             // counts. The boat guest, the failed order and the null order do not; without a
             // customer there is no type to match.
             b.OnOrderComplete(OrderOf(Customer(3, {TargetType::Default, TargetType::Table})), true);
             b.OnOrderComplete(OrderOf(Customer(3, {TargetType::Boat})), true);
             b.OnOrderComplete(OrderOf(Customer(3, {TargetType::Table})), false);
             b.OnOrderComplete(nullptr, true);
         },
         1},
        {"paying boat guests",
         [&] { auto* a = Add<TimeManagement::AchievementServeOrderTargetsOfType>("boats", {100}); a->orderTargetType = TargetType::Boat; return a; },
         [&] {
             // The first guest visited a table and a boat and counts once; a guest who visited
             // nothing does not count.
             b.OnCustomerPaid(Customer(3, {TargetType::Table, TargetType::Boat}));
             b.OnCustomerPaid(Customer(3, {TargetType::Table}));
             b.OnCustomerPaid(Customer(3));
         },
         1},
        {"any item picked", [&] { return Add<TimeManagement::AchievementPickUpNItems>("pick", {100}); },
         [&] {
             // An empty item list means any item, but picking up nothing still does not count.
             b.OnItemPicked(nullptr, soup);
             b.OnItemPicked(nullptr, tea);
             b.OnItemPicked(nullptr, nullptr);
         },
         2},
        {"only tea picked", [&] { auto* a = Add<TimeManagement::AchievementPickUpNItems>("tea", {100}); a->itemNames = {"Tea"}; return a; },
         [&] {
             // With a list set, the soup is passed over and the two picks of tea give 2.
             b.OnItemPicked(nullptr, soup);
             b.OnItemPicked(nullptr, tea);
             b.OnItemPicked(nullptr, tea);
         },
         2},
        {"critters found", [&] { return Add<TimeManagement::AchievementGetCritters>("critters", {100}); },
         [&] {
             b.OnCritterFound("1_1");
             b.OnCritterFound("1_2");
         },
         2},
        {"order targets spawned", [&] { return Add<TimeManagement::AchievementSpawnOrderTargets>("spawn", {100}); },
         [&] {
             // The same table spawned twice counts twice, because the kind does not remember which
             // targets it has seen.
             b.OnOrderTargetSpawned(nullptr, table);
             b.OnOrderTargetSpawned(nullptr, table);
         },
         2},
        {"levels won with their critter", [&] { return Add<TimeManagement::AchievementCrittersOnAllLevels>("crit_lv", {100}); },
         [&] {
             // The flags stand for star 1, star 2, star 3, critter and crown, in that order. The
             // critter flag is set for 1_1 alone, and an empty list is read as no rewards.
             h.OnLevelComplete("1_1", true, {true, false, false, true, false});
             h.OnLevelComplete("1_2", true, {true, true, true, false, true});
             h.OnLevelComplete("1_3", true, {});
         },
         1},
        {"every paying reward of a level", [&] { return Add<TimeManagement::AchievementEarnDiamonds>("dia", {100}); },
         [&] {
             // Adds up the flags that are set, crown included: three for 1_1, none for 1_2 and one
             // for 1_3 make 4.
             h.OnLevelComplete("1_1", true, {true, true, false, true, false});
             h.OnLevelComplete("1_2", false, {false, false, false, false, false});
             h.OnLevelComplete("1_3", true, {false, false, false, false, true});
         },
         4},
        {"levels won with their crown", [&] { return Add<TimeManagement::AchievementUniqueSideObjectives>("crown", {100}); },
         [&] {
             // Looks at the fifth flag alone, so four other rewards count nothing, and a list too
             // short to hold that flag counts as no crown.
             h.OnLevelComplete("1_1", true, {true, true, true, true, false});
             h.OnLevelComplete("1_2", true, {false, false, false, false, true});
             h.OnLevelComplete("1_3", true, {true});
         },
         1},
    };
    for (const Case& c : cases) {
        Achievement* a = c.make();
        // Runs after make(), since the item names and target types have to be set before a kind is
        // initialised.
        a->Init();
        c.events();
        EXPECT_EQ(a->Count(), c.count) << c.name;
        // The count must reach the profile as well and not just the component.
        EXPECT_EQ(Saved(*a), c.count) << c.name;
        // All cases share one bus and one hub, so a finished kind stops listening before the next
        // case raises its events.
        a->UnsubscribeFromEvents();
    }
}

TEST_F(MechanicAchievementsTest, UnsubscribedOrDestroyedKindsCountNothingMore) {
    auto* failed = AddInit<TimeManagement::AchievementDontServeCustomers>("fail", {100});
    auto* levels = AddInit<TimeManagement::AchievementEarnDiamonds>("dia", {100});
    failed->UnsubscribeFromEvents();
    levels->UnsubscribeFromEvents();
    // A failed order counts even when the order is null, as the test on reached stages relies on,
    // so the zero below is due to the unsubscribing.
    bus->OnOrderComplete(nullptr, false);
    hub->OnLevelComplete("1_1", true, {true, true, true, true, true});
    EXPECT_EQ(failed->Count(), 0);
    EXPECT_EQ(levels->Count(), 0);

    // Initialised twice, a kind still counts an event once.
    auto* picked = AddInit<TimeManagement::AchievementPickUpNItems>("pick", {100});
    // A second Init must not subscribe the handler again; if it did, one pick would count as 2.
    picked->Init();
    bus->OnItemPicked(nullptr, soup);
    EXPECT_EQ(picked->Count(), 1);
    // Copied now, because the component may not be touched once the step below has destroyed it.
    const std::string key = picked->Type();
    world->Destroy(picked);
    world->Step(0.0f);
    bus->OnItemPicked(nullptr, soup);  // the destroyed kind's handler is gone
    // Read from the profile, which outlives the component: the saved count is still 1 after the
    // second pick.
    EXPECT_EQ(profile->GetAchievements().find(key)->second, 1);
}

TEST_F(MechanicAchievementsTest, OnceEveryStageIsReachedFurtherEventsChangeNothing) {
    auto* a = AddInit<TimeManagement::AchievementDontServeCustomers>("fail", {1, 2});
    // Four events against goals of 1 and 2: the first two events reach one stage each and the
    // other two change nothing.
    for (int i = 0; i < 4; ++i) bus->OnOrderComplete(nullptr, false);
    EXPECT_EQ(a->Count(), 2);
    EXPECT_EQ(Saved(*a), 2);
    EXPECT_TRUE(a->Complete());
    // One entry per stage, so the same achievement is listed twice, and one popup notice goes with
    // each.
    EXPECT_EQ(unlocked, (std::vector<Achievement*>{a, a}));
    EXPECT_EQ(host.notices, (std::vector<std::string>{a->Type(), a->Type()}));
}

TEST_F(MechanicAchievementsTest, TypeKeysNameTheMechanicsNamespaceAndServedItemsNameTheirItems) {
    struct Case {
        std::function<Achievement*()> make;
        std::string key;
    };
    // The class name inside the key carries the mechanic's namespace, so this prefix ends with it.
    const std::string app = Achievement::PackageIdentifier + "_TimeManagement.";
    // A key is the prefix, the class, the title, the goals in order and, for served items, the
    // item names, joined by underscores. Goals 3 and 9 with Soup and Tea end in
    // _serve_3_9_Soup_Tea. Progress is saved under this key, so changing a title or a goal changes
    // where it is looked up.
    const std::vector<Case> cases = {
        {[&] { return AddInit<TimeManagement::AchievementGetCritters>("crit", {1, 5}); }, app + "AchievementGetCritters_crit_1_5"},
        {[&] { return AddInit<TimeManagement::AchievementServeSatisfied>("happy", {10}); }, app + "AchievementServeSatisfied_happy_10"},
        {[&] {
             // Added without Init so that the items are in place first.
             auto* a = Add<TimeManagement::AchievementServeNItems>("serve", {3, 9});
             a->itemNames = {"Soup", "Tea"};
             a->Init();
             return a;
         },
         app + "AchievementServeNItems_serve_3_9_Soup_Tea"},
        // Only the served items extend the key; the other kinds' settings do not.
        {[&] {
             auto* a = Add<TimeManagement::AchievementServeOrderTargetsOfType>("boats", {2});
             a->orderTargetType = TargetType::Boat;
             a->Init();
             return a;
         },
         app + "AchievementServeOrderTargetsOfType_boats_2"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.make()->Type(), c.key);
}

// Saved progress of story levels: levels 1_1..1_3 of the café and a mystery location 2_1.
class ExpectedValueTest : public MechanicAchievementsTest {
protected:
    void SetUp() override {
        MechanicAchievementsTest::SetUp();
        // The mystery level sits between two café levels, so skipping it must not end the walk
        // over the story early.
        UseLevels({{"1_1", "1", "episode_1", "1_kitchen"},
                   {"1_2", "2", "episode_1", "1_kitchen"},
                   {"2_1", "1", "episode_1", "2_mystery"},
                   {"1_3", "3", "episode_1", "1_kitchen"}},
                  {{"1_kitchen", "TM", "kitchen_gameplay"}, {"2_mystery", "ML", ""}});
    }
    // Sets a level's saved stars, crown and critter; without mechanic record when critter is null.
    void SaveLevel(const std::string& level, std::vector<int> stars, int crown, std::optional<int> critter) {
        // Creates the entry if the level was not saved yet; the reference is then overwritten with
        // a new record, so nothing is merged.
        auto& entry = profile->SelectedSlot()->levelsDatas[level];
        auto root = std::make_shared<Root::ROOT_LevelData>();
        root->stars = std::move(stars);
        root->diamond = crown;
        // Stays null without a critter value, which stands for a level that has the common record
        // and no mechanic record.
        std::shared_ptr<Mechanics::MechanicLevelData> own;
        if (critter) {
            auto record = std::make_shared<TimeManagement::TM_LevelData>();
            record->critter = *critter;
            own = record;
        }
        entry = std::make_shared<Root::LevelData>(root, own);
    }
};

// The expected value is worked out from the saved levels alone, so no kind here is initialised and
// no event is raised.
TEST_F(ExpectedValueTest, RewardsOfSavedStoryLevelsGiveTheExpectedCounts) {
    struct Level {
        std::string id;
        std::vector<int> stars;
        int crown;
        std::optional<int> critter;
    };
    struct Case {
        const char* name;
        std::vector<Level> levels;
        // Expected results for the kinds made below, in the order earned rewards, critters and
        // crowns.
        int diamonds, critters, sideObjectives;
    };
    // A reward counts as 1 whatever its difficulty, so {2, 2, 2} with crown and critter gives 5.
    // For several levels, 1_1 adds a star and a critter, 1_2 three stars and a crown, and 1_3
    // nothing: 2 + 4 = 6. Without the mechanic record even three saved stars give 0 there, while
    // the crown still counts as a side objective.
    const std::vector<Case> cases = {
        {"nothing saved", {}, 0, 0, 0},
        {"two stars and the crown, no critter", {{"1_1", {0, 1, -1}, 2, -1}}, 3, 0, 1},
        {"everything of one level", {{"1_1", {2, 2, 2}, 1, 0}}, 5, 1, 1},
        {"several levels", {{"1_1", {0, -1, -1}, -1, 1}, {"1_2", {0, 0, 0}, 0, -1}, {"1_3", {-1, -1, -1}, -1, -1}}, 6, 1, 1},
        {"a mystery location never counts", {{"2_1", {0, 0, 0}, 0, 0}, {"1_2", {0, -1, -1}, -1, -1}}, 1, 0, 0},
        // Without the mechanic's record only the crown of the common record counts.
        {"no mechanic record", {{"1_1", {0, 0, 0}, 1, std::nullopt}}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slot keeps what earlier cases saved, so all four levels are set back to nothing
        // earned, with a mechanic record, before the case's own levels are written.
        for (const char* id : {"1_1", "1_2", "1_3", "2_1"}) SaveLevel(id, {-1, -1, -1}, -1, -1);
        for (const Level& l : c.levels) SaveLevel(l.id, l.stars, l.crown, l.critter);
        EXPECT_EQ(Add<TimeManagement::AchievementEarnDiamonds>("d", {100})->GetExpectedValue(), c.diamonds);
        EXPECT_EQ(Add<TimeManagement::AchievementGetCritters>("c", {100})->GetExpectedValue(), c.critters);
        EXPECT_EQ(Add<TimeManagement::AchievementUniqueSideObjectives>("s", {100})->GetExpectedValue(), c.sideObjectives);
    }
}

TEST_F(ExpectedValueTest, RepairingRaisesTheCountToTheSavedProgressWithoutPopups) {
    SaveLevel("1_1", {0, 1, -1}, 2, -1);
    auto* a = AddInit<TimeManagement::AchievementEarnDiamonds>("d", {2, 10});
    // Two stars and the crown give 3, which passes the goal of 2 but not 10. So one stage is
    // reported as unlocked, and the player sees no popup for progress made earlier.
    a->Fix();
    EXPECT_EQ(a->Count(), 3);
    EXPECT_EQ(Saved(*a), 3);
    EXPECT_EQ(unlocked, (std::vector<Achievement*>{a}));
    EXPECT_TRUE(host.notices.empty());
}

// --- Made from the sheet and the scene ---

const std::vector<std::string> kHeader = {"#kind", "#title", "#description", "#goals", "#icons", "#items", "#orderTargetType",
                                          "#allOrderTargets"};

// Builds the JSON text of a sheet: an object whose "values" list holds the header row and then the
// data rows. A row's cells must follow the order of kHeader.
std::string SheetText(const std::vector<std::vector<std::string>>& rows) {
    // The header goes in as one nested row; the data rows are appended after it.
    nlohmann::json values = nlohmann::json::array({kHeader});
    for (auto& row : rows) values.push_back(row);
    return nlohmann::json{{"values", values}}.dump();
}

class MechanicAchievementsSheetTest : public MechanicAchievementsTest {
protected:
    void SetUp() override {
        MechanicAchievementsTest::SetUp();
        // Makes the kinds known by name, which the sheet and the scene need in order to create
        // them.
        Root::RegisterCoreComponents();
    }
};

TEST_F(MechanicAchievementsSheetTest, RowsOfTheMechanicsKindsTakeTheirSettings) {
    Root::AchievementsSheet sheet(SheetText({
                                      {"TimeManagement.AchievementServeNItems", "soup", "", "5", "", "Soup Tea", "", ""},
                                      {"TimeManagement.AchievementPickUpNItems", "pick", "", "5", "", "", "", ""},
                                      {"TimeManagement.AchievementServeItemsToOrderTarget", "tables", "", "5", "", "", "Table", ""},
                                      {"TimeManagement.AchievementServeItemsToOrderTarget", "all", "", "5", "", "", "", "true"},
                                      {"TimeManagement.AchievementServeOrderTargetsOfType", "rooms", "", "5", "", "", "ChangingRoom", ""},
                                      {"TimeManagement.AchievementServeSatisfied", "happy", "", "5", "", "", "", ""},
                                  }),
                                  "main/Achievements");
    // The result is the number of rows that became achievements, here all six.
    EXPECT_EQ(achievementsConfig->AddAchievementsFromSheet(sheet), 6);
    achievementsConfig->Init();
    const auto& all = achievementsConfig->Achievements();
    // Fatal, because the list is indexed below. The achievements come in the order of the rows, so
    // all[0] is the soup row.
    ASSERT_EQ(all.size(), 6u);
    auto* served = dynamic_cast<TimeManagement::AchievementServeNItems*>(all[0]);
    ASSERT_NE(served, nullptr);
    // The items cell is split at the space.
    EXPECT_EQ(served->itemNames, (std::vector<std::string>{"Soup", "Tea"}));
    auto* picked = dynamic_cast<TimeManagement::AchievementPickUpNItems*>(all[1]);
    ASSERT_NE(picked, nullptr);
    // An empty items cell is fine for picking up, where it means any item; the test below shows
    // that serving refuses it.
    EXPECT_TRUE(picked->itemNames.empty());
    auto* tables = dynamic_cast<TimeManagement::AchievementServeItemsToOrderTarget*>(all[2]);
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->orderTargetType, TargetType::Table);
    // An empty flag cell reads as false.
    EXPECT_FALSE(tables->countAllOrderTargets);
    auto* any = dynamic_cast<TimeManagement::AchievementServeItemsToOrderTarget*>(all[3]);
    ASSERT_NE(any, nullptr);
    EXPECT_TRUE(any->countAllOrderTargets);
    auto* rooms = dynamic_cast<TimeManagement::AchievementServeOrderTargetsOfType*>(all[4]);
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(rooms->orderTargetType, TargetType::ChangingRoom);
    EXPECT_NE(dynamic_cast<TimeManagement::AchievementServeSatisfied*>(all[5]), nullptr);
    // Made from the sheet, they listen to the bus like any other.
    bus->OnOrderService(nullptr, nullptr, {tea});
    // The order and the customer are null here, since this kind looks at the items alone; tea is
    // the second name on its list.
    EXPECT_EQ(served->Count(), 1);
}

TEST_F(MechanicAchievementsSheetTest, RowsWithSettingsTheKindCannotUseAreReportedAndLeftOut) {
    struct Case {
        std::vector<std::string> row;
        std::string problem;
    };
    // Each row has one setting that cannot be used. Type names have to match exactly, so "tables"
    // is refused where "Table" works, the flag takes true or false but not "yes", and a kind
    // without its namespace is not found.
    const std::vector<Case> cases = {
        {{"TimeManagement.AchievementServeOrderTargetsOfType", "bad_type", "", "5", "", "", "Kitchen", ""}, "unknown order target type"},
        {{"TimeManagement.AchievementServeItemsToOrderTarget", "bad_type2", "", "5", "", "", "tables", ""}, "unknown order target type"},
        {{"TimeManagement.AchievementServeItemsToOrderTarget", "bad_flag", "", "5", "", "", "", "yes"}, "neither true nor false"},
        {{"TimeManagement.AchievementServeNItems", "no_items", "", "5", "", "", "", ""}, "no items to count"},
        {{"AchievementGetCritters", "no_namespace", "", "5", "", "", "", ""}, "unknown kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row[1]);
        // A new capture per case, so the message found belongs to this row and not to an earlier
        // one.
        engine::LogCapture capture;
        Root::AchievementsSheet sheet(SheetText({c.row}), "main/Achievements");
        EXPECT_EQ(achievementsConfig->AddAchievementsFromSheet(sheet), 0);
        EXPECT_TRUE(capture.Contains(c.problem));
    }
    // Lets pending destruction finish before Init, so that nothing of a refused row can turn up in
    // the list.
    world->Step(0.0f);
    achievementsConfig->Init();
    EXPECT_TRUE(achievementsConfig->Achievements().empty());
}

TEST_F(MechanicAchievementsSheetTest, EveryKindIsAComponentAndASheetKindUnderItsClassName) {
    // Kept by hand: a new kind is not checked here until its class name is added.
    const std::vector<std::string> kinds = {
        "AchievementCrittersOnAllLevels", "AchievementDontServeCustomers",     "AchievementEarnDiamonds",
        "AchievementGetCritters",         "AchievementPickUpNItems",           "AchievementServeItemsToOrderTarget",
        "AchievementServeNItems",         "AchievementServeOrderTargetsOfType", "AchievementServeSatisfied",
        "AchievementSpawnOrderTargets",   "AchievementUniqueSideObjectives",
    };
    // Looked up by C++ type to compare with; the kinds below are looked up by name, as the sheet
    // and the scene do.
    const auto* base = engine::ComponentRegistry::Global().Find(typeid(Achievement));
    ASSERT_NE(base, nullptr);
    for (const std::string& kind : kinds) {
        const std::string name = "TimeManagement." + kind;
        SCOPED_TRACE(name);
        EXPECT_TRUE(Root::AchievementsConfig::HasKind(name));
        const auto* type = engine::ComponentRegistry::Global().Find(name);
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->IsA(base));
        // The object is created outside any world and is owned here, so it is freed at the end of
        // the turn.
        std::unique_ptr<engine::Component> made = type->create();
        auto* achievement = dynamic_cast<Achievement*>(made.get());
        ASSERT_NE(achievement, nullptr);
        // The name a kind reports must equal the one it is registered under, because it becomes
        // part of the saved key.
        EXPECT_EQ(achievement->ClassName(), name);
    }
}

// Every mechanic kind the sample achievements sheet ships loads from it and unlocks its first
// stage when the café plays what it counts; what it must not count leaves it at zero.
TEST_F(MechanicAchievementsSheetTest, EveryKindOfTheSampleSheetIsEarnedByPlayingWhatItCounts) {
    std::ifstream file(std::string(GAME_TEST_DATA_DIR) + "/main/Achievements.json");
    // Fatal, since without the sample file the remaining checks would say nothing.
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    // Named as the café's scene names its items.
    Item* coffee = world->CreateObject("coffee")->AddComponent<Item>();
    Item* cake = world->CreateObject("cake")->AddComponent<Item>();
    TM_EventManager& b = *bus;
    Root::ROOT_EventManager& h = *hub;
    struct Play {
        std::function<void()> counted;  // adds exactly one to the kind
        std::function<void()> ignored;  // close to it, but not what the kind counts
    };
    // Keyed by class name without the namespace. As a map it is sorted, which the comparison at
    // the end relies on. Where the sheet gives a kind settings, the plays must fit them: here
    // coffee is the item to serve and cake the one to pick up.
    const std::map<std::string, Play> plays = {
        {"AchievementCrittersOnAllLevels",
         {[&] { h.OnLevelComplete("1_1", true, {true, false, false, true, false}); },
          [&] { h.OnLevelComplete("1_1", true, {true, true, true, false, true}); }}},
        {"AchievementDontServeCustomers",
         {[&] { b.OnOrderComplete(OrderOf(Customer(0)), false); }, [&] { b.OnOrderComplete(OrderOf(Customer(3)), true); }}},
        {"AchievementEarnDiamonds",
         {[&] { h.OnLevelComplete("1_1", true, {false, true, false, false, false}); },
          [&] { h.OnLevelComplete("1_1", false, {false, false, false, false, false}); }}},
        {"AchievementGetCritters", {[&] { b.OnCritterFound("1_1"); }, [&] { b.OnOrderTargetSpawned(nullptr, table); }}},
        {"AchievementPickUpNItems", {[&] { b.OnItemPicked(nullptr, cake); }, [&] { b.OnItemPicked(nullptr, coffee); }}},
        {"AchievementServeItemsToOrderTarget",
         {[&] { b.OnOrderComplete(OrderOf(Customer(3, {TargetType::Default})), true); },
          [&] { b.OnOrderComplete(OrderOf(Customer(3, {TargetType::Table})), false); }}},
        {"AchievementServeNItems",
         {[&] { b.OnOrderService(nullptr, OrderOf(Customer(3)), {coffee}); },
          [&] { b.OnOrderService(nullptr, OrderOf(Customer(3)), {cake}); }}},
        {"AchievementServeOrderTargetsOfType",
         {[&] { b.OnCustomerPaid(Customer(3, {TargetType::Default, TargetType::Table})); },
          [&] { b.OnCustomerPaid(Customer(3, {TargetType::Default})); }}},
        {"AchievementServeSatisfied", {[&] { b.OnCustomerPaid(Customer(4.5f)); }, [&] { b.OnCustomerPaid(Customer(4.0f)); }}},
        {"AchievementSpawnOrderTargets", {[&] { b.OnOrderTargetSpawned(nullptr, table); }, [&] { b.OnCritterFound("1_1"); }}},
        {"AchievementUniqueSideObjectives",
         {[&] { h.OnLevelComplete("1_1", true, {false, false, false, false, true}); },
          [&] { h.OnLevelComplete("1_1", true, {true, true, true, true, false}); }}},
    };

    Root::AchievementsSheet sheet(text.str(), "main/Achievements");
    engine::LogCapture capture;
    const int added = achievementsConfig->AddAchievementsFromSheet(sheet);
    // Comparing with the number of rows read finds a row that was left out, whatever the sheet's
    // length.
    EXPECT_EQ(added, static_cast<int>(sheet.rows.size())) << "every row of the sample sheet loads";
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    achievementsConfig->Init();
    // One at a time: the others would count the same events.
    for (Achievement* a : achievementsConfig->Achievements()) a->UnsubscribeFromEvents();

    std::vector<std::string> shipped;
    for (Achievement* a : achievementsConfig->Achievements()) {
        const std::string prefix = "TimeManagement.";
        // The sheet may also hold kinds that are not the mechanic's; a name that does not start
        // with the prefix is skipped.
        if (a->ClassName().rfind(prefix, 0) != 0) continue;
        const std::string kind = a->ClassName().substr(prefix.size());
        SCOPED_TRACE(kind + " " + a->Title());
        shipped.push_back(kind);
        const auto play = plays.find(kind);
        // Fatal, because the iterator is dereferenced below. A kind added to the sheet needs its
        // entry in the table above.
        ASSERT_NE(play, plays.end()) << "no play for this kind";
        ASSERT_FALSE(a->stages.empty());
        // Subscribes this one again after all of them were silenced, so it is the one mechanic
        // kind listening during its turn.
        a->Init();
        // Played first, while the count is still 0, so that a wrongly counted event cannot hide
        // among the right ones.
        play->second.ignored();
        EXPECT_EQ(a->Count(), 0);
        const int goal = a->stages.front().Goal();
        // The stage must open exactly at its goal: with a goal of 5 it is still locked after 0 to
        // 4 plays and open after the fifth. This is why a counted play may add just one.
        for (int i = 0; i < goal; ++i) {
            EXPECT_FALSE(a->Unlocked()) << "after " << i;
            play->second.counted();
        }
        EXPECT_EQ(a->Count(), goal);
        EXPECT_EQ(Saved(*a), goal);
        EXPECT_TRUE(a->Unlocked());
        EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), a), unlocked.end());
        // Silenced again, so the plays of the next kind do not reach it.
        a->UnsubscribeFromEvents();
    }
    std::vector<std::string> kinds;
    for (const auto& [kind, play] : plays) kinds.push_back(kind);
    // The list is sorted but duplicates stay in, so a kind shipped twice fails the comparison just
    // as a missing one does.
    std::sort(shipped.begin(), shipped.end());
    EXPECT_EQ(shipped, kinds) << "each mechanic kind is in the sample sheet once";
}

TEST_F(MechanicAchievementsSheetTest, KindsPlacedInTheSceneKeepTheirFields) {
    engine::Scene& scene = world->CreateScene("config");
    // The target type is written as a number in the scene, 3 being Boat, while the sheet uses the
    // name. The kinds sit on a child object of the one that holds the config.
    const auto doc = nlohmann::json::parse(R"({"objects": [
        {"name": "Placed", "components": [{"type": "AchievementsConfig", "sheetName": ""}], "children": [
            {"name": "Holder", "components": [
                {"type": "TimeManagement.AchievementServeItemsToOrderTarget", "title": "boats", "orderTargetType": 3,
                 "countAllOrderTargets": false, "stages": [{"goal": 2}]},
                {"type": "TimeManagement.AchievementPickUpNItems", "title": "pick", "itemNames": ["Tea"], "stages": [{"goal": 2}]}]}]}]})");
    engine::LogCapture capture;
    engine::SceneLoader::Build(*world, scene, doc, "config.json");
    // Finishes the load before the config is initialised, so the placed components are ready when
    // it looks for them.
    world->FinishSceneLoad(scene);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    auto* placed = scene.FindRoot("Placed")->GetComponent<Root::AchievementsConfig>();
    placed->Init();
    // Both kinds are found on the child object, in the order they are written there.
    ASSERT_EQ(placed->Achievements().size(), 2u);
    auto* boats = dynamic_cast<TimeManagement::AchievementServeItemsToOrderTarget*>(placed->Achievements()[0]);
    ASSERT_NE(boats, nullptr);
    EXPECT_EQ(boats->orderTargetType, TargetType::Boat);
    auto* picked = dynamic_cast<TimeManagement::AchievementPickUpNItems*>(placed->Achievements()[1]);
    ASSERT_NE(picked, nullptr);
    bus->OnItemPicked(nullptr, soup);
    bus->OnItemPicked(nullptr, tea);
    // The list read from the scene is in effect: the soup is passed over and the tea counts.
    // Initialising the config was enough to subscribe the kind to the bus.
    EXPECT_EQ(picked->Count(), 1);
}

}  // namespace
