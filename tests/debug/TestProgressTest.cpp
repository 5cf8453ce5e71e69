// The debug tools' test progress: levels completed and unlocked in the profile for testing,
// and level jumps by id or by number in the current location.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentTestSupport.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/CONSTANTS.h"
#include "debug/ROOT_DebugTools.h"
#include "engine/input/Input.h"
#include "framework/IDebugManager.h"
#include "framework/MechanicsModel.h"
#include "mechanics/example/E_DebugManager.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_ResourcesManager.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"

namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;

// A mechanic's debug hooks that note the levels whose rewards they were asked for.
class NotingDebugManager : public engine::Component, public Mechanics::IDebugManager {
public:
    // Ids stand here in the order of the calls, and a repeated call adds a second entry, so a
    // reward handed out twice shows up in a comparison.
    std::vector<std::string> gathered;
    void ConnectDebugPanel(Mechanics::BaseDebugPanel*) override {}
    void ShowDebugPanel() override {}
    void CompleteLevelEvent() override {}
    void OnForceComplete() override {}
    void OnDebugFinish() override {}
    void OnRewind() override {}
    void OnReload() override {}
    void GatherRewardsOnLevelDebugUnlock(const std::string& levelId) override { gathered.push_back(levelId); }
};

// The workshop's two template levels, the café's three and the orchard's two, in story order,
// on a fresh profile with the first level open; the tools, a launcher in 1_2 and an app root.
class TestProgressTest : public progress_test::ProgressFixture {
protected:
    // The story list comes first, then the profile, then the scene objects. Besides the framework,
    // a test with several cases calls this again after TearDown to begin each case from a fresh
    // profile. The recording vectors are members that this method does not empty, so such a test
    // has to clear the ones it compares.
    void SetUp() override {
        ProgressFixture::SetUp();
        // The workshop's 4_x levels come before the café's 1_x ones, so story order differs from
        // the order of the ids. Code that sorted by id would finish the wrong levels. The second
        // list ties each location to its mechanic: 1_2 lies in 1_cafe, which is played with TM.
        UseLevels({{"4_1", "1", "episode_1", "4_workshop"},
                   {"4_2", "2", "episode_1", "4_workshop"},
                   {"1_1", "3", "episode_1", "1_cafe"},
                   {"1_2", "4", "episode_1", "1_cafe"},
                   {"1_3", "5", "episode_1", "1_cafe"},
                   {"2_1", "6", "episode_2", "2_orchard"},
                   {"2_2", "7", "episode_2", "2_orchard"}},
                  {{"4_workshop", "E", "workshop_gameplay"}, {"1_cafe", "TM", "cafe_gameplay"}, {"2_orchard", "MRG", "orchard_gameplay"}});
        profile = StartProfile();
        profile->UnlockLevel("4_1");
        profile->CurrentLevel("4_1");

        engine::GameObject* root = world->CreateObject("Root");
        app = root->AddComponent<testsupport::FakeAppRoot>();
        launcher = root->AddComponent<testsupport::FakeLevelLauncher>();
        // The running level decides the location in which a bare level number is read: with 1_2
        // running, the number 3 means 1_3.
        launcher->levelID = "1_2";
        tools = world->CreateObject("Debug")->AddComponent<Root::ROOT_DebugTools>();
        cafe = world->CreateObject("TM_Debug")->AddComponent<NotingDebugManager>();
        orchard = world->CreateObject("MRG_Debug")->AddComponent<NotingDebugManager>();
        workshop = world->CreateObject("E_Debug")->AddComponent<Example::E_DebugManager>();
        world->Step(1.0f / 60.0f);
        // Only the café's and the orchard's hooks are set by hand, after the first frame.
        // NotingDebugManager is both a Component and an IDebugManager, so one object serves for
        // both arguments.
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT)->DebugManager.Set(cafe, cafe);
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE)->DebugManager.Set(orchard, orchard);
        tools->OnCompleteLevelsEvent.Add([this](const std::string& id) { completedEvents.push_back(id); });
        tools->OnCompleteLevelsDailyRewardEvent.Add([this](const std::string& id) { dailyEvents.push_back(id); });
        // An entry reads as level id, timeline type and state, for example "4_1 Intro 1". The last
        // argument of the event is left out.
        hub->CutsceneWatched.Add([this](const std::string& id, Root::ROOT_TimelineData* timeline, int state, int) {
            watched.push_back(id + " " + Root::ROOT_TimelineData::TimelineTypeName(timeline->timelineType) + " " +
                              std::to_string(state));
        });
    }

    // The answer of GetLevelData is dereferenced unchecked, so the id must be one that the profile
    // holds.
    const Root::ROOT_LevelData& Record(const std::string& id) { return *profile->GetLevelData(id); }
    // The result follows the fixed story order of the seven ids, not the order in which the levels
    // changed, so it can be compared directly with a written list. A level outside these seven is
    // never reported. The parameter is a plain function pointer, so the lambdas passed in must not
    // capture anything.
    std::vector<std::string> Where(bool (*pick)(const Root::ROOT_LevelData&)) {
        std::vector<std::string> ids;
        for (const char* id : {"4_1", "4_2", "1_1", "1_2", "1_3", "2_1", "2_2"})
            if (pick(Record(id))) ids.push_back(id);
        return ids;
    }
    std::vector<std::string> Completed() {
        return Where([](const Root::ROOT_LevelData& r) { return r.completed; });
    }
    std::vector<std::string> Unlocked() {
        return Where([](const Root::ROOT_LevelData& r) { return r.unlocked; });
    }
    std::vector<std::string> FinishedByDebug() {
        return Where([](const Root::ROOT_LevelData& r) { return r.finishedByDebug; });
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    // SetUp assigns these pointers anew each time it runs, so a copy taken before a repeated SetUp
    // must not be used after it.
    testsupport::FakeAppRoot* app = nullptr;
    testsupport::FakeLevelLauncher* launcher = nullptr;
    Root::ROOT_DebugTools* tools = nullptr;
    NotingDebugManager* cafe = nullptr;
    NotingDebugManager* orchard = nullptr;
    Example::E_DebugManager* workshop = nullptr;
    std::vector<std::string> completedEvents, dailyEvents, watched;
};

