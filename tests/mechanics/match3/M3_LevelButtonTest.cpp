/*
 * Checks a level button from three sides: which bonus icons Init leaves visible, which animator
 * triggers the star and side steps fire, and how the score animation ends without an animator. The
 * tests take a level's data from the profile, adjust it and hand it to a button built by
 * MakeButton. Results are read back from the fade groups and the recording animator, which
 * MakeButton stores in the fixture, so it has to run before Shown or Fired.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/LocationsSheet.h"
#include "content/ROOT_LevelsSheet.h"
#include "content/ROOT_ScenesManager.h"
#include "core/Services.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "framework/M3_LevelData.h"
#include "mechanics/match3/M3_BriefingManager.h"
#include "mechanics/match3/M3_LevelButton.h"
#include "mechanics/match3/M3_LevelFixture.h"
#include "mechanics/match3/M3_MainManager.h"
#include "progress/LevelData.h"
#include "progress/ROOT_LevelData.h"
#include "screens/AwardIcon.h"
#include "support/FakeContentHost.h"
#include "support/TriggerRecorder.h"

namespace {

// A duel level's button on the arena's levels sheet, with three bonus icons that show through
// their fade groups, and an animator that records which triggers fired.
class M3LevelButtonTest : public Match3Test::M3LevelFixture {
protected:
    // Used twice: MakeButton builds the recording controller from this list and Fired asks for the
    // same names. A trigger left out here would go unnoticed by the tests.
    static inline const std::vector<std::string> kTriggers{"score", "star_unlocked", "side1_unlocked", "side2_unlocked",
                                                           "side3_unlocked"};

    void SetUp() override {
        M3LevelFixture::SetUp();
        engine::GameObject* base = world->CreateObject("Managers");
        base->AddComponent<Root::ROOT_ScenesManager>();
        auto* main = base->AddComponent<Match3::M3_MainManager>();
        const std::vector<std::string> header{"#level", "#number", "#unlockBy", "#C_coins", "#C_items", "#R_MR", "#R_MB",
                                              "#R_MG",  "#Goal",   "#Goal_params", "#SO1", "#so1_params", "#SO2",
                                              "#so2_params", "#SO3", "#so3_params"};
        auto row = [](const char* level, const char* so1, const char* so2, const char* so3) {
            // The cells follow the header's sixteen columns by position, so a column added to one
            // must be added to the other at the same place.
            return std::vector<std::string>{level, "1", "", "50", "", "0", "0", "0", "DefeatOpponent", "", so1, "", so2, "", so3, ""};
        };
        // 3_1 names no side objective. 3_2 names the first and third and leaves the second blank,
        // so a button that merely counted objectives would light the wrong icons.
        auto sheet = std::make_shared<Root::ROOT_LevelsSheet>(
            MergeTest::Export({header, row("3_1", "", "", ""), row("3_2", "CastSpells", "", "Victory")}), "arena_gameplay/Levels");
        // The key has to equal the scene in the host's locations below, because that scene is what
        // links a level to this sheet.
        main->SetLocationsLevels({{"3_arena", sheet}});
        // The arena's levels are found by its location (the host is the world's once it has one).
        Root::Provide<Root::IContentHost>(&host);
        host.mechanicConnected = true;
        host.mechanicLocations = std::make_unique<Root::LocationsSheet>(
            R"({"values": [["#scene", "#type", "#gameplayDocument", "#storyDocument"], ["3_arena", "M3", "arena_gameplay", ""]]})",
            "Locations", true);
        // The frame runs after the sheet and the host are in place, so whatever the managers do in
        // it can already find them.
        world->Step(1.0f / 60.0f);
    }

    // Replaces animator and groups, so Shown and Fired speak of the button made last.
    Match3::M3_LevelButton* MakeButton() {
        engine::GameObject* object = world->CreateObject("M3_LevelButton", nullptr, true);
        animator = object->AddComponent<engine::Animator>();
        animator->SetController(testsupport::TriggerRecorder(kTriggers));
        auto* button = object->AddComponent<Match3::M3_LevelButton>();
        button->_animator.Reset(animator);
        // The table test makes one button per case. Without the clearing, groups of destroyed
        // buttons would stay in the list and Shown would return more than three values.
        groups.clear();
        for (int i = 1; i <= 3; ++i) {
            engine::GameObject* side = world->CreateObject("Side" + std::to_string(i), object, true);
            groups.push_back(side->AddComponent<engine::CanvasGroup>());
            auto* icon = side->AddComponent<Root::AwardIcon>();
            icon->_canvasGroup.Reset(groups.back());
            // The order of adding is the order of the side objectives: index 0 is the first
            // objective's icon.
            button->bonuses.emplace_back(icon);
        }
        return button;
    }

    // Compares with a threshold instead of an exact alpha; an alpha of exactly 0.5 counts as
    // hidden.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const engine::CanvasGroup* group : groups) shown.push_back(group->alpha > 0.5f);
        return shown;
    }

    // Runs one frame before reading, so that triggers set since the last frame have passed through
    // the controller.
    std::vector<std::string> Fired() {
        world->Step(1.0f / 60.0f);
        return testsupport::FiredTriggers(*animator, kTriggers);
    }

    // A member and not a local of SetUp, because SetUp provides its address and the test bodies
    // still depend on it.
    testsupport::FakeContentHost host;
    // This pointer and those in groups don't own anything; the components belong to objects in the
    // world.
    engine::Animator* animator = nullptr;
    std::vector<engine::CanvasGroup*> groups;
};

// The last three cases use the same level, so the difference in icons comes from the unlocked and
// next flags and not from the sheet.
TEST_F(M3LevelButtonTest, OnlyAnOpenLevelThatIsNotTheNextToUnlockShowsAnIconPerNamedSideObjective) {
    const struct {
        const char* name;
        const char* level;
        bool unlocked;
        bool next;
        std::vector<bool> shown;
    } cases[] = {{"open, no side objective", "3_1", true, false, {false, false, false}},
                 {"open, first and third named", "3_2", true, false, {true, false, true}},
                 {"next to unlock", "3_2", true, true, {false, false, false}},
                 {"locked", "3_2", false, false, {false, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Root::LevelData data = *profile->GetAllLevelData(c.level);
        data.RootData().unlocked = c.unlocked;
        Match3::M3_LevelButton* button = MakeButton();
        // Starting from full alpha, a false in the expected list means that the button hid the
        // icon itself.
        for (engine::CanvasGroup* group : groups) group->alpha = 1;  // a template shows them all
        // Has to come before Init, since the icons are checked right after Init with no frame in
        // between.
        button->IsNextLevel = c.next;
        button->Init(c.level, data, 0, [] {}, [] {}, [] {}, 1.1f, 0.9f, "1", false);
        EXPECT_EQ(Shown(), c.shown);
        world->Destroy(&button->GetGameObject());
        // The frame lets the destruction take effect before the next case builds its button.
        world->Step(1.0f / 60.0f);
    }
}

TEST_F(M3LevelButtonTest, TheSideAnimationsLightWhatTheSavedRecordHolds) {
    Root::LevelData data = *profile->GetAllLevelData("3_2");
    auto* record = dynamic_cast<Match3::M3_LevelData*>(data.MechanicData());
    ASSERT_NE(record, nullptr);
    // 0 and 2 both count as held and -1 as not held, so zero must not be taken for an empty entry.
    // The second side's trigger is therefore the one missing from the expected list.
    record->sideObjectives = {0, -1, 2};
    Match3::M3_LevelButton* button = MakeButton();
    // Assigned directly, without Init, so the recorded triggers come from the four Animate calls
    // alone.
    button->levelData = data;
    button->AnimateStar();
    button->AnimateSide1();
    button->AnimateSide2();
    button->AnimateSide3();
    EXPECT_EQ(Fired(), (std::vector<std::string>{"star_unlocked", "side1_unlocked", "side3_unlocked"}));
}

TEST_F(M3LevelButtonTest, TheScoreAnimationEndsAtOnceWithoutAnAnimatorAndRecordsThatTheUnlockAnimationPlayed) {
    Root::LevelData data = *profile->GetAllLevelData("3_1");
    // Cleared first, so that the true found in the profile at the end must come from the animation
    // call.
    data.RootData().unlockAnimationPlayed = false;
    Match3::M3_LevelButton* button = MakeButton();
    button->levelData = data;
    button->_animator.Reset(nullptr);
    // A counter and not a flag, so a callback that ran twice would fail the test too.
    int ended = 0;
    button->_onScoreAnimationEnd = [&ended] { ++ended; };
    // No frame is stepped afterwards: the callback, the end of playing and the profile's record
    // must all be done when this call returns.
    button->PlayButtonScoreAnimation();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(button->PlayingScoreAnimaton());
    EXPECT_TRUE(profile->GetLevelData("3_1")->unlockAnimationPlayed);
}

}  // namespace
