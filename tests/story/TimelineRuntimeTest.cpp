#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimelineFixture.h"
#include "content/IAudioHost.h"
#include "content/ROOT_ThemeManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/ThemeConfig.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "support/QuietIngameMenu.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_Slot.h"
#include "ui/InputManager.h"

using Root::ROOT_Timeline;
using storytest::Cells;
using Type = Root::ROOT_Timeline::TimelineType;

namespace {

class TimelineRuntimeTest : public storytest::TimelineFixture {};

std::vector<size_t> BlockSizes(const ROOT_Timeline& timeline) {
    std::vector<size_t> sizes;
    for (const auto& block : timeline.blocks) sizes.push_back(block.events.size());
    return sizes;
}

TEST_F(TimelineRuntimeTest, KindsAreNumberedAsLogsAndSavesKeepThem) {
    EXPECT_EQ(static_cast<int>(Type::Intro), 1);
    EXPECT_EQ(static_cast<int>(Type::Gameplay), 2);
    EXPECT_EQ(static_cast<int>(Type::Outro), 3);
}

TEST_F(TimelineRuntimeTest, JoiningMarksGroupRowsIntoBlocks) {
    struct Case {
        const char* name;
        std::vector<Cells> rows;
        std::vector<size_t> blocks;
    };
    const Case cases[] = {
        {"trailing and leading marks", {{"X..."}, {"Y"}, {"...Z"}, {"W"}}, {3, 1}},
        {"every row alone", {{"X"}, {"Y"}, {"Z"}}, {1, 1, 1}},
        {"first row joins nothing before it", {{"...X"}, {"Y"}}, {1, 1}},
        {"ENDLEVEL breaks a trailing mark", {{"ENDLEVEL..."}, {"X"}}, {1, 1}},
        {"marks alone", {{"..."}, {"X"}}, {2}},
        {"no rows", {}, {}},
    };
    for (const auto& c : cases) {
        ROOT_Timeline* timeline = Build(c.rows);
        EXPECT_EQ(BlockSizes(*timeline), c.blocks) << c.name;
        EXPECT_EQ(timeline->events.size(), c.rows.size()) << c.name;
    }
}

TEST_F(TimelineRuntimeTest, BlockOrdinalsCountEveryBuiltEvent) {
    ROOT_Timeline* timeline = Build({{"X..."}, {"Y"}, {"Z"}});
    ASSERT_EQ(timeline->blocks.size(), 2u);
    EXPECT_EQ(timeline->blocks[0].eventIndices, (std::vector<int>{0, 1}));
    EXPECT_EQ(timeline->blocks[1].eventIndices, (std::vector<int>{2}));
}

TEST_F(TimelineRuntimeTest, AnUnknownKeywordIsReportedTwiceAndHoldsItsPlaceAndDelay) {
    ConnectMechanic();
    ROOT_Timeline* timeline = Build({{"X", "0"}, {"NOSUCH", "2.5"}}, Type::Gameplay);
    ASSERT_EQ(timeline->events.size(), 2u);
    EXPECT_FLOAT_EQ(timeline->events[1]->delay, 2.5f);
    EXPECT_EQ(timeline->events[1]->sourceRow, 1);
    // Unknown to the base, so the mechanic was asked first.
    ASSERT_EQ(mechanic.asked.size(), 2u);
    EXPECT_EQ(mechanic.asked[1], (std::pair<std::string, int>{"NOSUCH", 1}));
    ASSERT_EQ(TimelineErrors().size(), 4u);
    EXPECT_NE(TimelineErrors()[2].find("Unrecognized base timeline event name \"NOSUCH\""), std::string::npos);
    EXPECT_NE(TimelineErrors()[3].find("Check if this event is not mechanic timeline event."), std::string::npos);
}

TEST_F(TimelineRuntimeTest, TheMechanicGetsTheActorTimelineIdAndThePlainActors) {
    ConnectMechanic();
    ROOT_Timeline* timeline = Build({{"HOLD", "0", "", "#7 mia #12"}, {"HOLD", "0", "", "mia"}}, Type::Gameplay);
    EXPECT_EQ(mechanic.actorIds, (std::vector<std::string>{"#12", ""}));
    EXPECT_EQ(mechanic.actorLists[0], (std::vector<std::string>{"mia"}));
    EXPECT_EQ(BlockSizes(*timeline), (std::vector<size_t>{1, 1}));
    EXPECT_TRUE(TimelineErrors().empty());
}

TEST_F(TimelineRuntimeTest, DelaysCountFromThePreviousStartInTheBlock) {
    ROOT_Timeline* timeline = Build({{"X...", "0"}, {"Y...", "2"}, {"Z", "1"}});
    timeline->Play(false);
    Frames(40);
    // 2 s are 16 frames of 0.125 s after the first start; 1 s is 8 more.
    EXPECT_EQ(StartFrames(), (std::vector<int>{1, 17, 25}));
}

TEST_F(TimelineRuntimeTest, ZeroDelaysStartInOneFrameInRowOrderAndTheNextBlockAFrameLater) {
    ROOT_Timeline* timeline = Build({{"X...", "0"}, {"Y", "0"}, {"Z", "0"}});
    timeline->Play(false);
    Frames(3);
    ASSERT_EQ(Starts().size(), 3u);
    EXPECT_EQ(Starts()[0], (std::pair<int, int>{0, 1}));
    EXPECT_EQ(Starts()[1], (std::pair<int, int>{1, 1}));
    EXPECT_EQ(Starts()[2], (std::pair<int, int>{2, 3}));
}

TEST_F(TimelineRuntimeTest, ABlockWaitsUntilEveryEventFinished) {
    ConnectMechanic();
    ROOT_Timeline* timeline = Build({{"HOLD...", "0"}, {"X", "0"}, {"Y", "0"}}, Type::Gameplay);
    timeline->Play(false);
    Frames(10);
    ASSERT_EQ(Starts().size(), 2u);
    auto* hold = dynamic_cast<storytest::HoldEvent*>(timeline->events[0].Get());
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->plays, 1);
    hold->Finish();
    Frames(1);
    EXPECT_EQ(Starts().size(), 2u);  // the block moves on in this frame
    Frames(1);
    ASSERT_EQ(Starts().size(), 3u);
    EXPECT_EQ(Starts()[2], (std::pair<int, int>{2, 12}));
}