TEST_F(TestProgressTest, CompletingUpToALevelFinishesEveryLevelBeforeItAndOpensIt) {
    // None of the levels finished below is a MERGE level: they belong to E and TM. Finding MERGE
    // at the end therefore shows that the mechanic was given back, not that the last finished
    // level left it there.
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::MERGE);
    ASSERT_TRUE(tools->CompleteLevels("2_1", false));

    const std::vector<std::string> before{"4_1", "4_2", "1_1", "1_2", "1_3"};
    EXPECT_EQ(Completed(), before);
    EXPECT_EQ(FinishedByDebug(), before);
    // The target is the one level that is opened without being completed, which makes this list
    // one longer than the completed one.
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"4_1", "4_2", "1_1", "1_2", "1_3", "2_1"}));
    for (const std::string& id : before) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Record(id).unlockAnimationPlayed);
        EXPECT_TRUE(Record(id).isLevelUnlockedByKey);
        EXPECT_EQ(Record(id).introWatched, 1);
        EXPECT_EQ(Record(id).outroWatched, 1);
        // Finishing a level through the tools earns no score, although the intro, the outro and
        // the key unlock all count as done.
        EXPECT_EQ(Record(id).bestScore, 0);
    }
    EXPECT_TRUE(Record("2_1").unlockAnimationPlayed);
    EXPECT_FALSE(Record("2_1").finishedByDebug);
    EXPECT_EQ(profile->CurrentLevel(), "2_1");

    // Both events fire once for each finished level, in story order, and not for the target.
    EXPECT_EQ(completedEvents, before);
    EXPECT_EQ(dailyEvents, before);
    EXPECT_EQ(cafe->gathered, (std::vector<std::string>{"1_1", "1_2", "1_3"}));
    EXPECT_TRUE(orchard->gathered.empty());
    // The template's hook is not implemented: its levels are completed without rewards.
    EXPECT_TRUE(log.Contains("No debug rewards for 4_1: E_DebugManager.GatherRewardsOnLevelDebugUnlock is not implemented."));
    // Five finished levels with an intro and an outro each make ten entries. The pairs follow
    // story order, so index 0 is the intro of 4_1 and index 9 the outro of the fifth level, 1_3.
    ASSERT_EQ(watched.size(), 10u);
    EXPECT_EQ(watched[0], "4_1 Intro 1");
    EXPECT_EQ(watched[1], "4_1 Outro 1");
    EXPECT_EQ(watched[9], "1_3 Outro 1");
    // The mechanic of the level that was current before is current again.
    EXPECT_EQ(MechanicsConnector::CurrentMechanicsType(), MechanicsEnum::MERGE);
}

