// The mechanic's tutorial condition: every condition type against a profile, a running level,
// the main configuration and the in-game menu.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "mechanics/time_management/guidance/TM_TutorialCondition.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_LevelData.h"
#include "progress/StoryAchievementsConfig.h"
#include "story/ROOT_TutorialManager.h"
#include "support/FakeLevelLauncher.h"
#include "support/QuietIngameMenu.h"
#include "ui/Menu.h"
#include "ui/ROOT_UIManager.h"

namespace tmtest {
namespace {

using TimeManagement::TM_TutorialCondition;
using Type = TM_TutorialCondition::ConditionType;

// Fixture for the tutorial condition: a profile with kitchen levels, a level being played, a
// tutorial manager and the mechanic's model, all ready before a case changes anything. The two
// using lines make config and world public here, because the cases' arranging functions are no
// members and reach the fixture only through a reference.
class ConditionFixture : public progress_test::ProgressFixture {
public:
    using ProgressFixture::config;
    using ProgressFixture::world;

    void SetUp() override {
        // The base goes first, since the lines below create their objects in its world and start
        // the profile with its helper.
        ProgressFixture::SetUp();
        log = std::make_unique<engine::LogCapture>();
        // Three levels, because CompleteAll and the cases look up the records 1_1, 1_2 and 1_3.
        UseKitchenLevels(3);
        profile = StartProfile();
        launcher = world->CreateObject("launcher")->AddComponent<testsupport::FakeLevelLauncher>();
        // 1_2 is the level being played unless a case changes it. The cases for the current level,
        // the previously played level and the difficulty all rest on this ID.
        launcher->levelID = "1_2";
        tutorials = world->CreateObject("tutorials")->AddComponent<Root::ROOT_TutorialManager>();
        // The model fetched here and the mechanic made current below share one enum value, so a
        // menu that a case sets on this model belongs to the mechanic the condition is asked
        // about.
        model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    }
    void TearDown() override {
        // The menu is a member of this fixture and dies with it, while the model is only borrowed
        // through a static call. Taking the pointer back keeps the model from holding a dead menu
        // in the next test. The check covers a SetUp that ended before the model was fetched.
        if (model) model->IngameMenu.Set(nullptr, nullptr);
        log.reset();
        ProgressFixture::TearDown();
    }
    // Gives the profile's own record, so a change through the reference is what the condition
    // reads. The ID must be one the profile holds, as the result is dereferenced at once; the case
    // for the unknown level 9_9 therefore doesn't come through here. In the stars that cases
    // write, 0 counts as a completion and -1 does not: {10, 0, -1} is completed twice, {10, -1,
    // -1} once.
    Root::ROOT_LevelData& Record(const std::string& id) { return *profile->GetLevelData(id); }
    // The name goes to the object that carries the menu, and that is what a CurrentMenu argument
    // such as "Map" is matched with. The UI manager is created here and not in SetUp, so cases
    // that don't call this run without one from this fixture.
    void ShowMenu(const std::string& name) {
        auto* ui = world->CreateObject("ui")->AddComponent<Root::ROOT_UIManager>();
        ui->ShowMenu(world->CreateObject(name)->AddComponent<Root::Menu>());
    }
    void CompleteAll() {
        for (const char* id : {"1_1", "1_2", "1_3"}) Record(id).completed = true;
    }