TEST_F(TimelineRuntimeTest, AnEventThatCannotPrepareIsReportedAndFinishedSoItsBlockGoesOn) {
    ConnectMechanic();
    ROOT_Timeline* timeline = Build({{"NOPREP", "0"}, {"X", "0"}}, Type::Gameplay);
    timeline->Play(false);
    Frames(4);
    auto* event = dynamic_cast<storytest::UnpreparedEvent*>(timeline->events[0].Get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->notPlays, 1);
    EXPECT_TRUE(event->Finished);
    EXPECT_EQ(Starts().size(), 2u);
    ASSERT_FALSE(Root::ROOT_DebugManager::warningLog().empty());
    EXPECT_NE(Root::ROOT_DebugManager::warningLog().back().find("could not be prepared"), std::string::npos);
}

TEST_F(TimelineRuntimeTest, TheLastBlockEndsTheTimelineAFrameAfterItIsDone) {
    ROOT_Timeline* timeline = Build({{"X", "0"}, {"Y", "0"}});
    timeline->Play(false);
    Frames(3);  // X, then Y
    EXPECT_EQ(Starts().size(), 2u);
    EXPECT_FALSE(timeline->AllEventsFinished);
    Frames(1);
    EXPECT_TRUE(timeline->AllEventsFinished);
    EXPECT_EQ(host->transitions, 0);
    Frames(1);
    EXPECT_EQ(host->transitions, 1);
    ASSERT_EQ(finishedTimelines.size(), 1u);
    EXPECT_FALSE(finishedTimelines[0].second);
    EXPECT_TRUE(Destroyed(timeline));
    Frames(3);
    EXPECT_EQ(host->transitions, 1);
}

