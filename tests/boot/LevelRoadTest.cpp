// A level played through the real start-up and the debug-level road, on the sample data.
#include <algorithm>
#include <functional>

#include "boot/DebugStart.h"
#include "boot/ROOT_MainManager.h"
#include "core/CoreTestSupport.h"
#include "support/FreshStart.h"
#include "core/ROOT_EventManager.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "boot/CollectiblesState.h"
#include "boot/DebugLevelState.h"
#include "boot/LevelState.h"
#include "boot/MainMenuState.h"
#include "boot/MapState.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/StoryAchievementsState.h"
#include "core/Switches.h"
#include "engine/io/SettingsStore.h"
#include "framework/BaseLocationConnector.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/match3/M3_EventManager.h"
#include "support/FakeLevelManager.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "screens/ROOT_SummaryPopup.h"
#include "screens/StoryAchievementDisplay.h"
#include "screens/StoryAchievementsMenu.h"
#include "ui/Button.h"
#include "ui/ROOT_UIManager.h"

// A location connector of the time-management mechanic, as its namespace says.
namespace TimeManagement {
// The body is empty, yet the connector test expects TIME_MANAGEMENT as its MechanicKey(). Nothing
// here sets that key, so the class has to stay in this namespace.
class TestLocationConnector : public Mechanics::BaseLocationConnector {};
}  // namespace TimeManagement

namespace {

using coretest::CoreFixture;
using Root::ROOT_MainManager;

// Tests set DebugStart first where they need it, then call Boot(), then step the world until a
// state or an event in events_ appears. DebugStart has to be filled before Boot(), because
// start-up is what acts on it.
class LevelRoadTest : public CoreFixture {
protected:
    // The base set-up comes first because world_ is used straight after it. A failed ASSERT in
    // SetUp keeps the test body from running, so no test plays without an open settings store.
    void SetUp() override {
        CoreFixture::SetUp();
        Mechanics::MechanicsConnector::Init();
        ASSERT_TRUE(engine::SettingsStore::Of(*world_).Open(saveDir_));
    }
    // The order matters: the store is looked up through *world_, so it is closed while the world
    // still exists. The world then goes before the fixture's members do, which matters because the
    // hub's listeners hold a pointer to this fixture and write into events_.
    void TearDown() override {
        engine::SettingsStore::Of(*world_).Close();
        world_.reset();
        CoreFixture::TearDown();
    }
    // Loads the base scene and writes down the hub's level events from then on.
    void Boot() {
        // An ASSERT in this helper returns from Boot() only; the calling test goes on, and its own
        // waits and assertions then have to stop it.
        ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
        // The hub is reached after the scene is loaded, so events_ holds nothing that was raised
        // during the LoadScene call itself.
        Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>();
        ASSERT_NE(hub, nullptr);
        // Each listener keeps its own copy of this lambda, and with it the fixture pointer. Lines
        // have the form "EventName id"; tests compare them as whole strings, so a change of
        // spelling here breaks the expected lists.
        auto note = [this](std::string line) { events_.push_back(std::move(line)); };
        // An empty id still leaves the space after the name. That is why the expected lists hold
        // "ContentLoaded " with a trailing blank just before "MapLoaded".
        hub->ContentLoaded.Add([note](const std::string& id) { note("ContentLoaded " + id); });
        hub->LevelStarted.Add([note](const std::string& id) { note("LevelStarted " + id); });
        hub->GameplayStarted.Add([note](const std::string& id) { note("GameplayStarted " + id); });
        hub->GameplayFinished.Add([note](const std::string& id) { note("GameplayFinished " + id); });
        hub->LevelGameplayClear.Add([note] { note("LevelGameplayClear"); });
        // The flag and the list of bools are dropped, so this line reads the same whatever result
        // the event carries. Tests that care about the result have to look elsewhere, as the
        // whole-level test does in the profile's record.
        hub->LevelComplete.Add([note](const std::string& id, bool, const std::vector<bool>&) { note("LevelComplete " + id); });
        hub->LevelFailed.Add([note](const std::string& id) { note("LevelFailed " + id); });
        hub->LevelEnded.Add([note](const std::string& id) { note("LevelEnded " + id); });
        hub->LevelFinished.Add([note](const std::string& id) { note("LevelFinished " + id); });
        hub->CutsceneStarted.Add([note](const std::string& id) { note("CutsceneStarted " + id); });
        hub->CutsceneFinished.Add([note](const std::string& id) { note("CutsceneFinished " + id); });
        hub->MapLoaded.Add([note] { note("MapLoaded"); });
        hub->MainMenuLoaded.Add([note] { note("MainMenuLoaded"); });
    }
    // Gives null while there is no main manager, no state manager or no state, so it can be polled
    // from the first frame on. Callers cast the result with dynamic_cast, which turns null into
    // null and so into "not there yet".
    Root::State* TopState() const {
        ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
        return main && main->StateManager() ? main->StateManager()->Peek() : nullptr;
    }
    bool OnTheMap() const { return dynamic_cast<Root::MapState*>(TopState()) != nullptr; }

