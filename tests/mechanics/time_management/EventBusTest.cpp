// The mechanic's event bus: every event reaches its subscribers in the order they were
// added, with its arguments; a removed subscriber is not called; and once the bus is set
// up, the logged events write their CSV lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ROOT_DebugManager.h"
#include "core/CONSTANTS.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/ui/Slider.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/Critter.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "story/Bubble.h"
#include "story/BubbleSpeaker.h"

namespace {

using namespace TimeManagement;

// Distinct stand-ins for the arguments; the bus only hands them on.
template <class T>
T Fake(int n) {
    // The branches are picked at compile time by the exact decayed type. A pointer is just a
    // number, 0x1010 for n = 1 and 0x1020 for n = 2, with no object behind it, so it may be
    // compared and handed on but never followed.
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<T>(static_cast<std::uintptr_t>(0x1000 + 0x10 * n));
    } else if constexpr (std::is_enum_v<T>) {
        // The remainder keeps neighbouring enum arguments apart: n = 1, 2, 3 give the values 1, 2
        // and 0.
        return static_cast<T>(n % 3);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Odd positions are true and even ones false, so two bools side by side differ and a swap
        // of them shows.
        return n % 2 == 1;
    } else if constexpr (std::is_same_v<T, int>) {
        return 40 + n;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "text" + std::to_string(n);
    } else {
        // Whatever is left is taken for a container and gets two elements. A list of pointers in
        // third place holds 0x1030 and 0x1040. A parameter type that fits no branch and has no
        // value_type does not compile here, and then needs a branch of its own.
        return T{Fake<typename T::value_type>(n), Fake<typename T::value_type>(n + 1)};
    }
}

// The event and its raiser both go through the same parameter pack in CheckEvent, so the compiler
// accepts a pair only when their parameter lists agree exactly, references and const included.
template <class... A>
using Raise = void (TM_EventManager::*)(A...);

// Two subscribers get the arguments in order; after removing the first only the second is
// called; a second bus without subscribers raises harmlessly.
template <class... A>
void CheckEvent(const char* name, engine::Event<A...> TM_EventManager::*event, Raise<A...> raise) {
    // The checks below fail at the same lines for whichever event is at fault; the trace adds the
    // event's name to the message.
    SCOPED_TRACE(name);
    engine::World world;
    // The bus is neither given Init nor stepped in its world, so its log writers are not
    // subscribed. They would read names from the arguments, and the fake pointers lead nowhere.
    auto* bus = world.CreateObject("bus")->AddComponent<TM_EventManager>();
    using Args = std::tuple<std::decay_t<A>...>;
    // Each call is stored with the number of the subscriber that got it. The decayed tuple holds
    // copies of its own, so nothing in it refers to an argument that is gone once the raise
    // returns.
    std::vector<std::pair<int, Args>> calls;
    // Only the first subscriber's handle is kept, since it is the one removed later. The number
    // pushed with the arguments is what proves the order of the calls.
    const engine::Subscription first = (bus->*event).Add([&](A... args) { calls.push_back({1, Args(args...)}); });
    (bus->*event).Add([&](A... args) { calls.push_back({2, Args(args...)}); });

    // The lambda is called on the spot, only to get the indices as a pack. Positions count from 1:
    // an event with a pointer and a bool is sent 0x1010 and false. An event without arguments gets
    // an empty tuple, and two empty tuples are equal, so the same code serves it.
    const Args sent = [&]<size_t... I>(std::index_sequence<I...>) {
        return Args{Fake<std::decay_t<A>>(static_cast<int>(I) + 1)...};
    }(std::index_sequence_for<A...>{});
    // Unpacks the tuple into the raiser's parameter list, so one template can raise events with
    // different numbers of arguments.
    std::apply([&](const auto&... args) { (bus->*raise)(args...); }, sent);
    // The entries are read by index below, so a wrong count has to stop here. The assertion
    // returns from this function only; the events after this one in the test are still checked.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, 1);
    EXPECT_EQ(calls[1].first, 2);
    // The whole tuples are compared. As neighbouring arguments of one type differ, a dropped,
    // repeated or swapped argument makes them unequal.
    EXPECT_TRUE(calls[0].second == sent);
    EXPECT_TRUE(calls[1].second == sent);

    // Remove reports whether it found the subscription. The handle stands for the first entry
    // alone, so the second subscriber has to stay.
    EXPECT_TRUE((bus->*event).Remove(first));
    // Emptied so that the count below comes from the second raise alone.
    calls.clear();
    std::apply([&](const auto&... args) { (bus->*raise)(args...); }, sent);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, 2);

    // The second bus lives in the same world but has subscribers of its own, namely none. The
    // count stays at the 1 of the raise before, which also shows that events do not cross from one
    // bus to another.
    auto* quiet = world.CreateObject("quiet")->AddComponent<TM_EventManager>();
    std::apply([&](const auto&... args) { (quiet->*raise)(args...); }, sent);
    EXPECT_EQ(calls.size(), 1u);
}