TEST_F(TimelineRuntimeTest, AnEmptyScriptFinishesToo) {
    ROOT_Timeline* timeline = Build({});
    timeline->Play(false);
    Frames(3);
    EXPECT_EQ(host->transitions, 1);
    EXPECT_TRUE(Destroyed(timeline));
}

TEST_F(TimelineRuntimeTest, ABlockEndingWithEndLevelEndsTheScriptAndLaterBlocksNeverPlay) {
    ROOT_Timeline* timeline = Build({{"X...", "0"}, {"ENDLEVEL", "0"}, {"Y", "0"}, {"Z", "0"}});
    timeline->Play(false);
    Frames(6);
    EXPECT_EQ(Starts().size(), 2u);
    EXPECT_EQ(host->transitions, 1);
    EXPECT_TRUE(Destroyed(timeline));
}

// The mechanic hears of the day's end once, when the ENDLEVEL row plays, not before and
// not again while the level waits for it.
TEST_F(TimelineRuntimeTest, TheMechanicHearsOfTheEndLevelRowOnceWhenItPlays) {
    ConnectMechanic();
    mechanic.finished = false;
    ROOT_Timeline* timeline = Build({{"X", "0"}, {"HOLD", "0"}, {"ENDLEVEL", "0"}}, Type::Gameplay);
    timeline->Play(false);
    Frames(4);
    EXPECT_EQ(mechanic.endLevels, 0) << "the block before it still holds";
    for (const auto& event : timeline->events)
        if (auto* hold = dynamic_cast<storytest::HoldEvent*>(event.Get())) hold->Skip();
    Frames(4);
    EXPECT_EQ(mechanic.endLevels, 1);
    Frames(10);
    EXPECT_EQ(mechanic.endLevels, 1);
    mechanic.finished = true;
    Frames(3);
    EXPECT_EQ(mechanic.endLevels, 1);
}

TEST_F(TimelineRuntimeTest, AGameplayScriptWaitsForItsMechanicThenReportsTheEndOnce) {
    ConnectMechanic();
    mechanic.finished = false;
    int allEventsFinished = 0;
    hub->AllEventsFinished.Add([&] { ++allEventsFinished; });
    ROOT_Timeline* timeline = Build({{"X", "0"}}, Type::Gameplay);
    timeline->Play(false);
    Frames(10);
    EXPECT_TRUE(timeline->AllEventsFinished);
    EXPECT_EQ(host->transitions, 0);
    EXPECT_EQ(mechanic.finishes, 0);
    EXPECT_GT(mechanic.notFinished, 0);  // debug mode
    mechanic.finished = true;
    Frames(1);
    EXPECT_EQ(mechanic.finishes, 1);
    EXPECT_EQ(allEventsFinished, 1);
    EXPECT_EQ(host->transitions, 1);
    EXPECT_EQ(mechanic.clears, (std::vector<bool>{false}));
    Frames(3);
    EXPECT_EQ(allEventsFinished, 1);
    EXPECT_TRUE(Destroyed(timeline));
}

// Whatever the mechanic, a gameplay script's end completes the side objective that holds until
// then; every finished script lands a crown still flying from the objectives panel.
TEST_F(TimelineRuntimeTest, AFinishedScriptLandsTheCrownAndAGameplayOneEndsTheSideObjective) {
    struct CrownCounter : testsupport::QuietIngameMenu {
        int landed = 0;
        void LandObjectivesCrown() override { ++landed; }
    } menu;
    ConnectMechanic();
    auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    model->IngameMenu.Set(&menu, nullptr);
    struct Case {
        Type type;
        int sideObjectiveEnds;
    } const cases[] = {{Type::Gameplay, 1}, {Type::Intro, 0}, {Type::Outro, 0}};
    for (const Case& c : cases) {
        levelManager.sideObjectiveEnds = 0;
        menu.landed = 0;
        ROOT_Timeline* timeline = Build({{"X", "0"}}, c.type);
        timeline->Play(false);
        Frames(6);
        EXPECT_TRUE(Destroyed(timeline)) << static_cast<int>(c.type);
        EXPECT_EQ(levelManager.sideObjectiveEnds, c.sideObjectiveEnds) << static_cast<int>(c.type);
        EXPECT_EQ(menu.landed, 1) << static_cast<int>(c.type);
    }
    model->IngameMenu.Set(nullptr, nullptr);
}

