// Cookers: the recipe a filling cooks, the clock through cooking, done, the warning before it
// burns, burnt and empty again, and handing the product to the worker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "engine/render/SpriteRenderer.h"

using namespace TimeManagement;

namespace {

class CookerTest : public tmtest::ItemsFixture {
public:
    // A display item of the cooker: it shows through its own sprite renderer.
    Item* Shown(const std::string& name, Item::ItemType type = Item::ItemType::Virtual) {
        Item* item = NewItem(name, type);
        item->GetGameObject().AddComponent<engine::SpriteRenderer>();
        return item;
    }
    // An oven baking bread from nothing, raw 2 s, done 3 s, burnt 3 s; the bread carries the
    // maker that hands it out.
    template <class T = ItemCooker>
    T* Oven(const std::string& name = "oven") {
        // The prefix keeps object names apart when a test builds two ovens. The four pointers are
        // overwritten on each call, so they belong to the oven built last.
        raw = Shown(name + "_raw");
        stage = Shown(name + "_rising");
        bread = Shown(name + "_bread", Item::ItemType::Food);
        charcoal = Shown(name + "_charcoal");
        auto* handOut = bread->GetGameObject().AddComponent<ItemMaker>();
        handOut->recipes = {Makes(nullptr, bread)};
        handOut->Init();
        // The recipe, the display items and the three times are filled in first, and Init runs on
        // the finished setup.
        T* oven = Maker<T>(name, {}, false);
        CookerRecipe recipe = Cooks(nullptr, bread);
        recipe.raw.Reset(raw);
        recipe.stages = {engine::Weak<Item>(stage)};
        recipe.burned.Reset(charcoal);
        oven->cookerRecipes = {recipe};
        // Showing walks this list, so a display item left out of it would never be noticed,
        // whether it shows or not.
        oven->items = {engine::Weak<Item>(raw), engine::Weak<Item>(stage), engine::Weak<Item>(bread), engine::Weak<Item>(charcoal)};
        oven->rawTime = 2;
        oven->doneTime = 3;
        oven->burnedTime = 3;
        oven->Init();
        shell.cookers.push_back(oven);
        return oven;
    }
    // The display item that shows, or null.
    Item* Showing(const ItemCooker* oven) const {
        // The loop goes on after the first hit so that a second visible item is reported. The
        // renderer is used without a null check, so items in this list need one, as those made by
        // Shown have.
        Item* shown = nullptr;
        for (const auto& weak : oven->items)
            if (Item* item = weak.Get(); item && item->GetComponent<engine::SpriteRenderer>()->Enabled()) {
                EXPECT_EQ(shown, nullptr) << "two display items show";
                shown = item;
            }
        return shown;
    }
    // Game time passes in steps of 0.05 s up to t seconds after the cooking started.
    void RunTo(float t) {
        // t is a point in time counted from elapsed = 0, not a duration, and a t already passed
        // does nothing. The half step of 0.025 absorbs rounding in the sum: for t = 0.1 the loop
        // runs at 0 and 0.05 and stops at 0.1 without a third step.
        while (elapsed + 0.025f < t) {
            world->Step(0.05f);
            elapsed += 0.05f;
        }
    }