// A macro is needed because the same name must become both a text for the trace and a pointer to a
// member. A misspelled event or raiser fails to compile instead of being passed over.
#define CHECK_EVENT(event, raise) CheckEvent(#event, &TM_EventManager::event, &TM_EventManager::raise)

// Every line runs CheckEvent with a fresh world, so no subscription carries over from one event to
// the next. The list is kept by hand: an event added to the bus is covered only once it has its
// line here.
TEST(EventBus, EveryEventReachesItsSubscribersWithItsArguments) {
    CHECK_EVENT(ItemPicked, OnItemPicked);
    CHECK_EVENT(InventoryFull, OnInventoryFull);
    CHECK_EVENT(OperativeTargetAdded, OnOperativeTargetAdded);
    CHECK_EVENT(CritterFound, OnCritterFound);
    CHECK_EVENT(CritterShowed, OnCritterShowed);
    CHECK_EVENT(StarReached, OnStarReached);
    CHECK_EVENT(CustomerOrder, OnCustomerOrder);
    CHECK_EVENT(CustomerCheckout, OnCustomerCheckout);
    CHECK_EVENT(Checkout, OnCheckout);
    CHECK_EVENT(CustomerPaid, OnCustomerPaid);
    CHECK_EVENT(CustomerTimeout, OnCustomerTimeout);
    CHECK_EVENT(OrderComplete, OnOrderComplete);
    CHECK_EVENT(OrderCompleteOnLocation, OnOrderCompleteOnLocation);
    CHECK_EVENT(SimpleServiceComplete, OnSimpleServiceComplete);
    CHECK_EVENT(UseCharacterComplete, OnUseCharacterComplete);
    CHECK_EVENT(StartOrderService, OnStartOrderService);
    CHECK_EVENT(OrderService, OnOrderService);
    CHECK_EVENT(CustomerConsume, OnCustomerConsume);
    CHECK_EVENT(StockerRestocked, OnStockerRestocked);
    CHECK_EVENT(StockerDecrement, OnStockerDecrement);
    CHECK_EVENT(ProgressPointComplete, OnProgressPointComplete);
    CHECK_EVENT(ProgressPointValueChange, OnProgressPointValueChange);
    CHECK_EVENT(CookerChangeState, OnCookerChangeState);
    CHECK_EVENT(CookerItemPicked, OnCookerItemPicked);
    CHECK_EVENT(CleanEvent, OnCleanEvent);
    CHECK_EVENT(CleanStarted, OnCleanStarted);
    CHECK_EVENT(ItemWasted, OnItemWasted);
    CHECK_EVENT(InteractionSeries, OnInteractionSeries);
    CHECK_EVENT(StageableChanged, OnStageableChanged);
    CHECK_EVENT(OperativeIdle, OnOperativeIdle);
    CHECK_EVENT(CustomerHeartsChange, OnCustomerHeartsChange);
    CHECK_EVENT(OrderTargetSetDirty, OnOrderTargetSetDirty);
    CHECK_EVENT(MLTransitionAnimationEnded, OnMLTransitionAnimationEnded);
    CHECK_EVENT(OrderTargetSpawned, OnOrderTargetSpawned);
    CHECK_EVENT(OrderShown, OnOrderShown);
    CHECK_EVENT(ServicePointDespawned, OnServicePointDespawned);
    // Two raisers are named apart from their events.
    CHECK_EVENT(DeleteItemAttemptCallback, OnDeleteItemAttempt);
    CHECK_EVENT(TimeManagementGameplayActivated, OnTimeManagementGameplayActivated);
    CHECK_EVENT(NewItemShown, OnNewItemShown);
    CHECK_EVENT(CompoundIgredientAdded, OnCompoundIngredientAdded);
}