// The first script after a gameplay sets the level's theme; later ones leave it.
TEST_F(TimelineRuntimeTest, TheFirstScriptSetsTheLevelsThemeOnce) {
    struct Place : Root::IAudioHost {
        void SubscribeEventSounds(Root::ROOT_AudioManager&) override {}
        bool GameSoundsAllowed() const override { return false; }
        bool LevelRestarting() const override { return false; }
        void StorePlayMusic(bool) override {}
        void StorePlaySound(bool) override {}
        std::optional<LevelPlace> CurrentLevelPlace() const override { return LevelPlace{"2_5", 2, "5"}; }
    } place;
    Root::Provide<Root::IAudioHost>(&place);
    auto* themes = world->CreateObject("Themes")->AddComponent<Root::ROOT_ThemeManager>();
    engine::GameObject* configObject = world->CreateObject("ThemeConfig");
    auto* config = configObject->AddComponent<Root::ThemeConfig>();
    Root::Theme* level = world->CreateObject("level_2_5", configObject)->AddComponent<Root::Theme>();
    Root::Theme* other = world->CreateObject("default", configObject)->AddComponent<Root::Theme>();
    config->defaultTheme = other;
    config->gameplayThemes.push_back({"2_5", level});
    config->Init();
    ROOT_Timeline::ThemeChanged() = false;

    Build({{"X", "0"}})->Play(false);
    Frames(1);
    EXPECT_EQ(themes->CurrentTheme(), level);
    EXPECT_TRUE(ROOT_Timeline::ThemeChanged());
    themes->SetTheme(other, 0);
    Build({{"X", "0"}})->Play(false);
    Frames(1);
    EXPECT_EQ(themes->CurrentTheme(), other) << "a theme set since the last gameplay stays";
    Root::Provide<Root::IAudioHost>(nullptr);
}

TEST_F(TimelineRuntimeTest, SkippingAnUnfinishedLastBlockSkipsItsEventsAndASecondSkipEndsPlaying) {
    ConnectMechanic();
    ROOT_Timeline* timeline = Build({{"HOLD...", "0"}, {"HOLD", "5"}}, Type::Gameplay);
    timeline->Play(false);
    Frames(1);
    auto* first = dynamic_cast<storytest::HoldEvent*>(timeline->events[0].Get());
    auto* second = dynamic_cast<storytest::HoldEvent*>(timeline->events[1].Get());
    ASSERT_TRUE(first && second);
    timeline->Skip();
    EXPECT_EQ(first->skips, 1);
    EXPECT_EQ(second->skips, 1);  // not started, still skipped
    EXPECT_FALSE(timeline->Finished);
    EXPECT_EQ(mechanic.skips, 1);
    timeline->Skip();
    EXPECT_EQ(first->skips, 1);  // finished events are left alone
    EXPECT_TRUE(timeline->Finished);
}