    // Lives from SetUp to TearDown and is released before the base is torn down, the reverse of
    // the order of creation.
    std::unique_ptr<engine::LogCapture> log;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    // The launcher and the tutorial manager are components of objects in the world; these pointers
    // don't own them.
    testsupport::FakeLevelLauncher* launcher = nullptr;
    Root::ROOT_TutorialManager* tutorials = nullptr;
    // Null until SetUp has fetched it, which TearDown relies on.
    Mechanics::MechanicsModel* model = nullptr;
    // Has no effect on a case until the case sets it on the model. Without it the objectives count
    // as closed.
    testsupport::QuietIngameMenu menu;
};

// One row of the table. Two booleans are easy to mix up: value is what the condition is told to
// expect, holds is what Check must return. A level that is not completed, with value false, gives
// holds true.
struct ConditionCase {
    // Also becomes the test's name, so it has to stay unique after everything but letters and
    // digits is replaced.
    std::string name;
    Type type;
    // For LevelComplete, "[all]" asks about every level and an empty argument asks whether the
    // profile has records at all. An unknown level is not the same as an uncompleted one: with
    // value false, 9_9 gives false where 1_1 gives true.
    std::string argument;
    // Not every type looks at this. A switch that is on holds with value false, and one that is
    // off fails with value true; the cases for the current level, tutorials seen, repeated
    // completions and difficulty show the same. LevelComplete, CurrentMenu, PopupOpen and
    // ObjectiveIsOpened do compare with it.
    bool value;
    // Runs on the finished fixture, before the condition is built. It may be left empty.
    std::function<void(ConditionFixture&)> arrange;
    bool holds;
};

// Joins the fixture with the parameter, so each row gets its own SetUp and TearDown and no row
// sees what another arranged. The plain fixture stays usable for the tests without a table.
class ConditionTable : public ConditionFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTable, Answers) {
    const ConditionCase& c = GetParam();
    if (c.arrange) c.arrange(*this);
    TM_TutorialCondition condition;
    condition.SetConditionType(c.type);
    condition.SetArgument(c.argument);
    condition.SetValue(c.value);
    EXPECT_EQ(condition.Check(), c.holds) << c.name;
}

// For rows where the state left by SetUp is already the one to test.
void Nothing(ConditionFixture&) {}

// Rows mostly come in pairs that change one thing, the state or the expected value, so that a
// failure points to the part that went wrong. Several rows pin answers for missing things: with no
// menu shown, CurrentMenu is false even when told to expect false, while a missing map, popup or
// in-game menu counts as off or closed and so agrees with an expected false.
INSTANTIATE_TEST_SUITE_P(
    Types, ConditionTable,
    ::testing::Values(
        ConditionCase{"level completed, expected so", Type::LevelComplete, "1_1", true, [](auto& f) { f.Record("1_1").completed = true; }, true},
        ConditionCase{"level not completed, expected completed", Type::LevelComplete, "1_1", true, Nothing, false},
        ConditionCase{"level not completed, expected not", Type::LevelComplete, "1_1", false, Nothing, true},
        ConditionCase{"unknown level", Type::LevelComplete, "9_9", false, Nothing, false},
        ConditionCase{"no argument: the profile holds records", Type::LevelComplete, "", false, Nothing, true},
        ConditionCase{"all levels completed, expected so", Type::LevelComplete, "[all]", true, [](auto& f) { f.CompleteAll(); }, true},
        ConditionCase{"one level short of all", Type::LevelComplete, "[all]", true,
                      [](auto& f) {
                          // Completing all and taking one back makes 1_3 the sole reason for the
                          // false answer.
                          f.CompleteAll();
                          f.Record("1_3").completed = false;
                      },
                      false},
        ConditionCase{"not all completed, expected not all", Type::LevelComplete, "[all]", false, [](auto& f) { f.Record("1_1").completed = true; },
                      true},
        ConditionCase{"all completed, expected not all", Type::LevelComplete, "[all]", false, [](auto& f) { f.CompleteAll(); }, false},
        ConditionCase{"a purchased collectible", Type::CollectiblePurchased, "vase", true,
                      [](auto& f) { f.profile->PurchaseCollectible("vase"); }, true},
        ConditionCase{"any collectible when none is", Type::CollectiblePurchased, "", true, Nothing, false},
        ConditionCase{"the level being played", Type::PreviouslyPlayedLevel, "1_2", true, Nothing, true},
        ConditionCase{"another level being played", Type::PreviouslyPlayedLevel, "1_1", true, Nothing, false},
        ConditionCase{"source content is not told", Type::SourceContent, "x", false, Nothing, false},
        ConditionCase{"current content is not told", Type::CurrentContent, "x", false, Nothing, false},
        ConditionCase{"story achievement without its configuration", Type::StoryAchievementSeen, "Baker", false, Nothing, false},
        ConditionCase{"no story achievement seen, expected none", Type::StoryAchievementSeen, "Baker", false,
                      [](auto& f) { f.world->CreateObject("story")->template AddComponent<Root::StoryAchievementsConfig>(); }, true},
        ConditionCase{"no story achievement seen, expected one", Type::StoryAchievementSeen, "Baker", true,
                      [](auto& f) { f.world->CreateObject("story")->template AddComponent<Root::StoryAchievementsConfig>(); }, false},
        ConditionCase{"a switch that is on", Type::ConfigParameterSet, "debugMode", false, [](auto& f) { f.config->debugMode = true; }, true},
        ConditionCase{"a switch that is off", Type::ConfigParameterSet, "debugMode", true, [](auto& f) { f.config->debugMode = false; }, false},
        ConditionCase{"a field that is no switch", Type::ConfigParameterSet, "lastLevel", true, [](auto& f) { f.config->lastLevel = "1"; },
                      false},
        ConditionCase{"a switch outside the table", Type::ConfigParameterSet, "Initialised", true,
                      [](auto& f) { f.config->Initialised = true; }, false},
        ConditionCase{"no menu shown", Type::CurrentMenu, "Map", false, Nothing, false},
        ConditionCase{"the menu shown, expected so", Type::CurrentMenu, "Map", true, [](auto& f) { f.ShowMenu("Map"); }, true},
        ConditionCase{"the menu shown, expected not", Type::CurrentMenu, "Map", false, [](auto& f) { f.ShowMenu("Map"); }, false},
        ConditionCase{"another menu shown, expected not", Type::CurrentMenu, "Map", false, [](auto& f) { f.ShowMenu("MainMenu"); }, true},
        ConditionCase{"no map: a marker expected off", Type::LocationMarkerEnabled, "kitchen", false, Nothing, true},
        ConditionCase{"no map: a marker expected on", Type::LocationMarkerEnabled, "kitchen", true, Nothing, false},
        ConditionCase{"no popup open, expected none", Type::PopupOpen, "", false, Nothing, true},
        ConditionCase{"no popup open, expected one", Type::PopupOpen, "Settings", true, Nothing, false},
        ConditionCase{"objectives open, expected open", Type::ObjectiveIsOpened, "", true,
                      [](auto& f) {
                          f.menu.open = true;
                          // The menu takes part only once it is set on the model, so setting the
                          // open flag alone would leave the objectives closed for the condition.
                          f.model->IngameMenu.Set(&f.menu, nullptr);
                      },
                      true},
        ConditionCase{"objectives open, expected closed", Type::ObjectiveIsOpened, "", false,
                      [](auto& f) {
                          // The same state as in the row before with the expected value turned
                          // round, which must turn the answer round too.
                          f.menu.open = true;
                          f.model->IngameMenu.Set(&f.menu, nullptr);
                      },
                      false},
        ConditionCase{"objectives closed, expected closed", Type::ObjectiveIsOpened, "", false,
                      [](auto& f) { f.model->IngameMenu.Set(&f.menu, nullptr); }, true},
        ConditionCase{"objectives closed, expected open", Type::ObjectiveIsOpened, "", true,
                      [](auto& f) { f.model->IngameMenu.Set(&f.menu, nullptr); }, false},
        ConditionCase{"no in-game menu, expected closed", Type::ObjectiveIsOpened, "", false, Nothing, true},
        ConditionCase{"tutorial seen in the profile", Type::UITutorialSeen, "intro", false, [](auto& f) { f.profile->SetSeenUITutorial("intro"); },
                      true},
        ConditionCase{"tutorial finished in this level", Type::UITutorialSeen, "intro", false,
                      [](auto& f) { f.tutorials->FinishedTutorialsOnLevel.push_back("intro"); }, true},
        ConditionCase{"tutorial not seen", Type::UITutorialSeen, "intro", true, Nothing, false},
        ConditionCase{"any tutorial seen", Type::UITutorialSeen, "", false, [](auto& f) { f.profile->SetSeenUITutorial("x"); }, true},
        ConditionCase{"completed twice", Type::LevelCompletedTwoTimes, "1_1", false, [](auto& f) { f.Record("1_1").stars = {10, 0, -1}; }, true},
        ConditionCase{"completed once", Type::LevelCompletedTwoTimes, "1_1", true, [](auto& f) { f.Record("1_1").stars = {10, -1, -1}; }, false},
        ConditionCase{"completed three times", Type::LevelCompletedThreeTimes, "1_1", false, [](auto& f) { f.Record("1_1").stars = {1, 2, 3}; },
                      true},
        ConditionCase{"three times with two entries", Type::LevelCompletedThreeTimes, "1_1", false,
                      [](auto& f) { f.Record("1_1").stars = {1, 2}; }, false},
        ConditionCase{"the current level", Type::CurrentLevel, "1_2", false, Nothing, true},
        ConditionCase{"not the current level", Type::CurrentLevel, "1_1", true, Nothing, false},
        ConditionCase{"the profile's difficulty", Type::CurrentDifficulty, "2", false,
                      [](auto& f) { f.profile->SetCurrentDifficulty(Root::Difficulty::Hard); }, true},
        ConditionCase{"the difficulty the stars give", Type::CurrentDifficulty, "1", false,
                      [](auto& f) {
                          // The profile is put at Easy so that it can't be the source of the 1
                          // that is asked for.
                          f.profile->SetCurrentDifficulty(Root::Difficulty::Easy);
                          // This is the record of 1_2, the level being played. One of its three
                          // entries is not -1, and the condition must find difficulty 1 there in
                          // spite of the profile.
                          f.Record("1_2").stars = {5, -1, -1};
                      },
                      true},
        ConditionCase{"another difficulty", Type::CurrentDifficulty, "2", true,
                      [](auto& f) { f.profile->SetCurrentDifficulty(Root::Difficulty::Easy); }, false},
        ConditionCase{"a difficulty that is no whole number", Type::CurrentDifficulty, "1.5", true,
                      [](auto& f) { f.profile->SetCurrentDifficulty(Root::Difficulty::Medium); }, false},
        ConditionCase{"a difficulty with no level played", Type::CurrentDifficulty, "1", true,
                      [](auto& f) {
                          f.profile->SetCurrentDifficulty(Root::Difficulty::Medium);
                          // Removes the level that SetUp put in play. The profile still holds a
                          // difficulty, but with no level being played the answer has to be false.
                          f.launcher->levelID.clear();
                      },
                      false},
        ConditionCase{"booster not selected", Type::BoosterNotSelected, "", true, Nothing, false},
        ConditionCase{"booster used", Type::BoosterUsed, "", false, Nothing, false},
        ConditionCase{"booster not used", Type::BoosterNotUsed, "", true, Nothing, false}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name. "no menu
        // shown" becomes "no_menu_shown", and a comma followed by a space becomes two underscores.
        std::string name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// These false answers differ from an ordinary mismatch: the condition can't tell, and has to leave
// an error in the log. The argument and the expected value are left unset, as the type alone leads
// to the message.
TEST_F(ConditionFixture, UntoldTypesLogWhyTheyAnswerFalse) {
    TM_TutorialCondition condition;
    condition.SetConditionType(Type::SourceContent);
    EXPECT_FALSE(condition.Check());
    EXPECT_TRUE(log->Contains("TODO", engine::LogLevel::Error));
    // Without this the message from SourceContent would still be there and could satisfy the
    // second search.
    log->Clear();
    // No StoryAchievementsConfig was added to the world in this test, and that is what makes this
    // type log an error.
    condition.SetConditionType(Type::StoryAchievementSeen);
    EXPECT_FALSE(condition.Check());
    EXPECT_TRUE(log->Contains("TODO: error", engine::LogLevel::Error));
}

// Walks the condition's own table, so a switch added there is tested without a change here.
TEST_F(ConditionFixture, EveryTableSwitchIsReadFromTheConfiguration) {
    for (const auto& [name, member] : TM_TutorialCondition::ConfigSwitches()) {
        TM_TutorialCondition condition;
        condition.SetConditionType(Type::ConfigParameterSet);
        condition.SetArgument(name);
        // The table pairs each argument name with a pointer to a bool member of the configuration.
        // Between the two checks only this member is written, so a name tied to another field
        // would answer the same both times and fail one of them.
        config->*member = true;
        EXPECT_TRUE(condition.Check()) << name;
        config->*member = false;
        EXPECT_FALSE(condition.Check()) << name;
    }
}

}  // namespace
}  // namespace tmtest
