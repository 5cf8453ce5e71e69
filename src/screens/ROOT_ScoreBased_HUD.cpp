/*
 * Shows the running score, stars and progress of a level, read from the main gameplay score of the
 * current level manager. PrepareHUDOnEnable copies the present state at once, while
 * UpdateScoreLabel counts later gains up in a routine; both keep _displayedScore in step with the
 * label and slider. Clocks are collected in Init and narrowed to the configured type as soon as
 * the UI config can be reached. The slide-in and the freeze fade each keep a handle, so a new run
 * replaces the old one.
 */
#include "screens/ROOT_ScoreBased_HUD.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/IPlayerProgress.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/Difficulty.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/IGameplayScore.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/Popup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

constexpr float kCountUpSeconds = 2.0f;
constexpr float kFreezeFadeSeconds = 0.5f;
const std::string kLevelOrderMarker = "[level_order]";

ROOT_UIConfig* UIConfig() {
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    return config ? dynamic_cast<ROOT_UIConfig*>(config->UIConfig.Get()) : nullptr;
}

float Length(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Directions turn by angle, lengths change linearly.
engine::Vec3 Slerp(engine::Vec3 a, engine::Vec3 b, float t) {
    // Halfway from (1, 0, 0) to (0, 3, 0) the length is 2 and the angle 45 degrees, which gives
    // about (1.41, 1.41, 0); a straight mix would give (0.5, 1.5, 0).
    const float la = Length(a), lb = Length(b);
    const float length = la + (lb - la) * t;
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const engine::Vec3 na = a * (1 / la), nb = b * (1 / lb);
    // Rounding can push the product slightly past 1, where acos gives NaN.
    const float dot = std::clamp(na.x * nb.x + na.y * nb.y + na.z * nb.z, -1.0f, 1.0f);
    const float angle = std::acos(dot);
    const float sinAngle = std::sin(angle);
    engine::Vec3 direction;
    // The sine nears 0 for equal and for opposite directions, and the general formula divides by
    // it. A positive product means equal ones, where a straight mix is close enough.
    if (sinAngle < 1e-5f) {
        if (dot > 0) return a + (b - a) * t;
        // Opposite directions: turn about any axis at right angles to them.
        engine::Vec3 axis = std::fabs(na.x) < 0.9f ? engine::Vec3{1, 0, 0} : engine::Vec3{0, 1, 0};
        // Cross product of na with the axis. The axis is chosen away from na, since a nearly
        // parallel one would leave a vector too short to normalise.
        engine::Vec3 perp{na.y * axis.z - na.z * axis.y, na.z * axis.x - na.x * axis.z, na.x * axis.y - na.y * axis.x};
        perp = perp * (1 / Length(perp));
        direction = na * std::cos(t * engine::kPi) + perp * std::sin(t * engine::kPi);
    } else {
        direction = na * (std::sin((1 - t) * angle) / sinAngle) + nb * (std::sin(t * angle) / sinAngle);
    }
    return direction * length;
}

// The clocks under the object whose own switches are on: a HUD may be hidden while it
// initialises, its children are not.
void CollectClocks(const engine::GameObject& object, std::vector<engine::Weak<Clock>>& out) {
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        if (Clock* clock = child->GetComponent<Clock>()) out.emplace_back(clock);
        CollectClocks(*child, out);
    }
}

}  // namespace

Mechanics::IGameplayScore* ROOT_ScoreBased_HUD::MainGameplay() {
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    return levelManager ? levelManager->MainGameplayScore() : nullptr;
}

void ROOT_ScoreBased_HUD::Subscribe() {
    // A repeated Init must not subscribe twice, or each event would be handled twice. Without a
    // hub the flag stays false, so the next Init tries again.
    if (subscribed_) return;
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (!hub) return;
    sideObjectiveSubscription_ =
        hub->SideObjectiveComplete.Add(this, [this](ROOT_Objective* objective, bool success) { OnSideObjectiveComplete(objective, success); });
    subscribed_ = true;
}

void ROOT_ScoreBased_HUD::OnDestroy() {
    if (!subscribed_) return;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->SideObjectiveComplete.Remove(sideObjectiveSubscription_);
    subscribed_ = false;
}

void ROOT_ScoreBased_HUD::Awake() {
    // Animation clips reach these methods by event name; the freeze event carries its target alpha
    // as the float parameter.
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    receivers.Add(this, "Show", [this](const engine::AnimationEvent&) { Show(); });
    receivers.Add(this, "AnimateClockParticle", [this](const engine::AnimationEvent&) { AnimateClockParticle(); });
    receivers.Add(this, "ChangeFreezeImageAlpha",
                  [this](const engine::AnimationEvent& e) { ChangeFreezeImageAlpha(e.floatParameter); });
}