TEST_F(TimelineRuntimeTest, TheSkipButtonStopsAtEachBreakThenEndsWithTheSkippedMark) {
    // Rows 0-4, a break at 5, rows 6-11, a break at 12, rows 13-14: one block each.
    std::vector<Cells> rows;
    for (int i = 0; i < 15; ++i) rows.push_back({i == 5 || i == 12 ? "BREAK" : "X", "0"});
    ROOT_Timeline* timeline = Build(rows);
    timeline->Play(false);

    timeline->SkipToBreak(true, false);
    EXPECT_EQ(timeline->CurrentEventIndex, 6);  // row 4 skipped: its index counts as row + 2
    EXPECT_EQ(timeline->CurrentStepNumber, 2);
    EXPECT_EQ(timeline->CurrentBlockIndex(), 5);
    timeline->SkipToBreak(true, false);
    EXPECT_EQ(timeline->CurrentEventIndex, 13);
    EXPECT_EQ(timeline->CurrentStepNumber, 3);
    EXPECT_EQ(host->transitions, 0);

    timeline->SkipToBreak(true, false);
    EXPECT_FALSE(Destroyed(timeline));
    EXPECT_EQ(host->transitions, 0);
    Frames(3);
    EXPECT_EQ(host->transitions, 1);
    ASSERT_EQ(finishedTimelines.size(), 1u);
    EXPECT_TRUE(finishedTimelines[0].second);
    EXPECT_TRUE(Starts().empty());  // skipping plays nothing
}

TEST_F(TimelineRuntimeTest, SkippingWithoutBreaksEndsAtOnceWithoutTheFinishedEvent) {
    ROOT_Timeline* timeline = Build({{"X", "0"}, {"BREAK", "0"}, {"Y", "0"}});
    timeline->Play(false);
    timeline->SkipToBreak(true, true);
    EXPECT_EQ(host->transitions, 1);
    EXPECT_TRUE(Destroyed(timeline));
    Frames(3);
    EXPECT_TRUE(finishedTimelines.empty());
    EXPECT_EQ(host->transitions, 1);
}

TEST_F(TimelineRuntimeTest, AnOutroForwardsTheSkipToItsMechanic) {
    ConnectMechanic();
    ROOT_Timeline* timeline = Build({{"X", "0"}}, Type::Outro);
    timeline->SkipToBreak(false, true);
    EXPECT_EQ(mechanic.skipToBreaks, 1);
    EXPECT_EQ(host->transitions, 0);
}

TEST_F(TimelineRuntimeTest, SkipToEndAppliesEveryEventAndShowsNothing) {
    ConnectMechanic();
    ROOT_Timeline* timeline = Build({{"HOLD", "3"}, {"HOLD", "0"}, {"X", "9"}}, Type::Intro);
    timeline->SkipToEnd();
    EXPECT_TRUE(timeline->Finished);
    for (const auto& event : timeline->events) EXPECT_TRUE(event->Finished);
    EXPECT_TRUE(Starts().empty());
}

TEST_F(TimelineRuntimeTest, SkippingEventsThatNeverFinishStillEndsTheTimeline) {
    ConnectMechanic();
    ROOT_Timeline* toEnd = Build({{"STUCK", "0"}, {"STUCK", "0"}}, Type::Intro);
    toEnd->SkipToEnd();
    EXPECT_TRUE(toEnd->Finished);
    ROOT_Timeline* button = Build({{"STUCK", "0"}}, Type::Intro);
    button->SkipToBreak(true, true);
    EXPECT_EQ(host->transitions, 1);
    EXPECT_TRUE(Destroyed(button));
    ASSERT_FALSE(Root::ROOT_DebugManager::warningLog().empty());
    EXPECT_NE(Root::ROOT_DebugManager::warningLog().back().find("did not finish when skipped"), std::string::npos);
}

TEST_F(TimelineRuntimeTest, TheInputManagerLearnsWhetherThePlayingEventIsATutorial) {
    ConnectMechanic();
    auto* input = world->CreateObject("input")->AddComponent<Root::InputManager>();
    ROOT_Timeline* timeline = Build({{"TUTHOLD", "0"}, {"HOLD", "0"}}, Type::Gameplay);
    timeline->Play(false);
    Frames(1);
    EXPECT_TRUE(input->operativeTutorialBlocker);
    timeline->events[0]->Finish();
    Frames(2);
    EXPECT_FALSE(input->operativeTutorialBlocker);
}

