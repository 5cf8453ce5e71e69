#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "screens/Clock.h"
#include "screens/ROOT_HUD.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace Mechanics {
class IGameplayScore;
}

namespace Root {

class ROOT_Objective;

// Base of the mechanics' score HUDs: the score with its count-up, three star marks on a
// progress bar, the level caption, the clock, the side-objective diamond and a menu button.
// It only shows what the main gameplay holds; every reference may be empty and the steps
// that need it are skipped.
class ROOT_ScoreBased_HUD : public ROOT_HUD {
public:
    // The animator trigger that lights a star mark.
    static inline const char* const Unlock = "unlock";

    // --- Scene fields ---
    float _slideOutOvertime = 0.7f;  // seconds of the slide-in
    engine::Weak<engine::Button> menuButton;
    engine::Weak<engine::Image> diamondRawImage;
    engine::Weak<engine::Image> star1Image, star2Image, star3Image;
    engine::Weak<engine::Animator> star1Animator, star2Animator, star3Animator;
    engine::Weak<engine::Slider> progressSlider;
    engine::Weak<engine::GameObject> plusMinusSwitchIcon;
    engine::Vec3 _startPositionForAnimation, _targetPosition;
    float star1Progress = 0.5f, star2Progress = 0.7f, star3Progress = 0.9f;
    engine::Weak<engine::Text> scoreLabel;
    engine::Weak<engine::Text> levelLabel;
    engine::Weak<engine::Image> _freezeImage;
    // The clock's burst: activated and its animator played from the start.
    engine::Weak<engine::GameObject> _clockParticle;
    engine::Weak<engine::RectTransform> _boosterButtonPlaceholder;

    // --- Virtual operations, in this order ---
    void Init() override;
    virtual void SetStars() {}
    // Shows the main gameplay's score, stars and bar; runs on every activation.
    virtual void PrepareHUDOnEnable();
    virtual void UpdateProgressBar(int targetScore);
    // Wires the menu button to the settings popup.
    void Start() override;
    virtual void ToggleStar(int /*index*/, bool /*show*/) {}
    // The score shown becomes the gameplay's again; counts still running stop.
    virtual void ResetScoreView();

    // Answers the animation events Show, AnimateClockParticle and ChangeFreezeImageAlpha.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Lights star 1, 2 or 3 in the difficulty's colour; other numbers do nothing.
    void DisplayStar(int starNumber);
    // Counts a gain of score points up over about two seconds of game time.
    void UpdateScoreLabel(int score);
    // The world point at the bar's fill end, seen by the gameplay camera.
    engine::Vec3 GetProgressBarEndPosition() const;
    void OnSideObjectiveComplete(ROOT_Objective* objective, bool success);
    // Entry points of animation events and scene-wired callbacks.
    void Show();
    void AnimateClockParticle();
    void ChangeFreezeImageAlpha(float targetAlpha);

    Root::Clock* Clock() const { return clock_.Get(); }
    void SetClock(Root::Clock* clock) { clock_.Reset(clock); }
    engine::RectTransform* BoosterButtonPlaceholder() const { return _boosterButtonPlaceholder.Get(); }

    // The bar value for a score against the three thresholds and the three marks: piecewise
    // linear through (0, 0), (t1, p1), (t2, p2), (t3, p3), then on up to 1. A segment of no
    // length is skipped; past equal second and third thresholds the bar goes on from p3 at
    // the slope of the segment below.
    static float ProgressFor(int score, int t1, int t2, int t3, float p1, float p2, float p3);

    int DisplayedScore() const { return _displayedScore; }
    int DisplayedStars() const { return _displayedStars; }
    bool Initialized() const { return _initialized; }

protected:
    // The main gameplay's score and stars; none without a connected mechanic or main gameplay.
    static Mechanics::IGameplayScore* MainGameplay();

private:
    engine::Routine CountUp(int gain);
    engine::Routine SlideIn();
    engine::Routine FadeFreezeImage(float targetAlpha);
    engine::Routine ChooseClockWhenConfigured();
    void ChooseClock();
    void ShowScore(int score);
    void Subscribe();

    engine::Weak<Root::Clock> clock_;
    std::vector<engine::Weak<Root::Clock>> clocks_;
    std::vector<engine::RoutineHandle> counts_;
    engine::RoutineHandle slideIn_, freezeFade_;
    int _displayedStars = 0;
    int _displayedScore = 0;
    bool _initialized = false;
    bool clockChoicePending_ = false;
    engine::Subscription sideObjectiveSubscription_;
    bool subscribed_ = false;
};

}  // namespace Root
