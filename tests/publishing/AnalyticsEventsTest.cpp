// Every analytics event the publisher's manager sends from the hub, read back from the
// attribution SDK's analytics.jsonl.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PublishingWorld.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "progress/Achievement.h"
#include "screens/Collectible.h"

namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using publishing_test::Line;
using Values = std::vector<std::pair<std::string, std::string>>;

using publishing_test::PlayedCore;
using publishing_test::PlayedLevel;

// Tests set up the launcher, the core and the timeline, raise a hub event and compare the complete
// lines written for it. A Line pairs the event name with its key and value texts, so the
// comparison covers spelling and letter case as well as the order of events.
class AnalyticsEventsTest : public publishing_test::PublishingWorld {
protected:
    void SetUp() override {
        PublishingWorld::SetUp();
        profile = StartProfile();
        core = world->CreateObject("Gameplay")->AddComponent<PlayedCore>();
        objective = world->CreateObject("Objective")->AddComponent<Root::ROOT_Objective>();
        level.core = core;
        timeline = world->CreateObject("Timeline")->AddComponent<Root::ROOT_Timeline>();
        // Selecting the profile sent its own event; the tests start from an empty file.
        EXPECT_EQ(TakeLines(), (std::vector<Line>{{"player_Name", {}}}));
    }
    void TearDown() override {
        // The model is reached through a static call and outlives the fixture, while the level it
        // points to is a member here. The pointer is cleared and the mechanic deselected before
        // the base takes the world down.
        Model().LevelManager.Set(nullptr, nullptr);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
        PublishingWorld::TearDown();
    }
    static Mechanics::MechanicsModel& Model() { return *MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE); }
    // Both parts are needed for level_played: the model supplies the level that leads to the core,
    // and the current mechanic selects that model. Without this call, ending an ordinary level
    // sends nothing.
    void ConnectMechanic() {
        Model().LevelManager.Set(&level, nullptr);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
    }
    // Sets both ids as they are inside a level. An empty id puts the launcher outside of any
    // level, and cutscene cases set contentID alone.
    void InLevel(const std::string& id) {
        launcher->levelID = id;
        launcher->contentID = id;
    }
    // Score and stars are in place before the end is raised, because level_played reports the
    // core's values.
    void Play(const std::string& id, int score, int stars) {
        InLevel(id);
        core->score = score;
        core->starsReached = stars;
        hub->OnLevelStarted(id);
        hub->OnLevelEnded(id);
    }
    // There is one shared timeline, so a later call overwrites the type and step of an earlier
    // one. Code that passes the timeline member directly gets whatever was set last.
    Root::ROOT_Timeline* Timeline(Root::ROOT_TimelineData::TimelineType type, int step) {
        timeline->timelineType = type;
        timeline->CurrentStepNumber = step;
        return timeline;
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    PlayedCore* core = nullptr;
    Root::ROOT_Objective* objective = nullptr;
    PlayedLevel level;
    Root::ROOT_Timeline* timeline = nullptr;
};

using Type = Root::ROOT_TimelineData::TimelineType;

