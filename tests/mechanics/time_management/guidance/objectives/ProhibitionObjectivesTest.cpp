// Side objectives that forbid something: each is broken by its first breach (and ends once,
// in failure) and otherwise succeeds when the gameplay script ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ObjectiveBusFixture.h"
#include "mechanics/time_management/guidance/objectives/DontFailOrderSideObjective.h"
#include "mechanics/time_management/guidance/objectives/DontServeCustomersSideObjective.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDontBurnItems.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDontCheckoutWithLessThanNHearts.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDontGetLessThanNHearts.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDontWasteItems.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveFullOrdersOnly.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveMaximumStockerValue.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveMinimumStockerValue.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_Stocker.h"

using namespace TimeManagement;

namespace {

// Puts forbidding objectives through the events that may or may not break them and checks when,
// how often and with what result they end. Kind configures an objective and opens it; the play
// helpers then end orders, hand items over, move stock or raise cooker events, and the recorded
// ends are read back through EndsOf. EndOfScript stands for the end of the gameplay script, where
// an unbroken objective turns into a success. All rows of the table share one world and one bus,
// so an objective must have ended before the next row plays.
class ProhibitionObjectivesTest : public tmtest::ObjectiveBusFixture {
protected:
    void SetUp() override {
        ObjectiveBusFixture::SetUp();
        worker = Make<TM_Operative>("worker");
    }
    template <class T>
    T* Kind(const std::string& name, std::function<void(T&)> configure = {}) {
        // Configures between Make and Open, so names and limits are in place before the objective
        // starts to listen. The default configure is empty and is tested first, since calling an
        // empty std::function throws; without it the kind keeps its default fields.
        T* objective = Make<T>(name);
        if (configure) configure(*objective);
        return Open(objective);
    }
    // A customer's order of one item, ended by the model as the level would end it.
    void EndOrder(const std::string& customer, bool success) { GiveOrder(Guest(customer), "coffee")->CompleteOrder(success); }
    // The worker hands these items of the customer's order over in one go.
    void HandOver(TM_Order* order, std::vector<Item*> items) { worker->StartRoutine(order->Serve(worker, std::move(items))); }
    // The ceiling of 20 is set before the count and lies well above the starting counts used here
    // (0 to 9), so a single Increment has room.
    TM_Stocker* Stocker(const std::string& name, int count) {
        TM_Stocker* stocker = Make<TM_Stocker>(name);
        stocker->SetMaxCount(20);
        stocker->SetCount(count);
        return stocker;
    }
    // Raises the bus event directly instead of running a cooker through its states. An empty
    // product sends a null recipe, which is how a burn that names no product is played.
    void Cook(const std::string& cooker, ItemCookerState state, const std::string& product) {
        CookerRecipe recipe;
        if (!product.empty()) recipe.output.Reset(Make<Item>(product));
        // The recipe is a local of this call, so handlers get a pointer that is valid only while
        // the event runs.
        bus->OnCookerChangeState(Make<ItemCooker>(cooker), state, product.empty() ? nullptr : &recipe);
    }