void ROOT_ScoreBased_HUD::ShowScore(int score) {
    if (engine::Text* label = scoreLabel.Get()) label->text = std::to_string(score);
}

void ROOT_ScoreBased_HUD::Init() {
    ROOT_HUD::Init();
    Subscribe();
    ShowScore(_displayedScore);
    SetStars();
    if (engine::Image* diamond = diamondRawImage.Get()) diamond->SetEnabled(false);
    if (engine::Slider* slider = progressSlider.Get()) slider->SetValueWithoutNotify(0);

    clocks_.clear();
    CollectClocks(GetGameObject(), clocks_);
    clockChoicePending_ = false;
    // Three cases: a reachable config decides now, an active HUD waits for it in a routine, and an
    // inactive one leaves the flag for OnEnable.
    if (UIConfig()) ChooseClock();
    else if (GetGameObject().ActiveInHierarchy()) StartRoutine(ChooseClockWhenConfigured());
    else clockChoicePending_ = true;  // chosen when the HUD is next shown

    if (engine::GameObject* icon = plusMinusSwitchIcon.Get()) icon->SetActive(false);
    // From here on OnEnable can also slide the HUD in; an enable before Init only fills in the
    // values.
    _initialized = true;
}

void ROOT_ScoreBased_HUD::ChooseClock() {
    clockChoicePending_ = false;
    ROOT_UIConfig* config = UIConfig();
    if (!config) return;
    for (auto& weak : clocks_) {
        Root::Clock* clock = weak.Get();
        if (!clock) continue;
        // A matching clock becomes clock_, the last one if several match; clocks of another type
        // are switched off. With no match clock_ keeps its old value.
        if (clock->clockType == config->clockType) clock_.Reset(clock);
        else clock->GetGameObject().SetActive(false);
    }
}

engine::Routine ROOT_ScoreBased_HUD::ChooseClockWhenConfigured() {
    co_await engine::WaitWhile([] { return UIConfig() == nullptr; });
    ChooseClock();
}

void ROOT_ScoreBased_HUD::OnEnable() {
    if (clockChoicePending_) {
        if (UIConfig()) ChooseClock();
        else StartRoutine(ChooseClockWhenConfigured());
    }
    PrepareHUDOnEnable();
}

void ROOT_ScoreBased_HUD::PrepareHUDOnEnable() {
    // Sets the label straight to the current score with no count-up, so a HUD shown in mid-level
    // matches the game.
    if (Mechanics::MechanicsConnector::IsMechanicConnected()) {
        Mechanics::IGameplayScore* main = MainGameplay();
        const int score = main ? main->GameplayScore() : 0;
        ShowScore(score);
        _displayedScore = score;
        if (main) {
            // With two stars reached this shows stars 1 and 2 and leaves _displayedStars at 2;
            // with none the loop does nothing.
            for (int star = 1; star <= main->GameplayStarsReached(); ++star) {
                DisplayStar(star);
                _displayedStars = star;
            }
            UpdateProgressBar(score);
        }
    }
    IAppRoot* app = Reach<IAppRoot>();
    ROOT_MainSpreadSheet* sheets = app ? app->MainSpreadSheet() : nullptr;
    if (!sheets || !sheets->StoryLevelsSheet) return;
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    engine::Text* label = levelLabel.Get();
    if (launcher && !launcher->LevelID().empty() && label) {
        std::string caption = ROOT_LangManager::Translate("hud_level_name");
        const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
        const std::string number = profile ? profile->GetLevelVisibleNumber(launcher->LevelID()) : std::string();
        // Only the first marker is replaced: with number 12, a caption such as Level [level_order]
        // becomes Level 12. A caption without the marker is kept whole.
        if (auto at = caption.find(kLevelOrderMarker); at != std::string::npos) caption.replace(at, kLevelOrderMarker.size(), number);
        label->text = caption;
    }
    if (_initialized) Show();
}

// Numbers outside 1 to 3 are ignored. The star's sprite follows the difficulty of the running
// gameplay, or else the player's, or else Medium.
void ROOT_ScoreBased_HUD::DisplayStar(int starNumber) {
    engine::Image* image = nullptr;
    engine::Animator* animator = nullptr;
    switch (starNumber) {
        case 1: image = star1Image.Get(); animator = star1Animator.Get(); break;
        case 2: image = star2Image.Get(); animator = star2Animator.Get(); break;
        case 3: image = star3Image.Get(); animator = star3Animator.Get(); break;
        default: return;
    }
    if (!Mechanics::MechanicsConnector::IsMechanicConnected() || !image) return;
    Difficulty difficulty = Difficulty::Medium;
    if (Mechanics::IGameplayScore* main = MainGameplay()) difficulty = main->GameplayDifficulty();
    else if (const IPlayerProgress* progress = Reach<IPlayerProgress>()) difficulty = progress->PlayerDifficulty();
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) image->sprite = ui->GetDifficultyStarSprite(difficulty, true);
    if (animator) animator->SetTrigger(Unlock);
}