// The target itself is left out of the run, so with the first level as target there is nothing to
// finish. The call still succeeds, and the first level stays open and current.
TEST_F(TestProgressTest, UpToTheFirstLevelNothingIsCompleted) {
    ASSERT_TRUE(tools->CompleteLevels("4_1", false));
    EXPECT_TRUE(Completed().empty());
    EXPECT_TRUE(FinishedByDebug().empty());
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"4_1"});
    EXPECT_EQ(profile->CurrentLevel(), "4_1");
    EXPECT_TRUE(completedEvents.empty());
    EXPECT_TRUE(watched.empty());
}

// A second run passes over what the first finished, hands out nothing twice, and still stops
// at its own target.
TEST_F(TestProgressTest, ASecondRunPassesOverFinishedLevelsAndStopsAtItsTarget) {
    // completedNow holds the levels that the second run alone finishes, while completed holds the
    // total after both runs. The first run always goes up to 2_1.
    struct Case {
        const char* second;
        std::vector<std::string> completedNow;
        std::vector<std::string> completed;
        const char* current;
    };
    // The same target adds nothing. A target one level further finishes just 2_1, the level
    // between the two. An earlier target, 1_2, takes nothing back: 1_2 and 1_3 stay completed, and
    // only the current level moves.
    const std::vector<Case> cases{
        {"2_1", {}, {"4_1", "4_2", "1_1", "1_2", "1_3"}, "2_1"},
        {"2_2", {"2_1"}, {"4_1", "4_2", "1_1", "1_2", "1_3", "2_1"}, "2_2"},
        {"1_2", {}, {"4_1", "4_2", "1_1", "1_2", "1_3"}, "1_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        // Each case needs a profile without the progress of the case before. The framework's own
        // SetUp and TearDown around the test keep the calls paired.
        TearDown();
        SetUp();
        ASSERT_TRUE(tools->CompleteLevels("2_1", false));
        // What the first run recorded is dropped so that only the second run is compared. The
        // orchard's list needs no clearing, because a run up to 2_1 finishes no orchard level.
        completedEvents.clear();
        cafe->gathered.clear();
        ASSERT_TRUE(tools->CompleteLevels(c.second, false));
        EXPECT_EQ(completedEvents, c.completedNow);
        // The only level that a second run newly finishes is 2_1, an orchard level, so the
        // orchard's rewards match the completed events and the café gets none.
        EXPECT_EQ(orchard->gathered, c.completedNow);
        EXPECT_TRUE(cafe->gathered.empty());
        EXPECT_EQ(Completed(), c.completed);
        EXPECT_EQ(profile->CurrentLevel(), c.current);
        EXPECT_TRUE(Record(c.current).unlocked);
    }
}

TEST_F(TestProgressTest, UnlockingAllCompletesEveryLevelAndGivesTheMechanicBack) {
    // The last level finished, 2_2, is a MERGE level, so a different mechanic is chosen here to
    // make its return visible.
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::TIME_MANAGEMENT);
    ASSERT_TRUE(tools->CompleteLevels("", true));
    const std::vector<std::string> all{"4_1", "4_2", "1_1", "1_2", "1_3", "2_1", "2_2"};
    EXPECT_EQ(Completed(), all);
    EXPECT_EQ(completedEvents, all);
    EXPECT_EQ(orchard->gathered, (std::vector<std::string>{"2_1", "2_2"}));
    // A run over all levels also completes the last one. No level follows 2_2, so it ends up both
    // completed and current.
    EXPECT_EQ(profile->CurrentLevel(), "2_2");
    EXPECT_EQ(MechanicsConnector::CurrentMechanicsType(), MechanicsEnum::TIME_MANAGEMENT);
}

