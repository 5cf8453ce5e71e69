// The mechanic's tutorial triggers on its bus: which raise fires a trigger how often, and
// what the assigning triggers hand to their tutorial.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TutorialsFixture.h"
#include "mechanics/time_management/guidance/TM_TutorialTriggerEventManager.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/Critter.h"

namespace tmtest {
namespace {

using namespace TimeManagement;
using Factory = TM_TutorialTriggerEventManager;

// Fixture for the triggers. Arm subscribes a trigger to the bus, a test raises something there,
// and the callbacks leave their mark in fires and assigned, which the test then reads.
class TriggerFixture : public TutorialsFixture {
public:
    // A trigger of the named kind, armed, counting its fires.
    std::unique_ptr<Root::TutorialTriggerEvent> Arm(const std::string& name, const std::map<std::string, std::string>& params,
                                                    const std::vector<std::string>& spotlights, bool assigning = false) {
        std::unique_ptr<Root::TutorialTriggerEvent> trigger = factory.GetTutorialTriggerEventByName(name);
        // An unknown name gives a null pointer, which is handed on so that the caller can assert
        // on it.
        if (!trigger) return trigger;
        Root::TutorialData data;
        data.ID = "t";
        data.TriggerEventParams = params;
        // Written after the copy, so the name replaces any "triggerEvent" a case might have
        // passed.
        data.TriggerEventParams["triggerEvent"] = name;
        // Order and duplicates are kept. Some triggers fire once per matching entry, so a name
        // listed twice matters.
        for (const std::string& s : spotlights) data.ObjectsToSpotlight.push_back({s});
        // The two overloads of Init decide the form: with the second callback, a trigger can also
        // hand over the object its tutorial should point to. Both callbacks capture this fixture,
        // so a trigger must not be used after it is gone; the tests keep theirs in local
        // variables.
        if (assigning)
            trigger->Init([this] { ++fires; }, [this](const Root::AssignableObject& a) { assigned.push_back(a); }, data);
        else
            trigger->Init([this] { ++fires; }, data);
        // From here on the trigger hears the bus. Anything a test raises before calling Arm is not
        // counted.
        trigger->AssignEvent();
        return trigger;
    }
    TM_Customer* CustomerAt(const std::string& name, float satisfaction) {
        TM_Customer* c = Seated(name, nullptr, satisfaction);
        // Written again after seating, so that the threshold cases start from exactly the figure
        // they name.
        c->satisfaction = satisfaction;
        // The satisfaction cases raise the change with a null customer, so the trigger has to find
        // the customers it counts in the registry.
        registry->AddCustomer(c);
        return c;
    }
    // A second worker beside the main one, with a helper's role and its own slot in the level. It
    // serves to show that a helper's picks are ignored.
    TM_Operative* Helper() {
        auto* helper = Make<TM_Operative>("helper");
        helper->role = TM_Operative::Role::Helper1;
        level->operatives[1].Reset(helper);
        return helper;
    }