TEST_F(TimelineRuntimeTest, ATutorialSkipMovesToTheBlockHoldingThatEvent) {
    int tutorialsFinished = 0;
    hub->TutorialFinished.Add([&](bool skipped) { tutorialsFinished += skipped ? 1 : 0; });
    ROOT_Timeline* timeline = Build({{"X", "0"}, {"Y", "0"}, {"Z", "0"}, {"W", "0"}});
    timeline->TutorialSkip(2);
    EXPECT_EQ(timeline->CurrentBlockIndex(), 2);
    EXPECT_EQ(tutorialsFinished, 1);
}

TEST_F(TimelineRuntimeTest, ATutorialSkipPastEveryBlockEndsTheTimelineCleanly) {
    ConnectMechanic();
    ROOT_Timeline* timeline = Build({{"HOLD", "0"}, {"HOLD", "0"}, {"HOLD", "0"}}, Type::Intro);
    timeline->Play(false);
    Frames(1);
    timeline->TutorialSkip(40);
    Frames(3);
    EXPECT_EQ(host->transitions, 1);
    EXPECT_TRUE(Destroyed(timeline));
    EXPECT_EQ(finishedTimelines.size(), 1u);
}

TEST_F(TimelineRuntimeTest, PausingStopsTheClockOfTheBlock) {
    ROOT_Timeline* timeline = Build({{"X...", "0"}, {"Y", "1"}});
    timeline->Play(false);
    Frames(1);
    timeline->Pause();
    Frames(20);
    EXPECT_EQ(Starts().size(), 1u);
    timeline->Resume();
    Frames(8);
    EXPECT_EQ(StartFrames(), (std::vector<int>{1, 29}));
}

TEST_F(TimelineRuntimeTest, WholeTimeAddsClockTimesAndDelaysUpToTheLastOrderOrEndLevel) {
    struct Case {
        const char* name;
        std::vector<Cells> rows;
        float whole;
    };
    const Case cases[] = {
        {"orders then a trailing text", {{"CLOCK_TIME", "0", "", "", "", "120"}, {"ORDER", "10"}, {"ORDER", "20"}, {"TEXT", "30"}}, 150},
        {"delays before an order count", {{"TEXT", "5"}, {"ORDER...", "1"}}, 6},
        {"nothing after ENDLEVEL", {{"ENDLEVEL", "4"}, {"ORDER", "100"}, {"CLOCK_TIME", "0", "", "", "", "7"}}, 4},
        {"no orders", {{"TEXT", "5"}, {"CLOCK_TIME", "0", "", "", "", "2.5"}}, 2.5f},
    };
    for (const auto& c : cases) {
        ROOT_Timeline* timeline = Build(c.rows, Type::Gameplay);
        EXPECT_FLOAT_EQ(timeline->WholeTime(), c.whole) << c.name;
    }
}

TEST_F(TimelineRuntimeTest, ClockTimeRowsAreChecked) {
    struct Case {
        Cells row;
        std::string error;
    };
    const Case cases[] = {
        {{"CLOCK_TIME", "0", "", "", "", ""}, "CLOCK_TIME event can't have empty #arg field"},
        {{"CLOCK_TIME", "0", "", "", "", "1 2"}, "CLOCK_TIME event can have only one argument in #arg field"},
        {{"CLOCK_TIME", "0", "", "", "", "1,5"}, "CLOCK_TIME event needs #arg to be in the same format as this: 152.21"},
        {{"CLOCK_TIME", "0", "", "", "", "152.21"}, ""},
    };
    for (const auto& c : cases) {
        TimelineErrors().clear();
        Build({c.row});
        if (c.error.empty()) {
            EXPECT_TRUE(TimelineErrors().empty()) << c.row[5];
        } else {
            ASSERT_EQ(TimelineErrors().size(), 1u) << c.row[5];
            EXPECT_NE(TimelineErrors()[0].find(c.error), std::string::npos) << TimelineErrors()[0];
        }
    }
}