// Maps the score onto the bar in straight segments that meet the marks p1, p2 and p3 at the
// thresholds. With thresholds 100, 200, 400 and marks 0.3, 0.6, 0.9, a score of 50 gives 0.15, 150
// gives 0.45, 300 gives 0.75, and 500 runs on to 1.05 and is clamped to 1.
float ROOT_ScoreBased_HUD::ProgressFor(int score, int t1, int t2, int t3, float p1, float p2, float p3) {
    const float s = static_cast<float>(score);
    const float T1 = static_cast<float>(t1), T2 = static_cast<float>(t2), T3 = static_cast<float>(t3);
    if (s < T1) return T1 > 0 ? p1 * s / T1 : 0.0f;
    if (s < T2 && t2 != t1) return p1 + (s - T1) / (T2 - T1) * (p2 - p1);
    if (t3 != t2) return std::clamp(p2 + (s - T2) / (T3 - T2) * (p3 - p2), 0.0f, 1.0f);
    // The last segment has no length: the third mark is reached with the second.
    float slope = 0;
    // Beyond the last mark the bar goes on at the slope of the nearest segment that has a length.
    // Thresholds 100, 200, 200 with marks 0.3, 0.6, 0.9 give 0.003 a point, so 200 shows 0.9 and
    // 220 shows 0.96.
    if (t2 != t1) slope = (p2 - p1) / (T2 - T1);
    else if (t1 > 0) slope = p1 / T1;
    else return 1.0f;  // every threshold at 0: all stars are in from the start
    return std::clamp(p3 + (s - T3) * slope, 0.0f, 1.0f);
}

void ROOT_ScoreBased_HUD::UpdateProgressBar(int targetScore) {
    // The bar is full without a connected mechanic. A connected one without a main score gives
    // three zero thresholds, which also fill it for a score of 0 or more.
    float value = 1;
    if (Mechanics::MechanicsConnector::IsMechanicConnected()) {
        Mechanics::IGameplayScore* main = MainGameplay();
        const int t1 = main ? main->GameplayStarThreshold(0) : 0;
        const int t2 = main ? main->GameplayStarThreshold(1) : 0;
        const int t3 = main ? main->GameplayStarThreshold(2) : 0;
        value = ProgressFor(targetScore, t1, t2, t3, star1Progress, star2Progress, star3Progress);
    }
    if (engine::Slider* slider = progressSlider.Get()) slider->SetValueWithoutNotify(value);
}

void ROOT_ScoreBased_HUD::Start() {
    engine::Button* button = menuButton.Get();
    if (!button) return;
    // An open popup is left as it is, so a double tap opens it once.
    button->onClick.Add(this, [] {
        ROOT_UIManager* ui = Reach<ROOT_UIManager>();
        Popup* popup = ui ? ui->settingsPopup.Get() : nullptr;
        if (popup && !popup->IsOpen()) popup->Open();
    });
}

// The argument is the gain to add, not the new total; CountUp divides by it, so 0 must not get
// through.
void ROOT_ScoreBased_HUD::UpdateScoreLabel(int score) {
    if (score <= 0 || !GetGameObject().ActiveInHierarchy()) return;
    std::erase_if(counts_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    // Counts may overlap: each adds its own steps to _displayedScore, so gains of 10 and 5 from
    // 100 end at 115 in whatever order they finish.
    counts_.push_back(StartRoutine(CountUp(score)));
}

engine::Routine ROOT_ScoreBased_HUD::CountUp(int gain) {
    // Each step waits 2 / gain seconds of game time. A frame may hold several steps, so a big
    // gain still takes two seconds at any frame rate.
    const double interval = kCountUpSeconds / static_cast<double>(gain);
    const engine::Time& time = GetWorld().GetTime();
    const double start = time.GameTime();
    int done = 0;
    while (done < gain) {
        // A gain of 100 has an interval of 0.02 s: the first point is due at once, and after 0.05
        // s floor(2.5) + 1 makes 3 due. The 1e-9 keeps rounding from losing a step that falls
        // exactly on a frame, and min stops at the gain.
        const int due = std::min(gain, static_cast<int>(std::floor((time.GameTime() - start) / interval + 1e-9)) + 1);
        for (; done < due; ++done) {
            ++_displayedScore;
            ShowScore(_displayedScore);
            UpdateProgressBar(_displayedScore);
        }
        if (done < gain) co_await engine::NextFrame{};
    }
    // The last point is due one interval before the two seconds are up; this wait keeps the count
    // running to the end.
    co_await engine::WaitSeconds{static_cast<float>(interval)};
}

void ROOT_ScoreBased_HUD::ResetScoreView() {
    // Running counts are stopped first, or they would add the rest of their gains to the fresh
    // score.
    for (auto& count : counts_) StopRoutine(count);
    counts_.clear();
    if (Mechanics::MechanicsConnector::IsMechanicConnected()) {
        Mechanics::IGameplayScore* main = MainGameplay();
        _displayedScore = main ? main->GameplayScore() : 0;
    }
    ShowScore(_displayedScore);
    UpdateProgressBar(_displayedScore);
    for (auto* weak : {&star1Animator, &star2Animator, &star3Animator})
        if (engine::Animator* animator = weak->Get()) animator->Rebind();
}

void ROOT_ScoreBased_HUD::OnSideObjectiveComplete(ROOT_Objective* /*objective*/, bool success) {
    engine::Image* diamond = diamondRawImage.Get();
    if (!diamond) return;
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const Difficulty difficulty = profile ? profile->CurrentDifficulty() : Difficulty::Medium;
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) diamond->sprite = ui->GetDifficultyDiamondSprite(difficulty, true);
    diamond->SetEnabled(success);
}