    Item *raw = nullptr, *stage = nullptr, *bread = nullptr, *charcoal = nullptr;
    // Advanced only by RunTo. A test that fills a second cooker sets it back to 0 so that its
    // times count from that filling.
    float elapsed = 0;
};

template <class T>
void CheckTheClock(CookerTest& test, T* oven, TM_Operative* worker) {
    using S = ItemCooker::State;
    // The prediction is read between start and end. The cooking itself begins with OnActionEnd,
    // which other tests here call alone to fill the oven.
    oven->OnActionStart(worker, {}, {});
    EXPECT_TRUE(oven->PredictSuccess());
    oven->OnActionEnd(worker);
    struct Point {
        float t;
        S state;
        Item* shown;
        float rotation;  // of the dial's arrow
    };
    // Done from 2 s, the warning from 2 + 3 - 0.67 * 3 = 2.99 s, burnt from 5 s, empty after 8 s.
    const Point points[] = {
        {0.5f, S::Cooking, test.raw, -30},       {1.5f, S::Cooking, test.stage, -90},
        {2.5f, S::Done, test.bread, -140},       {2.95f, S::Done, test.bread, -158},
        {3.05f, S::BeforeBurned, nullptr, -162}, {4.95f, S::BeforeBurned, nullptr, -238},
        {5.5f, S::Burned, test.charcoal, -260},  {7.95f, S::Burned, test.charcoal, -358},
        {8.1f, S::Idle, nullptr, 0},
    };
    for (const Point& p : points) {
        // The points must stay in ascending order, since time only runs forward.
        test.RunTo(p.t);
        SCOPED_TRACE(p.t);
        EXPECT_EQ(oven->currentSate, p.state);
        // While it warns, the product still shows as it did when done.
        EXPECT_EQ(test.Showing(oven), p.state == S::BeforeBurned ? test.bread : p.shown);
        if (p.state != S::Idle) {
            // Each of the three phases turns the arrow by 120 degrees: 60 degrees a second for the
            // 2 s of cooking, then 40 a second for each 3 s phase. At 2.5 s that is -120 - 0.5 *
            // 40 = -140, and at 5.5 s it is -240 - 20 = -260. The 0 in the idle row is not
            // compared.
            EXPECT_NEAR(oven->ArrowRotation(), p.rotation, 2.5f);
        }
    }
    // Oven() does not set this field. It holds the length of the warning, 2.01 s, which is why the
    // warning begins 3 - 2.01 = 0.99 s after the bread is done.
    EXPECT_FLOAT_EQ(oven->beforeBurnedTime, 3 * 0.67f);
    EXPECT_EQ(oven->CurrentCookerRecipe(), nullptr);  // the burnt bread is gone
}

TEST_F(CookerTest, TheClockRunsThroughCookingDoneWarningBurntAndEmpty) {
    TM_Operative* worker = Worker(2);
    CheckTheClock(*this, Oven(), worker);
    using S = ItemCooker::State;
    std::vector<S> states;
    for (const auto& [cooker, state] : shell.cookerStates) states.push_back(state);
    // Comparing the whole list also proves that a state is reported once when it is entered, and
    // not again on later steps.
    EXPECT_EQ(states, (std::vector<S>{S::Cooking, S::Done, S::BeforeBurned, S::Burned, S::Idle}));
    EXPECT_TRUE(Held(worker).empty());
}

TEST_F(CookerTest, AFillCookerKeepsTheSameClock) {
    TM_Operative* worker = Worker(2);
    CheckTheClock(*this, Oven<FillCooker>("fill"), worker);
}

TEST_F(CookerTest, WithoutStagesTheRawItemShowsForTheWholeRawTimeOrNothing) {
    TM_Operative* worker = Worker(2);
    for (bool showRaw : {true, false}) {
        SCOPED_TRACE(showRaw);
        // Both ovens live in the same world, and the first keeps running while the second is
        // checked. The checks look only at the newest oven and its own raw item.
        elapsed = 0;
        ItemCooker* oven = Oven(showRaw ? "a" : "b");
        oven->cookerRecipes[0].stages.clear();
        oven->showRawItem = showRaw;
        oven->OnActionEnd(worker);
        // The last point lies just short of the 2 s raw time, where the state would change to
        // Done.
        for (float t : {0.1f, 1.0f, 1.95f}) {
            RunTo(t);
            EXPECT_EQ(oven->currentSate, ItemCooker::State::Cooking);
            EXPECT_EQ(Showing(oven), showRaw ? raw : nullptr) << t;
        }
    }
}

TEST_F(CookerTest, CookingWaitsWhileAMinigameRuns) {
    TM_Operative* worker = Worker(2);
    ItemCooker* oven = Oven();
    oven->OnActionEnd(worker);
    RunTo(1);
    // From here 9 s pass in the world while the cooker's own timer must stay near 1 s. The
    // tolerance of 0.06 allows for one step of 0.05 s.
    shell.mainGameplayCurrent = false;
    RunTo(10);
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Cooking);
    EXPECT_NEAR(oven->_timer, 1, 0.06f);
    shell.mainGameplayCurrent = true;
    // Another 1.5 s of cooking brings the timer to about 2.5 s, past the raw time of 2 s and still
    // before the warning at 2.99 s.
    RunTo(11.5f);
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Done);
}