    TM_Operative* worker = nullptr;
};

TEST_F(ProhibitionObjectivesTest, EachKindFailsAtItsFirstBreachAndSucceedsUnbrokenAtTheEnd) {
    using State = ItemCookerState;
    // open and play are functions so that nothing happens while the table is built: each objective
    // is opened in its own turn and hears only its own row's events. broken is the state expected
    // right after play, before the script ends; the final outcome is its opposite.
    struct Case {
        const char* what;
        std::function<Root::ROOT_Objective*()> open;
        std::function<void()> play;
        bool broken;
    };
    // The factory returns a function that runs later in the loop, so names is captured by value; a
    // reference would outlive the parameter. The inner lambda may capture by reference because
    // Kind calls it at once.
    auto failOrders = [this](std::vector<std::string> names) {
        return [this, names] { return Kind<DontFailOrderSideObjective>("dont fail", [&](auto& o) { o.customerNames = names; }); };
    };
    // The mirror of failOrders: here a served order is the breach and a lost one is harmless.
    auto serveNobody = [this](std::vector<std::string> names) {
        return [this, names] { return Kind<DontServeCustomersSideObjective>("dont serve", [&](auto& o) { o.customerNames = names; }); };
    };
    // Cooker and product must both match for a burn to count, and an empty list matches anything
    // on its side.
    auto dontBurn = [this](std::vector<std::string> cookers, std::vector<std::string> products) {
        return [this, cookers, products] {
            return Kind<SideObjectiveDontBurnItems>("dont burn", [&](auto& o) {
                o.cookerNames = cookers;
                o.itemNames = products;
            });
        };
    };
    // Judged when the customer pays, from its satisfaction: 2.2 rounds up to 3 and meets a minimum
    // of 3, while 2.0 stays 2 and breaks it.
    auto payWith = [this](int minimum) {
        return [this, minimum] { return Kind<SideObjectiveDontCheckoutWithLessThanNHearts>("pay", [&](auto& o) { o.minimumHearts = minimum; }); };
    };
    // Judged on each change of hearts, with the new number carried by the event itself, so the
    // customer's own satisfaction needs no set-up.
    auto keepHearts = [this](int minimum) {
        return [this, minimum] { return Kind<SideObjectiveDontGetLessThanNHearts>("hearts", [&](auto& o) { o.minimumHearts = minimum; }); };
    };
    // Only a restock can break it, and only by going above the value: with a maximum of 5, going
    // from 5 to 6 fails and from 4 to 5 does not.
    auto maximum = [this](int value, std::vector<std::string> names) {
        return [this, value, names] {
            return Kind<SideObjectiveMaximumStockerValue>("max", [&](auto& o) {
                o.maximumValue = value;
                o.stockerNames = names;
            });
        };
    };
    // Only a decrement can break it, and only by going below the value: with a minimum of 2, going
    // from 2 to 1 fails and from 3 to 2 does not.
    auto minimum = [this](int value, std::vector<std::string> names) {
        return [this, value, names] {
            return Kind<SideObjectiveMinimumStockerValue>("min", [&](auto& o) {
                o.minimumValue = value;
                o.stockerNames = names;
            });
        };
    };
    auto fullOnly = [this] { return Kind<SideObjectiveFullOrdersOnly>("full"); };
    // Three items, so that an order can be handed over in parts as well as whole.
    auto threeItems = [this]() {
        TM_Order* order = GiveOrder(Guest("Triple"), "tea");
        order->AddItem(Make<Item>("cake"));
        order->AddItem(Make<Item>("juice"));
        return order;
    };
    // Lists the items before any hand-over, so a row can split them and still name the last one
    // after the first part is served.
    auto itemsOf = [](TM_Order* order) {
        std::vector<Item*> items;
        for (const auto& item : order->allItems()) items.push_back(item.Get());
        return items;
    };

    // The play lambdas capture this test's locals by reference, which holds because they run in
    // the loop below, while those locals are still alive.
    const Case cases[] = {
        // A name is the start of a customer's object name.
        {"failed order of Bobby-2 watched as Bob", failOrders({"Bob"}), [&] { EndOrder("Bobby-2", false); }, true},
        {"failed order of Rob, only Bob watched", failOrders({"Bob"}), [&] { EndOrder("Rob", false); }, false},
        {"Bob served", failOrders({"Bob"}), [&] { EndOrder("Bob", true); }, false},
        {"second name of the list matches", failOrders({"Ann", "Tom"}), [&] { EndOrder("Tom-3", false); }, true},
        {"any failed order with no names", failOrders({}), [&] { EndOrder("Whoever", false); }, true},
        {"a name is plain text, not a pattern", failOrders({"Mr. B(ob"}),
         [&] {
             // Neither name starts with the watched text "Mr. B(ob": the first has "o" where the
             // bracket belongs, the second has "X" in place of the dot.
             EndOrder("Mr. Bob", false);
             EndOrder("MrXB(ob", false);
         },
         false},
        {"the same name with its dot and bracket", failOrders({"Mr. B(ob"}), [&] { EndOrder("Mr. B(ob-1", false); }, true},
        {"two failed orders end the objective once", failOrders({}),
         [&] {
             // The first loss breaks the objective; the second must add no further end, so the
             // record stays at one false.
             EndOrder("A", false);
             EndOrder("B", false);
         },
         true},

        {"served customer of the list", serveNobody({"Vip"}), [&] { EndOrder("Vip-1", true); }, true},
        {"lost order of the list, served stranger", serveNobody({"Vip"}),
         [&] {
             // Each order misses one condition: Vip-1 is on the list but not served, Guest is
             // served but not on the list.
             EndOrder("Vip-1", false);
             EndOrder("Guest", true);
         },
         false},
        {"any served order with no names", serveNobody({}), [&] { EndOrder("Guest", true); }, true},

        {"anything burned, no lists", dontBurn({}, {}), [&] { Cook("Oven", State::Burned, "muffin"); }, true},
        {"the watched product burned in the watched cooker", dontBurn({"Oven"}, {"muffin"}), [&] { Cook("Oven", State::Burned, "muffin"); }, true},
        {"another product, another cooker, a done product", dontBurn({"Oven"}, {"muffin"}),
         [&] {
             // Four near misses: the wrong product, the wrong cooker, then the right pair in two
             // states that are not yet Burned.
             Cook("Oven", State::Burned, "cake");
             Cook("Stove", State::Burned, "muffin");
             Cook("Oven", State::Done, "muffin");
             Cook("Oven", State::BeforeBurned, "muffin");
         },
         false},
        {"a burn without a recipe names no product", dontBurn({}, {"muffin"}), [&] { Cook("Oven", State::Burned, ""); }, false},
        {"a burn without a recipe, any product", dontBurn({}, {}), [&] { Cook("Oven", State::Burned, ""); }, true},

        // Hearts are satisfaction rounded up: 2.2 is three hearts.
        {"paying with three hearts of three", payWith(3), [&] { bus->OnCustomerPaid(Guest("Ann", 2.2f)); }, false},
        {"paying with two hearts of three", payWith(3), [&] { bus->OnCustomerPaid(Guest("Ann", 2.0f)); }, true},

        {"dropping from 2 to 1 heart of 2", keepHearts(2), [&] { bus->OnCustomerHeartsChange(Guest("Ann"), 1); }, true},
        {"every customer at 2 or more", keepHearts(2),
         [&] {
             // The minimum itself is allowed: 2 is not less than 2.
             bus->OnCustomerHeartsChange(Guest("Ann"), 2);
             bus->OnCustomerHeartsChange(Guest("Tom"), 5);
         },
         false},

        {"restocked to 6 of at most 5, any stocker", maximum(5, {}), [&] { Stocker("Cups", 5)->Increment(); }, true},
        {"restocked to 5 of at most 5; decrements never count", maximum(5, {}),
         [&] {
             // 4 becomes 5, which equals the maximum. 9 becomes 8, still above 5, but by a
             // decrement.
             Stocker("Cups", 4)->Increment();
             Stocker("Bottles", 9)->Decrement(1);
         },
         false},
        {"an unwatched stocker above the maximum", maximum(5, {"Bottles"}), [&] { Stocker("Cups", 8)->Increment(); }, false},

        {"the watched stocker taken below 2", minimum(2, {"Bottles"}), [&] { Stocker("Bottles", 2)->Decrement(1); }, true},
        {"taken to 2; an unwatched one to 0; a restock at 1", minimum(2, {"Bottles"}),
         [&] {
             // Bottles end at 2, the minimum itself. Cups drop to 0 but are not watched. The last
             // Bottles go from 0 to 1, below the minimum, but by a restock.
             Stocker("Bottles", 3)->Decrement(1);
             Stocker("Cups", 1)->Decrement(1);
             Stocker("Bottles", 0)->Increment();
         },
         false},

        {"three items served as two, then one", fullOnly,
         [&] {
             // Two of three items leave one open, so the first hand-over is already the breach.
             TM_Order* order = threeItems();
             std::vector<Item*> items = itemsOf(order);
             HandOver(order, {items[0], items[1]});
             HandOver(order, {items[2]});
         },
         true},
        {"three items served at once", fullOnly,
         [&] {
             TM_Order* order = threeItems();
             HandOver(order, itemsOf(order));
         },
         false},
        {"a hand-over of nothing", fullOnly,
         [&] {
             // An empty hand-over is not a partial one: the order is untouched, and all three
             // items can still go out together afterwards.
             TM_Order* order = threeItems();
             HandOver(order, {});
             HandOver(order, itemsOf(order));
         },
         false},

        {"an item thrown away", [&] { return Kind<SideObjectiveDontWasteItems>("waste"); },
         [&] { bus->OnItemWasted(Make<Item>("coffee")); }, true},
        {"nothing thrown away", [&] { return Kind<SideObjectiveDontWasteItems>("waste"); }, [&] { bus->OnItemPicked(worker, Make<Item>("coffee")); },
         false},
    };
    for (const Case& c : cases) {
        // Drops the ends of earlier rows, so the check below sees this objective's alone.
        completions.clear();
        Root::ROOT_Objective* objective = c.open();
        EXPECT_TRUE(objective->succeedAtTimelineEnd) << c.what;
        c.play();
        // Checked before the script ends, which shows that a breach ends the objective on the spot
        // and that harmless play leaves it open.
        EXPECT_EQ(objective->IsComplete(), c.broken) << c.what;
        EndOfScript(*objective);
        // Exactly one end is expected: a broken objective must not announce a second one when the
        // script ends, and an unbroken one announces its success there.
        EXPECT_EQ(EndsOf(objective), std::vector<bool>{!c.broken}) << c.what;
        EXPECT_EQ(objective->Success(), !c.broken) << c.what;
    }
}

TEST_F(ProhibitionObjectivesTest, AFailedObjectiveNoLongerListensAndAClearedOneListensAgainAfterInit) {
    Frame();  // the bus starts with its own log writers
    // Counted after the frame, so the log writers belong to the baseline and the differences below
    // come from the objective alone.
    const size_t others = bus->OrderComplete.Count();
    auto* objective = Kind<DontFailOrderSideObjective>("dont fail");
    EXPECT_EQ(bus->OrderComplete.Count(), others + 1);
    EndOrder("Ann", false);
    ASSERT_EQ(EndsOf(objective), std::vector<bool>{false});
    // With the flag down, the end of the script can no longer turn the failure into a success.
    EXPECT_FALSE(objective->succeedAtTimelineEnd);
    EXPECT_EQ(bus->OrderComplete.Count(), others);

    // A level restart clears it and the next gameplay start opens it again, unbroken.
    objective->Clear();
    // Init after Clear subscribes again and raises the flag, so the objective can be broken anew.
    objective->Init();
    EXPECT_TRUE(objective->succeedAtTimelineEnd);
    EXPECT_EQ(bus->OrderComplete.Count(), others + 1);
    objective->Init();
    EXPECT_EQ(bus->OrderComplete.Count(), others + 1) << "a second start adds no second handler";
    EndOrder("Tom", false);
    // The record was not cleared in between: one false from Ann's order before the restart, one
    // from Tom's after it.
    EXPECT_EQ(EndsOf(objective), (std::vector<bool>{false, false}));
}

TEST_F(ProhibitionObjectivesTest, AnObjectiveDestroyedFirstLeavesNoHandlerAndOneOutlivingTheBusStillEnds) {
    Frame();
    const size_t others = bus->StockerRestocked.Count();
    // Listens for wasted items, not restocks, so only the stocker objective adds to the count
    // checked below.
    auto* outliving = Kind<SideObjectiveDontWasteItems>("waste");
    auto* destroyed = Kind<SideObjectiveMaximumStockerValue>("max");
    ASSERT_EQ(bus->StockerRestocked.Count(), others + 1);
    // Destroyed while still open, so its handler has to go with the object rather than through an
    // end. The count is read after a frame.
    world->Destroy(&destroyed->GetGameObject());
    Frame();
    EXPECT_EQ(bus->StockerRestocked.Count(), others);

    world->Destroy(&bus->GetGameObject());
    Frame();
    // The component died with its object, so the fixture's pointer is cleared rather than left
    // dangling.
    bus = nullptr;
    // Ending normally takes the handler off the bus; here there is no bus left, and the failure
    // must still be announced once.
    outliving->Complete(false);
    EXPECT_EQ(EndsOf(outliving), std::vector<bool>{false});
}

}  // namespace