TEST_F(TimelineRuntimeTest, ABreakRowInALevelScriptBecomesAReportedEmptyEventWithItsDelay) {
    ConnectMechanic();
    ROOT_Timeline* timeline = Build({{"BREAK", "1.5"}}, Type::Intro);
    ASSERT_EQ(timeline->events.size(), 1u);
    EXPECT_FLOAT_EQ(timeline->events[0]->delay, 1.5f);
    EXPECT_EQ(TimelineErrors().size(), 2u);
    EXPECT_EQ(mechanic.asked.size(), 1u);
}

TEST_F(TimelineRuntimeTest, ClearingDestroysTheEventsAndResetRebuildsTheScript) {
    ROOT_Timeline* timeline = Build({{"X...", "0"}, {"Y", "0"}, {"Z", "0"}});
    timeline->Play(false);
    Frames(1);
    std::vector<engine::Weak<Root::TimelineEvent>> before = timeline->events;
    timeline->Clear();
    EXPECT_TRUE(timeline->blocks.empty());
    EXPECT_FALSE(timeline->Started);
    for (const auto& event : before) EXPECT_FALSE(event.IsAlive());

    timeline->Reset();
    EXPECT_EQ(BlockSizes(*timeline), (std::vector<size_t>{2, 1}));
    timeline->Play(false);
    Frames(1);
    EXPECT_EQ(Starts().size(), 4u);
}

TEST_F(TimelineRuntimeTest, AKeptSharedScriptStaysAsGivenAndResetStartsOverFromIt) {
    ROOT_Timeline* timeline = Build({{"Y", "0"}});
    const std::shared_ptr<const Root::TimelineSheet> shared =
        storytest::Script({{"X...", "0", "", "#id mia"}, {"Z", "0"}}).Clone();
    timeline->Init(shared);
    // The build works on its own rows: the joining mark and the timeline id go there only.
    EXPECT_EQ(shared->data[0].ev, "X...");
    EXPECT_EQ(shared->data[0].actors, (std::vector<std::string>{"#id", "mia"}));
    EXPECT_EQ(timeline->SheetWorkingCopy->data[0].actors, (std::vector<std::string>{"mia"}));
    timeline->Clear();
    timeline->Reset();
    EXPECT_EQ(BlockSizes(*timeline), (std::vector<size_t>{2}));

    timeline->Init(std::shared_ptr<const Root::TimelineSheet>());
    EXPECT_TRUE(timeline->blocks.empty());
}

TEST_F(TimelineRuntimeTest, BuildingAgainReplacesTheFirstBuildsEvents) {
    ROOT_Timeline* timeline = Build({{"X...", "0"}, {"BREAK", "0"}});
    std::vector<engine::Weak<Root::TimelineEvent>> first = timeline->events;
    timeline->Init(storytest::Script({{"Y", "0"}}));
    for (const auto& event : first) EXPECT_FALSE(event.IsAlive());
    EXPECT_EQ(timeline->events.size(), 1u);
    EXPECT_EQ(BlockSizes(*timeline), (std::vector<size_t>{1}));
    timeline->Play(false);
    timeline->SkipToBreak(true, false);
    EXPECT_EQ(timeline->CurrentStepNumber, 1);  // the first build's break is gone
    Frames(3);
    EXPECT_EQ(host->transitions, 1);
}

TEST_F(TimelineRuntimeTest, ClearingAGameplayScriptForgetsItsActorsAndClearsTheMechanicsPart) {
    ConnectMechanic();
    ROOT_Timeline* timeline = Build({{"X", "0"}}, Type::Gameplay);
    timeline->SpawnedActors = {"mia", "ghost"};
    timeline->Clear();
    EXPECT_TRUE(timeline->SpawnedActors.empty());
    EXPECT_EQ(mechanic.clears, (std::vector<bool>{false}));
    ROOT_Timeline* intro = Build({{"X", "0"}}, Type::Intro);
    intro->Clear();
    EXPECT_EQ(mechanic.clears, (std::vector<bool>{false}));  // only a gameplay script's clear reaches it
}

