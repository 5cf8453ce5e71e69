// Stocks: their capacity per level, counting up and down, the counter, and refilling by timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "ModelBalance.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_OrderManager.h"

using namespace TimeManagement;

namespace {

// The tests share one pattern: configure a stocker, initialise it, change or wait, then read the
// count and the events kept by the shell. Shelf overwrites the three fields on each call, so they
// refer to the latest shelf only.
class StockerTest : public tmtest::ItemsFixture {
protected:
    // A shelf handing out juice from its stock, worked by the main worker.
    TM_Stocker* Shelf(TM_Stocker::AutoRestockType type, int count, int max, float delay) {
        // The item has to exist before the recipe that names it, and the stocker's fields have to
        // be filled in before its Init, which turns initialCount into the current count.
        juice = NewItem("juice", Item::ItemType::Drink);
        shelfMaker = Maker("shelf", {Makes(nullptr, juice)});
        shelfTarget = shelfMaker->GetGameObject().AddComponent<OperativeTarget>();
        TM_Stocker* stock = shelfMaker->GetGameObject().AddComponent<TM_Stocker>();
        stock->autoRestockType = type;
        stock->autoRestockDelay = delay;
        stock->maxCount = max;
        stock->initialCount = count;
        stock->Init();
        shelfMaker->Init();
        return stock;
    }
    // Frames of 0.5 s.
    void Seconds(float seconds) {
        // The quarter-second margin rounds the length to the nearest half second and keeps the
        // loop from depending on an exact float comparison. Seconds(1) steps at t = 0 and 0.5 and
        // then stops, since 1.25 is not below 1; Seconds(3.5f) makes seven steps.
        for (float t = 0; t + 0.25f < seconds; t += 0.5f) world->Step(0.5f);
    }

