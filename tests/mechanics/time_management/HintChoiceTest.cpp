// What the hints choose: the threshold and the customer, the object for each kind of wait,
// the ranking of an order's items, a full inventory, cycles in recipes and bad level data.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HintFixture.h"
#include "engine/ui/Selectable.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/KeySetter.h"
#include "mechanics/time_management/model/OrderTargetSlot.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/guidance/TM_GuidanceForModel.h"

namespace {

using namespace TimeManagement;
using tmtest::HintFixture;

// The level's record of the targets the player has used.
class VisitedTargets : public TM_OperativeActionManager {
public:
    // The argument is ignored: the answer is names as it stands at the call, so a test changes
    // what counts as used by editing that list between two questions to the hints.
    std::vector<std::string> GetVisitedOperativeTargetNames(const std::string&) override { return names; }
    std::vector<std::string> names;
};

using HintThreshold = HintFixture;

// An entry applies once there are more customers than its count. With {0, 2.5} and {2, 4.0}, two
// customers are not more than 2 and fall to the first entry, giving 2.5; three give 4.0. No
// customers pass neither entry, which leaves the fallback of 1.0.
TEST_F(HintThreshold, FollowsTheNumberOfCustomersInTheRegistry) {
    hints->satisfactionThresholds = {{0, 2.5f}, {2, 4.0f}};
    // The larger count has to come first after sorting: five customers pass both entries, and the
    // expected 4.0 belongs to the one with the larger count.
    hints->SortCustomerSatisfactionThresholds();
    ASSERT_EQ(hints->satisfactionThresholds.front().customerCount, 2);
    struct Row {
        int customers;
        float threshold;
    };
    const std::vector<Row> rows = {{0, 1.0f}, {1, 2.5f}, {2, 2.5f}, {3, 4.0f}, {5, 4.0f}};
    for (const Row& row : rows) {
        // Customers of the previous row would otherwise still count towards this one.
        registry->customers.clear();
        for (int i = 0; i < row.customers; ++i) registry->AddCustomer(Customer("guest_" + std::to_string(i)));
        EXPECT_FLOAT_EQ(hints->GetSatisfactionTreshold(), row.threshold) << row.customers << " customers";
    }
    // The five customers of the last row are still registered here, so the 1.0 comes from the
    // empty list and not from an empty registry.
    hints->satisfactionThresholds.clear();
    EXPECT_FLOAT_EQ(hints->GetSatisfactionTreshold(), 1.0f);
}

// Satisfaction of zero or less counts as gone, so in {0, 4} the 4 is chosen and a lone 0 gives
// nobody. A customer without a place is passed over even when it is the lowest, as in {1, 2}, and
// of the two equal 2s in {3, 2, 2} the earlier one wins.
TEST_F(HintThreshold, TheLowestLiveCustomerWithAPlaceIsChosenTheEarlierOfEquals) {
    TM_OrderTarget* place = Place("table");
    struct Row {
        std::vector<float> satisfactions;
        std::vector<bool> withPlace;
        int chosen;  // -1: none
    };
    const std::vector<Row> rows = {
        {{3, 2, 2}, {true, true, true}, 1},
        {{0}, {true}, -1},
        {{0, 4}, {true, true}, 1},
        {{-1, 0.5f}, {true, true}, 1},
        {{1, 2}, {false, true}, 1},
        {{}, {}, -1},
    };
    // Runs on across the rows, because the customers of earlier rows stay in the same world and
    // the names should differ. The failure message prints this running count of customers.
    int n = 0;
    for (const Row& row : rows) {
        std::vector<TM_Customer*> list;
        for (size_t i = 0; i < row.satisfactions.size(); ++i) {
            TM_Customer* c = Customer("c" + std::to_string(n++));
            c->satisfaction = row.satisfactions[i];
            if (row.withPlace[i]) c->SetOrderTarget(place);
            list.push_back(c);
        }
        TM_Customer* chosen = TM_HintManager::GetLowestSatisfactionCustomer(list);
        EXPECT_EQ(chosen, row.chosen < 0 ? nullptr : list[static_cast<size_t>(row.chosen)]) << "row " << n;
    }
}

// Both bounds matter: 3 still counts as low and 0 does not. {3, 2, 1} has three low customers and
// passes; {3, 2, 3.5} and {0, 0, 1, 2} have two each and fail; {0, 1, 2, 2.5} reaches three
// without its zero.
TEST_F(HintThreshold, SeveralLowCustomersMeansMoreThanTwoAboveZeroAtOrBelowThree) {
    struct Row {
        std::vector<float> satisfactions;
        bool several;
    };
    const std::vector<Row> rows = {{{3, 2, 1}, true}, {{3, 2, 3.5f}, false}, {{0, 1, 2, 2.5f}, true}, {{0, 0, 1, 2}, false}};
    int n = 0;
    for (const Row& row : rows) {
        std::vector<TM_Customer*> list;
        for (float s : row.satisfactions) {
            TM_Customer* c = Customer("low" + std::to_string(n++));
            c->satisfaction = s;
            list.push_back(c);
        }
        EXPECT_EQ(TM_HintManager::CheckIfMultipleCustomersHaveLowSatisfaction(list), row.several) << "row with " << list.size();
    }
}

// --- What the pointer shows on small levels ---

class HintLevels;

// One row of the table below. The builder runs inside the test body, after the fixture's set-up
// and before the first frame.
struct LevelCase {
    // Becomes part of the test's name, so googletest needs it to be unique in the table and made
    // of letters, digits and underscores.
    std::string name;
    // Builds the level; returns the object the pointer should show, or null for none.
    std::function<engine::GameObject*(HintLevels&)> build;
};

// The class takes LevelCase as its parameter while LevelCase's builder takes this class by
// reference, hence the forward declaration above. The builders are plain lambdas and not members,
// so whatever they call has to be public here; a further fixture helper needs its own using line.
class HintLevels : public HintFixture, public ::testing::WithParamInterface<LevelCase> {
public:
    // Gives the fixture's helpers to the table's builders.
    using HintFixture::Catalogue;
    using HintFixture::Hold;
    using HintFixture::MainWorker;
    using HintFixture::Maker;
    using HintFixture::NewItem;
    using HintFixture::Ordering;
    using HintFixture::Place;
    using HintFixture::TapMaker;
    using HintFixture::Makes;
    using HintFixture::Cooks;
    using HintFixture::Tappable;

