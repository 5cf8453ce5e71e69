// When the pointer shows and goes: the spawn delay and the one waiting request, the pointer's
// place, the switch and the events that take it away.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HintFixture.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/ItemView.h"

namespace {

using namespace TimeManagement;

// One customer waiting for coffee from the coffee machine.
class HintDisplay : public tmtest::HintFixture {
protected:
    // The order matters. The base SetUp builds the level and its registry, makers need their
    // items, and Catalogue has to run after both makers exist. Place lists the table with the
    // registry before Ann reserves it and orders there.
    void SetUp() override {
        HintFixture::SetUp();
        chef = MainWorker();
        coffee = NewItem("coffee");
        tea = NewItem("tea");
        machine = TapMaker("coffee_machine", {Makes(nullptr, coffee)});
        kettle = TapMaker("kettle", {Makes(nullptr, tea)});
        // Takes the makers that are in the world at this moment. A test that adds another maker
        // has to call Catalogue again, or the level's lists and its catalogue go without it.
        Catalogue();
        table = Place("table");
        ann = Ordering("ann", table, 0.5f, {coffee});
    }
    TM_Operative* chef = nullptr;
    Item* coffee = nullptr;
    Item* tea = nullptr;
    ItemMaker* machine = nullptr;
    ItemMaker* kettle = nullptr;
    TM_OrderTarget* table = nullptr;
    TM_Customer* ann = nullptr;
};

TEST_F(HintDisplay, ASteadyChoiceShowsOnceTheSpawnDelayHasPassedWithOneRequestWaiting) {
    // The delay is two frames: the choice of the first frame shows in the third.
    for (int frame = 1; frame <= 2; ++frame) {
        // With quarter-second frames and a half-second delay, frame 1 makes the choice and starts
        // the timer, frame 2 is at 0.25 s and frame 3 reaches 0.5 s. The count of one in frame 2
        // also shows that choosing the same target again does not queue a second request.
        Frames(1);
        EXPECT_EQ(Shown(), nullptr) << "frame " << frame;
        EXPECT_EQ(hints->showHintRequests.size(), 1u) << "frame " << frame;
    }
    Frames(1);
    EXPECT_EQ(Shown(), &machine->GetGameObject());
    EXPECT_EQ(Pointer()->customer.Get(), ann);
    // Shown, the same choice asks for nothing more.
    Frames(10);
    EXPECT_TRUE(hints->showHintRequests.empty());
    EXPECT_FALSE(core->HintPreSpawnTimer);
    EXPECT_EQ(Shown(), &machine->GetGameObject());
}

TEST_F(HintDisplay, ANewChoiceReplacesTheWaitingRequestAndWaitsItsOwnDelay) {
    Frames(1);
    // Bob needs help more before Ann's hint has shown.
    Ordering("bob", Place("table_2"), 0.25f, {tea});
    // Bob's 0.25 is below Ann's 0.5, so this second frame drops her request for his. Her hint
    // would have been due in frame 3, where nothing may show. His delay began in frame 2, so the
    // kettle comes up in frame 4.
    Frames(1);
    ASSERT_EQ(hints->showHintRequests.size(), 1u);
    ASSERT_NE(hints->showHintRequests.front().TargetToHint.Get(), nullptr);
    // Compares the objects, because the request may hold another component of the kettle than its
    // ItemMaker.
    EXPECT_EQ(&hints->showHintRequests.front().TargetToHint.Get()->GetGameObject(), &kettle->GetGameObject());
    Frames(1);
    EXPECT_EQ(Shown(), nullptr);
    Frames(1);
    EXPECT_EQ(Shown(), &kettle->GetGameObject());
}

TEST_F(HintDisplay, AFrameWithoutAHintDropsTheWaitingRequest) {
    struct Row {
        std::string name;
        std::function<void()> ends;
    };
    // Each action runs after the first frame has queued a request and takes away one reason for
    // the hint, so that the next frame chooses nothing.
    const std::vector<Row> rows = {
        {"the customer is patient again", [this] { ann->satisfaction = 4; }},
        {"the machine is already queued", [this] { chef->_schedule.push_back({engine::Weak<OperativeTarget>(machine->GetComponent<OperativeTarget>()), {}}); }},
        {"the worker already works at it", [this] { chef->currentInteractiontarget.Reset(machine->GetComponent<OperativeTarget>()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes what the row before left behind: a queued target, a current interaction or a
        // satisfied Ann. Any of these would keep the first frame from making the request that the
        // row needs.
        chef->_schedule.clear();
        chef->currentInteractiontarget.Reset();
        ann->satisfaction = 0.5f;
        core->HideHint();
        Frames(1);
        ASSERT_EQ(hints->showHintRequests.size(), 1u);
        row.ends();
        Frames(1);
        EXPECT_TRUE(hints->showHintRequests.empty());
        EXPECT_FALSE(core->HintPreSpawnTimer);
        // A request that had survived would have shown in the third frame after the reset. These
        // four run through the sixth, so a late pointer would be caught.
        Frames(4);
        EXPECT_EQ(Shown(), nullptr);
    }
}

TEST_F(HintDisplay, WhileACompoundIsAssembledTheHintShowsOnTheNextFrame) {
    // The delay becomes zero, but the request still goes through the timer. That is why the
    // pointer is hidden in the frame of the choice and up in the one after it.
    core->CompoundItemInAssembly = true;
    Frames(1);
    ASSERT_TRUE(core->HintPreSpawnTimer);
    EXPECT_FLOAT_EQ(core->HintPreSpawnTimer->alertTime, 0);
    EXPECT_EQ(Shown(), nullptr);
    Frames(1);
    EXPECT_EQ(Shown(), &machine->GetGameObject());
}

TEST_F(HintDisplay, ThePointerStandsAtTheHintPointOrJustAboveTheTarget) {
    machine->GetTransform().SetPosition({2, 3, 0});
    Settle();
    ASSERT_EQ(Shown(), &machine->GetGameObject());
    EXPECT_FLOAT_EQ(Pointer()->GetTransform().Position().x, 2);
    // With no hint point for the machine the pointer stands a quarter unit above it: 3 + 0.25 =
    // 3.25, with x unchanged.
    EXPECT_FLOAT_EQ(Pointer()->GetTransform().Position().y, 3.25f);

    auto* point = Make<Root::HintPoint>("coffee_point");
    point->GetTransform().SetPosition({5, 7, 0});
    point->_targetSceneObject.Reset(&machine->GetGameObject());
    Frames(1);  // the point registers itself
    // The pointer is already up from the Settle, so Show is called by hand to make it take its
    // place again now that the machine has a point. It then stands exactly at the point, without
    // the quarter unit.
    Pointer()->Show();
    EXPECT_FLOAT_EQ(Pointer()->GetTransform().Position().x, 5);
    EXPECT_FLOAT_EQ(Pointer()->GetTransform().Position().y, 7);
}

TEST_F(HintDisplay, AHintPointWithoutATargetIsReportedOnceAndHintsGoOn) {
    Make<Root::HintPoint>("loose_point");
    // Ten frames give a repeated warning the chance to pile up. The count below matches the whole
    // text and must stay at one.
    Frames(10);
    const auto& warnings = Root::ROOT_DebugManager::warningLog();
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Hint Point: loose_point target is not set"), 1);
    EXPECT_EQ(Shown(), &machine->GetGameObject());
}

TEST_F(HintDisplay, SwitchedOffTheShowingPointerGoesOnTheNextFrameAndNoneComes) {
    Settle();
    ASSERT_NE(Shown(), nullptr);
    core->ToggleHints(false);
    Frames(1);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(core->HintCooldown);  // the core's hide starts the cooldown
    Frames(10);
    EXPECT_EQ(Shown(), nullptr);
    core->ToggleHints(true);
    // The hint has to return within these four frames: one for the choice, two of delay and one to
    // spare.
    Settle();
    EXPECT_EQ(Shown(), &machine->GetGameObject());
}

TEST_F(HintDisplay, NothingOutsideTheConnectedMechanicOrBeforeTheGameplayStarts) {
    core->Clear();
    Frames(10);
    EXPECT_EQ(Shown(), nullptr);
    core->Init();
    // The two conditions are tested apart. Above, the mechanic was connected but the core was
    // cleared; here the core is running again but no mechanic is connected. The pointer returns
    // only once both hold.
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    Frames(10);
    EXPECT_EQ(Shown(), nullptr);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    Settle();
    EXPECT_EQ(Shown(), &machine->GetGameObject());
}

TEST_F(HintDisplay, EventsTakeThePointerAwayOnlyWhenTheyConcernIt) {
    auto* desk = Make<CheckoutRegister>("register");
    // At 4.5 Bob is content, so the hint stays on Ann's coffee machine while he, his order and the
    // kettle serve as the ones the pointer is not about.
    TM_Customer* bob = Ordering("bob", Place("table_2"), 4.5f, {tea});
    struct Row {
        std::string name;
        std::function<void()> raise;
        bool hides;
    };
    const std::vector<Row> rows = {
        {"its target queued", [&] { bus->OnOperativeTargetAdded(machine->GetComponent<OperativeTarget>(), chef); }, true},
        {"another target queued", [&] { bus->OnOperativeTargetAdded(kettle->GetComponent<OperativeTarget>(), chef); }, false},
        {"its customer's order complete", [&] { bus->OnOrderComplete(ann->order, true); }, true},
        {"another customer's order complete", [&] { bus->OnOrderComplete(bob->order, true); }, false},
        {"its customer served", [&] { bus->OnOrderService(chef, ann->order, {coffee}); }, true},
        {"another customer served", [&] { bus->OnOrderService(chef, bob->order, {tea}); }, false},
        {"its customer's simple service", [&] { bus->OnSimpleServiceComplete(ann, nullptr, true); }, true},
        {"another register visited", [&] { bus->OnCheckout(chef, desk); }, false},
        {"an item wasted while it shows no item", [&] { bus->OnItemWasted(coffee); }, false},
        {"a pick that leaves room", [&] { bus->OnItemPicked(chef, coffee); }, false},
        {"another place dirty", [&] { bus->OnOrderTargetSetDirty(table, true); }, false},
        {"its place cleaned while it shows the machine", [&] { bus->OnOrderTargetSetDirty(table, false); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        chef->_inventory.clear();
        // Brings the pointer back after a row that hid it. The rows only raise events and do not
        // change Ann's need themselves, so the same machine is expected each time.
        Settle();
        ASSERT_EQ(Shown(), &machine->GetGameObject());
        row.raise();
        // Checked with no frame in between: the hiding has to happen while the event is handled,
        // and a later frame could already bring a new hint.
        EXPECT_EQ(Shown() == nullptr, row.hides);
    }
}

TEST_F(HintDisplay, EventsTakeAwayAPointerOnThePlaceTheRegisterOrAnItem) {
    auto* desk = Make<CheckoutRegister>("register");
    Tappable(desk);
    auto* view = Make<ItemView>("item_view");
    Tappable(view);
    struct Row {
        std::string name;
        engine::Component* shown;
        std::function<void()> raise;
        bool hides;
    };
    const std::vector<Row> rows = {
        {"a register visit", desk, [&] { bus->OnCheckout(chef, desk); }, true},
        {"a timeout in one of its lines", desk, [&] { bus->OnCustomerTimeout(table, ann); }, true},
        {"a timeout elsewhere", desk, [&] { bus->OnCustomerTimeout(Place("table_9"), ann); }, false},
        {"an item wasted", view, [&] { bus->OnItemWasted(coffee); }, true},
        {"its place cleaned", table, [&] { bus->OnOrderTargetSetDirty(table, false); }, true},
        {"its place made dirty", table, [&] { bus->OnOrderTargetSetDirty(table, true); }, false},
        {"a pick that fills the hands", machine,
         [&] {
             // The hands were emptied at the start of the row, so one tea for each slot leaves no
             // room. This is the counterpart of the pick that leaves room in the test above.
             for (int i = 0; i < chef->InventorySize(); ++i) chef->AddInventoryItem(tea);
             bus->OnItemPicked(chef, tea);
         },
         true},
    };
    shell.checkoutRegister = desk;
    Frames(1);  // the register is the level's now
    // Makes the table one of the register's lines, so a timeout there concerns a pointer on the
    // register. The place table_9, made inside its row, is in no line.
    desk->_checkoutLines.emplace_back(table);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        chef->_inventory.clear();
        // Shows the pointer directly, with no choice and no delay, so it can stand on things that
        // Ann's order would not lead to. It must be active at once, before any frame runs.
        hints->ShowHint(row.shown, ann, true);
        ASSERT_TRUE(Pointer()->IsActive());
        row.raise();
        EXPECT_EQ(!Pointer()->IsActive(), row.hides);
        // Clears the pointer after rows where the event left it up, so that each row starts from a
        // hidden one.
        core->HideHint();
    }
}

}  // namespace