TEST_F(TimelineRuntimeTest, AGameCutsceneWatchedThroughIsMarkedTwoAndSkippedOneOnlyRises) {
    StartProfile();
    host->contentId = "Intro";
    ROOT_Timeline* watched = Build({{"X", "0"}});
    watched->Play(false);
    Frames(4);
    ASSERT_EQ(host->transitions, 1);
    EXPECT_EQ(Root::Reach<Root::ROOT_PlayerProfile>()->SelectedSlot()->isIntroWatched, 2);

    ROOT_Timeline* skipped = Build({{"X", "0"}, {"BREAK", "0"}});
    skipped->Play(false);
    skipped->SkipToBreak(true, false);
    skipped->SkipToBreak(true, false);
    Frames(4);
    EXPECT_EQ(Root::Reach<Root::ROOT_PlayerProfile>()->SelectedSlot()->isIntroWatched, 2);
}

TEST_F(TimelineRuntimeTest, ALevelCutsceneIsMarkedInItsLevelAndAnnouncedOnlyTheFirstTimeItIsWatchedThrough) {
    UseKitchenLevels(2);
    auto profile = StartProfile();
    ConnectMechanic();
    std::vector<std::pair<std::string, std::string>> firstTimes;
    hub->CutsceneWatchedFirstTime.Add(
        [&](const std::string& level, const std::string& type) { firstTimes.emplace_back(level, type); });
    auto play = [&](Type type, bool skip) {
        ROOT_Timeline* timeline = Build({{"X", "0"}, {"BREAK", "0"}}, type);
        timeline->Play(false);
        if (skip) {
            timeline->SkipToBreak(true, false);
            timeline->SkipToBreak(true, false);
        }
        Frames(6);
    };

    play(Type::Intro, false);
    EXPECT_EQ(profile->GetLevelData("1_1")->introWatched, 2);
    ASSERT_EQ(firstTimes.size(), 1u);
    EXPECT_EQ(firstTimes[0].first, "1_1");
    play(Type::Intro, false);
    EXPECT_EQ(firstTimes.size(), 1u);

    levelManager.levelId = "1_2";
    play(Type::Outro, true);
    EXPECT_EQ(profile->GetLevelData("1_2")->outroWatched, 1);
    EXPECT_EQ(profile->GetLevelData("1_2")->introWatched, 0);
    EXPECT_EQ(firstTimes.size(), 1u);  // a skipped cutscene is not announced
    play(Type::Gameplay, false);
    EXPECT_EQ(profile->GetLevelData("1_2")->introWatched, 0);
    EXPECT_EQ(profile->SelectedSlot()->isIntroWatched, 0);  // a level's scripts leave the game intro alone
    EXPECT_EQ(host->transitions, 4);
}

// Only the game's own intro marks the game intro: not the credits, and not a level's
// script that plays while no mechanic runs that level.
TEST_F(TimelineRuntimeTest, OnlyTheGameIntroMarksTheGameIntro) {
    struct Case {
        const char* contentId;
        int marked;
    };
    for (const Case& c : {Case{"Credits", 0}, Case{"1_1", 0}, Case{"Intro", 2}}) {
        StartProfile();
        host->contentId = c.contentId;
        const int transitions = host->transitions;
        ROOT_Timeline* timeline = Build({{"X", "0"}});
        timeline->Play(false);
        Frames(4);
        ASSERT_EQ(host->transitions, transitions + 1) << c.contentId;
        EXPECT_EQ(Root::Reach<Root::ROOT_PlayerProfile>()->SelectedSlot()->isIntroWatched, c.marked) << c.contentId;
        EXPECT_EQ(Root::Reach<Root::ROOT_PlayerProfile>()->SelectedSlot()->isOutroWatched, 0) << c.contentId;
    }
}

}  // namespace