    // Events in the order they were raised. No test of this fixture clears the list, so a count
    // covers everything since Boot(), and back() is the latest event.
    std::vector<std::string> events_;
};

TEST_F(LevelRoadTest, ADebugLevelFromTheCommandLinePlaysInDebugModeAndEndsOnTheMap) {
    Root::Service<Root::DebugStart>().level = "3_1";
    // This allows the level although debug mode is off at the start; the test without it further
    // down shows the same kind of request being ignored.
    Root::Service<Root::DebugStart>().debugModeForLevel = true;
    // Has to exist before Boot(), since the message it looks for is logged on the way to the debug
    // level.
    engine::LogCapture capture;
    Boot();
    // Checked first on its own, so that a level refused at start-up fails here and not later as a
    // missing gameplay event.
    ASSERT_TRUE(StepUntil([this] { return dynamic_cast<Root::DebugLevelState*>(TopState()) != nullptr; }));
    EXPECT_TRUE(Root::Reach<Root::Switches>().DebugMode());
    EXPECT_TRUE(capture.Contains("Debug mode turned on for this run to play level 3_1", engine::LogLevel::Info));
    // The duel is won as soon as it starts: the road past it is the one under test. The won
    // level's summary waits for its continue button.
    ASSERT_TRUE(StepUntil([this] { return std::count(events_.begin(), events_.end(), "GameplayStarted 3_1") == 1; }));
    // Reached only after GameplayStarted, so the win below is reported to a duel that is already
    // running.
    Match3::M3_EventManager* duel = Root::Reach<Match3::M3_EventManager>();
    ASSERT_NE(duel, nullptr);
    duel->OnMatch3LevelFinish(true);
    // Looks the popup up afresh on every call, because it may not exist yet while the test is
    // waiting. The UI manager itself is not checked for null, so call this only once the base
    // scene is loaded.
    auto summary = [] { return dynamic_cast<Root::ROOT_SummaryPopup*>(Root::Reach<Root::ROOT_UIManager>()->summaryPopup.Get()); };
    ASSERT_TRUE(StepUntil([&summary] { return summary() && summary()->IsOpen(); }));
    summary()->_buttonSuccContinue->Press();
    ASSERT_TRUE(StepUntil([this] { return OnTheMap(); })) << testing::PrintToString(events_);
    // The map state loads its scene half a second after it is set.
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MapLoaded"; }));
    EXPECT_TRUE(Root::Service<Root::DebugStart>().level.empty()) << "a debug level is played once";
    // The arena's outro plays between the gameplay's clear and the level's end.
    const std::vector<std::string> expected = {
        "ContentLoaded 3_1",    "LevelStarted 3_1",  "CutsceneStarted 3_1", "CutsceneFinished 3_1", "GameplayStarted 3_1",
        "GameplayFinished 3_1", "LevelComplete 3_1", "LevelGameplayClear",  "CutsceneStarted 3_1", "CutsceneFinished 3_1",
        "LevelEnded 3_1",       "LevelFinished 3_1", "ContentLoaded ",      "MapLoaded"};
    // The whole list is compared, so a missing, repeated or swapped event fails as well. The
    // cutscene pair is expected twice with the same id: once for the intro before GameplayStarted,
    // and once for the outro after LevelGameplayClear.
    EXPECT_EQ(events_, expected) << testing::PrintToString(events_);
    Root::ROOT_LevelLauncher* launcher = Root::Reach<Root::ROOT_LevelLauncher>();
    ASSERT_NE(launcher, nullptr);
    // Once the map shows, the launcher must have let go of the level: no level machine remains and
    // no content counts as running.
    EXPECT_EQ(launcher->LevelStateManager.Get(), nullptr);
    EXPECT_FALSE(launcher->IsDuringContent());
}

// A later episode's level from the command line: its content comes from its own episode's
// bundles, which the profile's current episode names, not the first episode's.
TEST_F(LevelRoadTest, ADebugLevelOfTheSecondEpisodeLoadsFromThatEpisodesBundles) {
    Root::Service<Root::DebugStart>().level = "5_1";
    Root::Service<Root::DebugStart>().debugModeForLevel = true;
    engine::LogCapture capture;
    Boot();
    // Counts the event instead of looking at back(), because CutsceneStarted can follow
    // LevelStarted within the same step and would hide it.
    ASSERT_TRUE(StepUntil([this] { return std::count(events_.begin(), events_.end(), "LevelStarted 5_1") == 1; }))
        << testing::PrintToString(events_);
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    ASSERT_NE(profile, nullptr);
    // Level 5_1 belongs to "ep2". Choosing the level must move the profile's current episode
    // along, since the bundles to open are named by it.
    EXPECT_EQ(profile->CurrentEpisode(), "ep2");
    EXPECT_TRUE(capture.Contains("Trying to download AssetBundles for ep2"));
    // The wrong episode's bundles would show up as this error about the level's scene, so its
    // absence is checked next to the positive message above.
    EXPECT_FALSE(capture.Contains("Scene '5_harbour' is in no open bundle, and loose scene files are refused",
                                  engine::LogLevel::Error));
}

// The part after the underscore is not a number. The refusal must leave three traces: the ordinary
// main menu, no content loaded for that id, and an entry in the error log.
TEST_F(LevelRoadTest, AMalformedDebugLevelIsRefusedAndTheMainMenuShows) {
    Root::Service<Root::DebugStart>().level = "4_x";
    Root::Service<Root::DebugStart>().debugModeForLevel = true;
    Boot();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "ContentLoaded 4_x"), 0);
    const auto& errors = Root::ROOT_DebugManager::errorLog();
    // The search includes the quotation marks, so only an entry that quotes the refused id as
    // "4_x" counts.
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& e) { return e.find("\"4_x\"") != std::string::npos; }),
              errors.end());
}