    Factory factory;
    // Counts fires over the whole test, across all triggers armed in it, unless a test resets it.
    int fires = 0;
    // What assigning triggers handed over, in the order it came.
    std::vector<Root::AssignableObject> assigned;
};

// One row: how to arm a trigger, what to raise, and how many fires that must give.
struct FireCase {
    std::string name;
    std::string trigger;
    std::map<std::string, std::string> params;
    std::vector<std::string> spotlights;
    // Called twice in each test, so it must bear repeating; it creates its own objects anew each
    // time.
    std::function<void(TriggerFixture&)> raise;
    // The total for one call of raise, which may itself raise several things.
    int fires;
};

// Each row runs as its own test with a fresh fixture, so customers registered by one row don't
// count in another.
class TriggerFires : public TriggerFixture, public ::testing::WithParamInterface<FireCase> {};

// Checks each row twice over: the armed trigger fires as often as the row says, and after it has
// been unassigned the same raise gives nothing.
TEST_P(TriggerFires, FiresAsOftenAsItsRuleHolds) {
    const FireCase& c = GetParam();
    auto trigger = Arm(c.trigger, c.params, c.spotlights);
    ASSERT_NE(trigger, nullptr) << c.name;
    EXPECT_EQ(trigger->ToString(), c.trigger);
    c.raise(*this);
    EXPECT_EQ(fires, c.fires) << c.name;
    // Left, it hears nothing more.
    trigger->UnassignEvent();
    // Reset so that the second call is judged alone.
    fires = 0;
    c.raise(*this);
    EXPECT_EQ(fires, 0) << c.name;
}

// Triggers tell items and cookers apart by name, so a new object with the right name is enough for
// a match.
Item* NamedItem(TriggerFixture& f, const std::string& name) { return f.Make<Item>(name); }
ItemCooker* Cooker(TriggerFixture& f, const std::string& name) { return f.Make<ItemCooker>(name); }

// Triggers that match spotlights fire once per matching entry: "coffee", "tea", "coffee" with a
// coffee shown gives 2. Those with a "value" parameter compare a single name and fire once. The
// rest fire on each raise. Rows with 0 raise something close to the right thing, such as another
// name, another state or a helper's pick, to show where the rule ends.
INSTANTIATE_TEST_SUITE_P(
    Triggers, TriggerFires,
    ::testing::Values(
        FireCase{"new item once per spotlight of its name", "NewItemShown", {}, {"coffee", "tea", "coffee"},
                 [](TriggerFixture& f) { f.bus->OnNewItemShown(NamedItem(f, "coffee")); }, 2},
        FireCase{"new item of another name", "NewItemShown", {}, {"coffee"},
                 [](TriggerFixture& f) { f.bus->OnNewItemShown(NamedItem(f, "tea")); }, 0},
        FireCase{"customer paid, every time", "CustomerPaid", {}, {},
                 [](TriggerFixture& f) {
                     f.bus->OnCustomerPaid(f.CustomerAt("anna", 3));
                     // A null customer counts too, as this trigger takes only the fact that
                     // someone paid. Together with the line above that makes 2.
                     f.bus->OnCustomerPaid(nullptr);
                 },
                 2},
        FireCase{"customer paid ignores checkouts", "CustomerPaid", {}, {},
                 [](TriggerFixture& f) { f.bus->OnCustomerCheckout(f.CustomerAt("anna", 3)); }, 0},
        FireCase{"clean event at a spotlighted speaker, twice listed", "CleanEvent", {}, {"table_1", "table_1"},
                 [](TriggerFixture& f) { f.bus->OnCleanEvent(f.Make<Root::BubbleSpeaker>("table_1")); }, 2},
        FireCase{"clean event elsewhere", "CleanEvent", {}, {"table_1"},
                 [](TriggerFixture& f) { f.bus->OnCleanEvent(f.Make<Root::BubbleSpeaker>("table_2")); }, 0},
        FireCase{"cooker done, spotlighted", "OnCookerDone", {}, {"oven", "oven"},
                 [](TriggerFixture& f) { f.bus->OnCookerChangeState(Cooker(f, "oven"), ItemCookerState::Done, nullptr); }, 2},
        FireCase{"cooker cooking is not done", "OnCookerDone", {}, {"oven"},
                 [](TriggerFixture& f) { f.bus->OnCookerChangeState(Cooker(f, "oven"), ItemCookerState::Cooking, nullptr); }, 0},
        FireCase{"transition animation ended", "MLTransitionAnimationEnded", {}, {},
                 [](TriggerFixture& f) { f.bus->OnMLTransitionAnimationEnded(); }, 1},
        FireCase{"three customers strictly between 0 and 2.5", "CustomersSatisfactionBelow", {{"param", "2.5"}}, {},
                 [](TriggerFixture& f) {
                     // 0.5, 2.0 and 2.4 are all above 0 and below 2.5, which makes the three
                     // customers the rule needs.
                     f.CustomerAt("a", 0.5f);
                     f.CustomerAt("b", 2.0f);
                     f.CustomerAt("c", 2.4f);
                     // The customer and the number passed here don't enter into the rule; the
                     // raise just makes the trigger count the registered customers.
                     f.bus->OnCustomerHeartsChange(nullptr, 2);
                 },
                 1},
        FireCase{"more than three customers below still fire once per change", "CustomersSatisfactionBelow", {{"param", "2.5"}}, {},
                 [](TriggerFixture& f) {
                     // Five customers match, yet one change gives one fire. The rule asks for at
                     // least three and doesn't fire per customer.
                     for (const char* n : {"a", "b", "c", "d", "e"}) f.CustomerAt(n, 1);
                     f.bus->OnCustomerHeartsChange(nullptr, 1);
                 },
                 1},
        FireCase{"a customer at 0 does not count", "CustomersSatisfactionBelow", {{"param", "2.5"}}, {},
                 [](TriggerFixture& f) {
                     // 0 lies outside the range, so only the customers at 1 and 2 count, one short
                     // of three.
                     f.CustomerAt("a", 0);
                     f.CustomerAt("b", 1);
                     f.CustomerAt("c", 2);
                     f.bus->OnCustomerHeartsChange(nullptr, 0);
                 },
                 0},
        FireCase{"a customer at the threshold does not count", "CustomersSatisfactionBelow", {{"param", "2.5"}}, {},
                 [](TriggerFixture& f) {
                     f.CustomerAt("a", 1);
                     f.CustomerAt("b", 2);
                     // Equal to the threshold is not below it. That leaves 1 and 2, again one
                     // short.
                     f.CustomerAt("c", 2.5f);
                     f.bus->OnCustomerHeartsChange(nullptr, 2);
                 },
                 0},
        FireCase{"a customer ignoring hints does not count", "CustomersSatisfactionBelow", {{"param", "2.5"}}, {},
                 [](TriggerFixture& f) {
                     f.CustomerAt("a", 1);
                     f.CustomerAt("b", 2);
                     // At 2 this customer would be the third to match; the flag alone takes it out
                     // of the count.
                     f.CustomerAt("c", 2)->ignoreHint = true;
                     f.bus->OnCustomerHeartsChange(nullptr, 2);
                 },
                 0},
        FireCase{"an unreadable threshold disables the trigger", "CustomersSatisfactionBelow", {{"param", "2,5"}}, {},
                 [](TriggerFixture& f) {
                     // All three would be below 2.5. The comma makes the threshold unreadable, and
                     // the trigger then stays silent instead of working with part of the number.
                     for (const char* n : {"a", "b", "c"}) f.CustomerAt(n, 1);
                     f.bus->OnCustomerHeartsChange(nullptr, 1);
                 },
                 0},
        FireCase{"no threshold at all", "CustomersSatisfactionBelow", {}, {},
                 [](TriggerFixture& f) {
                     // The same three customers with no "param" given: a missing threshold also
                     // means no fires.
                     for (const char* n : {"a", "b", "c"}) f.CustomerAt(n, 1);
                     f.bus->OnCustomerHeartsChange(nullptr, 1);
                 },
                 0},
        FireCase{"inventory full", "InventoryFull", {}, {}, [](TriggerFixture& f) { f.bus->OnInventoryFull(); }, 1},
        FireCase{"any stocker decrement", "StockerChangedCount", {}, {},
                 [](TriggerFixture& f) {
                     // Two different stockers give one fire each, since the trigger isn't tied to
                     // a name.
                     f.bus->OnStockerDecrement(f.Make<TM_Stocker>("milk"));
                     f.bus->OnStockerDecrement(f.Make<TM_Stocker>("cups"));
                 },
                 2},
        FireCase{"a restock is no decrement", "StockerChangedCount", {}, {},
                 [](TriggerFixture& f) { f.bus->OnStockerRestocked(f.Make<TM_Stocker>("milk")); }, 0},
        FireCase{"critter showed", "CritterShowed", {}, {},
                 [](TriggerFixture& f) { f.bus->OnCritterShowed(f.Make<Critter>("Critter")); }, 1},
        FireCase{"main worker picks the named item", "ItemPicked", {{"value", "coffee"}}, {},
                 [](TriggerFixture& f) { f.bus->OnItemPicked(f.main, NamedItem(f, "coffee")); }, 1},
        FireCase{"a helper's pick is ignored", "ItemPicked", {{"value", "coffee"}}, {},
                 [](TriggerFixture& f) { f.bus->OnItemPicked(f.Helper(), NamedItem(f, "coffee")); }, 0},
        FireCase{"main worker picks another item", "ItemPicked", {{"value", "coffee"}}, {},
                 [](TriggerFixture& f) { f.bus->OnItemPicked(f.main, NamedItem(f, "tea")); }, 0},
        FireCase{"customer checkout", "OnCustomerCheckout", {}, {},
                 [](TriggerFixture& f) { f.bus->OnCustomerCheckout(f.CustomerAt("anna", 3)); }, 1},
        FireCase{"order served with no value: failed ones too", "OnOrderServed", {}, {},
                 [](TriggerFixture& f) {
                     // Without a "value" the outcome of the order makes no difference, so the
                     // completed and the failed raise both count. Once a value is set, a failed
                     // order no longer fires, even when it holds the named item.
                     auto o = f.Orders("anna", "tea");
                     f.bus->OnOrderComplete(o.order, true);
                     f.bus->OnOrderComplete(o.order, false);
                 },
                 2},
        FireCase{"order served holding the named item", "OnOrderServed", {{"value", "coffee"}}, {},
                 [](TriggerFixture& f) { f.bus->OnOrderComplete(f.Orders("anna", "coffee").order, true); }, 1},
        FireCase{"failed order holding the named item", "OnOrderServed", {{"value", "coffee"}}, {},
                 [](TriggerFixture& f) { f.bus->OnOrderComplete(f.Orders("anna", "coffee").order, false); }, 0},
        FireCase{"order served without the named item", "OnOrderServed", {{"value", "coffee"}}, {},
                 [](TriggerFixture& f) { f.bus->OnOrderComplete(f.Orders("anna", "tea").order, true); }, 0},
        FireCase{"order shown, every time", "OrderShown", {}, {"coffee"},
                 [](TriggerFixture& f) {
                     // The order wants tea while the spotlight is coffee, and the trigger fires
                     // all the same. In this plain form spotlights are not compared; the assigning
                     // form does compare them.
                     auto o = f.Orders("anna", "tea");
                     f.bus->OnOrderShown(o.order, o.bubble);
                 },
                 1},
        FireCase{"named cooker starts cooking", "OnCookerStartCooking", {{"value", "oven"}}, {},
                 [](TriggerFixture& f) { f.bus->OnCookerChangeState(Cooker(f, "oven"), ItemCookerState::Cooking, nullptr); }, 1},
        FireCase{"named cooker done is no start", "OnCookerStartCooking", {{"value", "oven"}}, {},
                 [](TriggerFixture& f) { f.bus->OnCookerChangeState(Cooker(f, "oven"), ItemCookerState::Done, nullptr); }, 0},
        FireCase{"another cooker starts cooking", "OnCookerStartCooking", {{"value", "oven"}}, {},
                 [](TriggerFixture& f) { f.bus->OnCookerChangeState(Cooker(f, "grill"), ItemCookerState::Cooking, nullptr); }, 0}),
    [](const ::testing::TestParamInfo<FireCase>& info) {
        // Turns the row's text into a name GoogleTest accepts. Rows that differ only in
        // punctuation would end up with the same name.
        std::string name;
        for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// The factory answers for its own names first-hand and passes others on, so a name unknown to both
// ends in null.
TEST_F(TriggerFixture, TheFactoryKnowsItsOwnNamesAndHandsTheRestToTheCore) {
    // Taken from the factory's own list, so a name added there without a trigger behind it, or
    // with one that reports another name, fails here.
    for (const std::string& name : Factory::OwnNames()) {
        auto trigger = factory.GetTutorialTriggerEventByName(name);
        ASSERT_NE(trigger, nullptr) << name;
        EXPECT_EQ(trigger->ToString(), name);
    }
    auto core = factory.GetTutorialTriggerEventByName("GameplayStarted");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->ToString(), "GameplayStarted");
    EXPECT_EQ(factory.GetTutorialTriggerEventByName("itemPicked"), nullptr);  // names match exactly
    EXPECT_EQ(factory.GetTutorialTriggerEventByName("LevelStarted"), nullptr);
}

// Arm has already assigned the trigger once. A second subscription would show up as 2 fires for
// one raise.
TEST_F(TriggerFixture, AssigningTwiceKeepsOneSubscription) {
    auto trigger = Arm("InventoryFull", {}, {});
    trigger->AssignEvent();
    bus->OnInventoryFull();
    EXPECT_EQ(fires, 1);
}

// --- Assigning forms ---

TEST_F(TriggerFixture, ItemPickedAssignsTheBubbleOfTheFirstActiveOrderWantingTheItem) {
    auto tea = Orders("anna", "tea");
    auto coffee = Orders("ben", "coffee");
    auto later = Orders("cleo", "coffee");
    // Both orders now want the very same items, so the pick below fits ben's and cleo's orders
    // alike and only their order in line can decide.
    later.order->itemsLeft = coffee.order->itemsLeft;  // the same coffee, wanted by a later order too
    // The spotlight's name is handed through as the target to select. It need not be the item's
    // name, which comes from "value".
    auto trigger = Arm("ItemPicked", {{"value", "coffee"}}, {"coffee_spot"}, true);
    bus->OnItemPicked(main, tea.item);  // another item: nothing
    EXPECT_EQ(fires, 0);
    bus->OnItemPicked(main, coffee.item);
    ASSERT_EQ(assigned.size(), 1u);
    EXPECT_EQ(assigned[0].TargetObjectToSelectName, "coffee_spot");
    // ben's bubble and not cleo's: the search stops at the first active order that wants the item.
    EXPECT_EQ(assigned[0].ObjectToSelect, &coffee.bubble->GetGameObject());
    EXPECT_EQ(fires, 1);
}

// The item has the right name, but the one order present wants tea. The assigning form then
// doesn't fire either, whereas the plain form would fire on the name alone.
TEST_F(TriggerFixture, ItemPickedWithNoOrderWantingItDoesNothing) {
    Orders("anna", "tea");
    auto trigger = Arm("ItemPicked", {{"value", "coffee"}}, {"coffee_spot"}, true);
    bus->OnItemPicked(main, Make<Item>("coffee"));
    EXPECT_TRUE(assigned.empty());
    EXPECT_EQ(fires, 0);
    bus->OnItemPicked(Helper(), Make<Item>("coffee"));
    EXPECT_EQ(fires, 0);
}

TEST_F(TriggerFixture, OrderServedAssignsTheNextActiveOrderWantingTheSpotlightsItem) {
    auto served = Orders("anna", "coffee");
    auto tea = Orders("ben", "tea");
    auto coffee = Orders("cleo", "coffee");
    // anna's order also holds coffee and comes first. Deactivating it takes it out of the search,
    // which would otherwise choose the order just served.
    served.order->Deactivate();
    auto trigger = Arm("OnOrderServed", {}, {"coffee"}, true);
    // Raised as failed on purpose: with no "value" set, this form also looks for the next order
    // after a failure.
    bus->OnOrderComplete(served.order, false);
    ASSERT_EQ(assigned.size(), 1u);
    EXPECT_EQ(assigned[0].TargetObjectToSelectName, "coffee");
    // The search passes over ben's tea and stops at cleo, whose order holds the spotlight's item.
    EXPECT_EQ(assigned[0].ObjectToSelect, &coffee.bubble->GetGameObject());
    EXPECT_EQ(fires, 1);
    (void)tea;
}

TEST_F(TriggerFixture, OrderServedAssignsNothingWithoutASpotlightOrAWantingOrder) {
    auto served = Orders("anna", "coffee");
    // Keeps the served order itself from being found as one that still wants coffee.
    served.order->Deactivate();
    {
        // There is no spotlight here, although ben's active order wants coffee. The missing item
        // name alone has to stop the trigger.
        auto trigger = Arm("OnOrderServed", {}, {}, true);
        Orders("ben", "coffee");
        bus->OnOrderComplete(served.order, true);
    }
    {
        // The opposite case: a spotlight is given, but neither anna nor ben ordered milk.
        auto trigger = Arm("OnOrderServed", {}, {"milk"}, true);
        bus->OnOrderComplete(served.order, true);
    }
    EXPECT_TRUE(assigned.empty());
    EXPECT_EQ(fires, 0);
}

TEST_F(TriggerFixture, OrderShownAssignsTheShownBubbleWhenTheOrderHoldsTheSpotlightsItem) {
    auto tea = Orders("anna", "tea");
    auto coffee = Orders("ben", "coffee");
    // In this form the spotlight's item filters the orders, unlike the plain form in the table,
    // which fires for any order shown.
    auto trigger = Arm("OrderShown", {}, {"coffee"}, true);
    // The tea order comes first to show that a mismatch does not fire and leaves the trigger
    // listening for the coffee order.
    bus->OnOrderShown(tea.order, tea.bubble);
    EXPECT_EQ(fires, 0);
    bus->OnOrderShown(coffee.order, coffee.bubble);
    ASSERT_EQ(assigned.size(), 1u);
    EXPECT_EQ(assigned[0].TargetObjectToSelectName, "coffee");
    EXPECT_EQ(assigned[0].ObjectToSelect, &coffee.bubble->GetGameObject());
    EXPECT_EQ(fires, 1);
}

// Arming with the assigning callbacks must be harmless for a kind that has nothing to assign: it
// fires as in its plain form and leaves the list empty, even with a spotlight given.
TEST_F(TriggerFixture, ATriggerWithoutAssigningFormFiresWithoutAssigning) {
    auto trigger = Arm("CustomerPaid", {}, {"coffee"}, true);
    bus->OnCustomerPaid(nullptr);
    EXPECT_EQ(fires, 1);
    EXPECT_TRUE(assigned.empty());
}

}  // namespace
}  // namespace tmtest