TEST_F(TestProgressTest, AnUnknownTargetChangesNothing) {
    // A target that is not found is refused before the first level is touched: the first level
    // alone is still open and no event has fired.
    EXPECT_FALSE(tools->CompleteLevels("9_9", false));
    EXPECT_TRUE(log.Contains("Couldn't find level ID 9_9"));
    EXPECT_TRUE(Completed().empty());
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"4_1"});
    EXPECT_TRUE(completedEvents.empty());
}

// The saved levels and StoryLevels must name the same levels; either side's extra ids are
// listed, and nothing is completed.
TEST_F(TestProgressTest, SavedLevelsAndStoryLevelsThatDisagreeAreListedAndNothingChanges) {
    struct Case {
        std::vector<Root::ROOT_StoryLevelList::Level> story;
        const char* warning;
        const char* missing;
    };
    // The profile still holds the seven levels from SetUp. The first story list lacks 2_2, which
    // the profile has, and the second adds 2_3, which the profile lacks, so each direction of the
    // comparison is tried once.
    const std::vector<Case> cases{
        {{{"4_1", "1", "episode_1", "4_workshop"}, {"4_2", "2", "episode_1", "4_workshop"}, {"1_1", "3", "episode_1", "1_cafe"},
          {"1_2", "4", "episode_1", "1_cafe"}, {"1_3", "5", "episode_1", "1_cafe"}, {"2_1", "6", "episode_2", "2_orchard"}},
         "Not all levels in LevelDatas are in StoryLevels",
         "Missing levels: 2_2 "},
        {{{"4_1", "1", "episode_1", "4_workshop"}, {"4_2", "2", "episode_1", "4_workshop"}, {"1_1", "3", "episode_1", "1_cafe"},
          {"1_2", "4", "episode_1", "1_cafe"}, {"1_3", "5", "episode_1", "1_cafe"}, {"2_1", "6", "episode_2", "2_orchard"},
          {"2_2", "7", "episode_2", "2_orchard"}, {"2_3", "8", "episode_2", "2_orchard"}},
         "Not all levels in StoryLevels are in LevelDatas!",
         "Missing levels: 2_3 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // This replaces the story list alone, after the profile was built, which is how the two
        // sides come to disagree.
        UseLevels(c.story, {{"4_workshop", "E", "w"}, {"1_cafe", "TM", "c"}, {"2_orchard", "MRG", "o"}});
        EXPECT_FALSE(tools->CompleteLevels("1_2", false));
        // The log is not cleared between the cases, but their warnings and missing ids differ, so
        // one case cannot pass on the text of the other.
        EXPECT_TRUE(log.Contains(c.warning));
        EXPECT_TRUE(log.Contains(c.missing));
        EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().empty()) << "the lists are emptied";
        EXPECT_TRUE(Completed().empty());
        EXPECT_TRUE(completedEvents.empty());
    }
}