TEST_F(CookerTest, ATappedReadyCookerNeverBurnsAndHandsItsProductOver) {
    TM_Operative* worker = Worker(2);
    ItemCooker* oven = Oven();
    oven->OnActionEnd(worker);
    RunTo(2.5f);
    ASSERT_EQ(oven->currentSate, ItemCooker::State::Done);
    EXPECT_EQ(oven->GetCookedItem(), bread);
    oven->StopCooker();
    // An oven left alone would be burnt after 5 s and empty after 8 s, so 20 s shows that
    // StopCooker really holds the Done state.
    RunTo(20);
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Done);
    oven->OnActionStart(worker, {}, {});
    EXPECT_TRUE(oven->PredictSuccess());
    // The same call that filled the idle oven now hands the product over, because the oven is
    // Done.
    oven->OnActionEnd(worker);
    EXPECT_EQ(Held(worker), std::vector<Item*>{bread});
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Idle);
    EXPECT_EQ(Showing(oven), nullptr);
    EXPECT_EQ(oven->GetCookedItem(), nullptr);
    ASSERT_EQ(shell.cookerPicks.size(), 1u);
    EXPECT_EQ(shell.cookerPicks[0], std::make_pair(oven, bread));
}

TEST_F(CookerTest, AWorkerWithNoRoomLeavesTheProductInTheCookerUntilASlotFrees) {
    TM_Operative* worker = Worker(1);
    Item* cake = NewItem("cake");
    ItemCooker* oven = Oven();
    oven->OnActionEnd(worker);
    RunTo(2.5f);
    oven->StopCooker();
    // The cake fills the worker's single slot only after the cooking was started.
    worker->AddInventoryItem(cake);
    oven->OnActionStart(worker, {}, {});
    EXPECT_FALSE(oven->PredictSuccess());  // the worker says no
    oven->OnActionEnd(worker);
    // The refused prediction and the failed hand-over together raise this only once.
    EXPECT_EQ(shell.inventoryFull, 1);
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Done);
    EXPECT_EQ(oven->GetCookedItem(), bread);
    EXPECT_EQ(Showing(oven), bread);
    EXPECT_TRUE(shell.cookerPicks.empty());
    worker->RemoveInventoryItem(cake, -1);
    // The product was kept, so a further OnActionEnd is enough once the slot is free. Nothing has
    // to be cooked again.
    oven->OnActionEnd(worker);
    EXPECT_EQ(Held(worker), std::vector<Item*>{bread});
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Idle);
}

TEST_F(CookerTest, AnUnburnableProductWaitsDone) {
    TM_Operative* worker = Worker(2);
    ItemCooker* oven = Oven();
    // Set after Oven() has already run Init, so the flag has to be respected while the cooker
    // runs.
    oven->unburnable = true;
    oven->OnActionEnd(worker);
    RunTo(30);
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Done);
    EXPECT_EQ(Showing(oven), bread);
}

TEST_F(CookerTest, TappingWhileCookingOrBurntDoesNothing) {
    TM_Operative* worker = Worker(2);
    ItemCooker* oven = Oven();
    oven->OnActionEnd(worker);
    RunTo(1);
    oven->OnActionStart(worker, {}, {});
    EXPECT_FALSE(oven->PredictSuccess());
    oven->OnActionEnd(worker);
    // 6 s lies in the burnt phase, which lasts from 5 s to 8 s. The tap at 1 s must not have
    // shifted the clock.
    RunTo(6);
    ASSERT_EQ(oven->currentSate, ItemCooker::State::Burned);
    oven->OnActionEnd(worker);
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Burned);
    EXPECT_TRUE(Held(worker).empty());
}