    Item* juice = nullptr;
    ItemMaker* shelfMaker = nullptr;
    OperativeTarget* shelfTarget = nullptr;
};

TEST_F(StockerTest, InitAddsTheExtraCapacityOnceHoweverOftenTheLevelResets) {
    tmtest::ModelBalance balance(*world);
    balance.Set("restockExtraCapacity", "2");
    auto* shelf = Make<TM_Stocker>("shelf");
    shelf->maxCount = 5;
    shelf->initialCount = 3;
    // Zeroing the counter shows that Init restores the initial 3. The capacity has to be 5 + 2 = 7
    // on every pass; adding the extra to the previous result would give 9 and then 11.
    for (int reset = 0; reset < 3; ++reset) {
        shelf->SetCounter(0);
        shelf->Init();
        EXPECT_EQ(shelf->MaxCount(), 7) << reset;
        EXPECT_EQ(shelf->Count(), 3) << reset;
    }
}

TEST_F(StockerTest, AnInitialCountOutsideTheStockIsReportedAndCorrected) {
    struct Case {
        int initial, kept;
        // A null message marks the value that is in range and must stay unreported. With a
        // capacity of 5, -2 is raised to 0, 9 is lowered to 5 and 4 is kept.
        const char* message;
    } cases[] = {{-2, 0, "must be greater than 0"}, {9, 5, "must be smaller than max count"}, {4, 4, nullptr}};
    for (const Case& c : cases) {
        // All the shelves have the same name, so a message left from an earlier case would be
        // taken for one about the current shelf.
        logs.Clear();
        auto* shelf = Make<TM_Stocker>("shelf");
        shelf->maxCount = 5;
        shelf->initialCount = c.initial;
        // Init is not called here: the correction of initialCount comes with the frame itself.
        Frame();
        EXPECT_EQ(shelf->initialCount, c.kept) << c.initial;
        if (c.message) {
            EXPECT_TRUE(Logged(std::string("Initial count for stocker: shelf ") + c.message)) << c.initial;
        } else {
            EXPECT_FALSE(Logged("Initial count for stocker")) << c.initial;
        }
    }
}

TEST_F(StockerTest, IncrementAddsUpToTheCapacityAndDecrementHasNoFloor) {
    auto* shelf = Make<TM_Stocker>("shelf");
    shelf->maxCount = 5;
    shelf->initialCount = 4;
    shelf->incrementValue = 2;
    shelf->Init();
    // 4 + 2 would be 6, so the step is cut to the capacity of 5 and the restock is still reported.
    shelf->Increment();
    EXPECT_EQ(shelf->Count(), 5);
    EXPECT_EQ(shelf->DisplayedCount(), 5);
    EXPECT_EQ(shell.restocked, std::vector<TM_Stocker*>{shelf});
    shelf->Decrement(7);
    EXPECT_EQ(shelf->Count(), -2);  // callers check the count first
    EXPECT_EQ(shell.decremented, std::vector<TM_Stocker*>{shelf});
    // The script's absolute and relative settings raise nothing.
    shelf->SetCounter(3);
    // Both lists keep the one entry they had, although the count went from -2 to 3.
    EXPECT_EQ(shell.restocked.size(), 1u);
    EXPECT_EQ(shell.decremented.size(), 1u);
}

TEST_F(StockerTest, TheCounterShowsOneImageFallingBackToTheNearestLowerOne) {
    auto* shelf = Make<TM_Stocker>("shelf");
    engine::GameObject* counterObject = world->CreateObject("counter");
    counterObject->SetParent(&shelf->GetGameObject());
    auto* counter = counterObject->AddComponent<StockerCounter>();
    engine::GameObject* a = world->CreateObject("A");
    engine::GameObject* c = world->CreateObject("C");
    // The index in the list is the stock count it stands for. Index 1 is left empty on purpose, so
    // a count of 1 has to fall back to the image at 0.
    counter->images = {engine::Weak<engine::GameObject>(a), {}, engine::Weak<engine::GameObject>(c)};
    auto* sprite = shelf->GetGameObject().AddComponent<engine::SpriteRenderer>();
    shelf->maxCount = 20;
    shelf->initialCount = 0;
    shelf->Init();
    EXPECT_TRUE(counter->IfShowsImages());
    EXPECT_FALSE(sprite->Enabled());  // the images show the stock instead
    // Counts past the end use the last image, so 9 shows C like 2 does. Below zero there is no
    // lower image to fall back to, and both are hidden.
    struct Case {
        int count;
        bool aShown, cShown;
    } cases[] = {{0, true, false}, {1, true, false}, {2, false, true}, {9, false, true}, {-1, false, false}};
    for (const Case& k : cases) {
        counter->Refresh(k.count);
        EXPECT_EQ(a->ActiveSelf(), k.aShown) << k.count;
        EXPECT_EQ(c->ActiveSelf(), k.cShown) << k.count;
    }
    counter->images.clear();
    EXPECT_FALSE(counter->IfShowsImages());
}

TEST_F(StockerTest, AnEmptyStockRefillsAfterItsDelayButNotWhileItsWorkerUsesIt) {
    // One piece in stock, so a single work empties the shelf and starts the wait of 4 s.
    TM_Stocker* stock = Shelf(TM_Stocker::AutoRestockType::WhenEmpty, 1, 3, 4);
    TM_Operative* worker = Worker(3);
    ASSERT_TRUE(Work(shelfMaker, worker));
    ASSERT_EQ(stock->Count(), 0);
    // Seven frames end half a second before the delay is over; the next second carries the timer
    // past it.
    Seconds(3.5f);
    EXPECT_EQ(stock->Count(), 0);
    Seconds(1);
    EXPECT_EQ(stock->Count(), 1);
    EXPECT_EQ(shell.restocked, std::vector<TM_Stocker*>{stock});
    // Not empty any more: no more refills.
    Seconds(10);
    EXPECT_EQ(stock->Count(), 1);

    ASSERT_TRUE(Work(shelfMaker, worker));
    // Pointing the worker at the shelf's target is enough to hold the refill back, here for more
    // than twice the delay.
    worker->currentInteractiontarget.Reset(shelfTarget);
    Seconds(10);
    EXPECT_EQ(stock->Count(), 0);  // the worker is at it
    worker->currentInteractiontarget.Reset();
    // This leaves room for a full delay after the worker has gone, so the check does not depend on
    // whether time counted while it was there.
    Seconds(4.5f);
    EXPECT_EQ(stock->Count(), 1);
}

TEST_F(StockerTest, TheTimerRunsOnlyDuringTheGameplay) {
    TM_Stocker* stock = Shelf(TM_Stocker::AutoRestockType::WhenNotFull, 1, 3, 1);
    Worker(3);
    shell.gameplayActive = false;
    // Five times the delay passes with the gameplay off and the count does not move.
    Seconds(5);
    EXPECT_EQ(stock->Count(), 1);
    shell.gameplayActive = true;
    // With a delay of 1 s this window has room for one refill and not for two. The next second
    // brings the third piece, which fills the shelf.
    Seconds(1.5f);
    EXPECT_EQ(stock->Count(), 2);
    Seconds(1);
    EXPECT_EQ(stock->Count(), 3);
    Seconds(5);
    EXPECT_EQ(stock->Count(), 3);  // full
}

TEST_F(StockerTest, EachRestockTypeHasItsCondition) {
    using T = TM_Stocker::AutoRestockType;
    // held puts the juice in the worker's inventory, delivered and delivering put it in the
    // registry's two lists, and holds is the expected answer. The capacity is 3 in all rows, so a
    // count of 3 means full.
    struct Case {
        const char* name;
        T type;
        int count;
        bool held, delivered, delivering;
        bool holds;
    };
    const Case cases[] = {
        {"none", T::None, 0, false, false, false, false},
        {"not full", T::WhenNotFull, 2, false, false, false, true},
        {"not full, full", T::WhenNotFull, 3, false, false, false, false},
        {"empty", T::WhenEmpty, 0, true, false, false, true},
        {"empty, not empty", T::WhenEmpty, 1, false, false, false, false},
        {"not in tray", T::WhenEmptyAndNotInTray, 0, false, true, false, true},
        {"in tray", T::WhenEmptyAndNotInTray, 0, true, false, false, false},
        {"never delivered", T::WhenEmptyAndNotInTrayAndNeverDelivered, 0, false, false, false, true},
        {"delivered once", T::WhenEmptyAndNotInTrayAndNeverDelivered, 0, false, true, false, false},
        {"being delivered", T::WhenEmptyAndNotInTrayAndNeverDelivered, 0, false, false, true, false},
        {"destock with stock", T::Destock, 1, false, false, false, true},
        {"destock empty", T::Destock, 0, false, false, false, false},
    };
    // One registry serves all the rows, which is why its lists are emptied on each pass before the
    // row's own entries go in.
    auto* registry = Make<TM_OrderManager>("orders");
    shell.registry = registry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shelf has to run before the juice is handed out or registered, because it assigns the
        // juice that this row's stocker gives.
        TM_Stocker* stock = Shelf(c.type, c.count, 3, 1);
        TM_Operative* worker = Worker(3);
        if (c.held) worker->AddInventoryItem(juice);
        registry->deliveredItems.clear();
        registry->currentlyDeliveringItems.clear();
        if (c.delivered) registry->deliveredItems.emplace_back(juice);
        if (c.delivering) registry->currentlyDeliveringItems.emplace_back(juice);
        // The condition is asked directly, with no frames in between, so neither the delay nor a
        // refill can change the count first.
        EXPECT_EQ(stock->AutoRestockConditionHolds(), c.holds);
    }
}

TEST_F(StockerTest, ADestockingStockFillsByTimerWhileNotEmptyAndItsRestockerEmptiesIt) {
    TM_Stocker* bin = Shelf(TM_Stocker::AutoRestockType::Destock, 1, 3, 1);
    // The cleaner's recipe takes the bin's own item away.
    Item* binItem = shelfMaker->GetComponent<Item>();
    shelfMaker->recipes = {Makes(nullptr, binItem)};
    TM_Operative* worker = Worker(3);
    Seconds(1.5f);
    EXPECT_EQ(bin->Count(), 2);
    // Set only after the timed fill, which added a single piece. With the step at 2, one work
    // takes the count from 2 to 0.
    bin->incrementValue = 2;
    EXPECT_TRUE(Work(shelfMaker, worker));
    EXPECT_EQ(bin->Count(), 0);
    // The work succeeds but puts nothing into the worker's hands.
    EXPECT_TRUE(Held(worker).empty());
    Seconds(5);
    EXPECT_EQ(bin->Count(), 0);  // empty: the timer waits for the next piece
}

}  // namespace