TEST(EventBus, ASubscriberAddedTwiceIsCalledTwiceUntilOneIsRemoved) {
    engine::World world;
    auto* bus = world.CreateObject("bus")->AddComponent<TM_EventManager>();
    int calls = 0;
    const auto handler = [&](int) { ++calls; };
    // The same handler is added twice on purpose. Each Add makes an entry with a handle of its
    // own, and equal handlers are not merged, so the handle kept here removes one entry and leaves
    // the other.
    const engine::Subscription once = bus->StarReached.Add(handler);
    bus->StarReached.Add(handler);
    bus->OnStarReached(1);
    EXPECT_EQ(calls, 2);
    bus->StarReached.Remove(once);
    // The first raise brought the count to 2 through both entries; this one adds a single call,
    // giving 3. A Remove that dropped both would leave it at 2.
    bus->OnStarReached(2);
    EXPECT_EQ(calls, 3);
}

TEST(EventBus, ASubscriberAddedDuringARaiseWaitsForTheNext) {
    engine::World world;
    auto* bus = world.CreateObject("bus")->AddComponent<TM_EventManager>();
    int late = 0;
    // The outer handler adds one more inner handler each time it runs, so the subscriber list
    // grows while it is being walked. The bus has to call only those that were there when the
    // raise began.
    bus->CleanStarted.Add([&] { bus->CleanStarted.Add([&] { ++late; }); });
    bus->OnCleanStarted();
    EXPECT_EQ(late, 0);
    // The inner handler added by the first raise runs now, while the one added during this raise
    // waits again. The count is therefore 1, and would be 2 if newcomers were called at once.
    bus->OnCleanStarted();
    EXPECT_EQ(late, 1);
}

