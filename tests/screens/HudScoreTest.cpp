// The score HUD: the star bar, the count-up of gains, stars and the side-objective diamond.
#include <cmath>
#include <vector>

#include "HudWorld.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/ROOT_ScoreBased_HUD.h"

namespace {

using Root::ROOT_ScoreBased_HUD;

TEST(HudStarBar, IsPiecewiseLinearThroughTheMarksAndNeverDividesByZero) {
    struct Case {
        int t1, t2, t3, score;
        float value;
    };
    // Between marks the value is interpolated: 150 lies halfway from 100 to 200, so 0.5 + 0.5 *
    // 0.2 = 0.6. Past the third threshold the last usable slope goes on up to a cap of 1: 350
    // gives 0.9 + 0.1 = 1.0, and 500 stays there. With all three at 100 that slope is 0.5 per 100
    // points, so 110 gives 0.9 + 0.05 = 0.95.
    const Case cases[] = {
        // Thresholds 100/200/300 at the default marks 0.5/0.7/0.9.
        {100, 200, 300, 0, 0.0f}, {100, 200, 300, 50, 0.25f}, {100, 200, 300, 100, 0.5f},
        {100, 200, 300, 150, 0.6f}, {100, 200, 300, 200, 0.7f}, {100, 200, 300, 250, 0.8f},
        {100, 200, 300, 300, 0.9f}, {100, 200, 300, 350, 1.0f}, {100, 200, 300, 500, 1.0f},
        // Equal first and second thresholds: the second segment is skipped.
        {100, 100, 300, 100, 0.7f}, {100, 100, 300, 200, 0.8f},
        // Equal second and third: the third mark comes with the second, then the bar goes on
        // at the slope below it (0.2 per 100 points here).
        {100, 200, 200, 150, 0.6f}, {100, 200, 200, 200, 0.9f}, {100, 200, 200, 210, 0.92f}, {100, 200, 200, 300, 1.0f},
        // All three equal: the first segment's slope carries on past the third mark.
        {100, 100, 100, 50, 0.25f}, {100, 100, 100, 100, 0.9f}, {100, 100, 100, 110, 0.95f},
        // No thresholds at all: every star is in from the start.
        {0, 0, 0, 0, 1.0f}, {0, 0, 0, 40, 1.0f},
    };
    for (const Case& c : cases) {
        const float v = ROOT_ScoreBased_HUD::ProgressFor(c.score, c.t1, c.t2, c.t3, 0.5f, 0.7f, 0.9f);
        // Checked apart from the value, so a division by zero is told from a result that is merely
        // wrong.
        EXPECT_TRUE(std::isfinite(v)) << c.t1 << "/" << c.t2 << "/" << c.t3 << " at " << c.score;
        EXPECT_NEAR(v, c.value, 1e-5) << c.t1 << "/" << c.t2 << "/" << c.t3 << " at " << c.score;
    }
}

// Build leaves the HUD inactive and Show brings it up, so a test can set the gameplay's score,
// stars and thresholds in between and have the first showing read them.
class HudScoreTest : public hudtest::HudWorld {
protected:
    // An inactive HUD with a score label, a bar, three star marks and a diamond.
    void Build() {
        object = UiObject("HUD", nullptr, {1280, 110});
        object->SetActive(false);
        hud = object->AddComponent<ROOT_ScoreBased_HUD>();
        label = UiObject("Score", object)->AddComponent<engine::Text>();
        hud->scoreLabel.Reset(label);
        slider = UiObject("Bar", object, {400, 30})->AddComponent<engine::Slider>();
        hud->progressSlider.Reset(slider);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* star = UiObject("Star" + std::to_string(i + 1), object);
            stars[i] = star->AddComponent<engine::Image>();
            animators[i] = star->AddComponent<engine::Animator>();
        }
        hud->star1Image.Reset(stars[0]), hud->star2Image.Reset(stars[1]), hud->star3Image.Reset(stars[2]);
        hud->star1Animator.Reset(animators[0]), hud->star2Animator.Reset(animators[1]), hud->star3Animator.Reset(animators[2]);
        diamond = UiObject("Diamond", object)->AddComponent<engine::Image>();
        hud->diamondRawImage.Reset(diamond);
    }
    // Init has to come before the activation: the HUD reads the score and stars when it is shown,
    // and it must be ready by then.
    void Show() {
        hud->Init();
        object->SetActive(true);
    }

    engine::GameObject* object = nullptr;
    ROOT_ScoreBased_HUD* hud = nullptr;
    engine::Text* label = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* stars[3] = {};
    engine::Animator* animators[3] = {};
    engine::Image* diamond = nullptr;
};

