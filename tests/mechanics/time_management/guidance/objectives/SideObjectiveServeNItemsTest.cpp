/*
 * Covers an objective that counts handed-over items of chosen groups and can also fail when an
 * order fails with such an item still in it. Groups are looked up among the level's available
 * items during Init, so itemNames, serveCheck and the icon must be set before it. The table test
 * drives scoring and failure through service and order events. The other tests check the failure's
 * log text, the choice of icon, and a second Init after Clear with a different item behind the
 * same group.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeNItems.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

class ServeNItemsTest : public ObjectiveFixture {
protected:
    // The base fixture is set up first, because Offer works on what it prepares. The items are
    // kept by name so that the tables can refer to them as text.
    void SetUp() override {
        ObjectiveFixture::SetUp();
        for (const char* name : {"tea", "cake", "pie"}) items[name] = Offer(name);
    }
    // Repeated names give the same pointer repeatedly, which is how one hand-over holds three
    // teas. A name that SetUp did not offer makes at() throw std::out_of_range, so "soup" may be
    // used as a group but not as an item in a step.
    std::vector<Item*> Items(const std::vector<std::string>& names) {
        std::vector<Item*> out;
        for (const std::string& n : names) out.push_back(items.at(n));
        return out;
    }
    std::map<std::string, Item*> items;
};

TEST_F(ServeNItemsTest, HandOversOfTrackedItemsScoreOncePerItemAndFailedOrdersFailOnlyWithTheServeCheck) {
    enum Kind { Serve, OrderFailed, OrderServed };
    struct Step {
        Kind kind;
        std::vector<std::string> items;  // handed over, or left in the order
    };
    struct Case {
        const char* name;
        std::vector<std::string> groups;
        bool serveCheck;
        int goal;
        std::vector<Step> steps;
        std::vector<ObjectiveFixture::Progress> progress;
        std::vector<bool> outcomes;
    };
    // One hand-over reports once per tracked item: three teas give 1/3, 2/3 and 3/3, while tea
    // with pie gives a single step. Reaching the goal cuts this short, so two cakes with goal 1
    // report only 1/1. Once the objective has ended, by goal or by failure, later hand-overs and
    // failed orders add neither progress nor a second outcome.
    const Case cases[] = {
        {"three in one hand-over reach the goal at once", {"tea"}, false, 3, {{Serve, {"tea", "tea", "tea"}}}, {{1, 3}, {2, 3}, {3, 3}}, {true}},
        {"only tracked items count", {"tea", "cake"}, false, 5, {{Serve, {"tea", "pie"}}, {Serve, {"cake"}}}, {{1, 5}, {2, 5}}, {}},
        {"an empty hand-over counts nothing", {"tea"}, false, 2, {{Serve, {}}}, {}, {}},
        {"without the check a failed order never fails it", {"tea"}, false, 2, {{OrderFailed, {"tea"}}, {Serve, {"tea"}}}, {{1, 2}}, {}},
        {"a failed order lacking two tracked items fails it once", {"tea", "cake"}, true, 5,
         {{OrderFailed, {"tea", "cake"}}, {Serve, {"tea"}}, {OrderFailed, {"cake"}}}, {}, {false}},
        {"a failed order lacking only untracked items is no failure", {"tea"}, true, 5, {{OrderFailed, {"pie"}}}, {}, {}},
        {"a successful order is never a failure", {"tea"}, true, 5, {{OrderServed, {"tea"}}}, {}, {}},
        {"an unknown group is skipped", {"soup", "cake"}, true, 2, {{Serve, {"cake"}}, {OrderFailed, {"tea"}}}, {{1, 2}}, {}},
        {"nothing after the goal is reached", {"cake"}, true, 1, {{Serve, {"cake", "cake"}}, {OrderFailed, {"cake"}}}, {{1, 1}}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* objective = AddObjective<SideObjectiveServeNItems>(c.name, c.goal);
        objective->itemNames = c.groups;
        objective->serveCheck = c.serveCheck;
        objective->Init();
        TM_Customer* customer = AddCustomer("Anna-1");
        for (const Step& step : c.steps) {
            TM_Order* order = AddOrder(customer, Items(step.items));
            // A hand-over passes the step's items as those served. For the other two kinds they
            // are what the order still holds when it completes, which is what the serve check
            // looks at.
            if (step.kind == Serve) events->OnOrderService(nullptr, order, Items(step.items));
            else events->OnOrderComplete(order, step.kind == OrderServed);
        }
        EXPECT_EQ(ProgressOf(objective), c.progress);
        EXPECT_EQ(CompletionsOf(objective), c.outcomes);
        objective->Clear();
    }
}

TEST_F(ServeNItemsTest, AFailureNamesTheCustomerWhoLeftWithoutTheItem) {
    auto* objective = AddObjective<SideObjectiveServeNItems>("Objective", 3);
    objective->itemNames = {"tea"};
    objective->serveCheck = true;
    objective->Init();
    // The capture has to exist before the event is raised, since the message is logged while the
    // event is handled.
    engine::LogCapture log;
    events->OnOrderComplete(AddOrder(AddCustomer("Bob-2"), Items({"tea", "cake"})), false);
    EXPECT_TRUE(log.Contains("FAIL on customer - Bob-2"));
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_FALSE(objective->Success());
}

TEST_F(ServeNItemsTest, TheIconIsTheItemsSpriteOnlyWhenNoneIsSetAndExactlyOneItemWasFound) {
    items.at("tea")->inventorySprite.texture = "tea.png";
    items.at("cake")->inventorySprite.texture = "cake.png";
    struct Case {
        std::vector<std::string> groups;
        std::string configured, shown;
    };
    // The number of items found decides, not the number of groups: {"tea", "soup"} finds only the
    // tea and shows its sprite, whereas {"tea", "cake"} finds two and leaves the icon empty. A
    // configured icon always wins.
    const Case cases[] = {
        {{"tea"}, "", "tea.png"},
        {{"tea", "soup"}, "", "tea.png"},
        {{"tea"}, "star.png", "star.png"},
        {{"tea", "cake"}, "", ""},
        {{"soup"}, "", ""},
    };
    for (const Case& c : cases) {
        auto* objective = AddObjective<SideObjectiveServeNItems>();
        objective->itemNames = c.groups;
        objective->icon.texture = c.configured;
        objective->Init();
        EXPECT_EQ(objective->icon.texture, c.shown) << c.groups.size() << " groups, icon '" << c.configured << "'";
        objective->Clear();
    }
}

TEST_F(ServeNItemsTest, ANewPlayDrawsTheIconAgainFromItsNewItem) {
    items.at("tea")->inventorySprite.texture = "tea.png";
    items.at("cake")->inventorySprite.texture = "cake.png";
    auto* objective = AddObjective<SideObjectiveServeNItems>();
    objective->itemNames = {"drink"};
    // The group name "drink" differs from the item's own name, so the item behind it can be
    // swapped between two plays.
    levelManager->availableItems["drink"].Reset(items.at("tea"));
    objective->Init();
    EXPECT_EQ(objective->icon.texture, "tea.png");
    objective->Clear();
    levelManager->availableItems["drink"].Reset(items.at("cake"));
    // The icon taken from the tea in the first play must not pass for a configured one, or the
    // cake's sprite would not replace it. The item list is rebuilt as well: it holds one entry,
    // not the tea and the cake together.
    objective->Init();
    EXPECT_EQ(objective->icon.texture, "cake.png");
    ASSERT_EQ(objective->Items().size(), 1u);
    EXPECT_EQ(objective->Items()[0].Get(), items.at("cake"));
}

}  // namespace