    // The main worker and one tappable maker that makes the item from nothing, catalogued.
    ItemMaker* OneMakerLevel(const std::string& makerName, Item* item) {
        // The worker and the maker exist before Catalogue() runs, the order kept by the other
        // levels here too; a maker added to a level belongs ahead of that call.
        MainWorker();
        ItemMaker* maker = TapMaker(makerName, {Makes(nullptr, item)});
        Catalogue();
        return maker;
    }
    // The main worker and a tappable board that hands out the key of a switch with one slot.
    ItemMaker* KeyBoardLevel(Item* key) {
        // The board hands out the key as an ordinary recipe made from nothing; the KeySetter on
        // the same object ties it to the switch. Nothing is put on the single slot, so the rows
        // using this level have a free stand.
        MainWorker();
        ItemMaker* board = TapMaker("key_board", {Makes(nullptr, key)});
        auto* stands = Make<OrderTargetVariantSwitch>("stands");
        auto* slot = Make<OrderTargetSlot>("stand_slot");
        stands->orderTargetSlots = {engine::Weak<OrderTargetSlot>(slot)};
        board->GetGameObject().AddComponent<KeySetter>()->variantSwitch.Reset(stands);
        Catalogue();
        return board;
    }
    // A customer wanting nothing yet, waiting for place on a queue spot of its own behind it.
    TM_Customer* Waiting(const std::string& name, TM_OrderTarget* place, float satisfaction) {
        // The customer is built without a place because it is not there yet. The place is then set
        // as its order target, the queue spot as its current target, and Occupy as the step still
        // ahead of it. Rows that need another state change these fields after the call.
        auto* spot = Spot<QueueTarget>("queue_" + name);
        Behind(place, spot);
        TM_Customer* customer = Ordering(name, nullptr, satisfaction, {});
        customer->SetOrderTarget(place);
        customer->currentTarget.Reset(spot);
        customer->nextAction = TM_Customer::Action::Occupy;
        return customer;
    }
};

TEST_P(HintLevels, ThePointerShowsTheFirstThingToTap) {
    engine::GameObject* expected = GetParam().build(*this);
    // A single frame is too short for the pointer in every row, so one that appears without its
    // delay fails even where an object is expected. Rows expecting none are checked again after
    // Settle(), when the delay can no longer be the reason.
    Frames(1);
    EXPECT_EQ(Shown(), nullptr) << "before the spawn delay";
    Settle();
    EXPECT_EQ(Shown(), expected);
}

const std::vector<LevelCase> kLevels = {
    {"TheMakerOfTheOrderedItem",
     [](HintLevels& f) {
         Item* coffee = f.NewItem("coffee");
         ItemMaker* machine = f.OneMakerLevel("coffee_machine", coffee);
         f.Ordering("ann", f.Place("table"), 0.5f, {coffee});
         return &machine->GetGameObject();
     }},
    {"NothingWhileTheCustomerIsAboveTheThreshold",
     [](HintLevels& f) -> engine::GameObject* {
         // The same level as the row before; only the satisfaction, 4.0 in place of 0.5, keeps the
         // pointer away.
         Item* coffee = f.NewItem("coffee");
         f.OneMakerLevel("coffee_machine", coffee);
         f.Ordering("ann", f.Place("table"), 4.0f, {coffee});
         return nullptr;
     }},
    {"NothingForACustomerWhoseSatisfactionIsGone",
     [](HintLevels& f) -> engine::GameObject* {
         Item* coffee = f.NewItem("coffee");
         f.OneMakerLevel("coffee_machine", coffee);
         TM_Customer* gone = f.Ordering("ann", f.Place("table"), 1.0f, {coffee});
         // Zero means the customer is lost rather than most urgent, in line with the choice of the
         // lowest customer above.
         gone->satisfaction = 0;
         return nullptr;
     }},
    {"NothingForAMakerThatCannotBeTapped",
     [](HintLevels& f) -> engine::GameObject* {
         f.MainWorker();
         Item* coffee = f.NewItem("coffee");
         // Maker() in place of TapMaker(): the recipe is catalogued and the object even gets an
         // operative target, yet that does not make it tappable.
         ItemMaker* machine = f.Maker("coffee_machine", {HintLevels::Makes(nullptr, coffee)});
         machine->GetGameObject().AddComponent<OperativeTarget>();
         f.Catalogue();
         f.Ordering("ann", f.Place("table"), 0.5f, {coffee});
         return nullptr;
     }},
    {"ThePlaceOnceTheWorkerCarriesEverything",
     [](HintLevels& f) {
         TM_Operative* chef = f.MainWorker();
         Item* coffee = f.NewItem("coffee");
         f.TapMaker("coffee_machine", {HintLevels::Makes(nullptr, coffee)});
         f.Catalogue();
         TM_OrderTarget* table = f.Place("table");
         f.Ordering("ann", table, 0.5f, {coffee});
         // With the coffee in hand no maker is needed any more, so the next tap is the delivery at
         // the table. Without this line the level would point at the machine.
         HintLevels::Hold(chef, coffee);
         return &table->GetGameObject();
     }},
    {"TheFirstMakerOfAChain",
     [](HintLevels& f) {
         f.MainWorker();
         Item* bread = f.NewItem("bread");
         Item* toast = f.NewItem("toast");
         // Toast needs bread and bread needs nothing, so the walk goes back from toast to the bin,
         // the one step that can be done with empty hands.
         ItemMaker* bin = f.TapMaker("bread_bin", {HintLevels::Makes(nullptr, bread)});
         f.TapMaker("toaster", {HintLevels::Makes(bread, toast)});
         f.Catalogue();
         f.Ordering("ann", f.Place("table"), 0.5f, {toast});
         return &bin->GetGameObject();
     }},
    {"TheNextMakerOfAChainOnceItsInputIsHeld",
     [](HintLevels& f) {
         TM_Operative* chef = f.MainWorker();
         Item* bread = f.NewItem("bread");
         Item* toast = f.NewItem("toast");
         f.TapMaker("bread_bin", {HintLevels::Makes(nullptr, bread)});
         ItemMaker* toaster = f.TapMaker("toaster", {HintLevels::Makes(bread, toast)});
         f.Catalogue();
         f.Ordering("ann", f.Place("table"), 0.5f, {toast});
         // The held bread ends the walk back one step earlier than in the row before, at the
         // toaster.
         HintLevels::Hold(chef, bread);
         return &toaster->GetGameObject();
     }},
    {"ACookerWhoseItemIsDone",
     [](HintLevels& f) {
         f.MainWorker();
         Item* dough = f.NewItem("dough");
         Item* cake = f.NewItem("cake");
         f.TapMaker("dough_bowl", {HintLevels::Makes(nullptr, dough)});
         // The ordinary recipe list stays empty; a cooker's recipes go into cookerRecipes, and are
         // set before Catalogue().
         auto* oven = f.TapMaker<ItemCooker>("oven", {});
         oven->cookerRecipes = {HintLevels::Cooks(dough, cake)};
         // The cake only has to be fetched, so the pointer skips the dough although the worker
         // carries none.
         oven->currentSate = ItemCookerState::Done;
         f.Catalogue();
         f.Ordering("ann", f.Place("table"), 0.5f, {cake});
         return &oven->GetGameObject();
     }},
    {"NothingWhileTheCookerIsBusy",
     [](HintLevels& f) -> engine::GameObject* {
         f.MainWorker();
         Item* dough = f.NewItem("dough");
         Item* cake = f.NewItem("cake");
         f.TapMaker("dough_bowl", {HintLevels::Makes(nullptr, dough)});
         auto* oven = f.TapMaker<ItemCooker>("oven", {});
         oven->cookerRecipes = {HintLevels::Cooks(dough, cake)};
         // The dough bowl could be tapped, but the expected answer is still nothing: the cake
         // depends on an oven that is occupied.
         oven->currentSate = ItemCookerState::Cooking;
         f.Catalogue();
         f.Ordering("ann", f.Place("table"), 0.5f, {cake});
         return nullptr;
     }},
    {"TheLowestCustomerIsHelpedFirst",
     [](HintLevels& f) {
         f.MainWorker();
         Item* coffee = f.NewItem("coffee");
         Item* tea = f.NewItem("tea");
         f.TapMaker("coffee_machine", {HintLevels::Makes(nullptr, coffee)});
         ItemMaker* kettle = f.TapMaker("kettle", {HintLevels::Makes(nullptr, tea)});
         f.Catalogue();
         // The less urgent customer is added first, so choosing the first in the list would show
         // the coffee machine and fail.
         f.Ordering("ann", f.Place("table_1"), 0.9f, {coffee});
         f.Ordering("bob", f.Place("table_2"), 0.6f, {tea});
         return &kettle->GetGameObject();
     }},
    {"TheRegisterForACustomerAtCheckout",
     [](HintLevels& f) {
         f.MainWorker();
         auto* desk = f.Make<CheckoutRegister>("register");
         HintLevels::Tappable(desk);
         f.shell.checkoutRegister = desk;
         // The order is empty and the next action is Leave: nothing is left to bring, only the
         // bill to settle, which is done at the register.
         TM_Customer* ann = f.Ordering("ann", f.Place("table"), 0.5f, {});
         ann->nextAction = TM_Customer::Action::Leave;
         return &desk->GetGameObject();
     }},
    // Away from the register's lines, a place that bills its customer itself is where to tap.
    {"ThePlaceForACustomerPayingThereWhenItBillsItself",
     [](HintLevels& f) {
         f.MainWorker();
         auto* desk = f.Make<CheckoutRegister>("register");
         HintLevels::Tappable(desk);
         f.shell.checkoutRegister = desk;
         TM_OrderTarget* hut = f.Place("hut");
         // The one setting that moves the hint. The register exists and can be tapped just as in
         // the row before, but with autoBill off the hut's own object is expected.
         hut->servicePoint.Get()->autoBill = false;
         TM_Customer* ann = f.Ordering("ann", hut, 0.5f, {});
         ann->nextAction = TM_Customer::Action::Leave;
         return &hut->GetGameObject();
     }},
    {"ADirtyEmptyPlaceAheadOfAWaitingCustomer",
     [](HintLevels& f) {
         f.MainWorker();
         TM_OrderTarget* table = f.Place("table");
         table->isDirty = true;
         TM_Customer* ann = f.Waiting("ann", table, 0.5f);
         // The customer reserves the queue spot and not the table, which therefore stands empty
         // and dirty ahead of it. No cleaning item is set, so the table itself is the thing to
         // tap.
         ann->currentTarget.Get()->Reserve(ann);
         return &table->GetGameObject();
     }},
    {"TheMakerOfTheCleaningItemOfADirtyPlaceAhead",
     [](HintLevels& f) {
         f.MainWorker();
         Item* cloth = f.NewItem("cloth");
         ItemMaker* shelf = f.TapMaker("cloth_shelf", {HintLevels::Makes(nullptr, cloth)});
         f.Catalogue();
         TM_OrderTarget* table = f.Place("table");
         table->isDirty = true;
         // A cleaning item turns the dirty table into a chain: the worker has no cloth yet, so the
         // shelf that hands it out comes before the table.
         table->cleaningItem.Reset(cloth);
         f.Waiting("ann", table, 0.5f);
         return &shelf->GetGameObject();
     }},
    {"TheOrderOfTheCustomerBlockingTheQueue",
     [](HintLevels& f) {
         Item* coffee = f.NewItem("coffee");
         ItemMaker* machine = f.OneMakerLevel("coffee_machine", coffee);
         TM_OrderTarget* table = f.Place("table");
         // The one at the table is patient; the one waiting behind is not.
         f.Ordering("bob", table, 4.5f, {coffee});
         // The waiting customer orders nothing itself, and bob at 4.5 would get no hint on his own
         // account. Her low satisfaction is passed on to the one holding the table, whose coffee
         // is then hinted.
         f.Waiting("ann", table, 0.5f);
         return &machine->GetGameObject();
     }},
    {"TheKeyBoardForAWaitingCustomerWithAKeyWhileAStandIsFree",
     [](HintLevels& f) {
         Item* key = f.NewItem("red_key");
         ItemMaker* board = f.KeyBoardLevel(key);
         TM_OrderTarget* table = f.Place("table");
         // The key is what the waiting customer lacks, so the board is shown and not the table it
         // waits for.
         f.Waiting("ann", table, 0.5f)->key.Reset(key);
         return &board->GetGameObject();
     }},
    // As the customer stands once it has walked there: a plain queue spot gives it no order target.
    {"TheKeyBoardForACustomerWithAKeyOnAPlainQueueSpot",
     [](HintLevels& f) {
         Item* key = f.NewItem("red_key");
         ItemMaker* board = f.KeyBoardLevel(key);
         TM_Customer* ann = f.Waiting("ann", f.Place("stands_own"), 0.5f);
         ann->key.Reset(key);
         // Takes back the order target that Waiting() set; the key and the current queue spot
         // remain, and the key must be enough for the hint.
         ann->SetOrderTarget(nullptr);
         return &board->GetGameObject();
     }},
    {"NothingForACustomerWithoutAKeyOnAPlainQueueSpot",
     [](HintLevels& f) -> engine::GameObject* {
         Item* coffee = f.NewItem("coffee");
         f.OneMakerLevel("coffee_machine", coffee);
         TM_Customer* ann = f.Waiting("ann", f.Place("table"), 0.5f);
         // Without a key and without an order target nothing leads from this customer to a tap,
         // even though a working machine is in the level.
         ann->SetOrderTarget(nullptr);
         return nullptr;
     }},
};

INSTANTIATE_TEST_SUITE_P(Levels, HintLevels, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

// --- The ranking of an order's items ---

// The ranking asks the level's record which targets the player has used: none until a row says.
class HintRanking : public HintFixture {
protected:
    void SetUp() override {
        HintFixture::SetUp();
        visits = Make<VisitedTargets>("visits");
    }
    VisitedTargets* visits = nullptr;
};

// Items are compared in the order's sequence. A higher score leads until the first top item, which
// takes the lead whatever its score; after that only a strictly higher score wins. So with a_maker
// unused, {b, a} goes to a, whose score of 1 replaces b's 2, while {a, b} goes to b, because 2
// beats the 1 of the top already leading.
TEST_F(HintRanking, TheHighestScoreWinsUntilAFirstTopItemWhichOnlyAStrictlyHigherScoreBeats) {
    MainWorker();
    // A: one step (score 1). B: two steps (score 2). C: a done cooker (score 50, never top).
    Item* a = NewItem("a");
    Item* a2 = NewItem("a2");
    Item* bBase = NewItem("b_base");
    Item* b = NewItem("b");
    Item* cRaw = NewItem("c_raw");
    Item* c = NewItem("c");
    TapMaker("a_maker", {Makes(nullptr, a)});
    TapMaker("a2_maker", {Makes(nullptr, a2)});
    TapMaker("b_base_maker", {Makes(nullptr, bBase)});
    TapMaker("b_maker", {Makes(bBase, b)});
    TapMaker("c_raw_maker", {Makes(nullptr, cRaw)});
    auto* cooker = TapMaker<ItemCooker>("c_cooker", {});
    cooker->cookerRecipes = {Cooks(cRaw, c)};
    cooker->currentSate = ItemCookerState::Done;
    Catalogue();
    // Must name every maker built above: one left out would count as unused in all rows and make
    // its item top.
    const std::vector<std::string> everyTarget = {"a_maker", "a2_maker", "b_base_maker", "b_maker", "c_raw_maker", "c_cooker"};

    struct Row {
        std::string name;
        std::vector<Item*> items;
        // Names are matched against everyTarget, so one that is not in that list has no effect.
        std::vector<std::string> unvisited;  // their targets give top
        std::string winner;
    };
    const std::vector<Row> rows = {
        {"higher score", {a, b}, {}, "b_base_maker"},
        {"higher score first", {b, a}, {}, "b_base_maker"},
        {"earlier of a tie", {a, a2}, {}, "a_maker"},
        {"done cooker", {b, c}, {}, "c_cooker"},
        {"first top whatever its score", {b, a}, {"a_maker"}, "a_maker"},
        {"later top does not replace an earlier top", {a, a2}, {"a_maker", "a2_maker"}, "a_maker"},
        {"strictly higher score beats a top", {a, b}, {"a_maker"}, "b_base_maker"},
        {"a tie does not beat a top", {a, a2}, {"a_maker"}, "a_maker"},
        {"a done cooker beats a top", {a, c}, {"a_maker"}, "c_cooker"},
    };
    int n = 0;
    for (const Row& row : rows) {
        visits->names.clear();
        for (const std::string& name : everyTarget)
            if (std::find(row.unvisited.begin(), row.unvisited.end(), name) == row.unvisited.end()) visits->names.push_back(name);
        ++n;
        // A new guest and table for each row, as the earlier ones stay in the level. The ranking
        // is asked directly with the order, so no frames have to run.
        TM_Customer* guest = Ordering("guest_" + std::to_string(n), Place("table_" + std::to_string(n)), 3, row.items);
        engine::Component* best = hints->GetOperativeTargetByPriority(guest->order);
        ASSERT_NE(best, nullptr) << row.name;
        EXPECT_EQ(best->GetGameObject().Name(), row.winner) << row.name;
    }
}

// Each step adds 1, so toast by way of bread scores 2. One unused target anywhere on the path is
// enough for top: with only bread_bin used, the toaster still sets it.
TEST_F(HintRanking, ScoresAndTopFlagsOfTheWalk) {
    MainWorker();
    Item* bread = NewItem("bread");
    Item* toast = NewItem("toast");
    Item* dough = NewItem("dough");
    Item* cake = NewItem("cake");
    TapMaker("bread_bin", {Makes(nullptr, bread)});
    TapMaker("toaster", {Makes(bread, toast)});
    TapMaker("dough_bowl", {Makes(nullptr, dough)});
    auto* oven = TapMaker<ItemCooker>("oven", {});
    oven->cookerRecipes = {Cooks(dough, cake)};
    // The fraction is dropped: 3.7 seconds add 3, which makes the cake 1 + 1 + 3 = 5.
    oven->rawTime = 3.7f;
    Catalogue();
    struct Row {
        Item* item;
        std::vector<std::string> visited;
        int score;
        bool top;
        std::string first;
    };
    const std::vector<Row> rows = {
        {toast, {"bread_bin", "toaster"}, 2, false, "bread_bin"},
        {toast, {"bread_bin"}, 2, true, "bread_bin"},
        {toast, {}, 2, true, "bread_bin"},
        // The cooker's whole seconds of cooking count for the step still ahead.
        {cake, {"dough_bowl", "oven"}, 1 + 1 + 3, false, "dough_bowl"},
    };
    for (const Row& row : rows) {
        visits->names = row.visited;
        // Both are passed by reference, so they start afresh for each row and nothing of the
        // previous one can show through.
        int score = 0;
        bool top = false;
        ItemMaker* found = hints->GetFirstStepItemMaker(row.item, score, top, 1);
        EXPECT_EQ(score, row.score) << row.item->GetGameObject().Name();
        EXPECT_EQ(top, row.top) << row.item->GetGameObject().Name();
        // A missing maker becomes an empty name, which fails the comparison without touching a
        // null pointer.
        EXPECT_EQ(found ? found->GetGameObject().Name() : std::string(), row.first);
    }
}

// The worker already holds the half as its virtual item, so the grill is the single step left and
// the score is the continuation bonus plus one step. The item is top, and the assembly flag
// follows the output: set for a virtual burger, cleared for a default one.
TEST_F(HintRanking, AContinuedCompoundScoresAboveEverythingAndMarksTheAssembly) {
    TM_Operative* chef = MainWorker();
    Item* half = NewItem("bun_half", Item::ItemType::Virtual);
    TapMaker("bun_box", {Makes(nullptr, half)});
    struct Row {
        Item::ItemType output;
        bool assembly;
    };
    for (const Row& row : {Row{Item::ItemType::Default, false}, Row{Item::ItemType::Virtual, true}}) {
        Item* burger = NewItem("burger", row.output);
        ItemMaker* grill = TapMaker("grill", {Makes(half, burger)});
        Catalogue();
        chef->SetVirtualItem(half);
        // Starts at the opposite of the expected value, so the walk has to write the flag in both
        // rows; leaving it alone would fail.
        core->CompoundItemInAssembly = !row.assembly;
        int score = 0;
        bool top = false;
        EXPECT_EQ(hints->GetFirstStepItemMaker(burger, score, top, 1), grill);
        EXPECT_EQ(score, Root::ROOT_HintManager::HINT_SCORE_VIRTUAL_CONTINUATION + Root::ROOT_HintManager::HINT_SCORE_STEP);
        EXPECT_TRUE(top);
        EXPECT_EQ(core->CompoundItemInAssembly, row.assembly);
        // Takes this row's grill out of play before the next row builds another of the same name.
        grill->GetGameObject().SetActive(false);
    }
}

TEST_F(HintRanking, AnItemNothingCanBeTappedForDoesNotHideTheNextOne) {
    MainWorker();
    Item* unknown = NewItem("unknown");
    Item* puzzle = NewItem("puzzle", Item::ItemType::Minigame);
    Catalogue();
    TM_Customer* ann = Ordering("ann", Place("table"), 1, {unknown, puzzle});
    // The first gives nothing at score 0; the minigame's service point, also at 0, is the hint.
    engine::Component* best = hints->GetOperativeTargetByPriority(ann->order);
    ASSERT_NE(best, nullptr);
    // The hint is a component of some type, so the objects are compared: the minigame is played at
    // the customer's own place.
    EXPECT_EQ(&best->GetGameObject(), &ann->OrderTarget()->GetGameObject());
}

// --- A full inventory ---

using HintInventory = HintFixture;

// Tea and water fill both places while ann needs coffee. Tea is the first held item her order has
// no use for, which gives Slot_01. If bob wants tea, delivering it frees the place as well, so his
// table is shown although he is patient at 4.5.
TEST_F(HintInventory, AFullInventoryPointsAtTheSlotToEmptyOrAtTheOrderNeedingIt) {
    struct Row {
        std::string name;
        bool slotObjects;
        bool otherOrderWantsTea;
        std::string shown;
    };
    const std::vector<Row> rows = {
        {"the slot of the first item this order does not need", true, false, "Slot_01"},
        {"the place of another order that needs it", true, true, "table_2"},
        {"the maker when the strip has no slot object", false, false, "coffee_machine"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Slots, customers and held items of one row would change the answer of the next, so each
        // starts from an empty level.
        NewLevel();
        TM_Operative* chef = MainWorker(2);
        Item* coffee = NewItem("coffee");
        Item* tea = NewItem("tea");
        Item* water = NewItem("water");
        TapMaker("coffee_machine", {Makes(nullptr, coffee)});
        Catalogue();
        Hold(chef, tea);
        Hold(chef, water);
        // Nothing here links these buttons to the worker's inventory except their names, so the
        // names have to stay as they are.
        if (row.slotObjects)
            for (const char* name : {"Slot_01", "Slot_02"}) world->CreateObject(name)->AddComponent<engine::Button>();
        Ordering("ann", Place("table_1"), 0.5f, {coffee});
        if (row.otherOrderWantsTea) Ordering("bob", Place("table_2"), 4.5f, {tea});
        Settle();
        ASSERT_NE(Shown(), nullptr);
        EXPECT_EQ(Shown()->Name(), row.shown);
    }
}

// --- Cycles in recipes and bad data ---

using HintBadData = HintFixture;

// Making a needs b and making b needs a, so no first step exists. Twenty frames let the hints ask
// again and again, yet the error may appear once, and no hint request may be left behind.
TEST_F(HintBadData, ARecipeCycleGivesNoHintIsReportedOnceAndTheLevelGoesOn) {
    MainWorker();
    Item* a = NewItem("a");
    Item* b = NewItem("b");
    TapMaker("a_maker", {Makes(b, a)});
    TapMaker("b_maker", {Makes(a, b)});
    Catalogue();
    Ordering("ann", Place("table"), 0.5f, {a});
    Frames(20);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(ErrorCount("lead back to it"), 1);
    EXPECT_TRUE(hints->showHintRequests.empty());
}

TEST_F(HintBadData, ARestockThatLeadsBackToTheWantedItemGivesNoHintAndIsReportedOnce) {
    MainWorker();
    Item* jam = NewItem("jam");
    // The jar shelf hands out jam from its stock of jars; an empty stock is refilled at the
    // filler, which needs jam.
    ItemMaker* shelf = TapMaker("jar_shelf", {Makes(nullptr, jam)});
    Stock(shelf, 0, 3);
    // The filler's recipe must yield the very item the shelf stocks, so it is taken from the
    // shelf; a new item of the same name would not close the loop.
    Item* jar = shelf->OwnItem();
    ASSERT_NE(jar, nullptr);
    TapMaker("filler", {Makes(jam, jar)});
    Catalogue();
    // Asks three times, as successive frames would, to show that the report is remembered between
    // calls: the count below stays at one.
    for (int frame = 0; frame < 3; ++frame) {
        int score = 0;
        bool top = false;
        EXPECT_EQ(hints->GetFirstStepItemMaker(jam, score, top, 1), nullptr);
    }
    EXPECT_EQ(ErrorCount("Recipes of jam lead back to it"), 1);
}

// The counterpart of the test above: here the refill can be made from nothing, so the walk passes
// the empty shelf and ends at the potter. Once the stock is 2 the shelf itself is the answer, and
// the detour through a refill logs no error.
TEST_F(HintBadData, AnEmptyStockPointsAtTheMakerOfItsRefill) {
    MainWorker();
    Item* jam = NewItem("jam");
    ItemMaker* shelf = TapMaker("jar_shelf", {Makes(nullptr, jam)});
    Stock(shelf, 0, 3);
    Item* jar = shelf->OwnItem();
    ItemMaker* potter = TapMaker("potter", {Makes(nullptr, jar)});
    Catalogue();
    int score = 0;
    bool top = false;
    EXPECT_EQ(hints->GetFirstStepItemMaker(jam, score, top, 1), potter);
    // A stock with jars hands out jam itself.
    shelf->stocker()->SetCount(2);
    EXPECT_EQ(hints->GetFirstStepItemMaker(jam, score, top, 1), shelf);
    EXPECT_TRUE(Root::ROOT_DebugManager::errorLog().empty());
}

// Asks for the ingredient at the bottom of a recipe whose chain closes on itself. The descent from
// x goes a, b, a and ends there, returning the repeated item instead of going on for ever.
TEST_F(HintBadData, TheIngredientDescentStopsAtAnItemMetAgain) {
    Item* a = NewItem("a");
    Item* b = NewItem("b");
    Item* x = NewItem("x");
    TapMaker("a_maker", {Makes(b, a)});
    TapMaker("b_maker", {Makes(a, b)});
    Catalogue();
    // x needs a, a needs b, b needs a again.
    Item* bottom = hints->GetVirtualItemFromRecipe(Makes(a, x));
    EXPECT_EQ(bottom, a);
    EXPECT_TRUE(hints->findedVirtualItemFromRecipe);
}

TEST_F(HintBadData, OnlyAnOrderedItemThatIsNoServiceNeedsAMaker) {
    MainWorker();
    Item* cake = NewItem("cake");
    Item* chat = NewItem("chat", Item::ItemType::Service);
    Catalogue();
    int score = 0;
    bool top = false;
    // A service has no maker by nature, so finding none is a plain empty answer and not an error
    // in the level's data.
    EXPECT_EQ(hints->GetFirstStepItemMaker(chat, score, top, 1), nullptr);
    EXPECT_FALSE(Errored("has no ItemMaker"));
    // The cake is an ordinary item that nothing makes, which is bad data: reported, but once over
    // the ten frames.
    Ordering("ann", Place("table"), 0.5f, {cake});
    Frames(10);
    EXPECT_EQ(ErrorCount("Ordered item cake has no ItemMaker"), 1);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(HintBadData, MissingPiecesGiveNoHint) {
    // No customer, no order, no place, no workers: the frames run and nothing is chosen.
    Frames(5);
    EXPECT_EQ(Shown(), nullptr);
    // A customer with neither order nor place, in an action that asks nothing of the player; the
    // hints have to step over it.
    TM_Customer* alone = Customer("alone");
    alone->Init(0.5f);
    alone->nextAction = TM_Customer::Action::Consume;
    Frames(5);
    EXPECT_EQ(Shown(), nullptr);
    TM_Customer* blocking = nullptr;
    EXPECT_EQ(hints->GetObjectToHint(nullptr, blocking), nullptr);
    EXPECT_EQ(hints->GetOperativeTargetByPriority(nullptr), nullptr);
    EXPECT_EQ(TM_HintManager::GetServicePoint(nullptr), nullptr);
    // Missing pieces are a normal state between customers, so unlike a recipe cycle they must
    // leave the error log empty.
    EXPECT_TRUE(Root::ROOT_DebugManager::errorLog().empty());
}

// --- The tap controller's question ---

TEST_F(HintRanking, TheTapControllerGetsTheHintsTargetForAnItem) {
    MainWorker();
    Item* bread = NewItem("bread");
    Item* toast = NewItem("toast");
    ItemMaker* bin = TapMaker("bread_bin", {Makes(nullptr, bread)});
    TapMaker("toaster", {Makes(bread, toast)});
    Catalogue();
    TM_Customer* ann = Ordering("ann", Place("table"), 3, {toast});
    // Built without any reference to the fixture's hints, so it has to reach them by itself.
    TM_GuidanceForModel guidance;
    int priority = 0;
    bool top = false;
    OperativeTarget* target = guidance.HintOperativeTarget(*ann->order, *toast, priority, top);
    EXPECT_EQ(target, bin->GetGameObject().GetComponent<OperativeTarget>());
    // Bread and toast are one step each, the same score the ranking walk gives; the answer is the
    // operative target on the bin's object rather than its maker.
    EXPECT_EQ(priority, 2);
    EXPECT_TRUE(top);  // no target has been used in this level yet
}

}  // namespace