void ROOT_ScoreBased_HUD::Show() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // Two slides at once would both write the position, so the old one is stopped first.
    StopRoutine(slideIn_);
    slideIn_ = StartRoutine(SlideIn());
}

engine::Routine ROOT_ScoreBased_HUD::SlideIn() {
    const engine::Time& time = GetWorld().GetTime();
    const double start = time.RealTime();
    while (true) {
        const float elapsed = static_cast<float>(time.RealTime() - start);
        engine::RectTransform* rect = OwnRect();
        // Checked before the division below, so a duration of 0 or less jumps to the target; a
        // finished slide lands on it exactly.
        if (elapsed >= _slideOutOvertime || _slideOutOvertime <= 0) {
            if (rect) rect->SetAnchoredPosition({_targetPosition.x, _targetPosition.y});
            co_return;
        }
        const engine::Vec3 p = Slerp(_startPositionForAnimation, _targetPosition, elapsed / _slideOutOvertime);
        if (rect) rect->SetAnchoredPosition({p.x, p.y});
        co_await engine::NextFrame{};
    }
}

void ROOT_ScoreBased_HUD::AnimateClockParticle() {
    engine::GameObject* particle = _clockParticle.Get();
    if (!particle) return;
    particle->SetActive(true);
    if (auto* animator = particle->GetComponent<engine::Animator>()) {
        const engine::AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
        // Playing the current state from time 0 restarts the effect even when it is already
        // running.
        if (!state.name.empty()) animator->Play(state.name, 0, 0);
    }
}

void ROOT_ScoreBased_HUD::ChangeFreezeImageAlpha(float targetAlpha) {
    if (!_freezeImage || !GetGameObject().ActiveInHierarchy()) return;
    StopRoutine(freezeFade_);
    freezeFade_ = StartRoutine(FadeFreezeImage(targetAlpha));
}

engine::Routine ROOT_ScoreBased_HUD::FadeFreezeImage(float targetAlpha) {
    const engine::Time& time = GetWorld().GetTime();
    const double start = time.RealTime();
    // Starts from the alpha of the moment, so a fade that replaces another goes on without a jump.
    // From 0 to 0.8, 0.25 s in gives 0.4.
    const float from = _freezeImage ? _freezeImage->color.a : targetAlpha;
    while (engine::Image* image = _freezeImage.Get()) {
        const float t = static_cast<float>(time.RealTime() - start) / kFreezeFadeSeconds;
        // Ends on the target exactly, so a faded-out overlay leaves no trace.
        image->color.a = t >= 1 ? targetAlpha : from + (targetAlpha - from) * t;
        if (t >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Vec3 ROOT_ScoreBased_HUD::GetProgressBarEndPosition() const {
    engine::Slider* slider = progressSlider.Get();
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    engine::Camera* camera = cameras ? cameras->gameplayCamera.Get() : nullptr;
    if (!slider || !camera) return GetTransform().Position();
    const engine::Canvas* canvas = slider->GetGameObject().GetComponentInParent<engine::Canvas>(true);
    const float k = canvas ? canvas->scaleFactor : 1.0f;
    engine::RectTransform* rect = slider->GetGameObject().GetRectTransform();
    const engine::Vec2 size = rect ? rect->Size() : engine::Vec2{};
    const float v = slider->Value();
    const engine::Vec3 world = slider->GetTransform().Position();
    const engine::Vec2 screen = camera->WorldToScreenPoint(world);
    // Takes the slider's position as the bar's middle: with screen.x 500, width 200, scale 2 and
    // value 0.75 the x is 500 + 300 - 200 = 600.
    const engine::Vec2 end{screen.x + k * size.x * v - k * size.x / 2, screen.y + k * size.y * v - k * size.y / 2};
    return camera->ScreenToWorldPoint(end, world.z);
}

}  // namespace Root
