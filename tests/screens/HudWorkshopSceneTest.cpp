// The workshop's two HUD layouts as the scene file holds them: every part the HUD shows is
// wired, and the dial and the hourglass both sit under each HUD for the configuration to choose.
#include <string>
#include <vector>

#include "HudWorld.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mechanics/example/E_HUD.h"
#include "screens/Clock.h"
#include "screens/ROOT_IngameMenu.h"
#include "screens/ROOT_ScoreBased_HUD.h"

namespace {

// Gives each test a freshly loaded workshop scene and a way to reach one of its HUDs by object
// name. The tests read the wiring as loaded and step no frames.
class HudWorkshopSceneTest : public hudtest::HudWorld {
protected:
    // The base set-up has to come first: it registers the HUD components, and the scene's objects
    // are read through that registry.
    void SetUp() override {
        HudWorld::SetUp();
        // A fatal assertion inside a helper only leaves the helper. The macro carries it up, so a
        // failed load ends SetUp and the test body does not run on a half-built world.
        ASSERT_NO_FATAL_FAILURE(LoadShippedScene("4_workshop", false));
    }
    // Returns the first HUD whose object bears the name, or null when none does, so callers check
    // the result before using it.
    Example::E_HUD* Hud(const std::string& name) {
        for (Example::E_HUD* hud : world->FindObjectsOfType<Example::E_HUD>(true))
            if (hud->GetGameObject().Name() == name) return hud;
        return nullptr;
    }
};

// ASSERT guards the pointers that are dereferenced further down; EXPECT lets the remaining parts
// still be reported after one is missing.
TEST_F(HudWorkshopSceneTest, EachHudHasEveryPartWired) {
    for (const char* name : {"HUD Horizontal", "HUD Vertical"}) {
        Example::E_HUD* hud = Hud(name);
        ASSERT_NE(hud, nullptr) << name;
        EXPECT_NE(hud->scoreLabel.Get(), nullptr) << name;
        EXPECT_NE(hud->levelLabel.Get(), nullptr) << name;
        ASSERT_NE(hud->menuButton.Get(), nullptr) << name;
        EXPECT_EQ(hud->menuButton->GetGameObject().Name(), "MenuButton") << name;
        EXPECT_NE(hud->progressSlider.Get(), nullptr) << name;
        EXPECT_NE(hud->diamondRawImage.Get(), nullptr) << name;
        // The list's type is deduced from its elements, so the three pairs must have the same
        // type.
        for (auto [image, animator] : {std::pair{hud->star1Image.Get(), hud->star1Animator.Get()},
                                       std::pair{hud->star2Image.Get(), hud->star2Animator.Get()},
                                       std::pair{hud->star3Image.Get(), hud->star3Animator.Get()}}) {
            EXPECT_NE(image, nullptr) << name;
            ASSERT_NE(animator, nullptr) << name;
            EXPECT_EQ(animator->controller, "hud_star") << name;
        }
        // A clock that is not of type Clock counts as an hourglass, so one of each also means
        // exactly two clocks under each HUD.
        int dials = 0, hourglasses = 0;
        for (Root::Clock* clock : hud->GetGameObject().GetComponentsInChildren<Root::Clock>(true)) {
            (clock->clockType == Root::Clock::ClockType::Clock ? dials : hourglasses)++;
            const auto* animator = clock->GetGameObject().GetComponent<engine::Animator>();
            ASSERT_NE(animator, nullptr) << name;
            // The controller must fit the clock's type: two clocks with swapped controllers would
            // pass the counts below but fail here.
            EXPECT_EQ(animator->controller, clock->clockType == Root::Clock::ClockType::Clock ? "hud_clock" : "hud_hourglass")
                << name;
        }
        EXPECT_EQ(dials, 1) << name;
        EXPECT_EQ(hourglasses, 1) << name;
        EXPECT_NE(hud->completeButton.Get(), nullptr) << name;
    }
}

TEST(HudAnimations, TheClocksStarsAndBannersStateMachinesHaveWhatTheCodeAsksFor) {
    struct Case {
        const char* controller;
        std::vector<std::string> parameters, states;
    };
    const Case cases[] = {
        {"hud_clock", {"Reset", "Init", "Countdown", "Countdown_Speed", "FreezeEnter", "FreezeLeave"}, {"Countdown"}},
        {"hud_hourglass", {"Reset", "Init", "Countdown", "Countdown_Speed", "FreezeEnter", "FreezeLeave"}, {"Countdown"}},
        {"hud_star", {Root::ROOT_ScoreBased_HUD::Unlock}, {"Unlock"}},
        {"hud_banner", {}, {Root::ROOT_IngameMenu::START_GAMEPLAY_STATE}},
    };
    for (const Case& c : cases) {
        // Made before the load and anew for each case, so the error count belongs to one
        // controller. A load can return an object and still have logged errors.
        engine::LogCapture capture;
        auto controller = engine::AnimatorController::Load(std::string(GAME_TEST_DATA_DIR) + "/animation/" + c.controller +
                                                           ".controller.json");
        ASSERT_NE(controller, nullptr) << c.controller;
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << c.controller;
        // FindParameter gives an index, and 0 is a valid one, hence the comparison with 0 rather
        // than a test for truth.
        for (const std::string& p : c.parameters) EXPECT_GE(controller->FindParameter(p), 0) << c.controller << " " << p;
        for (const std::string& state : c.states) {
            // One match on any layer is enough; the check does not care which layer holds the
            // state.
            bool found = false;
            for (const auto& layer : controller->layers)
                for (const auto& s : layer.states) found = found || s.name == state;
            EXPECT_TRUE(found) << c.controller << " " << state;
        }
    }
}

}  // namespace