// The CSV log of one test, in a scratch save folder.
class BusLogTest : public ::testing::Test {
protected:
    // The order matters: the save folder is set before the log is started, so that the file lands
    // in the scratch folder, and the lines already in it are counted before the bus is made.
    void SetUp() override {
        std::random_device rd;
        // The random number gives each run a folder of its own, so tests running side by side do
        // not read each other's log.
        folder_ = std::filesystem::temp_directory_path() / ("tm_bus_log_" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        engine::Paths::Of(world).SetSaveFolder(folder_);
        Root::ROOT_DebugManager::StartLogFile("bus.csv");
        // Anything that starting the log has written is counted as seen. Whatever the bus writes
        // from here on, its Init included, shows up in NewLines.
        seen_ = ReadLines().size();
        bus = world.CreateObject("Mechanic_TM")->AddComponent<TM_EventManager>();
        // Init is called by hand because no frame is run here; it subscribes the writers that turn
        // events into log lines.
        bus->Init();
    }
    void TearDown() override {
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Reads the whole file again on each call, so a line counts only if it has reached the file by
    // the time the raise returns. A file that cannot be opened gives no lines.
    std::vector<std::string> ReadLines() const {
        std::ifstream in(Root::CONSTANTS::LOG_FILE_DIRECTORY() + "/bus.csv");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The lines written since the last call, each without its time field.
    std::vector<std::string> NewLines() {
        // Hands out the lines from seen_ to the end and then moves seen_ past them, so each line
        // is returned once. Calling it without using the result skips what was written so far.
        const std::vector<std::string> all = ReadLines();
        std::vector<std::string> out;
        // Cuts after the first semicolon, where the time field ends, because the time changes from
        // run to run. In a line without a semicolon find gives npos, which plus 1 wraps to 0, and
        // the line is kept whole.
        for (size_t i = seen_; i < all.size(); ++i) out.push_back(all[i].substr(all[i].find(';') + 1));
        seen_ = all.size();
        return out;
    }
    // Makes an object with one component of the wanted type and returns the component. The object
    // belongs to the world; its name is what most log lines print.
    template <class T>
    T* Make(const std::string& name) {
        return world.CreateObject(name)->AddComponent<T>();
    }

    engine::World world;
    // Owned by the world above; the pointer is only for reaching it and must not be deleted.
    TM_EventManager* bus = nullptr;

private:
    std::filesystem::path folder_;
    // The number of lines already handed out, which is also the index of the first new one.
    size_t seen_ = 0;
};

TEST_F(BusLogTest, EachLoggedEventWritesItsLine) {
    // The objects all have different names, so a writer that prints the wrong one of its arguments
    // is found out.
    auto* operative = Make<TM_Operative>("Chef");
    auto* tea = Make<Item>("Tea");
    auto* cake = Make<Item>("Cake");
    auto* counter = Make<OperativeTarget>("Counter");
    auto* customer = Make<TM_Customer>("Customer_1");
    // The instance id is given out at run time, so the expected lines take it from the object
    // instead of a fixed number.
    const std::string id = std::to_string(customer->gameObject()->InstanceId());
    auto* table = Make<TM_OrderTarget>("Table_2");
    auto* simple = Make<OrderTargetSimple>("Mailbox");
    auto* stocker = Make<TM_Stocker>("Jar");
    auto* point = Make<TM_ProgressPoint>("Garden");
    auto* cooker = Make<ItemCooker>("Oven");
    auto* stageable = Make<Stageable>("Fence");
    auto* factory = Make<OrderTargetVariantSwitch>("Seats");
    auto* service = Make<TM_ServicePoint>("Wash");
    auto* speaker = Make<Root::BubbleSpeaker>("TableSpeaker");
    auto* bubble = Make<Root::Bubble>("OrderBubble");
    auto* critter = Make<Critter>("Mouse");
    TM_Order order(world, nullptr);
    // Order and customer are linked both ways. The CustomerOrder and CustomerCheckout events pass
    // only the customer, so the item names in the former's line have to come through
    // customer->order.
    order.customer.Reset(customer);
    order.itemsLeft = {engine::Weak<Item>(tea), engine::Weak<Item>(cake)};
    customer->order = &order;
    CookerRecipe recipe;
    // Only the input is set. The cooker's line is expected to show Cake for it and the word null
    // for the output left empty.
    recipe.input.Reset(cake);
    // A quarter is exact in binary, so its text is 0.25 with no stray digits.
    point->progress = 0.25f;

    // Each row keeps its raise as a function, so building the table raises nothing. The functions
    // run later, one by one, and refer to the locals above, which must outlive the loop.
    struct Row {
        const char* event;
        std::function<void()> raise;
        std::string line;  // without the time field; empty: writes nothing
    };
    // A line holds the channel, the message, the parameter names joined by slashes and then one
    // field for each value, as in "Gameplay;Star reached.;Star nr;2". Without parameters it ends
    // after the message's semicolon. The text is compared character for character, so the space
    // after each name in "Tea Cake " counts. Some events print only an object's name, others add
    // its type in brackets, as in "Tea (TimeManagement::Item)".
    const std::vector<Row> rows = {
        {"ItemPicked", [&] { bus->OnItemPicked(operative, tea); }, "Gameplay;Operative picked item.;Operative / item;Chef;Tea"},
        {"InventoryFull", [&] { bus->OnInventoryFull(); }, "Gameplay;Inventory Full;"},
        {"OperativeTargetAdded", [&] { bus->OnOperativeTargetAdded(counter, operative); },
         "Gameplay;Operative target added to operative.;Operative target / operative;Counter;Chef"},
        {"OrderComplete", [&] { bus->OnOrderComplete(&order, true); },
         "Gameplay;Order complete.;Customer / Customer ID / Success?;Customer_1;" + id + ";True"},
        {"CritterFound", [&] { bus->OnCritterFound("1_3"); }, "Gameplay;Critter found;Level;1_3"},
        {"StarReached", [&] { bus->OnStarReached(2); }, "Gameplay;Star reached.;Star nr;2"},
        {"OrderService", [&] { bus->OnOrderService(operative, &order, {tea, cake}); },
         "Gameplay;Order service.;Operative / Customer / Customer ID / Served items;Chef;Customer_1;" + id + ";Tea Cake "},
        {"StockerRestocked", [&] { bus->OnStockerRestocked(stocker); },
         "Gameplay;Stocker restocked.;Stocker / Count;Jar;" + std::to_string(stocker->Count())},
        {"ProgressPointComplete", [&] { bus->OnProgressPointComplete(point); }, "Gameplay;Progress point complete.;Progress Point;Garden"},
        {"ProgressPointValueChange", [&] { bus->OnProgressPointValueChange(point); },
         "Gameplay;Progress point value change.;Progress Point / Value;Garden;0.25"},
        {"CustomerPaid", [&] { bus->OnCustomerPaid(customer); }, ""},
        {"CustomerOrder", [&] { bus->OnCustomerOrder(customer); },
         "Gameplay;Customer ordered.;Customer / Customer ID / Items;Customer_1;" + id + ";Tea Cake "},
        {"CustomerCheckout", [&] { bus->OnCustomerCheckout(customer); },
         "Gameplay;Customer checked out.;Customer / Customer ID;Customer_1;" + id},
        {"CustomerTimeout", [&] { bus->OnCustomerTimeout(table, customer); },
         "Gameplay;Customer timeout.</color>;Customer / Customer ID ;Customer_1;" + id},
        {"CritterShowed", [&] { bus->OnCritterShowed(critter); }, "Gameplay;Critter showed;"},
        {"CookerChangeState", [&] { bus->OnCookerChangeState(cooker, ItemCookerState::BeforeBurned, &recipe); },
         "Gameplay;Cooker changed state.;Cooker / State / Input item / Output item;Oven;BeforeBurned;Cake;null"},
        {"CookerChangeStateWithoutRecipe", [&] { bus->OnCookerChangeState(cooker, ItemCookerState::Burned, nullptr); },
         "Gameplay;Cooker changed state.;Cooker / State / Input item / Output item;Oven;Burned;null;null"},
        {"SimpleServiceComplete", [&] { bus->OnSimpleServiceComplete(customer, simple, false); },
         "Gameplay;Simple service complete.;Success;False"},
        {"StockerDecrement", [&] { bus->OnStockerDecrement(stocker); },
         "Gameplay;Stocker decrement:;Stocker;Jar (TimeManagement::TM_Stocker)"},
        {"ItemWasted", [&] { bus->OnItemWasted(tea); }, "Gameplay;Item wasted.;Item;Tea (TimeManagement::Item)"},
        {"InteractionSeries", [&] { bus->OnInteractionSeries(InteractionType::Cleaning, 3); },
         "Gameplay;Interation Series;Interaction Type / Count;Cleaning;3"},
        {"StageableChanged", [&] { bus->OnStageableChanged(stageable, 1); }, "Gameplay;Stageable changed stage:;Stageable / Stage inex;Fence;1"},
        {"OperativeIdle", [&] { bus->OnOperativeIdle(operative); }, "Gameplay;Operative Idle:;Operative;Chef"},
        {"CustomerHeartsChange", [&] { bus->OnCustomerHeartsChange(customer, 0); },
         "Gameplay;Customer hearts changed: ;Customer / hearts;Customer_1;0"},
        {"CompoundIgredientAdded", [&] { bus->OnCompoundIngredientAdded(cake, true); },
         "Gameplay;Compound ingredient added.;Item / New compound started?;Cake (TimeManagement::Item);True"},
        {"OrderTargetSetDirty", [&] { bus->OnOrderTargetSetDirty(table, false); },
         "Gameplay;OrderTarget set dirty;Order Target / is Dirty;Table_2;False"},
        {"MLTransitionAnimationEnded", [&] { bus->OnMLTransitionAnimationEnded(); }, "Default;ML transition animation ended;"},
        {"OrderTargetSpawned", [&] { bus->OnOrderTargetSpawned(factory, table); },
         "Gameplay;Order Target spawned by factory;Factory / Order Target;Seats;Table_2"},
        {"OrderShown", [&] { bus->OnOrderShown(&order, bubble); },
         "Gameplay;Order was shown;Customer/Order/OrderBubble;" + order.ToString() + ";OrderBubble"},
        {"CleanEvent", [&] { bus->OnCleanEvent(speaker); }, "Gameplay;CleanableEventStarted;BubbleSpeaker;TableSpeaker"},
        {"ServicePointDespawned", [&] { bus->OnServicePointDespawned(service); }, "Gameplay;Service Point despawned;Service Point;Wash"},
        {"DeleteItemAttemptCallback", [&] { bus->OnDeleteItemAttempt(); }, "Gameplay;Delete item attempt;"},
        {"TimeManagementGameplayActivated", [&] { bus->OnTimeManagementGameplayActivated(); },
         "Root;Time Management Gameplay activated;"},
        {"NewItemShown", [&] { bus->OnNewItemShown(cake); }, "Gameplay;New Item shown;Cake"},
        // Not logged at all.
        {"Checkout", [&] { bus->OnCheckout(customer, nullptr); }, ""},
        {"OrderCompleteOnLocation", [&] { bus->OnOrderCompleteOnLocation(&order, true, table, "1_cafe"); }, ""},
        {"UseCharacterComplete", [&] { bus->OnUseCharacterComplete(nullptr, true); }, ""},
        {"StartOrderService", [&] { bus->OnStartOrderService(operative); }, ""},
        {"CustomerConsume", [&] { bus->OnCustomerConsume(customer); }, ""},
        {"CookerItemPicked", [&] { bus->OnCookerItemPicked(cooker, cake); }, ""},
        {"CleanStarted", [&] { bus->OnCleanStarted(); }, ""},
    };
    // Skips whatever was written while the objects were made, so the first row sees only its own
    // line.
    NewLines();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        row.raise();
        // Read after every raise, for silent events too; a line written by one row can then not be
        // taken for the next row's.
        const std::vector<std::string> lines = NewLines();
        if (row.line.empty()) {
            // The streamed message is evaluated only when the check fails, that is when there is
            // at least one line, so front() is not called on an empty list.
            EXPECT_TRUE(lines.empty()) << lines.front();
        } else {
            // Guards the index below and also catches an event that is written twice.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], row.line);
        }
    }
    // The order is a local and goes away with this function, while the customer stays in the
    // fixture's world until later. The link is cut so that it does not point to a dead order.
    customer->order = nullptr;
}

TEST_F(BusLogTest, TheBusStartsWithItsScene) {
    // This second bus is left without an Init call, to show that the world does it.
    auto* started = world.CreateObject("Mechanic_TM_2")->AddComponent<TM_EventManager>();
    EXPECT_FALSE(started->Initialized());
    // One frame is enough to start the component, and starting it must subscribe the writers.
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(started->Initialized());
    NewLines();
    started->OnCritterFound("2_1");
    // Exactly one line is expected although two set-up buses share the world and the log: the
    // fixture's bus does not write for events raised on the other.
    EXPECT_EQ(NewLines(), std::vector<std::string>{"Gameplay;Critter found;Level;2_1"});
}

TEST_F(BusLogTest, InitSubscribesItsWritersOnce) {
    // SetUp has already called Init once. If the second call subscribed the writers again, the
    // single raise below would write two lines. The lines are counted from before the first Init,
    // so neither call may write one of its own.
    bus->Init();
    bus->OnStarReached(1);
    EXPECT_EQ(NewLines().size(), 1u);
}

TEST_F(BusLogTest, MissingObjectsWriteEmptyNames) {
    NewLines();
    // A missing object leaves its field empty but keeps the separator: name and id are both gone
    // here, so the line ends in two semicolons. The recipe's items are different, as a missing one
    // is written as the word null.
    bus->OnCustomerTimeout(nullptr, nullptr);
    bus->OnCookerChangeState(nullptr, ItemCookerState::Idle, nullptr);
    bus->OnItemWasted(nullptr);
    // The parentheses around the vector are needed because the preprocessor does not treat braces
    // as a group and would split the macro's arguments at the commas.
    EXPECT_EQ(NewLines(), (std::vector<std::string>{
                              "Gameplay;Customer timeout.</color>;Customer / Customer ID ;;",
                              "Gameplay;Cooker changed state.;Cooker / State / Input item / Output item;;Idle;null;null",
                              "Gameplay;Item wasted.;Item;"}));
}

}  // namespace