TEST_F(TestProgressTest, SkippingToALevelUnlocksTheWayThereAndKeepsTheCurrencies) {
    auto* resources = world->CreateObject("resources")->AddComponent<Root::ROOT_ResourcesManager>();
    // The manager gets a frame to start before values are added to it.
    world->Step(1.0f / 60.0f);
    resources->AddValueToResource(Root::ROOT_ResourcesManager::PREMIUM_CURRENCY, 40);
    resources->AddValueToResource("coins", 7);
    // This confirms the starting amount, so that finding 40 after the skip means it was kept.
    ASSERT_EQ(resources->GetResourceValueByName(Root::ROOT_ResourcesManager::PREMIUM_CURRENCY), 40);

    tools->SkipToLevel("1_2");
    // The way there follows story order and includes the target: both workshop levels, then 1_1
    // and 1_2. 1_3 stays locked. Unlike CompleteLevels, the skip completes none of them.
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"4_1", "4_2", "1_1", "1_2"}));
    EXPECT_TRUE(Completed().empty());
    EXPECT_TRUE(Record("4_2").unlockAnimationPlayed);
    EXPECT_TRUE(Record("1_2").unlockAnimationPlayed);
    EXPECT_EQ(profile->CurrentLevel(), "1_2");
    EXPECT_EQ(resources->GetResourceValueByName(Root::ROOT_ResourcesManager::PREMIUM_CURRENCY), 40);
    EXPECT_EQ(resources->GetResourceValueByName("coins"), 7);
}

TEST_F(TestProgressTest, AGivenLevelIsOneOfStoryLevels) {
    // Despite its name the method takes a whole level id, and the id has to match exactly: 1_2_d
    // is unknown although 1_2 exists.
    const std::vector<std::pair<const char*, bool>> cases{{"1_2", true}, {"2_2", true}, {"1_9", false}, {"", false}, {"1_2_d", false}};
    for (const auto& [id, known] : cases) EXPECT_EQ(tools->CheckGivenLevelNumber(id), known) << id;
}

TEST_F(TestProgressTest, ALevelNumberIsReadInTheRunningLevelsLocation) {
    struct Case {
        const char* running;
        const char* number;
        const char* id;
    };
    // The part of the running id before the underscore is put in front of the number, so 12 typed
    // while 1_2 runs gives 1_12. The id is built without looking it up, as the story has no 1_12,
    // and an ending such as _d is carried along.
    const std::vector<Case> cases{{"1_2", "12", "1_12"}, {"4_1", "2", "4_2"}, {"2_1", "1_d", "2_1_d"}};
    for (const Case& c : cases) {
        launcher->levelID = c.running;
        EXPECT_EQ(tools->GetLevelIdFromLevelNumberForDebugLoad(c.number), c.id) << c.running;
    }
}

TEST_F(TestProgressTest, ALevelJumpPlaysAKnownLevelAndReportsAnUnknownOne) {
    // Without a mechanic connected nothing happens.
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
    tools->CheckAndLoadSpecificLevel("1_3");
    world->Step(1.0f / 60.0f);
    EXPECT_TRUE(app->played.empty());

    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::TIME_MANAGEMENT);
    // Both flags are raised first so that the jump can be seen to lower them.
    launcher->standalone = true;
    tools->isReloading = true;
    // The launcher still runs 1_2, so the number 3 leads to 1_3.
    tools->GoToTargetLevel("3");
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(app->played, std::vector<std::string>{"1_3"});
    EXPECT_FALSE(launcher->standalone);
    EXPECT_FALSE(tools->isReloading);

    // The flag has to drop on the failing path as well, and it is raised again to show that. The
    // count of played levels stays at the one from the jump before.
    tools->isReloading = true;
    tools->GoToTargetLevel("9");
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(app->played.size(), 1u);
    EXPECT_TRUE(log.Contains("does not contains level 9", engine::LogLevel::Error));
    EXPECT_FALSE(tools->isReloading);
}