// Only the level is set, not debugModeForLevel. The request must then be ignored without switching
// debug mode on.
TEST_F(LevelRoadTest, WithoutTheCommandLineADebugLevelNeedsDebugMode) {
    Root::Service<Root::DebugStart>().level = "1_1";
    Boot();
    // Waits on GameLoaded because no event marks the thing under test, which is that nothing
    // happens.
    ASSERT_TRUE(StepUntil([] {
        ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
        return main && main->GameLoaded;
    }));
    // More frames after loading, so that a level started late by mistake would still be noticed
    // below.
    Steps(60);
    EXPECT_FALSE(Root::Reach<Root::Switches>().DebugMode());
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "ContentLoaded 1_1"), 0);
}

TEST_F(LevelRoadTest, TheBackKeyWaitsForStartUpAndLoadingAndNeverLeavesALevelUnasked) {
    Boot();
    ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
    ASSERT_NE(main, nullptr);
    // During the splash, before the game is loaded: nothing happens, no note is left behind.
    world_->Step(1.0f / 60.0f);
    // Guards the premise: if the game were loaded after a single frame, the key press below would
    // no longer test the splash.
    ASSERT_FALSE(main->GameLoaded);
    main->EscapeContent();
    float note = 0;
    // The "escapeClicked" note is how EscapeContent() passes the key to a state. A note left here
    // would be picked up later by a state that was not on top when the key was pressed.
    EXPECT_FALSE(main->StateManager()->TransitionInformation()->TryGetInformation("escapeClicked", note));
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));

    main->TryPlayLevel("1_1");
    // No frame is stepped in between, so TryPlayLevel() has to raise the flag before it returns.
    // Otherwise a key pressed in the same frame would get through.
    ASSERT_TRUE(main->IsLoadingScene);
    main->EscapeContent();  // while loading: ignored
    EXPECT_FALSE(main->StateManager()->TransitionInformation()->TryGetInformation("escapeClicked", note));
    // The ignored key must not stop the load either: the level's content still arrives.
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "ContentLoaded 1_1"; }));
}

