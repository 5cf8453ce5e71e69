// Tutorial conditions against the profile, the launcher, the chain and the in-game menu.
#include <functional>
#include <memory>
#include <string>

#include "FakeStoryGameplay.h"
#include "TutorialFixture.h"
#include "core/Services.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "progress/ROOT_LevelData.h"
#include "story/CurrentLevelCondition.h"
#include "story/LevelFinishedCondition.h"
#include "story/LocationMarkerEnabledCondition.h"
#include "story/ObjectiveIsOpenedCondition.h"
#include "story/StoryAchievementsSeenCondition.h"
#include "story/TutorialSeenCondition.h"
#include "support/QuietIngameMenu.h"

namespace storytest {
namespace {

// Levels 1_1..1_3 are known; `completed` says which of them are completed.
struct ConditionCase {
    std::string name;
    // A factory and not a finished condition, so that the condition is built inside the test body,
    // after SetUp has prepared the profile and the host.
    std::function<std::shared_ptr<Root::TutorialCondition>()> make;
    std::string argument;
    std::vector<std::string> completed;
    bool expected;
};

// WithParamInterface adds the parameter to the existing fixture, which is already a gtest test
// class.
class TutorialConditionTest : public TutorialFixture, public ::testing::WithParamInterface<ConditionCase> {};

auto Finished(bool expected) {
    return [expected] { return std::make_shared<Root::LevelFinishedCondition>(expected); };
}
auto CurrentLevel() {
    return [] { return std::make_shared<Root::CurrentLevelCondition>(); };
}

TEST_P(TutorialConditionTest, Answers) {
    const ConditionCase& c = GetParam();
    for (const std::string& id : c.completed) profile->GetLevelData(id)->completed = true;
    // The level being played is the same in all cases; the curLevel cases pass or fail by whether
    // their argument names it.
    host->contentId = "1_2";
    auto condition = c.make();
    condition->SetArgument(c.argument);
    EXPECT_EQ(condition->Check(), c.expected) << c.name;
}

// levNotComp is not the plain opposite of levComp: an unknown level makes both false. With [all],
// levComp needs all three levels completed, and levNotComp holds as soon as one is open. A missing
// argument is false for levComp even though a level is completed.
INSTANTIATE_TEST_SUITE_P(
    Conditions, TutorialConditionTest,
    ::testing::Values(ConditionCase{"levComp on a completed level", Finished(true), "1_1", {"1_1"}, true},
                      ConditionCase{"levComp on an open level", Finished(true), "1_1", {}, false},
                      ConditionCase{"levNotComp on an open level", Finished(false), "1_1", {}, true},
                      ConditionCase{"levNotComp on a completed level", Finished(false), "1_1", {"1_1"}, false},
                      ConditionCase{"levComp on an unknown level", Finished(true), "9_9", {}, false},
                      ConditionCase{"levNotComp on an unknown level", Finished(false), "9_9", {}, false},
                      ConditionCase{"levComp with no argument", Finished(true), "", {"1_1"}, false},
                      ConditionCase{"levComp [all], all completed", Finished(true), "[all]", {"1_1", "1_2", "1_3"}, true},
                      ConditionCase{"levComp [all], one open", Finished(true), "[all]", {"1_1", "1_3"}, false},
                      ConditionCase{"levNotComp [all], one open", Finished(false), "[all]", {"1_1", "1_3"}, true},
                      ConditionCase{"levNotComp [all], all completed", Finished(false), "[all]", {"1_1", "1_2", "1_3"}, false},
                      ConditionCase{"curLevel names the level played", CurrentLevel(), "1_2", {}, true},
                      ConditionCase{"curLevel names another level", CurrentLevel(), "1_1", {}, false},
                      ConditionCase{"curLevel with no argument", CurrentLevel(), "", {}, false}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in a test name, so "levComp [all],
        // one open" becomes "levComp__all___one_open". Names must also stay unique after this. The
        // cast is there because isalnum is undefined for negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(TutorialFixture, CurrentLevelIsFalseWithoutALevelBeingPlayed) {
    host->contentId = "";  // the map: no level id
    Root::CurrentLevelCondition condition;
    condition.SetArgument("1_1");
    EXPECT_FALSE(condition.Check());
}

TEST_F(TutorialFixture, TutorialSeenReadsTheProfileAndTheRunningChain) {
    // Without an argument the condition asks whether any tutorial is stored as seen; with one it
    // looks for that id in the profile and in the running chain.
    Root::TutorialSeenCondition any, named;
    named.SetArgument("intro");
    EXPECT_FALSE(any.Check());
    EXPECT_FALSE(named.Check());
    manager->FinishedTutorialsOnLevel.push_back("intro");  // finished earlier in the chain
    EXPECT_TRUE(named.Check());
    EXPECT_FALSE(any.Check());  // nothing stored yet
    // The chain is emptied first, so the answer below can come only from the profile.
    manager->FinishedTutorialsOnLevel.clear();
    profile->SetSeenUITutorial("intro");
    EXPECT_TRUE(named.Check());
    EXPECT_TRUE(any.Check());
}

TEST_F(TutorialFixture, ObjectiveIsOpenedComparesThePanelWithTheExpectedValue) {
    testsupport::QuietIngameMenu menu;
    auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    // The model gets the address of a local menu, which is why changes to menu.open reach the
    // conditions. The address has to be withdrawn before the menu goes out of scope; the Set call
    // with nullptr further down does that as well as testing the case without a menu.
    model->IngameMenu.Set(&menu, nullptr);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    Root::ObjectiveIsOpenedCondition wantsOpen, wantsClosed;
    wantsOpen.SetExpectedValue(true);
    wantsClosed.SetExpectedValue(false);
    struct Row {
        bool open;
        bool wantsOpen, wantsClosed;
    };
    for (const Row& r : {Row{true, true, false}, Row{false, false, true}}) {
        menu.open = r.open;
        EXPECT_EQ(wantsOpen.Check(), r.wantsOpen) << "open " << r.open;
        EXPECT_EQ(wantsClosed.Check(), r.wantsClosed) << "open " << r.open;
    }
    model->IngameMenu.Set(nullptr, nullptr);
    EXPECT_FALSE(wantsOpen.Check());  // no menu: no open panel
    EXPECT_TRUE(wantsClosed.Check());
}

TEST_F(TutorialFixture, LocationMarkerEnabledAsksTheMapForTheLocationsMarker) {
    FakeStoryGameplay game;
    // The fake is registered by address, so the changes made to it in the loop are what the
    // conditions see.
    Root::Provide<Root::IStoryGameplay>(&game);
    struct Case {
        const char* name;
        bool map;
        std::optional<int> state;  // ROOT_LocationMarker::State of the cafe's marker
        bool expected;
        bool holds;
    };
    // States 2 and 3 count as enabled, state 1 does not. The condition holds if that answer equals
    // the expected value: an unlocked marker fails when enabled is expected and passes when it is
    // not. Without a loaded map the answer is not enabled, even with state 2 set.
    const Case cases[] = {
        {"no map, expected enabled", false, 2, true, false},
        {"no map, expected not enabled", false, std::nullopt, false, true},
        {"current marker", true, 2, true, true},
        {"selected marker", true, 3, true, true},
        {"unlocked marker", true, 1, true, false},
        {"unlocked marker expected not enabled", true, 1, false, true},
        {"no marker holds the location", true, std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        game.mapLoaded = c.map;
        game.markerStates.clear();
        if (c.state) game.markerStates["cafe"] = *c.state;
        Root::LocationMarkerEnabledCondition condition;
        condition.SetArgument("cafe");
        condition.SetExpectedValue(c.expected);
        EXPECT_EQ(condition.Check(), c.holds) << c.name;
    }
}

TEST_F(TutorialFixture, StoryAchievementsSeenLooksForTheTitlesTypeOrAnyStoryAchievement) {
    FakeStoryGameplay game;
    game.storyAchievementTypes = {{"Baker", "StoryAchievement_2"}, {"Chef", "StoryAchievement_5"}};
    Root::Provide<Root::IStoryGameplay>(&game);
    struct Case {
        const char* name;
        std::vector<std::string> seen;
        std::string title;
        bool holds;  // expected value true
    };
    // A known title is matched by its own type, so having seen Baker's achievement does not help
    // Chef. An unknown title falls back to any story achievement, and a plain one such as FirstWin
    // does not count for it.
    const Case cases[] = {
        {"its title's achievement seen", {"StoryAchievement_2"}, "Baker", true},
        {"another story achievement seen", {"StoryAchievement_2"}, "Chef", false},
        {"unknown title, a story achievement seen", {"StoryAchievement_5"}, "Nobody", true},
        {"unknown title, only plain achievements seen", {"FirstWin"}, "Nobody", false},
        {"nothing seen", {}, "Baker", false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since achievements seen earlier would otherwise pile up in the
        // slot.
        profile->SelectedSlot()->seenAchievements = {};
        for (const std::string& id : c.seen) profile->OnAchievementSeen(id);
        Root::StoryAchievementsSeenCondition seen, notSeen;
        seen.SetArgument(c.title);
        seen.SetExpectedValue(true);
        notSeen.SetArgument(c.title);
        notSeen.SetExpectedValue(false);
        EXPECT_EQ(seen.Check(), c.holds) << c.name;
        EXPECT_EQ(notSeen.Check(), !c.holds) << c.name;
    }
}

TEST_F(TutorialFixture, BaseConditionKnowsOnlyTheRepeatedCompletions) {
    Root::ROOT_LevelData* level = profile->GetLevelData("1_1");
    // Two completions are found in these entries but not three: the last one, -1, does not count.
    level->stars = {0, 1, -1};
    Root::TutorialCondition condition;
    condition.SetArgument("1_1");
    using Type = Root::TutorialCondition::ConditionType;
    struct Row {
        Type type;
        bool expected;
    };
    // The base class answers false for the other two types, LevelComplete and PopupOpen.
    for (const Row& r : {Row{Type::LevelCompletedTwoTimes, true}, Row{Type::LevelCompletedThreeTimes, false},
                         Row{Type::LevelComplete, false}, Row{Type::PopupOpen, false}}) {
        condition.SetConditionType(r.type);
        EXPECT_EQ(condition.Check(), r.expected) << static_cast<int>(r.type);
    }
    level->stars = {0};
    condition.SetConditionType(Type::LevelCompletedTwoTimes);
    EXPECT_FALSE(condition.Check());  // too few entries
}

// A tutorial whose conditions fail stays armed and is checked again at the next raise.
TEST_F(TutorialFixture, FailingConditionKeepsTheTutorialArmed) {
    // Both conditions must hold for the tutorial to start. The current level is set before the
    // first raise, so levComp is the one that fails there, and completing 1_1 is enough for the
    // second raise.
    Load({{"t", "", "tut_PointOnElement", "MapLoaded", "", "", "levComp(1_1) curLevel(1_2)"}});
    host->contentId = "1_2";
    hub->OnMapLoaded();
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    profile->GetLevelData("1_1")->completed = true;
    hub->OnMapLoaded();
    EXPECT_EQ(manager->CurrentTutorial, Find("t"));
}

}  // namespace
}  // namespace storytest