TEST_F(TestProgressTest, ALevelNumberFieldJumpsOnlyWhenEnterEndsTheEdit) {
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::TIME_MANAGEMENT);
    // No key has been pressed at this point, so leaving the field with a number in it must not
    // start a level.
    tools->ReturnTargetLevelName("3");
    world->Step(1.0f / 60.0f);
    EXPECT_TRUE(app->played.empty());
    for (const char* key : {"Return", "Keypad Enter"}) {
        // The key is scripted and a frame stepped before the edit ends, so that the call finds
        // Enter pressed in the current frame. The two frames afterwards let the jump happen and
        // separate the two keys.
        engine::Input::Of(*world).Script().Key(key);
        world->Step(1.0f / 60.0f);
        tools->ReturnTargetLevelName("1");
        world->Step(1.0f / 60.0f);
        world->Step(1.0f / 60.0f);
    }
    // Each of the two Enter keys starts one jump, and the number 1 is read in the location of 1_2,
    // giving 1_1 twice.
    EXPECT_EQ(app->played, (std::vector<std::string>{"1_1", "1_1"}));
}

TEST_F(TestProgressTest, DebugPlayCompletesEveryLevelAndGoesBackToTheMap) {
    tools->DebugPlay();
    EXPECT_EQ(Completed(), (std::vector<std::string>{"4_1", "4_2", "1_1", "1_2", "1_3", "2_1", "2_2"}));
    // Going back to the map is the only call that the app root receives.
    EXPECT_EQ(app->calls, std::vector<std::string>{"LoadMap"});
}

TEST_F(TestProgressTest, StartingALevelFromTheListClosesTheList) {
    tools->_showLevels = true;
    // Level takes a whole id, not a number within the location, and the start is visible without
    // stepping a frame.
    tools->Level("2_1");
    EXPECT_EQ(app->played, std::vector<std::string>{"2_1"});
    EXPECT_FALSE(tools->_showLevels);
}

TEST_F(TestProgressTest, ContinueOnRestartFlipsBetweenOnAndOff) {
    const std::string key = Root::CONSTANTS::CONTINUE_AFTER_RESTART_KEY;
    tools->SwitchContinueOnRestart();
    // The fallback of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(Store().GetInt(key, -1), 1) << "a fresh install turns it on";
    tools->SwitchContinueOnRestart();
    EXPECT_EQ(Store().GetInt(key, -1), 0);
    Store().SetInt(key, 5);
    tools->SwitchContinueOnRestart();
    EXPECT_EQ(Store().GetInt(key, -1), 1) << "anything but 1 counts as off";
}

// Every tutorial row of the main spreadsheet is marked seen, whatever its trigger.
TEST_F(TestProgressTest, TurningTutorialsOffMarksEveryTutorialOfTheMainSpreadsheetSeen) {
    content_test::ScratchData data(*world, "debug_tutorials");
    nlohmann::json sheet;
    // The first row names the columns and each row after it is one tutorial, known by its first
    // cell. The two tutorials have different triggers, so marking only one kind would be noticed.
    sheet["values"] = std::vector<std::vector<std::string>>{
        {"#uniqueId", "#parameter", "#tutorialId", "#triggerEvent", "#objectToSelect", "#bubbleSpeakerId", "#conditions"},
        {"tut_serve", "", "Click", "LevelStarted", "", "", ""},
        {"tut_map", "", "Click", "MenuShown", "", "", ""}};
    data.Write("main/Tutorials.json", sheet.dump());
    Root::ROOT_MainSpreadSheet main("main");
    engine::RoutineHandle load = app->StartRoutine(main.Load());
    // The load runs as a routine that advances with the world's frames, and the short sleep gives
    // it real time between them. After 600 frames, at least 0.12 seconds of sleeping, the loop
    // gives up and the assertion below fails instead of the test hanging.
    for (int i = 0; i < 600 && load.IsRunning(); ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        world->Step(1.0f / 60.0f);
    }
    ASSERT_FALSE(load.IsRunning());
    // The app root keeps only a pointer to this local object, so it is set back to null before the
    // test ends.
    app->mainSheets = &main;
    profile->SetSeenUITutorial("tut_serve");  // seen before: listed once

    tools->DisableAllTutorials();
    // The tutorial seen earlier keeps its place at the front, and the new one is added behind it.
    EXPECT_EQ(profile->GetSeenUITutorials(), (std::vector<std::string>{"tut_serve", "tut_map"}));
    app->mainSheets = nullptr;
}

}  // namespace