// Stands in for the level manager of the mechanic and keeps the last connector handed to it; null
// means that none was.
class ConnectorProbe : public testsupport::FakeLevelManager {
public:
    Mechanics::BaseLocationConnector* connector = nullptr;
    void SetLocationConnector(Mechanics::BaseLocationConnector* c) override { connector = c; }
};

TEST_F(LevelRoadTest, ALocationConnectorJoinsTheLevelOfItsOwnLocationOnly) {
    Boot();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    Root::ROOT_LevelLauncher* launcher = Root::Reach<Root::ROOT_LevelLauncher>();
    // Sets the current location without playing the level, which is all the connector has to
    // compare its own name with.
    ASSERT_TRUE(launcher->TrySetIDs("1_1"));  // a level of location 1, "1_cafe"
    ConnectorProbe probe;
    auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    model->LevelManager.Set(&probe, &probe);
    // The location is 1. A name joins when the text before the underscore reads as that number, so
    // "01_elsewhere" joins just as "1_cafe" does. "2_orchard" has another number, "cafe" has no
    // number part, "1_" has nothing after the underscore, and "x1" is not a number.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"1_cafe", true}, {"01_elsewhere", true}, {"2_orchard", false}, {"cafe", false}, {"1_", false}, {"x1_cafe", false}};
    for (const auto& [name, joins] : cases) {
        SCOPED_TRACE(name);
        // Without this reset, a refused connector would leave the previous case's pointer in the
        // probe.
        probe.connector = nullptr;
        auto* connector = world_->CreateObject(name)->AddComponent<TimeManagement::TestLocationConnector>();
        // No frame is stepped, so joining has to happen within AddComponent. In a refused case the
        // probe still holds null, which differs from the new connector: false equals the expected
        // false.
        EXPECT_EQ(probe.connector == connector, joins);
        // The key is expected for refused connectors too, as it does not depend on the location.
        EXPECT_EQ(connector->MechanicKey(), Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    }
    // The probe lives on this test's stack while the model is reached through a static function,
    // so the model must drop the pointer before the probe goes.
    model->LevelManager.Set(nullptr, nullptr);
}

TEST_F(LevelRoadTest, SheetsReloadWhileTheGameRunsAndTheLevelsAreCheckedAgain) {
    Boot();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
    // Kept only to compare addresses. The reload replaces the hierarchy, so this pointer must not
    // be followed afterwards.
    const Root::ROOT_LevelsHierarchy* before = main->LevelsHierarchy.get();
    // The error log is static and may already hold entries, so the test compares its size before
    // and after instead of expecting it to be empty.
    const size_t errorsBefore = Root::ROOT_DebugManager::errorLog().size();
    auto reload = main->StartRoutine(main->ReloadSheets());
    ASSERT_TRUE(StepUntil([&reload] { return !reload.IsRunning(); }));
    ASSERT_NE(main->LevelsHierarchy.get(), nullptr);
    EXPECT_NE(main->LevelsHierarchy.get(), before) << "the hierarchy is built anew";
    EXPECT_NE(main->LevelsHierarchy->GetLevelFromId("1_1"), nullptr);
    EXPECT_EQ(Root::ROOT_DebugManager::errorLog().size(), errorsBefore);
    // The first episode's and chapter's ids are taken from the new hierarchy, so the lookups are
    // checked against the reloaded data. An unknown or empty id must give false.
    EXPECT_TRUE(main->EpisodeExists(main->LevelsHierarchy->Episodes().front()->ID()));
    EXPECT_FALSE(main->EpisodeExists("no such episode"));
    EXPECT_TRUE(main->ChapterExists(main->LevelsHierarchy->Chapters().front()->ID()));
    EXPECT_FALSE(main->ChapterExists(""));
}

TEST(LevelRoadNames, BundleNumbersAreReadFromTheFirstParentheses) {
    // A missing pair, "(x)" and "()" all give 0, so 0 also stands for "no number found". "1.0"
    // gives 0 and not 1, because text outside parentheses is not read. "1 (7" gives 7: the closing
    // parenthesis is not required.
    const std::vector<std::pair<const char*, float>> cases = {
        {"1.4.2 (37)", 37}, {"(2.5)", 2.5f}, {"1 (12) (13)", 12}, {"1 (x)", 0}, {"1.0", 0}, {"1 (7", 7}, {"()", 0}};
    for (const auto& [text, number] : cases) EXPECT_FLOAT_EQ(ROOT_MainManager::GetBundleNumberFromGameVersion(text), number) << text;
}

TEST(LevelRoadNames, LevelSheetNamesAndMergedIds) {
    EXPECT_EQ(ROOT_MainManager::LevelSheetName("cafe_gameplay", "12_d", "Settings"), "cafe_gameplay(12_d)/Settings");
    EXPECT_EQ(ROOT_MainManager::MergeLevelID(2, "5"), "2_5");
    // A negative location or an empty level yields an empty id, never a half-built one such as
    // "-1_5" or "2_".
    EXPECT_EQ(ROOT_MainManager::MergeLevelID(-1, "5"), "");
    EXPECT_EQ(ROOT_MainManager::MergeLevelID(2, ""), "");
}

// The back key by application state: what is on top once the key was handled.
TEST_F(LevelRoadTest, TheBackKeyIsDecidedByTheTopState) {
    Boot();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    ASSERT_TRUE(testsupport::AnswerFreshStart(*world_));
    Steps(30);
    ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
    struct Case {
        const char* state;
        std::function<void()> enter;
        std::function<bool()> afterBack;
    };
    auto isMainMenu = [this] { return dynamic_cast<Root::MainMenuState*>(TopState()) != nullptr; };
    // The cases share one world and run in this order, each starting where the last one ended. The
    // first three end on the main menu, so the collectibles are opened from there and must return
    // there. The level comes last because the key leaves it on top; a case added after it would
    // start from inside a level.
    const std::vector<Case> cases = {
        // The main menu asks before quitting: it stays, with the question open.
        {"main menu", [main] { main->LoadMainMenu(); }, isMainMenu},
        {"map", [main] { main->LoadMap(); }, isMainMenu},
        // An additional screen goes back to the screen it was opened from.
        {"collectibles", [main] { main->LoadCollectibles(); }, isMainMenu},
        // Leaving a level needs the player's confirmation, which has no popup yet: it stays.
        {"level", [main] { main->TryPlayLevel("4_1"); },
         [this] { return dynamic_cast<Root::LevelState*>(TopState()) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.enter();
        // Two flags are needed: IsLoadingScene covers the menu, the map and the level, while the
        // collectibles screen comes in under transitionToAdditionalSceneActive. EscapeContent()
        // ignores the key during loading, so pressing too early would test nothing.
        ASSERT_TRUE(StepUntil([main] {
            return !main->IsLoadingScene && !main->transitionToAdditionalSceneActive && main->StateManager()->Peek();
        }));
        Steps(2);
        main->EscapeContent();
        Steps(60);  // a fade of half a second, where the state's answer has one
        EXPECT_TRUE(c.afterBack());
        float note = 0;
        // The note has to be gone after one reading. If it stayed, the next case's state would
        // find it and act on a key that was never pressed there.
        EXPECT_FALSE(main->StateManager()->TransitionInformation()->TryGetInformation("escapeClicked", note))
            << "the note was read by the state";
    }
}

// The hub's events for one whole level of the template mechanic, from its load to the map.
TEST_F(LevelRoadTest, OneWholeLevelRaisesTheLevelEventsInOrder) {
    Root::Service<Root::DebugStart>().level = "4_1";
    Root::Service<Root::DebugStart>().debugModeForLevel = true;
    Boot();
    // A second listener beside the one from Boot(); it can be added only now, because the hub
    // comes with the base scene.
    bool playing = false;
    Root::Reach<Root::ROOT_EventManager>()->GameplayStarted.Add([&playing](const std::string&) { playing = true; });
    ASSERT_TRUE(StepUntil([&playing] { return playing; }));
    Root::ROOT_LevelLauncher* launcher = Root::Reach<Root::ROOT_LevelLauncher>();
    ASSERT_TRUE(launcher->GameplayIsActive);
    launcher->OnTransition();  // the template's complete button
    // The won level's summary waits for its continue button.
    auto summary = [] { return dynamic_cast<Root::ROOT_SummaryPopup*>(Root::Reach<Root::ROOT_UIManager>()->summaryPopup.Get()); };
    ASSERT_TRUE(StepUntil([&summary] { return summary() && summary()->IsOpen(); }));
    summary()->_buttonSuccContinue->Press();
    ASSERT_TRUE(StepUntil([this] { return OnTheMap() && !events_.empty() && events_.back() == "MapLoaded"; }));
    // The same sequence as the duel's in the first test, with another id: the order of events does
    // not depend on the mechanic.
    EXPECT_EQ(events_, (std::vector<std::string>{
                           "ContentLoaded 4_1", "LevelStarted 4_1", "CutsceneStarted 4_1", "CutsceneFinished 4_1",
                           "GameplayStarted 4_1", "GameplayFinished 4_1", "LevelComplete 4_1", "LevelGameplayClear",
                           "CutsceneStarted 4_1", "CutsceneFinished 4_1", "LevelEnded 4_1", "LevelFinished 4_1",
                           "ContentLoaded ", "MapLoaded"}));
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    ASSERT_NE(profile, nullptr);
    // The record is read once the map shows, so the win must have been stored in the profile by
    // then.
    const Root::ROOT_LevelData* record = profile->GetLevelData("4_1");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->completed);
    EXPECT_EQ(record->bestScore, 100);
}

TEST_F(LevelRoadTest, AdditionalScreensChangeOneAtATime) {
    Boot();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
    // Counts components on the main object, not states on the stack, so a second state that was
    // created but never pushed would be found too.
    auto collectibles = [main] {
        size_t n = 0;
        for (auto* state : main->gameObject()->GetComponents<Root::CollectiblesState>()) n += state != nullptr;
        return n;
    };
    // The second call comes before any frame has passed, while the first change is still under
    // way, and must be dropped instead of queued.
    main->LoadCollectibles();
    main->LoadCollectibles();  // pressed twice in quick succession
    ASSERT_TRUE(StepUntil([main] { return !main->transitionToAdditionalSceneActive; }));
    EXPECT_EQ(collectibles(), 1u);
    // The main menu stays on the stack beneath the collectibles: 1 + 1 = 2. After the two pops the
    // count must be 1; if both had taken effect, the main menu would have gone as well.
    EXPECT_EQ(main->StateManager()->Count(), 2u);
    main->PopWithFadeOut();
    main->PopWithFadeOut();
    ASSERT_TRUE(StepUntil([main] { return !main->transitionToAdditionalSceneActive; }));
    EXPECT_EQ(main->StateManager()->Count(), 1u) << "one pop for two presses";
    // Shows that the guard is lifted again after a pop; a flag left up would block every later
    // screen.
    main->LoadCollectibles();  // once the first change is done, a new one starts
    ASSERT_TRUE(StepUntil([main] { return !main->transitionToAdditionalSceneActive; }));
    EXPECT_EQ(main->StateManager()->Count(), 2u);
}

TEST_F(LevelRoadTest, TheGameOutroReturnsToTheMapOnlyWhenStartedThere) {
    Boot();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
    // Looks into the notes directly and counts them, so that checking does not use a note up. The
    // reference is held across LoadMap(), so it relies on the state manager keeping the same notes
    // object.
    auto& notes = main->StateManager()->TransitionInformation()->information;
    main->PlayGameOutro();
    // PlayGameOutro() decides by the state on top at the moment of the call, so both checks follow
    // it without a step in between.
    EXPECT_EQ(notes.count("returnToMap"), 0u) << "started from the main menu";
    main->LoadMap();
    ASSERT_TRUE(StepUntil([this] { return OnTheMap(); }));
    Steps(60);
    main->PlayGameOutro();
    EXPECT_EQ(notes.count("returnToMap"), 1u);
}

// The story achievements screen over the map: one screen for a double press, its menu and
// the episode's posters; its back button, pressed twice, returns to the map once.
TEST_F(LevelRoadTest, TheStoryAchievementsScreenOpensOverTheMapAndReturns) {
    Boot();
    ASSERT_TRUE(StepUntil([this] { return !events_.empty() && events_.back() == "MainMenuLoaded"; }));
    ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
    main->LoadMap();
    // The state is set before its scene is loaded, so both conditions are needed. The list cannot
    // be empty here, since MainMenuLoaded was waited for above.
    ASSERT_TRUE(StepUntil([this] { return OnTheMap() && events_.back() == "MapLoaded"; }));
    Steps(60);
    // Boot() does not note this event, so the test counts it itself to see that two presses load
    // the screen once.
    int loaded = 0;
    Root::Reach<Root::ROOT_EventManager>()->StoryAchievementsLoaded.Add([&loaded] { ++loaded; });
    main->LoadStoryAchievements();
    main->LoadStoryAchievements();
    // The new state can be on top while the change is still running, so the test also waits for
    // the flag to fall before counting states and looking for the menu.
    ASSERT_TRUE(StepUntil([this, main] {
        return dynamic_cast<Root::StoryAchievementsState*>(TopState()) && !main->transitionToAdditionalSceneActive;
    }));
    Steps(60);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(main->StateManager()->Count(), 2u);
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    auto* menu = dynamic_cast<Root::StoryAchievementsMenu*>(ui->CurrentMenu());
    ASSERT_NE(menu, nullptr) << "the screen's own menu shows";
    EXPECT_EQ(world_->FindObjectsOfType<Root::StoryAchievementDisplay>().size(), 3u) << "a poster a story achievement";
    // Both presses come in the same frame, before the menu can be taken down by a step. The second
    // must be ignored, or the map beneath would be popped too.
    menu->backButton->Press();
    menu->backButton->Press();
    ASSERT_TRUE(StepUntil([this, main] { return OnTheMap() && !main->transitionToAdditionalSceneActive; }));
    Steps(60);
    EXPECT_EQ(main->StateManager()->Count(), 1u) << "one pop for two presses";
    EXPECT_TRUE(world_->FindObjectsOfType<Root::StoryAchievementDisplay>(true).empty()) << "the screen's scene went";
    // The map's menu must be current again, not just its state on top: the screen had put its own
    // menu in that place.
    EXPECT_TRUE(ui->IsCurrentMapMenu());
}

}  // namespace