TEST_F(CookerTest, TheRecipeToCookIsTheReceivedThenTheCompoundsThenTheLowestHeldThenOneWithoutInput) {
    Item* flour = NewItem("flour");
    Item* eggs = NewItem("eggs");
    Item* batter = NewItem("batter", Item::ItemType::Virtual);
    Item* given = NewItem("given", Item::ItemType::Virtual);
    auto* oven = Maker<ItemCooker>("oven", {}, false);
    // The recipe without input stands first on purpose: its place in the list must not let it win
    // over one whose ingredient is at hand. The expected numbers below are positions in this list.
    oven->cookerRecipes = {Cooks(nullptr, NewItem("toast")), Cooks(eggs, NewItem("omelette")), Cooks(flour, NewItem("bun")),
                           Cooks(batter, NewItem("cake")), Cooks(given, NewItem("pie"))};
    struct Case {
        const char* name;
        std::vector<Item*> held;
        Item* virtualItem;
        Item* received;
        size_t expected;
    };
    const Case cases[] = {
        {"nothing held", {}, nullptr, nullptr, 0},
        {"one held", {flour}, nullptr, nullptr, 2},
        {"the lower slot wins", {flour, eggs}, nullptr, nullptr, 2},
        {"the lower slot wins, other order", {eggs, flour}, nullptr, nullptr, 1},
        {"the compound before the hands", {flour}, batter, nullptr, 3},
        {"a handed-over ingredient first", {flour}, batter, given, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new worker for each case keeps held items from piling up. The oven is shared, so
        // receivedItem is set again each time, to null where nothing was handed over.
        TM_Operative* worker = Worker(3);
        for (Item* item : c.held) worker->AddInventoryItem(item);
        worker->virtualItem.Reset(c.virtualItem);
        oven->receivedItem.Reset(c.received);
        const CookerRecipe* chosen = oven->GetCurrentCookerRecipe(oven->cookerRecipes, worker);
        ASSERT_NE(chosen, nullptr);
        // The choice comes back as a pointer into the vector, so it must not be used after the
        // vector changes, as it does below.
        EXPECT_EQ(chosen, &oven->cookerRecipes[c.expected]);
    }
    // Nothing fits and nothing goes without input: no recipe, and filling says so.
    oven->cookerRecipes.erase(oven->cookerRecipes.begin());
    // The last case left a handed-over ingredient in the oven, which would still match a recipe.
    oven->receivedItem.Reset();
    TM_Operative* emptyHanded = Worker(3);
    EXPECT_EQ(oven->GetCurrentCookerRecipe(oven->cookerRecipes, emptyHanded), nullptr);
    oven->OnActionStart(emptyHanded, {}, {});
    EXPECT_FALSE(oven->PredictSuccess());
    oven->OnActionEnd(emptyHanded);
    EXPECT_TRUE(Logged("There is no cooker recipe that can be made from possessed ingredients"));
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Idle);
}

TEST_F(CookerTest, FillingTakesTheHeldIngredientAndOneFromTheCookersStock) {
    Item* dough = NewItem("dough");
    Item* loaf = Shown("loaf", Item::ItemType::Food);
    auto* oven = Maker<ItemCooker>("oven", {}, false);
    oven->cookerRecipes = {Cooks(dough, loaf)};
    // The stock sits on the cooker's own object, and filling the cooker takes one from it: 1
    // becomes 0.
    auto* stock = oven->GetGameObject().AddComponent<TM_Stocker>();
    stock->initialCount = 1;
    stock->Init();
    oven->Init();
    TM_Operative* worker = Worker(2);
    worker->AddInventoryItem(dough);
    oven->OnActionEnd(worker);
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Cooking);
    EXPECT_TRUE(Held(worker).empty());
    EXPECT_EQ(stock->Count(), 0);
    // An empty stock starts nothing.
    auto* other = Maker<ItemCooker>("other", {}, false);
    other->cookerRecipes = {Cooks(dough, loaf)};
    auto* empty = other->GetGameObject().AddComponent<TM_Stocker>();
    empty->initialCount = 0;
    empty->Init();
    other->Init();
    worker->AddInventoryItem(dough);
    other->OnActionEnd(worker);
    EXPECT_EQ(other->currentSate, ItemCooker::State::Idle);
    // With an empty stock the worker keeps the dough: a filling that cannot start must not use up
    // the ingredient.
    EXPECT_EQ(Held(worker), std::vector<Item*>{dough});
}

TEST_F(CookerTest, ADisplayItemCarryingAMakerIsReportedAndLosesIt) {
    Item* burnt = NewItem("burnt_pie", Item::ItemType::Virtual);
    // In Oven() the product carries a maker, which hands it out. The burnt item is only displayed,
    // and here Init takes the maker off it.
    burnt->GetGameObject().AddComponent<ItemMaker>();
    auto* oven = Maker<ItemCooker>("oven", {}, false);
    CookerRecipe recipe = Cooks(nullptr, NewItem("pie"));
    recipe.burned.Reset(burnt);
    oven->cookerRecipes = {recipe};
    oven->Init();
    EXPECT_TRUE(Logged("Remove component ItemMaker from item burnt_pie"));
    // The removal is looked for only after a frame has passed, which gives it time to complete.
    Frame();
    EXPECT_EQ(burnt->GetComponent<ItemMaker>(), nullptr);
}

TEST_F(CookerTest, ResettingStopsTheClock) {
    TM_Operative* worker = Worker(2);
    ItemCooker* oven = Oven();
    oven->OnActionEnd(worker);
    RunTo(1);
    ASSERT_TRUE(oven->CookRoutineRunning());
    oven->ResetCooker();
    EXPECT_FALSE(oven->CookRoutineRunning());
    // 10 s is longer than a whole cycle, so a clock that was still running would have left Idle on
    // the way.
    RunTo(10);
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Idle);
    EXPECT_TRUE(oven->stopped);
}

}  // namespace
