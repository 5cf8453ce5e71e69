// Rewinding and reloading the running timeline, jumping between a level's phases, and the
// completions the tools make on the current mechanic's behalf.
#include <gtest/gtest.h>

#include "DebugToolsFixture.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"

namespace debugtest {
namespace {

using Type = Root::ROOT_TimelineData::TimelineType;
using Strings = std::vector<std::string>;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class DebugToolsJumpsTest : public DebugToolsFixture {};

// The target block is the current one less the offset, held at zero: 1 - 3 would be -2, so
// autoSkip becomes 0. Rewind only sets this up, and the phase is rebuilt in the frames after it,
// which is why the target is checked before any frame runs.
TEST_F(DebugToolsJumpsTest, RewindingByThreeAtBlockOneStopsPausedAtTheRestartedTimelinesStart) {
    ConnectMechanic();
    Root::ROOT_Timeline* intro = PlayAt(launcher->intro, 1);
    tools->Rewind(intro, 3);
    // While this is up the per-frame check leaves the pending skip alone, so the target cannot be
    // applied to the old timeline before the restarted one is there.
    EXPECT_TRUE(tools->_reloading);
    EXPECT_EQ(tools->autoSkip, 0);
    Frames(3);
    EXPECT_EQ(Names(), (Strings{"LeaveStateAndClear true debug", "LoadIntroState"}));
    // The launcher noted the debug mark at the moment the sub-state was loaded. It has to be up
    // then and down again once the jump is over, which the next check covers.
    EXPECT_EQ(launcher->rebuildMarkAtSubState, std::vector<bool>{true});
    EXPECT_FALSE(Root::Reach<Root::Switches>().runMethodFromDebug);
    EXPECT_EQ(intro->CurrentBlockIndex(), 0);
    EXPECT_TRUE(intro->Started);
    EXPECT_TRUE(intro->IsPaused);
    EXPECT_FALSE(tools->SkipPending());
    EXPECT_FALSE(tools->_reloading);
    EXPECT_FALSE(tools->_pauseAfterReload);
    // Not during gameplay: the mechanic's rewind hook is not asked.
    EXPECT_FALSE(Called("OnRewind"));
}

// Here the target is 4 - 1 = 3. The three lists are emptied inside Rewind itself, before a frame
// runs, so whatever the rebuilt phase reports afterwards is kept.
TEST_F(DebugToolsJumpsTest, RewindingDuringGameplayTellsTheMechanicAndClearsTheLists) {
    ConnectMechanic();
    Root::ROOT_Timeline* gameplay = PlayAt(launcher->gameplay, 4);
    Root::ROOT_DebugManager::errorLog().push_back("old");
    Root::ROOT_DebugManager::warningLog().push_back("old");
    Root::ROOT_DebugManager::timelineErrorLog().push_back("old");
    tools->Rewind(gameplay, 1);
    EXPECT_TRUE(Root::ROOT_DebugManager::errorLog().empty());
    EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().empty());
    EXPECT_TRUE(Root::ROOT_DebugManager::timelineErrorLog().empty());
    Frames(4);
    // The mechanic hears of the rewind before any phase loading is noted, hence the check on the
    // first entry rather than on mere presence.
    EXPECT_EQ(calls.front(), "OnRewind");
    EXPECT_EQ(gameplay->CurrentBlockIndex(), 3);
    EXPECT_TRUE(gameplay->IsPaused);
}

// Unlike a rewind, a reload fetches the level's data again and leaves the timeline playing. The
// target is still the block less the offset: 5 - 3 = 2.
TEST_F(DebugToolsJumpsTest, ReloadingAtBlockFiveWithOffsetThreeRestartsThePhaseAndPlaysOnFromBlockTwo) {
    ConnectMechanic();
    Root::ROOT_Timeline* outro = PlayAt(launcher->outro, 5);
    tools->Reload(outro, 3, false, false);
    EXPECT_TRUE(tools->isReloading);
    EXPECT_TRUE(tools->_reloading);
    EXPECT_EQ(tools->autoSkip, 2);
    // The pending skip remembers the timeline's type beside the block, 3 for the outro and 1 for
    // the intro, because the timeline that finally takes the skip is recognised by its type.
    EXPECT_EQ(tools->_reloadTimelineType, 3);
    // More frames than for a rewind, since each data step takes a frame of its own before the jump
    // can begin.
    Frames(8);
    // The data first, each a frame, then the outro jump: completed through the mechanic, torn
    // down, forced, set.
    EXPECT_EQ(Names(), (Strings{"OnReload", "UpdateData 4_1 story", "ReloadData Outro", "OnForceComplete",
                                "CompleteLevelEvent", "PrepareDataForOutro true", "ForceOutro", "LoadOutroState"}));
    EXPECT_EQ(outro->CurrentBlockIndex(), 2);
    EXPECT_FALSE(outro->IsPaused);
    EXPECT_FALSE(tools->isReloading);
    EXPECT_FALSE(tools->SkipPending());
    EXPECT_FALSE(tools->_reloading);
    // The jump has to lift the skip mark of the phase it goes to, or the outro just reloaded would
    // be passed over.
    EXPECT_FALSE(launcher->GetSkips().outro);
}

// With both flags set the offset no longer counts: 6 - 3 would give block 3, yet the target is 0.
// The forced completion is held back in ForceCompleted until the new timeline starts, then the
// mechanic's two hooks run and the flag drops.
TEST_F(DebugToolsJumpsTest, AReloadWithRestartStartsOverAndAForcedOneCompletesWhenTheTimelineStarts) {
    ConnectMechanic();
    Root::ROOT_Timeline* intro = PlayAt(launcher->intro, 6);
    tools->Reload(intro, 3, true, true);
    EXPECT_EQ(tools->autoSkip, 0);
    EXPECT_FALSE(tools->_reloading) << "a restart keeps the per-frame check running";
    EXPECT_TRUE(tools->ForceCompleted);
    Frames(6);
    EXPECT_EQ(intro->CurrentBlockIndex(), 0);
    EXPECT_FALSE(intro->IsPaused);
    const Strings names = Names();
    const auto started = std::find(names.begin(), names.end(), "LoadIntroState");
    ASSERT_NE(started, names.end());
    // Comparing only what follows the load shows that completion came after the start, and that
    // nothing else was noted behind it.
    EXPECT_EQ(Strings(started + 1, names.end()), (Strings{"OnForceComplete", "CompleteLevelEvent"}));
    EXPECT_FALSE(tools->ForceCompleted);
}

// One pending skip shuts out later requests until it has been applied. No mechanic is connected
// here, so rewinding and reloading must also cope without one.
TEST_F(DebugToolsJumpsTest, ANewRewindOrReloadWhilstOneIsPendingOrWithoutATimelineIsIgnored) {
    Root::ROOT_Timeline* intro = PlayAt(launcher->intro, 5);
    tools->Reload(intro, 0, false, false);
    // An offset of 0 aims at the block being played, 5. Had either of the next two calls been
    // taken, the target would have become 5 - 3 = 2.
    EXPECT_EQ(tools->autoSkip, 5);
    tools->Reload(intro, 3, false, false);  // a second R while the first sets up
    tools->Rewind(intro, 3);
    EXPECT_EQ(tools->autoSkip, 5);
    // A rewind ends paused, so a running timeline is a further sign that the rewind was dropped.
    EXPECT_FALSE(intro->IsPaused);
    Frames(6);
    // Matches the raw entry, suffix included, so the load must happen once and at that very point;
    // Names() is compared without such suffixes elsewhere.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoadIntroState @3"), 1) << ::testing::PrintToString(calls);
    EXPECT_EQ(intro->CurrentBlockIndex(), 5);
    calls.clear();
    tools->Rewind(nullptr, 1);
    tools->Reload(nullptr, 0, false, false);
    EXPECT_FALSE(tools->SkipPending());
    Frames(3);
    EXPECT_TRUE(calls.empty());
}

// Runs all nine pairs of starting phase and jump. The notes expected depend only on the phase
// jumped to, so a jump may not lean on what was playing before.
TEST_F(DebugToolsJumpsTest, EachPhaseJumpLandsInItsPhaseFromEveryPhase) {
    struct Jump {
        const char* key;
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // tools and the callback are passed in on each call.
        engine::Routine (*start)(Root::ROOT_DebugTools&, Root::ROOT_DebugTools::JumpCallback);
        Strings calls;
        Type lands;
    };
    const Jump jumps[] = {
        {"I", [](Root::ROOT_DebugTools& t, Root::ROOT_DebugTools::JumpCallback cb) { return t.GoToIntroAction(std::move(cb)); }, {"LeaveStateAndClear true debug", "LoadIntroState"}, Type::Intro},
        {"P",
         [](Root::ROOT_DebugTools& t, Root::ROOT_DebugTools::JumpCallback cb) { return t.GoToGameplayAction(std::move(cb)); },
         {"PrepareDataForGameplay", "LevelManager.ReloadData", "LoadGameplayState"},
         Type::Gameplay},
        {"O",
         [](Root::ROOT_DebugTools& t, Root::ROOT_DebugTools::JumpCallback cb) { return t.GoToOutroAction(std::move(cb)); },
         {"OnForceComplete", "CompleteLevelEvent", "PrepareDataForOutro true", "ForceOutro", "LoadOutroState"},
         Type::Outro},
    };
    // The outro jump completes the level through the mechanic's hooks, so its expected notes need
    // one connected.
    ConnectMechanic();
    for (Type from : {Type::Intro, Type::Gameplay, Type::Outro}) {
        for (const Jump& jump : jumps) {
            SCOPED_TRACE(std::string(jump.key) + " from " + Root::ROOT_TimelineData::TimelineTypeName(from));
            Root::ROOT_Timeline* playing = from == Type::Intro      ? launcher->intro
                                           : from == Type::Gameplay ? launcher->gameplay
                                                                    : launcher->outro;
            PlayAt(playing, 2);
            // All three skips start raised, so a lowered one at the end can only be the jump's
            // doing.
            launcher->SetSkips({true, true, true});
            int callbacks = 0;
            bool markAtCallback = false;
            // Captures the locals by reference, which holds because the routine finishes within
            // the frames run below, in the same pass of the loop.
            Root::ROOT_DebugTools::JumpCallback callback = [&] {
                ++callbacks;
                markAtCallback = Root::Reach<Root::Switches>().runMethodFromDebug;
            };
            tools->StartRoutine(jump.start(*tools, callback));
            // No frame has run yet: the mark is raised in the part of the routine that runs as
            // soon as it is started.
            EXPECT_TRUE(Root::Reach<Root::Switches>().runMethodFromDebug);
            Frames(5);
            EXPECT_EQ(Names(), jump.calls);
            ASSERT_NE(launcher->PlayingTimeline(), nullptr);
            EXPECT_EQ(launcher->PlayingTimeline()->timelineType, jump.lands);
            EXPECT_EQ(callbacks, 1);
            EXPECT_TRUE(markAtCallback) << "the callback runs while the level is still being rebuilt";
            EXPECT_FALSE(Root::Reach<Root::Switches>().runMethodFromDebug);
            // The phase jumped to is not skipped.
            const Root::LevelSkips skips = launcher->GetSkips();
            EXPECT_FALSE(jump.lands == Type::Intro ? skips.intro : jump.lands == Type::Gameplay ? skips.gameplay : skips.outro);
            EXPECT_EQ(launcher->forceOutro, jump.lands == Type::Outro);
            // The launcher is shared by all passes and the outro jump leaves this raised, so
            // without the reset the next jump to another phase would fail the check above.
            launcher->forceOutro = false;
        }
    }
}

// The value 7 matches none of the three phases. Rewind finds this out at once and has to undo its
// own preparation; a skip left pending would make the tools ignore every later rewind or reload.
TEST_F(DebugToolsJumpsTest, AnUnknownTimelineTypeIsReportedAndReleasesThePendingSkip) {
    Root::ROOT_Timeline* odd = Script(static_cast<Type>(7));
    PlayAt(odd, 3);
    tools->Rewind(odd, 1);
    EXPECT_EQ(Root::ROOT_DebugManager::errorLog(), Strings{"Unknown timeline type!"});
    EXPECT_FALSE(tools->SkipPending());
    EXPECT_FALSE(tools->_reloading);
    EXPECT_FALSE(tools->_pauseAfterReload);
    Frames(3);
    EXPECT_TRUE(calls.empty()) << "no phase jump started";
    // The tools are free again: a reload that fails the same way ends its dim and its marks
    // too, and a good rewind afterwards runs.
    tools->Reload(odd, 0, false, false);
    // A reload needs frames before it fails, as its other steps come ahead of choosing the phase.
    Frames(4);
    // The reload empties the lists first: this report is the reload's own.
    EXPECT_EQ(Root::ROOT_DebugManager::errorLog(), Strings{"Unknown timeline type!"});
    EXPECT_FALSE(tools->isReloading);
    EXPECT_FALSE(tools->SkipPending());
    Root::ROOT_Timeline* intro = PlayAt(launcher->intro, 2);
    tools->Rewind(intro, 1);
    Frames(3);
    EXPECT_EQ(Names(), (Strings{"LeaveStateAndClear true debug", "LoadIntroState"}));
    EXPECT_EQ(intro->CurrentBlockIndex(), 1);
}

// Sets the pending skip by hand, without a rewind or reload, to try the per-frame check alone. In
// debug mode it moves the intro from block 0 to 4 and pauses it; otherwise the skip stays pending.
TEST_F(DebugToolsJumpsTest, APendingSkipIsAppliedPausedByTheFrameCheckOnlyInDebugMode) {
    for (bool debugMode : {true, false}) {
        SCOPED_TRACE(debugMode);
        Root::Reach<Root::Switches>().DebugMode(debugMode);
        hub->OnContentLoaded("4_1");
        Root::ROOT_Timeline* intro = PlayAt(launcher->intro, 0);
        tools->_reloadTimelineType = 1;
        tools->autoSkip = 4;
        Frames(1);
        EXPECT_EQ(intro->CurrentBlockIndex(), debugMode ? 4 : 0);
        EXPECT_EQ(intro->IsPaused, debugMode);
        EXPECT_EQ(tools->SkipPending(), !debugMode);
        // Nothing consumes the skip when debug mode is off, so it is cleared by hand. The empty
        // value is -1 because 0 is a real target, the first block.
        tools->_reloadTimelineType = tools->autoSkip = -1;
    }
}

// Two conditions hold a skip back: a setup still in progress, and a playing timeline of another
// type. Type 1 is the intro, so the gameplay timeline stays at block 0 and the skip is kept for
// later.
TEST_F(DebugToolsJumpsTest, ThePendingSkipWaitsForTheTimelineOfItsType) {
    Root::ROOT_Timeline* gameplay = PlayAt(launcher->gameplay, 0);
    tools->_reloadTimelineType = 1;
    tools->autoSkip = 2;
    tools->_reloading = true;
    Frames(1);
    EXPECT_EQ(tools->autoSkip, 2) << "suspended while set up";
    tools->_reloading = false;
    Frames(1);
    EXPECT_EQ(gameplay->CurrentBlockIndex(), 0) << "another type";
    EXPECT_TRUE(tools->SkipPending());
}

// Skip counts forward from the current block, 1 + 3 = 4, and acts at once. The older target of 5
// has to go, or the next frame's check would move the timeline on to it.
TEST_F(DebugToolsJumpsTest, SkipPausesAfterItsBlocksAndDropsThePendingSkip) {
    Root::ROOT_Timeline* intro = PlayAt(launcher->intro, 1);
    tools->_reloadTimelineType = 1;
    tools->autoSkip = 5;
    tools->Skip(intro, 3);
    EXPECT_EQ(intro->CurrentBlockIndex(), 4);
    EXPECT_TRUE(intro->IsPaused);
    EXPECT_FALSE(tools->SkipPending());
}

// The first argument tells gameplay from a cutscene, and only gameplay is completed. Debug mode is
// tried both ways because this path, unlike the pending skip, must not depend on it.
TEST_F(DebugToolsJumpsTest, ASkippedGameplayIsCompletedThroughTheMechanicInEveryBuild) {
    ConnectMechanic();
    for (bool debugMode : {true, false}) {
        SCOPED_TRACE(debugMode);
        Root::Reach<Root::Switches>().DebugMode(debugMode);
        calls.clear();
        hub->OnLevelStateSkipped(false, true);
        EXPECT_TRUE(calls.empty()) << "a skipped cutscene completes nothing";
        hub->OnLevelStateSkipped(true, true);
        EXPECT_EQ(Names(), (Strings{"OnForceComplete", "CompleteLevelEvent"}));
        EXPECT_FALSE(tools->ForceCompleted);
    }
}

// ForceComplete raises the flag around both hooks and lowers it afterwards, so a mechanic can tell
// a forced completion from an ordinary one. CompleteLevel calls the second hook alone with the
// flag down, hence a single false.
TEST_F(DebugToolsJumpsTest, ForceCompletedIsUpWhileTheMechanicsHooksRun) {
    class Watching : public NotingMechanicDebug {
    public:
        Root::ROOT_DebugTools* tools = nullptr;
        std::vector<bool> seen;
        void OnForceComplete() override { seen.push_back(tools->ForceCompleted); }
        void CompleteLevelEvent() override { seen.push_back(tools->ForceCompleted); }
    } watching;
    watching.tools = tools;
    ConnectMechanic();
    // Takes the place of the hooks in use so far, which is why it follows ConnectMechanic: there
    // has to be a current model to set them on.
    Mechanics::MechanicsConnector::CurrentMechanicsModel()->DebugManager.Set(&watching, nullptr);
    tools->ForceComplete();
    EXPECT_EQ(watching.seen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(tools->ForceCompleted);
    watching.seen.clear();
    tools->CompleteLevel();
    EXPECT_EQ(watching.seen, std::vector<bool>{false});
}

// With no content nothing happens at all. During the outro the gameplay completion and the outro
// skip are left out, while a cutscene's id is handled just like a level's. All of it happens
// within the call, with no frame run.
TEST_F(DebugToolsJumpsTest, ForceLevelFinishEndsTheContentAndGoesToTheClearPhase) {
    struct Case {
        const char* name;
        std::string content;
        bool outroPlaying;
        Strings calls;
    };
    const Case cases[] = {
        {"outside any content", "", false, {}},
        {"during gameplay",
         "4_1",
         false,
         {"SkipCurrentTimeline false true", "OnDebugFinish", "DoGameplayComplete", "DoOutroSkip", "LoadClearState"}},
        {"during the outro", "4_1", true, {"SkipCurrentTimeline false true", "OnDebugFinish", "LoadClearState"}},
        {"a game cutscene", "Intro", false,
         {"SkipCurrentTimeline false true", "OnDebugFinish", "DoGameplayComplete", "DoOutroSkip", "LoadClearState"}},
    };
    ConnectMechanic();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        launcher->levelID = c.content;
        launcher->playingOutro = c.outroPlaying;
        tools->ForceLevelFinish();
        EXPECT_EQ(Names(), c.calls);
    }
}

TEST_F(DebugToolsJumpsTest, ReloadingTheMainSheetsEndsOnTheMapWithTheThreeListsEmpty) {
    // The reload itself reports what it finds; the lists are emptied once it is done.
    Root::ROOT_DebugManager::errorLog().push_back("before");
    // The entry added above is already gone when the routine has merely been started, before a
    // frame runs.
    tools->StartRoutine(tools->ReloadMainSheets());
    EXPECT_TRUE(Root::ROOT_DebugManager::errorLog().empty());
    Frames(3);
    // The map may only load after the sheets are done, so the end of the reload is noted
    // separately from its start.
    EXPECT_EQ(app->calls, (Strings{"ReloadSheets", "ReloadSheets done", "LoadMap"}));
    EXPECT_TRUE(Root::ROOT_DebugManager::errorLog().empty());
    EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().empty());
    EXPECT_TRUE(Root::ROOT_DebugManager::timelineErrorLog().empty());
}

// Without arguments the running timeline is found by the tools themselves, with no offset and no
// restart: the intro at block 3 is aimed at 3 again and plays on unpaused.
TEST_F(DebugToolsJumpsTest, ReloadWithoutArgumentsTakesTheFirstTimelineInPlace) {
    Root::ROOT_Timeline* intro = PlayAt(launcher->intro, 3);
    tools->Reload();
    EXPECT_EQ(tools->_reloadTimelineType, 1);
    EXPECT_EQ(tools->autoSkip, 3);
    Frames(5);
    EXPECT_EQ(intro->CurrentBlockIndex(), 3);
    EXPECT_FALSE(intro->IsPaused);
}

}  // namespace
}  // namespace debugtest