TEST_F(AnalyticsEventsTest, EachHubEventSendsItsEventWithItsValuesInOrder) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::vector<Line> lines;
    };
    // The level value is a story number and not part of the id: 2_2 is reported as 12 and ml_1 as
    // 13. Truth values are compared as text, "True" in the popup and level_played events but
    // "true" in the tutorial and story events.
    const std::vector<Case> cases = {
        {"download popup closed", [&] { hub->OnDownloadPopupClosed("sheets", "wifi", true); },
         {{"download_popup_closed", {{"type", "sheets"}, {"connection_type", "wifi"}, {"canceled", "True"}}}}},
        {"how to play", [&] { hub->OnHowToPlayClicked(); }, {{"how_to_play", {}}}},
        {"language, English to Polish",
         [&] { hub->OnLanguageChanged(Root::CONSTANTS::SupportedLanguages::en, Root::CONSTANTS::SupportedLanguages::pl); },
         {{"set_language", {{"old", "en"}, {"new", "pl"}}}}},
        {"language names are the enumeration's",
         [&] { hub->OnLanguageChanged(Root::CONSTANTS::SupportedLanguages::zhHant, Root::CONSTANTS::SupportedLanguages::tr); },
         {{"set_language", {{"old", "zhHant"}, {"new", "tr"}}}}},
        {"profile selected", [&] { hub->OnPlayerProfileSelected("Ada"); }, {{"player_Name", {}}}},
        {"story clicked", [&] {
             // With just the content id set, the event still finds episode 2 and level 12. No
             // cutscene is running, so the position is "after".
             launcher->contentID = "2_2";
             hub->OnPlayingCutsceneIsolated("2_2", timeline);
         },
         {{"story_clicked", {{"episode", "2"}, {"level", "12"}, {"position", "after"}}}}},
        {"story clicked during an intro", [&] {
             InLevel("1_1");
             // A running cutscene together with an intro timeline on the launcher turns the
             // position into "before".
             launcher->cutsceneRunning = true;
             launcher->timeline = Timeline(Type::Intro, 1);
             hub->OnPlayingCutsceneIsolated("1_1", timeline);
         },
         {{"story_clicked", {{"episode", "1"}, {"level", "1"}, {"position", "before"}}}}},
        {"tutorial finished in a level", [&] {
             InLevel("2_2");
             hub->OnTutorialFinished(true);
         },
         {{"tutorial_finished", {{"episode", "2"}, {"level", "12"}, {"skipped", "true"}}}}},
        {"level started", [&] {
             InLevel("2_2");
             hub->OnLevelStarted("2_2");
         },
         {{"level_started", {{"episode", "2"}, {"level", "12"}, {"level_type", "regular"}}}}},
        {"mystery-location level started", [&] {
             // A mystery-location level sends its own event name, and its event carries no
             // level_type.
             InLevel("ml_1");
             hub->OnLevelStarted("ml_1");
         },
         {{"interactive_cutscene_started", {{"episode", "2"}, {"level", "13"}}}}},
        {"level played and won, its side objective achieved, the critter found", [&] {
             ConnectMechanic();
             // Having a side objective gives has_event, and completing it successfully gives
             // event_achieved. Both are arranged before Play, whose end event reports them.
             core->currentSideObjective.Reset(objective);
             objective->Complete(true);
             core->critter = true;
             Play("2_2", 250, 2);
         },
         {{"level_started", {{"episode", "2"}, {"level", "12"}, {"level_type", "regular"}}},
          {"level_played", {{"episode", "2"}, {"event_achieved", "True"}, {"has_event", "True"}, {"level", "12"},
                            {"level_type", "regular"}, {"difficulty", "medium"}, {"score", "250"}, {"stars_achieved", "2"},
                            {"won", "True"}, {"mouse_found", "True"}}}}},
        {"level played without a side objective, no stars", [&] {
             ConnectMechanic();
             // No stars means the level is not won, whatever the score: 7 points with 0 stars give
             // won "False".
             Play("1_1", 7, 0);
         },
         {{"level_started", {{"episode", "1"}, {"level", "1"}, {"level_type", "regular"}}},
          {"level_played", {{"episode", "1"}, {"event_achieved", "False"}, {"has_event", "False"}, {"level", "1"},
                            {"level_type", "regular"}, {"difficulty", "medium"}, {"score", "7"}, {"stars_achieved", "0"},
                            {"won", "False"}, {"mouse_found", "False"}}}}},
        {"level played, its side objective failed", [&] {
             ConnectMechanic();
             core->currentSideObjective.Reset(objective);
             // A failed objective still counts as present, so has_event is "True" while
             // event_achieved is "False". It does not affect the win, which three stars still
             // give.
             objective->Complete(false);
             Play("1_1", 30, 3);
         },
         {{"level_started", {{"episode", "1"}, {"level", "1"}, {"level_type", "regular"}}},
          {"level_played", {{"episode", "1"}, {"event_achieved", "False"}, {"has_event", "True"}, {"level", "1"},
                            {"level_type", "regular"}, {"difficulty", "medium"}, {"score", "30"}, {"stars_achieved", "3"},
                            {"won", "True"}, {"mouse_found", "False"}}}}},
        {"level ended without a mechanic", [&] { Play("1_1", 30, 3); },
         {{"level_started", {{"episode", "1"}, {"level", "1"}, {"level_type", "regular"}}}}},
        {"mystery-location level played", [&] { Play("ml_1", 0, 0); },
         {{"interactive_cutscene_started", {{"episode", "2"}, {"level", "13"}}},
          {"interactive_cutscene_played", {{"episode", "2"}, {"level", "13"}}}}},
        {"a level's outro finished", [&] {
             InLevel("2_2");
             hub->OnTimelineFinished(Timeline(Type::Outro, 4), false);
         },
         {{"story_finished", {{"episode", "2"}, {"level", "12"}, {"position", "after"}, {"skipped", "false"}, {"story_step", "4"}}}}},
        {"a level's intro skipped", [&] {
             InLevel("1_1");
             // The launcher state must describe the running intro before the skip is raised; the
             // position comes from it, while the step number 2 comes from the timeline.
             launcher->cutsceneRunning = true;
             launcher->timeline = Timeline(Type::Intro, 2);
             hub->OnTimelineSkipped(timeline);
         },
         {{"story_finished", {{"episode", "1"}, {"level", "1"}, {"position", "before"}, {"skipped", "true"}, {"story_step", "2"}}}}},
        {"the game intro ended", [&] {
             // The content id "Intro" names the game's own cutscene and no level, so the event
             // becomes cinematic_finished with episode 1 and level 1.
             launcher->contentID = "Intro";
             hub->OnTimelineFinished(Timeline(Type::Intro, 6), false);
         },
         {{"cinematic_finished", {{"episode", "1"}, {"level", "1"}, {"position", "before"}, {"skipped", "false"}, {"story_step", "6"}}}}},
        {"the game outro skipped", [&] {
             // The game outro reports the same place as the intro, including the position
             // "before", so it differs here by its step and the skip.
             launcher->contentID = "Outro";
             hub->OnTimelineSkipped(Timeline(Type::Outro, 3));
         },
         {{"cinematic_finished", {{"episode", "1"}, {"level", "1"}, {"position", "before"}, {"skipped", "true"}, {"story_step", "3"}}}}},
        {"the credits skipped", [&] {
             // The credits have an event name of their own and report zero for both episode and
             // level.
             launcher->contentID = "Credits";
             hub->OnTimelineSkipped(Timeline(Type::Outro, 1));
         },
         {{"credits_shown", {{"episode", "0"}, {"level", "0"}, {"position", "before"}, {"skipped", "true"}, {"story_step", "1"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share the launcher, the core and the static mechanic selection, so these are put
        // back before each one. The case without a mechanic follows one that connects it, and
        // would send level_played if the connection were left over.
        InLevel("");
        launcher->cutsceneRunning = false;
        launcher->timeline = nullptr;
        core->currentSideObjective.Reset();
        core->critter = false;
        Model().LevelManager.Set(nullptr, nullptr);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
        c.raise();
        // Taking the lines also empties the file for the next case, so an unexpected extra event
        // fails in the case that sent it.
        EXPECT_EQ(TakeLines(), c.lines);
    }
}

TEST_F(AnalyticsEventsTest, AchievementsAndPurchasesNameTheirItem) {
    auto* achievement = world->CreateObject("Achievement")->AddComponent<Root::Achievement>();
    // The spaces around the title are there to show that the reported name is trimmed.
    achievement->title = "  First steps ";
    hub->OnAchievementUnlocked(achievement);
    auto* collectible = world->CreateObject("Collectible")->AddComponent<Root::Collectible>();
    collectible->collectibleName = "collectible_lamp";
    // The event names the item alone; neither the flag nor the place passed here appears in the
    // expected line.
    hub->OnCollectiblePurchased(collectible, false, "1_cafe");
    const std::vector<Line> expected = {{"achievement_unlocked", {{"achievement_name", "First steps"}}},
                                        {"metagame_purchase", {{"item", "collectible_lamp"}}}};
    EXPECT_EQ(TakeLines(), expected);
}

TEST_F(AnalyticsEventsTest, TheTypedProfileNameNeverReachesAnalytics) {
    hub->OnPlayerProfileSelected("Ada Lovelace");
    // The raw text is searched before the lines are taken, because taking them leaves nothing to
    // search. Searching the text covers keys and values alike.
    EXPECT_EQ(AnalyticsText().find("Ada"), std::string::npos);
    EXPECT_EQ(TakeLines(), (std::vector<Line>{{"player_Name", {}}}));
}

// A start allows for one play and the first end after it uses that up. Four ends are raised around
// two starts, so two plays are expected.
TEST_F(AnalyticsEventsTest, ALevelIsPlayedOnceHoweverOftenItsEndIsRaised) {
    ConnectMechanic();
    InLevel("1_1");
    hub->OnLevelEnded("1_1");  // no start heard: not a play
    hub->OnLevelStarted("1_1");
    hub->OnLevelEnded("1_1");
    hub->OnLevelEnded("1_1");  // the same play ending again (exit after a fail)
    hub->OnLevelStarted("1_1");  // played again
    hub->OnLevelEnded("1_1");
    int started = 0, played = 0;
    for (const Line& line : TakeLines()) {
        // Adding the comparison counts matching lines, so other events in the file would not
        // disturb the totals.
        started += line.first == "level_started";
        played += line.first == "level_played";
    }
    EXPECT_EQ(started, 2);
    EXPECT_EQ(played, 2);
}

TEST_F(AnalyticsEventsTest, ALevelLeftFromItsSummaryIsPlayedWhenItFinishes) {
    ConnectMechanic();
    InLevel("2_2");
    core->score = 40;
    core->starsReached = 1;
    hub->OnLevelStarted("2_2");
    // The finish has to send the play itself and use up the start, so that the end raised
    // afterwards adds no second level_played.
    hub->OnLevelFinished("2_2");  // the summary's way to the map raises no LevelEnded
    hub->OnLevelEnded("2_2");
    hub->OnLevelFinished("");  // said once more with the id of now: none
    std::vector<std::string> events;
    std::string score;
    for (const Line& line : TakeLines()) {
        events.push_back(line.first);
        // The score is looked up by key, which keeps the test independent of where it stands among
        // the values.
        for (const auto& [key, value] : line.second)
            if (line.first == "level_played" && key == "score") score = value;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"level_started", "level_played"}));
    EXPECT_EQ(score, "40");
}

TEST_F(AnalyticsEventsTest, NothingIsSentForWhatHasNoStoryPlace) {
    struct Case {
        const char* name;
        std::function<void()> raise;
    };
    const std::vector<Case> cases = {
        {"a standalone cutscene's level start and end", [&] {
             ConnectMechanic();
             InLevel("1_1");
             // The mechanic is connected and 1_1 has a story row, so the standalone flag alone
             // accounts for the silence.
             launcher->standalone = true;
             hub->OnLevelStarted("1_1");
             hub->OnLevelEnded("1_1");
         }},
        {"a level without a story row", [&] {
             ConnectMechanic();
             // No story row means no episode or level number to report, so the level, tutorial,
             // timeline and cutscene events all stay silent even with a mechanic connected.
             InLevel("9_9");
             hub->OnLevelStarted("9_9");
             hub->OnLevelEnded("9_9");
             hub->OnTutorialFinished(false);
             hub->OnTimelineFinished(Timeline(Type::Outro, 1), false);
             hub->OnPlayingCutsceneIsolated("9_9", timeline);
         }},
        {"a finish whose last step was skipped", [&] {
             InLevel("1_1");
             // The last argument says that the final step was skipped. The same kind of finish
             // with false sends story_finished, as the outro case above shows.
             hub->OnTimelineFinished(Timeline(Type::Outro, 5), true);
         }},
        {"a gameplay timeline", [&] {
             InLevel("1_1");
             // Gameplay timelines are no story, so neither finishing nor skipping one is reported,
             // even inside a level that has a story row.
             hub->OnTimelineFinished(Timeline(Type::Gameplay, 1), false);
             hub->OnTimelineSkipped(timeline);
         }},
        {"a tutorial outside a level", [&] { hub->OnTutorialFinished(true); }},
        {"a timeline outside a level and the game cutscenes", [&] {
             // The timeline is an intro, which would be reported inside a level; without a level
             // or cutscene id there is nothing to attach it to.
             launcher->contentID = "";
             hub->OnTimelineFinished(Timeline(Type::Intro, 1), false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InLevel("");
        // The first case sets this flag, and leaving it on could silence the later cases for the
        // wrong reason.
        launcher->standalone = false;
        c.raise();
        EXPECT_EQ(TakeLines(), std::vector<Line>{});
    }
}

}  // namespace