TEST_F(HudScoreTest, TheBarIsFullWithoutAMechanicAndFollowsTheGameplaysThresholdsWithOne) {
    Build();
    Show();
    hud->UpdateProgressBar(50);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);

    Connect();
    // Equal second and third thresholds, as in the table above: 50 is half of the first segment,
    // 0.25, and 200 reaches the third mark at once, 0.9.
    levelManager.gameplay.thresholds[0] = 100, levelManager.gameplay.thresholds[1] = 200,
    levelManager.gameplay.thresholds[2] = 200;
    hud->UpdateProgressBar(50);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    hud->UpdateProgressBar(200);
    EXPECT_FLOAT_EQ(slider->Value(), 0.9f);
}

TEST_F(HudScoreTest, AGainCountsUpOverTwoSecondsWhateverTheFrameRate) {
    struct Case {
        int gain;
        float dt, after;
        int shown;
    };
    // A gain of 3 shows 1 at once, 2 after about 0.67 s and 3 after about 1.33 s, hence 1 at 0.5 s
    // and 3 at 1.4 s. Zero and negative gains leave the score alone.
    const Case cases[] = {
        {200, 1.0f / 60, 1.0f, 100}, {200, 1.0f / 20, 1.0f, 100}, {200, 1.0f / 60, 2.1f, 200},
        {1, 1.0f / 60, 0.0f, 1},      // the single step comes at once
        {3, 1.0f / 60, 0.5f, 1},      // then one step every 2/3 s
        {3, 1.0f / 60, 1.4f, 3},
        {0, 1.0f / 60, 2.1f, 0}, {-5, 1.0f / 60, 2.1f, 0},
    };
    for (const Case& c : cases) {
        // Called by hand to give each row a fresh world and a HUD at zero. This comes on top of
        // googletest's own calls, so the fixture must bear being set up, and torn down, twice in a
        // row.
        SetUp();
        Build();
        Show();
        hud->UpdateScoreLabel(c.gain);
        Seconds(c.after, c.dt);
        // One point of tolerance absorbs where the frames happen to fall; the label must still
        // match the displayed score exactly.
        EXPECT_NEAR(hud->DisplayedScore(), c.shown, 1) << c.gain << " after " << c.after << " s at " << c.dt;
        EXPECT_EQ(label->text, std::to_string(hud->DisplayedScore()));
        TearDown();
    }
}

TEST_F(HudScoreTest, GainsCountInParallelAndStopWhileTheGameClockStandsStill) {
    Build();
    Show();
    hud->UpdateScoreLabel(10);
    hud->UpdateScoreLabel(20);
    world->GetTime().SetTimeScale(0);
    Seconds(3);
    EXPECT_EQ(hud->DisplayedScore(), 2);  // each count's first step, nothing more
    world->GetTime().SetTimeScale(1);
    // Enough for both counts only if they run side by side; one after the other they would need
    // about four seconds.
    Seconds(2.1f);
    EXPECT_EQ(hud->DisplayedScore(), 30);
    EXPECT_EQ(label->text, "30");
}

TEST_F(HudScoreTest, ShowingReadsTheGameplaysScoreAndStarsAndResettingStopsTheCount) {
    Build();
    Connect();
    levelManager.gameplay.score = 250;
    levelManager.gameplay.stars = 2;
    Show();
    EXPECT_EQ(hud->DisplayedScore(), 250);
    EXPECT_EQ(label->text, "250");
    EXPECT_EQ(hud->DisplayedStars(), 2);
    // 250 is halfway between the second and third marks: 0.7 + 0.5 * 0.2 = 0.8.
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);

    hud->UpdateScoreLabel(100);
    Seconds(0.5f);
    levelManager.gameplay.score = 40;
    hud->ResetScoreView();
    // Longer than what was left of the interrupted count, so if it had survived the reset, the
    // score would have climbed past 40.
    Seconds(2.5f);
    EXPECT_EQ(hud->DisplayedScore(), 40);
    EXPECT_EQ(label->text, "40");
    EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
}

TEST_F(HudScoreTest, WithoutAMainGameplayTheScoreShowsZeroAndNoStarLights) {
    Build();
    Connect();
    // The mechanic is connected but has no main gameplay, so score and stars must fall back to
    // zero.
    levelManager.hasGameplay = false;
    Show();
    EXPECT_EQ(label->text, "0");
    EXPECT_EQ(hud->DisplayedStars(), 0);
}

TEST_F(HudScoreTest, TheDiamondShowsExactlyWhenTheSideObjectiveSucceeded) {
    Build();
    Show();
    EXPECT_FALSE(diamond->Enabled());
    hub->OnSideObjectiveComplete(nullptr, true);
    EXPECT_TRUE(diamond->Enabled());
    // The second event must undo the first. The objective passed is null both times, so the flag
    // alone decides.
    hub->OnSideObjectiveComplete(nullptr, false);
    EXPECT_FALSE(diamond->Enabled());
}

}  // namespace
