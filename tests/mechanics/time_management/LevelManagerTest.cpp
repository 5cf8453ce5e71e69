// The time-management level manager: what it loads, how it prepares a level's scene, the
// queries the gameplay objects make, and the gameplay timeline's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentTestSupport.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "content/StoryLevelSheetData.h"
#include "core/ROOT_MainConfig.h"
#include "core/ROOT_TimeManager.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/TM_CritterSheet.h"
#include "mechanics/time_management/shell/TM_CustomerSheet.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_OrderTargetsSheet.h"
#include "mechanics/time_management/shell/TM_OrdersSheet.h"
#include "mechanics/time_management/support/TmLevelFixture.h"
#include "minigames/ROOT_Minigame.h"
#include "support/FakeAppRoot.h"
#include "ui/InputManager.h"

using namespace TimeManagement;

namespace {

// Counts the preparations the level manager asks of it, and nothing else.
class CountingOrderTarget : public TM_OrderTarget {
public:
    int inits = 0;
    // The base set-up is not called, so the count is the sole effect of a preparation.
    void Init() override { ++inits; }
};

// Does the same for stockers, which are prepared along with the order targets.
class CountingStocker : public TM_Stocker {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

// Records how it was ended. Finish raises no event of its own, so a test has to raise the hub's
// finish event by hand.
class RecordingMinigame : public Root::ROOT_Minigame {
public:
    int finishes = 0;
    bool lastInterrupted = false;
    void Finish(const std::string&, bool wasInterrupted) override {
        ++finishes;
        lastInterrupted = wasInterrupted;
    }
};

// A gameplay script export: each row is an event keyword, its delay and its actors.
std::string Script(const std::vector<std::array<const char*, 3>>& rows) {
    // The header has nine columns and each row fills three of them. {"WAIT", "0", ""} becomes a
    // row with WAIT under #event, 0 under #delay and blanks elsewhere. Values are pasted without
    // escaping, so a quote in one would break the JSON. With no rows the header stands alone.
    std::string out = R"({"values": [["#event", "#delay", "#duration", "#actor", "#place", "#arg", "#text", "#textModifier", "#cond"])";
    for (const auto& [event, delay, actors] : rows)
        out += std::string(R"(,[")") + event + R"(",")" + delay + R"(","",")" + actors + R"(","","","","",""])";
    return out + "]}";
}

// Sets the level and leaves the other fields of the row at their defaults.
Root::StoryLevelSheetData Row(std::string_view level) {
    Root::StoryLevelSheetData row;
    row.level = level;
    return row;
}

// A main gameplay with a fixed end delay.
class DelayedCore : public TM_GameplayCore {
public:
    // Differs from 0, so the tests can tell this delay from the answer given when no delay
    // applies.
    float GetGameplayEndDelay() const override { return 2.5f; }
};

// Puts sheets straight into the manager instead of loading them from files. The tests do so before
// Init, which prepares the scene from whatever sheets are there.
class TmLevelManagerTest : public tm_test::TmLevelFixture {
protected:
    // The level's order-target table for level key 3 (level 1_3).
    void OrderTargets(const std::string& sheetExport) {
        // The "3" selects the column headed "#3"; a table without that column has nothing to say
        // about this level.
        levelManager->OrderTargetsSheet = std::make_unique<TM_OrderTargetsSheet>(sheetExport, "3", "Doc(1_3)/OrderTargets");
    }
    void Orders(const std::string& sheetExport) {
        levelManager->OrderSheet = std::make_unique<TM_OrdersSheet>(sheetExport, "3", "Doc(1_3)/Orders");
    }
    Item* AddItem(const std::string& name) { return world->CreateObject(name)->AddComponent<Item>(); }
    // How often each target appears in the prepared list.
    std::vector<int> Occurrences(const std::vector<TM_OrderTarget*>& targets) const {
        // The counts come back in the order of the targets passed in. 1 means listed once, 0
        // missing, 2 or more a duplicate.
        std::vector<int> out;
        for (TM_OrderTarget* target : targets)
            out.push_back(static_cast<int>(std::count_if(levelManager->orderTargets.begin(), levelManager->orderTargets.end(),
                                                         [target](const auto& t) { return t.Get() == target; })));
        return out;
    }
};

// An empty cell switches the target's parent off (the target stays listed), "l" locks it;
// each target is prepared once per preparation and listed once, also after a second play.
TEST_F(TmLevelManagerTest, PreparationSwitchesOffAndLocksTargetsFromTheSheet) {
    auto* table3 = AddOrderTarget<CountingOrderTarget>("table_3");
    auto* stocker = world->CreateObject("stock")->AddComponent<CountingStocker>();
    // Covers the three kinds of cell: empty for table_1, "l" for table_2, and "x", which leaves
    // table_3 on and unlocked.
    OrderTargets(R"({"values": [["#object", "#3"], ["table_1", ""], ["table_2", "l"], ["table_3", "x"]]})");
    levelManager->Init(Row("1_3"));

    EXPECT_FALSE(table1->gameObject()->Parent()->ActiveSelf());
    EXPECT_TRUE(table1->gameObject()->ActiveSelf());
    EXPECT_TRUE(table2->locked);
    EXPECT_TRUE(table2->gameObject()->Parent()->ActiveSelf());
    EXPECT_FALSE(table3->locked);
    EXPECT_EQ(levelManager->orderTargetsOnScene.size(), 3u);
    EXPECT_EQ(Occurrences({table1, table2, table3}), (std::vector<int>{1, 1, 1}));
    // Init already includes one preparation, so the explicit calls below bring the count to 2 and
    // then 3.
    EXPECT_EQ(table3->inits, 1);
    EXPECT_EQ(stocker->inits, 1);

    levelManager->PrepareGameplay();
    EXPECT_EQ(Occurrences({table1, table2, table3}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(table3->inits, 2);
    EXPECT_EQ(stocker->inits, 2);
    // The next play prepares again from the same scene.
    levelManager->FinishGameplay();
    levelManager->PrepareGameplay();
    // table_1 has been under an inactive parent since the first preparation, and is still found
    // and listed once.
    EXPECT_EQ(Occurrences({table1, table2, table3}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(levelManager->orderTargets.size(), 3u);
    EXPECT_EQ(table3->inits, 3);
}

TEST_F(TmLevelManagerTest, WithoutATableEveryTargetIsOn) {
    levelManager->Init(Row("1_3"));
    EXPECT_TRUE(table1->gameObject()->Parent()->ActiveSelf());
    EXPECT_FALSE(table1->locked || table2->locked);
    // These are the fixture's own two tables; this test adds none.
    EXPECT_EQ(levelManager->orderTargets.size(), 2u);
}

TEST_F(TmLevelManagerTest, InitKeepsTheRowAndTakesItsIdWhenTheLauncherGaveNone) {
    std::string id = "1_3";
    levelManager->Init(Row(id));
    id = "changed";  // the row's text may go: the manager keeps its own
    ASSERT_TRUE(levelManager->levelData.has_value());
    EXPECT_EQ(levelManager->levelData->level, "1_3");
    EXPECT_EQ(levelManager->LevelID(), "1_3");
}

// Orders draw by weight among the items the level offers: a member without a scene item
// draws null, a disabled item is switched off and never drawn.
TEST_F(TmLevelManagerTest, OrderItemsComeOnlyFromAvailableItems) {
    Item* tea = AddItem("tea");
    Item* coffee = AddItem("coffee");
    Item* cake = AddItem("cake");
    // In the "#3" column a cell names the group an item belongs to, with an optional weight in
    // front: "2*drinks" counts twice. Here juice and pie have no scene item, and the empty cell
    // disables cake.
    Orders(R"({"values": [["#object", "#arg", "#3"], ["tea", "x", "drinks"], ["coffee", "x", "2*drinks"],
                          ["juice", "x", "drinks"], ["cake", "x", ""], ["pie", "", "sweets"]]})");
    levelManager->Init(Row("1_3"));
    EXPECT_FALSE(cake->gameObject()->ActiveSelf());
    // Tea and coffee remain: cake is disabled, and juice and pie are not in the scene.
    EXPECT_EQ(levelManager->availableItems.size(), 2u);
    // Pie is the one row whose #arg cell is empty.
    EXPECT_EQ(levelManager->newItems, std::vector<std::string>{"pie"});

    // A fixed seed makes the draws repeatable, so the frequency checks below cannot fail at
    // random.
    engine::Random::Of(engine::World::Current()).Seed(11);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 400; ++i) {
        Item* item = levelManager->GetOrderItem("drinks");
        // Null is a proper result here: it is what drawing juice gives.
        ASSERT_TRUE(item == nullptr || item == tea || item == coffee);
        ++drawn[item ? item->gameObject()->Name() : "none"];
    }
    // The weights are tea 1, coffee 2 and juice 1, 4 in all, so coffee should take 2/4 and the
    // other two 1/4. Over 400 draws the spread of a share is about 0.025 at most, so 0.08 leaves
    // more than three times that.
    EXPECT_NEAR(drawn["coffee"] / 400.0, 0.5, 0.08);
    EXPECT_NEAR(drawn["tea"] / 400.0, 0.25, 0.08);
    EXPECT_NEAR(drawn["none"] / 400.0, 0.25, 0.08);

    // An item can also be asked for by its own name. Cake gives null because it is disabled,
    // "sweets" because its one member, pie, has no scene item, and "nothing" because no row or
    // item bears that name.
    const std::pair<const char*, Item*> direct[] = {{"tea", tea}, {"cake", nullptr}, {"sweets", nullptr}, {"nothing", nullptr}};
    for (auto [name, expected] : direct) EXPECT_EQ(levelManager->GetOrderItem(name), expected) << name;
}

TEST_F(TmLevelManagerTest, WithoutAnOrdersLevelColumnANameStandsForItsItem) {
    Item* tea = AddItem("tea");
    // The table has a column for level 2 but not for 3, so its groups do not count: "tea" still
    // finds the scene item, "drinks" finds nothing.
    Orders(R"({"values": [["#object", "#2"], ["tea", "drinks"]]})");
    levelManager->Init(Row("1_3"));
    EXPECT_EQ(levelManager->GetOrderItem("tea"), tea);
    EXPECT_EQ(levelManager->GetOrderItem("drinks"), nullptr);
}

TEST_F(TmLevelManagerTest, ItemRegistryKeepsTheFirstOfTwoNamesAndForgetsDestroyedItems) {
    engine::LogCapture console(true);
    Item* first = AddItem("tea");
    AddItem("tea");
    Item* cake = AddItem("cake");
    levelManager->Init(Row("1_3"));
    // The item created first wins, and the second is reported once and left out.
    EXPECT_EQ(levelManager->availableItems.at("tea").Get(), first);
    const auto& entries = console.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& e) { return e.message == "Duplicated item name on scene : tea"; }),
              1);

    world->Destroy(cake->gameObject());
    // Destruction takes effect with the frame, so the registry must be cleaned after it.
    Frames(1);
    // Clear does not empty this registry. It drops entries whose item is gone and keeps the living
    // ones, here the first tea.
    levelManager->Clear();
    EXPECT_FALSE(levelManager->availableItems.contains("cake"));
    EXPECT_EQ(levelManager->availableItems.size(), 1u);
}

TEST_F(TmLevelManagerTest, WorkersByRole) {
    // Creates a worker with a role but does not register it; the test puts it into its slot by
    // hand.
    auto addWorker = [&](const std::string& name, TM_Operative::Role role) {
        auto* worker = world->CreateObject(name)->AddComponent<TM_Operative>();
        worker->role = role;
        return worker;
    };
    TM_Operative* chef = addWorker("chef", TM_Operative::Role::Main);
    levelManager->operatives[0].Reset(chef);
    EXPECT_EQ(levelManager->GetMainOperative(), chef);
    EXPECT_EQ(levelManager->GetHelpers(), (std::array<TM_Operative*, 3>{nullptr, nullptr, nullptr}));

    TM_Operative* waiter = addWorker("waiter", TM_Operative::Role::Helper2);
    levelManager->operatives[3].Reset(waiter);
    // Helper2 sits in slot 3 of the worker array but is second among the three helpers returned,
    // so the two indices must not be mixed. Absent helpers stay as null in their places instead of
    // being closed up.
    EXPECT_EQ(levelManager->GetHelpers(), (std::array<TM_Operative*, 3>{nullptr, waiter, nullptr}));
    EXPECT_EQ(levelManager->GetOperativeByRole(TM_Operative::Role::Helper3), nullptr);
    // A destroyed worker leaves its slot empty.
    world->Destroy(chef->gameObject());
    // The slot holds a weak handle, which reads as empty once the frame has carried out the
    // destruction.
    Frames(1);
    EXPECT_EQ(levelManager->GetMainOperative(), nullptr);
}

TEST_F(TmLevelManagerTest, TheWaitingActionWorkerIsTheTargetedOne) {
    auto* idle = world->CreateObject("idle")->AddComponent<ActionOperative>();
    auto* waiting = world->CreateObject("waiting")->AddComponent<ActionOperative>();
    waiting->role = TM_Operative::Role::Helper1;
    // The state is set directly, to avoid playing through a click. Waiting is what marks this
    // worker as the targeted one; its slot and role play no part in that.
    waiting->_currentState = ActionOperative::State::Waiting;
    levelManager->actionOperatives[0].Reset(idle);
    levelManager->actionOperatives[2].Reset(waiting);
    EXPECT_EQ(levelManager->GetActionOperativeThatIsTargeted(), waiting);
    EXPECT_EQ(levelManager->GetMainActionOperative(), idle);
    EXPECT_EQ(levelManager->GetActionOperativeByRole(TM_Operative::Role::Helper1), waiting);

    levelManager->OnActionOperativeClicked();
    EXPECT_TRUE(levelManager->ActionOperativeTargeted);
    levelManager->OnActionOperativeTargetClicked();
    EXPECT_FALSE(levelManager->ActionOperativeTargeted);
    // The flag is raised again so that the missed click has something to clear. Both ways of
    // ending the targeting, hit and miss, must lower it.
    levelManager->OnActionOperativeClicked();
    levelManager->OnActionOperativeTargetNotClicked();
    EXPECT_FALSE(levelManager->ActionOperativeTargeted);
}

TEST_F(TmLevelManagerTest, ClearEmptiesTheLevelsRegistries) {
    levelManager->Init(Row("1_3"));
    levelManager->operatives[1].Reset(world->CreateObject("chef")->AddComponent<TM_Operative>());
    levelManager->customersGoingToDespawn.emplace_back(world->CreateObject("leaving"));
    levelManager->SetShowTutorial(true);
    // Held weakly, so the check after Clear can see that the timeline is gone.
    engine::Weak<Root::ROOT_Timeline> script = AddGameplayTimeline(Script({{"WAIT", "0", ""}}));
    levelManager->Clear();
    // The timeline is destroyed with the frame, so it must pass before the handle is read.
    Frames(1);
    EXPECT_TRUE(std::all_of(levelManager->operatives.begin(), levelManager->operatives.end(), [](auto& o) { return !o; }));
    EXPECT_TRUE(levelManager->customersGoingToDespawn.empty());
    EXPECT_FALSE(levelManager->ShowTutorial());
    EXPECT_TRUE(levelManager->itemMakers.empty());
    // The script's timeline goes; the mechanic's timeline stays for the next script.
    EXPECT_EQ(script.Get(), nullptr);
    EXPECT_EQ(mechanic->GetComponent<TM_Timeline>(), timeline);
}

// A script reload waits a frame, then clears the level and prepares its scene again.
TEST_F(TmLevelManagerTest, ReloadClearsAndPreparesAgainAFrameLater) {
    auto* table3 = AddOrderTarget<CountingOrderTarget>("table_3");
    levelManager->Init(Row("1_3"));
    levelManager->operatives[0].Reset(world->CreateObject("chef")->AddComponent<TM_Operative>());
    // The routine runs up to its first wait right away. The two checks that follow show that
    // nothing has been cleared or prepared by then.
    engine::RoutineHandle handle = levelManager->StartRoutine(levelManager->ReloadData());
    EXPECT_TRUE(levelManager->operatives[0]);
    EXPECT_EQ(table3->inits, 1);
    // After two frames the wait is over and the routine has run to its end.
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(levelManager->operatives[0]);
    // One preparation from Init and one from the reload. The targets are still listed once, so the
    // clearing came before the second preparation.
    EXPECT_EQ(table3->inits, 2);
    EXPECT_EQ(Occurrences({table1, table2, table3}), (std::vector<int>{1, 1, 1}));
}

TEST_F(TmLevelManagerTest, ResetClearsTheSharedScoreAnimationFlags) {
    // The animation data is reached through a static function and shared by all managers. Flags
    // left set would therefore show up in the next level.
    TM_LevelManager::currentLevelScoreAnimationData().AnimateStarByIndex(1);
    TM_LevelManager::currentLevelScoreAnimationData().AnimateCritter(true);
    levelManager->Reset();
    EXPECT_FALSE(TM_LevelManager::currentLevelScoreAnimationData().AnimatingStar(1));
    EXPECT_FALSE(TM_LevelManager::currentLevelScoreAnimationData().AnimatingCritter);
}

// The gameplay script plays on the mechanic's object as the launcher's timeline, and is gone
// once gameplay finishes.
TEST_F(TmLevelManagerTest, GameplayTimelineLifecycle) {
    levelManager->GameplaySheet = std::make_unique<Root::TimelineSheet>(Script({{"WAIT", "0", ""}}), "LevelGameplayTimeline");
    std::vector<Root::ROOT_TimelineData*> started;
    // The listener is added before anything can start, so that no start event is missed.
    hub->TimelineStarted.Add([&](Root::ROOT_TimelineData* t) { started.push_back(t); });
    levelManager->Init(Row("1_3"));
    levelManager->PrepareGameplay();
    Root::ROOT_Timeline* script = levelManager->GameplayTimeline.Get();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->gameObject(), mechanic);
    EXPECT_TRUE(script->IsGameplay());
    // The manager hands the script's timeline to the launcher too, so both must let go of it at
    // the end, as checked below.
    EXPECT_EQ(launcher->timeline, script);

    levelManager->StartGameplay();
    EXPECT_TRUE(script->Started);
    // One start event in all, carrying the script's timeline.
    EXPECT_EQ(started, std::vector<Root::ROOT_TimelineData*>{script});
    levelManager->Pause();
    EXPECT_TRUE(script->IsPaused);
    levelManager->Resume();
    EXPECT_FALSE(script->IsPaused);

    levelManager->FinishGameplay();
    // Finishing and clearing are two steps. The frame after them lets the timeline component be
    // removed from the mechanic's object.
    levelManager->ClearAfterGameplay();
    Frames(1);
    EXPECT_FALSE(levelManager->GameplayTimeline);
    EXPECT_EQ(launcher->timeline, nullptr);
    EXPECT_EQ(mechanic->GetComponent<Root::ROOT_Timeline>(), nullptr);
}

TEST_F(TmLevelManagerTest, SkippingGameplayRunsTheScriptOutAtOnce) {
    // A wait of 30 is far longer than the single frame run below, so the test passes only if
    // skipping does not sit the delay out.
    levelManager->GameplaySheet = std::make_unique<Root::TimelineSheet>(Script({{"WAIT", "30", ""}}), "LevelGameplayTimeline");
    std::vector<std::pair<bool, bool>> skipped;
    hub->LevelStateSkipped.Add([&](bool gameplay, bool cutscenes) { skipped.emplace_back(gameplay, cutscenes); });
    levelManager->Init(Row("1_3"));
    // No gameplay was prepared: the launcher's timeline goes and a gameplay one is made to skip.
    levelManager->SkipGameplay();
    Frames(1);
    EXPECT_EQ(launcher->calls, std::vector<std::string>{"DestroyPlayingTimeline"});
    EXPECT_FALSE(levelManager->GameplayTimeline);
    EXPECT_EQ(mechanic->GetComponent<Root::ROOT_Timeline>(), nullptr);
    // The skip is announced once, with both the gameplay and the cutscene flag set.
    EXPECT_EQ(skipped, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_FALSE(levelManager->IsDuringGameplay());
}

TEST_F(TmLevelManagerTest, QueuedMinigamesStartOneAtATimeAndCompletionDropsTheRest) {
    auto* running = world->CreateObject("minigame")->AddComponent<RecordingMinigame>();
    std::vector<int> startedStarts;
    // A start is not run when it is queued, even with no minigame active; it waits for a finish
    // event.
    levelManager->AddMinigameStartIntoQueue([&] { startedStarts.push_back(1); });
    levelManager->AddMinigameStartIntoQueue([&] { startedStarts.push_back(2); });
    hub->OnMinigameStart(running);
    EXPECT_TRUE(levelManager->MinigameIsActive());
    // Each finish event releases one waiting start, oldest first: {1} after this one, {1, 2} after
    // the next.
    hub->OnMinigameFinish(running);
    EXPECT_FALSE(levelManager->MinigameIsActive());
    EXPECT_EQ(startedStarts, std::vector<int>{1});
    hub->OnMinigameFinish(running);
    EXPECT_EQ(startedStarts, (std::vector<int>{1, 2}));
    hub->OnMinigameFinish(running);  // nothing left to start
    EXPECT_EQ(startedStarts, (std::vector<int>{1, 2}));

    hub->OnMinigameStart(running);
    levelManager->AddMinigameStartIntoQueue([&] { startedStarts.push_back(3); });
    // Completing the level ends the running minigame as interrupted, and does so once. The queue
    // must be emptied too, or the finish event raised below would start the third minigame in a
    // level that is over.
    levelManager->CompleteLevel("1_3", false);
    EXPECT_TRUE(levelManager->minigamesToStartQueue.empty());
    EXPECT_EQ(running->finishes, 1);
    EXPECT_TRUE(running->lastInterrupted);
    // The result is still {1, 2}: the dropped start does not come back.
    hub->OnMinigameFinish(running);
    EXPECT_EQ(startedStarts, (std::vector<int>{1, 2}));
}

// The level's main gameplay raises the minigame events too; it is not a minigame inside the
// level and releases no waiting start.
TEST_F(TmLevelManagerTest, TheMainGameplayIsNoMinigameInsideTheLevel) {
    auto* core = world->CreateObject("GameplayCore")->AddComponent<TM_GameplayCore>();
    // The manager finds the core by itself; the test creates it and does not register it.
    ASSERT_EQ(levelManager->MainGameplay(), core);
    int starts = 0;
    levelManager->AddMinigameStartIntoQueue([&] { ++starts; });
    hub->OnMinigameStart(core);
    EXPECT_FALSE(levelManager->MinigameIsActive());
    hub->OnMinigameFinish(core);
    EXPECT_EQ(starts, 0);
    // The start is still waiting, so it was neither run nor dropped by the core's finish event.
    EXPECT_EQ(levelManager->minigamesToStartQueue.size(), 1u);
}

TEST_F(TmLevelManagerTest, MysteryLocationLevelsLeaveWithoutSummary) {
    auto* app = world->CreateObject("app")->AddComponent<testsupport::FakeAppRoot>();
    // For an ordinary level the manager's reward data comes back and the launcher is not told to
    // leave.
    EXPECT_EQ(levelManager->CollectRewards(), levelManager->RewardData());
    EXPECT_TRUE(launcher->calls.empty());
    app->mysteryLevels.insert("1_3");
    // The session is handed over again after the level joins the mystery set, so that the manager
    // works with the changed state.
    levelManager->UpdateData(launcher->Session());
    // Null stands for no summary; the launcher is asked to exit instead.
    EXPECT_EQ(levelManager->CollectRewards(), nullptr);
    EXPECT_EQ(launcher->calls, std::vector<std::string>{"Exit"});
}

// The outro waits the main gameplay's end delay, for story levels only; a level is completed
// once its score reaches the first star.
TEST_F(TmLevelManagerTest, OutroDelayAndCompletionReadTheMainGameplay) {
    auto* app = world->CreateObject("app")->AddComponent<testsupport::FakeAppRoot>();
    Root::ROOT_MainSpreadSheet sheets("main");
    app->mainSheets = &sheets;
    auto* core = world->CreateObject("GameplayCore")->AddComponent<DelayedCore>();
    levelManager->UpdateData(launcher->Session());
    // The first table lists level 1_3, so the core's 2.5 applies. The second lists 1_2 alone, so
    // 1_3 is no story level and the delay is 0.
    const struct {
        const char* storyLevels;
        float delay;
    } cases[] = {{R"({"values": [["#level", "#number", "#S1", "#S2", "#S3"], ["1_3", "3", "10", "20", "30"]]})", 2.5f},
                 {R"({"values": [["#level", "#number", "#S1", "#S2", "#S3"], ["1_2", "2", "10", "20", "30"]]})", 0.0f}};
    for (const auto& c : cases) {
        sheets.StoryLevelsSheet = std::make_unique<Root::ROOT_StoryLevelsSheet>(c.storyLevels, "StoryLevels");
        EXPECT_FLOAT_EQ(levelManager->OutroDelay(), c.delay) << c.storyLevels;
    }
    // Without any sheets the delay is 0 as well. It also leaves the app holding no pointer to the
    // local sheets, which go before the world does.
    app->mainSheets = nullptr;
    EXPECT_FLOAT_EQ(levelManager->OutroDelay(), 0.0f);

    // Despite the name, these values are compared with the score. The first is the limit and is
    // inclusive: 99 is not completed, 100 is.
    core->SetMinigameTimeTresholds(100, 200, 300);
    const std::pair<int, bool> scores[] = {{0, false}, {99, false}, {100, true}, {250, true}};
    for (auto [score, completed] : scores) {
        core->score = score;
        EXPECT_EQ(levelManager->IsLevelCompleted(), completed) << score;
    }
}

TEST_F(TmLevelManagerTest, CataloguesAreRefusedBeforePreparation) {
    engine::LogCapture console(true);
    Item* tea = AddItem("tea");
    // An early query is answered with an empty list and a log line instead of a crash. Two queries
    // make the two entries counted below.
    EXPECT_TRUE(levelManager->GetItemMakersForItem(*tea).empty());
    EXPECT_TRUE(levelManager->GetItemCookersForItem(*tea).empty());
    const auto& entries = console.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& e) { return e.message == "Item Catalogue has not been initialized"; }),
              2);
    // Init builds the catalogue as part of the preparation.
    levelManager->Init(Row("1_3"));
    EXPECT_NE(levelManager->itemCatalogue, nullptr);
}

// Asset preparation: the script's scenes, themes and actors (spawned, and made by the worker
// and story-customer set-ups), with each customer group of an ORDER or SIMPLE_SERVICE row
// expanded through the Customers table.
TEST_F(TmLevelManagerTest, ActorsScenesAndThemesOfTheScript) {
    // A sheet with a header and no rows counts as not valid, and the queries give empty lists for
    // it.
    levelManager->GameplaySheet = std::make_unique<Root::TimelineSheet>(Script({}), "LevelGameplayTimeline");
    EXPECT_FALSE(levelManager->GameplaySheetValid());
    EXPECT_TRUE(levelManager->GetAllActors().empty());
    EXPECT_TRUE(levelManager->GetAllScenes().empty());
    EXPECT_TRUE(levelManager->GetAllThemes().empty());

    levelManager->GameplaySheet = std::make_unique<Root::TimelineSheet>(
        Script({{"SPAWN", "0", "cook_2"},
                {"SCENE", "0", "kitchen"},
                {"THEME", "0", "evening"},
                {"..ORDER..", "0", "regular_1 #c1 dora"},
                {"SIMPLE_SERVICE", "0", "vip"},
                {"ACT", "0", "anna_7"},
                {"INIT_PC", "0", "mia"},
                {"INIT_PC", "0", "sam_2(speed=1.5)"},
                {"INIT_SC", "0", "lou cook"},
                {"INIT_AO", "0", "oven"}}),
        "LevelGameplayTimeline");
    // Anna belongs to "regular", Bert to both "regular" and "vip".
    levelManager->CustomerSheet = std::make_unique<TM_CustomerSheet>(
        R"({"values": [["#object", "#3"], ["anna", "regular"], ["bert", "regular vip"]]})", "3", "Doc(1_3)/Customers");
    EXPECT_TRUE(levelManager->GameplaySheetValid());
    EXPECT_EQ(levelManager->GetAllScenes(), std::vector<std::string>{"kitchen"});
    EXPECT_EQ(levelManager->GetAllThemes(), std::vector<std::string>{"evening"});
    // Number suffixes and parameters are cut off: "cook_2" gives cook, "sam_2(speed=1.5)" gives
    // sam. "regular_1" expands to anna and bert, "#c1" is no actor, and dora stands for herself.
    // "vip" gives bert again and "lou cook" gives cook again, yet a name is listed once. The oven
    // of INIT_AO is left out. Customers come after the spawned and set-up actors, whatever the row
    // order.
    EXPECT_EQ(levelManager->GetAllActors(), (std::vector<std::string>{"cook", "mia", "sam", "lou", "anna", "bert", "dora"}));
}

// The gameplay script comes from the sheet of the launcher's level name; the four tables read
// the level's column "#<level number><suffix>" and are named after the document and level.
TEST_F(TmLevelManagerTest, LoadingTheLevelsSheets) {
    content_test::ScratchData data(*world, "tm_level_sheets");
    // Two rows, so that the sheet can be recognised by its size as well as by its event.
    data.Write("doc/5_d.json", Script({{"WAIT", "0", ""}, {"WAIT", "1", ""}}));
    // A decoy under the full level name: reading it would show WRONG instead of WAIT.
    data.Write("doc/3_5_d.json", Script({{"WRONG", "0", ""}}));
    data.Write("doc/LevelModifiers.json", R"({"values": [["#modifier", "#5_d"], ["speed", "*2"]]})");
    // The "#5" column is empty and "#5_d" holds the group, so finding tea under "drinks" below
    // proves that the suffixed column was read.
    data.Write("doc/Orders.json", R"({"values": [["#object", "#points", "#5", "#5_d"], ["tea", "7", "", "drinks"]]})");
    // A capital "L" here, to show that it locks like the small one.
    data.Write("doc/OrderTargets.json", R"({"values": [["#object", "#5_d"], ["table_1", "L"]]})");
    // Has a column for "#5" but none for "#5_d", which brings about the warning checked at the
    // end.
    data.Write("doc/Customers.json", R"({"values": [["#object", "#5"], ["anna", "regular"]]})");
    data.Write("doc/Critter.json", R"({"values": [["#object", "#5_d"], ["cat", "x"]]})");
    auto* config = world->CreateObject("config")->AddComponent<Root::ROOT_MainConfig>();
    Root::ROOT_MainConfig::Use(config);
    // Must exist before the loading starts, so that the warning is caught.
    content_test::Reports reports;

    engine::RoutineHandle handle = levelManager->StartRoutine(levelManager->LoadLevelSheets("3_5_d", "doc", "5_d", true));
    // The loading routine needs frames to go on and real time for the files to be read, hence a
    // short sleep and a frame per round. The limit of 2000 rounds turns a stuck load into a failed
    // assertion instead of an endless test.
    for (int i = 0; i < 2000 && handle.IsRunning(); ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Frames(1);
    }
    ASSERT_FALSE(handle.IsRunning());

    ASSERT_NE(levelManager->GameplaySheet, nullptr);
    EXPECT_EQ(levelManager->GameplaySheet->sheetName, "LevelGameplayTimeline");
    ASSERT_EQ(levelManager->GameplaySheet->data.size(), 2u);
    EXPECT_EQ(levelManager->GameplaySheet->data[0].ev, "WAIT");
    ASSERT_NE(levelManager->LevelModifiers(), nullptr);
    EXPECT_TRUE(levelManager->LevelModifiers()->contains("speed"));
    EXPECT_EQ(levelManager->OrderSheet->GetAll("drinks"), std::vector<std::string>{"tea"});
    EXPECT_EQ(levelManager->OrderSheet->sheetName, "GameplayDocument(3_5_d)/Orders");
    EXPECT_EQ(levelManager->GetPointsForItem("tea"), 7);
    // An item missing from the table is worth 0 points.
    EXPECT_EQ(levelManager->GetPointsForItem("coffee"), 0);
    EXPECT_EQ(levelManager->OrderTargetsSheet->Locked, std::set<std::string>{"table_1"});
    EXPECT_EQ(levelManager->CritterSheet->Enabled(), std::set<std::string>{"cat"});
    EXPECT_EQ(levelManager->CritterSheet->sheetName, "GameplayDocument(3_5_d)/Critters");
    // The Customers table lacks the level's column: reported by name, the level still loads.
    EXPECT_EQ(reports.Warnings(), std::vector<std::string>{"Could not read GameplayDocument(3_5_d)/Customers. Groups will "
                                                           "not work, only direct names!"});
    // With no groups to expand, the name passed in comes back unchanged.
    EXPECT_EQ(levelManager->GetCustomerName("regular"), "regular");
}

// Pausing stops the game clock; resuming gives the player control back only during gameplay.
TEST_F(TmLevelManagerTest, PauseGameStopsTheClockAndInput) {
    auto* clock = world->CreateObject("clock")->AddComponent<Root::ROOT_TimeManager>();
    auto* input = world->CreateObject("input")->AddComponent<Root::InputManager>();
    Frames(1);
    // Control returns in one case alone, when unpausing during gameplay. Unpausing outside it
    // starts the clock again but keeps the input off.
    const struct {
        bool unpause;
        bool gameplay;
        bool paused;
        bool control;
    } cases[] = {{false, true, true, false}, {true, true, false, true}, {true, false, false, false}, {false, false, true, false}};
    for (const auto& c : cases) {
        launcher->gameplayStarted = c.gameplay;
        // Set to the opposite of the expected value, so that a pass shows PauseGame wrote it and
        // did not just leave it.
        input->controlAllowed = !c.control;
        levelManager->PauseGame(c.unpause);
        EXPECT_EQ(clock->IsPaused, c.paused) << c.unpause << c.gameplay;
        EXPECT_EQ(input->controlAllowed, c.control) << c.unpause << c.gameplay;
    }
}

// The register found at preparation serves while it is active; once it is not, only a
// register in the current level's location may take its place (none here: no location).
TEST_F(TmLevelManagerTest, CheckoutRegisterIsLookedForAgainWhenItGoesInactive) {
    // Nothing has been prepared yet, so there is no register to give.
    EXPECT_EQ(levelManager->CheckoutRegister(), nullptr);
    auto* checkout = world->CreateObject("1_cafe")->AddComponent<TimeManagement::CheckoutRegister>();
    levelManager->Init(Row("1_3"));
    EXPECT_EQ(levelManager->CheckoutRegister(), checkout);
    checkout->gameObject()->SetActive(false);
    // The inactive register is not handed out, although its object still exists.
    EXPECT_EQ(levelManager->CheckoutRegister(), nullptr);
}

}  // namespace
