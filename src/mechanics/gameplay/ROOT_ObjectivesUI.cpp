/*
 * Drives the panel that presents one objective from its appearance to its result. Init fills in
 * the parts and starts SlideIn, which ends by calling Open; from then on Toggle, Close and the
 * timer in Update decide whether the panel is open. Progress is pulled from the weakly held
 * objective whenever SetProgress runs. SetCompleted swaps the icons and, on success, may start
 * CrownFlight, which hands the movement over to ObjectiveSet. Scene references are weak and
 * checked before use, so a panel can lack some of its parts.
 */
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"

#include <cmath>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinTypes.h"
#include "ui/SkinableImage.h"

namespace Root {

namespace {

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Reads the object's own flag, not its parents', so an icon inside a hidden panel can still count
// as active.
bool IsActive(const engine::Weak<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o && o->ActiveSelf();
}

// Spherical interpolation of two positions: the direction turns at a steady rate while the
// length moves linearly; parallel or zero vectors fall back to a straight line.
engine::Vec3 Slerp(engine::Vec3 a, engine::Vec3 b, float t) {
    // Halfway from (2, 0, 0) to (0, 4, 0) the direction is (0.71, 0.71, 0) and the length 3,
    // giving about (2.12, 2.12, 0), where a straight line would give (1, 2, 0).
    const float la = a.Length(), lb = b.Length();
    if (la < 1e-6f || lb < 1e-6f) return engine::Vec3::Lerp(a, b, t);
    const engine::Vec3 na = a / la, nb = b / lb;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float dot = std::fmax(-1.f, std::fmin(1.f, na.x * nb.x + na.y * nb.y + na.z * nb.z));
    const float angle = std::acos(dot);
    // Near 0 and pi the sine used as divisor vanishes, and opposite vectors have no single plane
    // to turn in.
    if (angle < 1e-4f || std::fabs(angle - 3.14159265f) < 1e-4f) return engine::Vec3::Lerp(a, b, t);
    const float s = std::sin(angle);
    const engine::Vec3 dir = na * (std::sin((1 - t) * angle) / s) + nb * (std::sin(t * angle) / s);
    return dir * (la + (lb - la) * t);
}

}  // namespace

engine::Animator* ROOT_ObjectivesUI::PanelAnimator() const { return GetComponent<engine::Animator>(); }

engine::Vec2 ROOT_ObjectivesUI::AnchoredPosition() const {
    engine::RectTransform* rect = GetGameObject().GetRectTransform();
    return rect ? rect->AnchoredPosition() : engine::Vec2{};
}

void ROOT_ObjectivesUI::SetAnchoredPosition(engine::Vec2 position) {
    if (engine::RectTransform* rect = GetGameObject().GetRectTransform()) rect->SetAnchoredPosition(position);
}

void ROOT_ObjectivesUI::Init(ROOT_Objective* objective, bool /*showProgress*/, bool showProgressBar) {
    SetActive(iconFail, false);
    SetActive(iconSuccess, false);
    // A picture that is not assigned is taken from the success icon once and then kept for
    // SetCompleted.
    if (!successImage.Get())
        if (engine::GameObject* icon = iconSuccess.Get()) successImage.Reset(icon->GetComponent<engine::Image>());
    _objective.Reset(objective);
    if (objective) {
        if (engine::Text* text = body.Get()) text->text = objective->GetObjectiveDescription();
        if (engine::GameObject* icon = iconObjective.Get()) {
            if (auto* image = icon->GetComponent<engine::Image>()) {
                image->sprite = objective->icon;
                image->SetNativeSize();
            }
            icon->SetActive(true);
        }
        if (engine::Image* bar = progressBar.Get()) bar->GetGameObject().SetActive(showProgressBar);
        SetActive(iconBackgroundNoProgress, !showProgressBar);
        SetActive(iconBackgroundProgress, showProgressBar);
        // Must come before HandleProgressFrame, which turns the count text back on when no frame
        // exists for the goal.
        SetActive(progressTextContainer, false);
        SetActive(descriptionFrame, true);
        TintPlate();
        if (showProgressBar) HandleProgressFrame(objective->goal);
    }
    initialized = true;
    if (objective) ShowObjective();
    // Init can run again for another objective, and a second connection would make one tap toggle
    // twice. The handler holds the panel weakly, so a tap after the panel is gone does nothing.
    if (engine::Button* button = arrow.Get(); button && !arrowConnected_) {
        engine::Weak<ROOT_ObjectivesUI> self(this);
        button->onClick.Add(this, [self] {
            if (ROOT_ObjectivesUI* panel = self.Get()) panel->Toggle();
        });
        arrowConnected_ = true;
    }
    SetProgress();
    for (auto& object : objectsToActivateOnSwitch) SetActive(object, false);
}

void ROOT_ObjectivesUI::TintPlate() {
    if (engine::Image* plate = _iconBackgroundProgressImage.Get())
        if (const ROOT_SkinableManager* skins = Reach<ROOT_SkinableManager>())
            plate->color = skins->GetColor(ImageSkinType::ObjectiveCounterPlateIn);
}

void ROOT_ObjectivesUI::HandleProgressFrame(int segments) {
    TintPlate();
    const ROOT_SkinableManager* skins = Reach<ROOT_SkinableManager>();
    const std::vector<engine::Sprite>* skinFrames =
        skins ? skins->GetAnimationFrames(AnimationSkinType::objectivesProgressFrames) : nullptr;
    // The skin's frames replace the panel's own list as a whole; a single gap in the skin is not
    // filled from progressBarCounterFrames.
    const std::vector<engine::Sprite>& frames = skinFrames && !skinFrames->empty() ? *skinFrames : progressBarCounterFrames;
    engine::Image* plate = _iconBackgroundProgressImage.Get();
    // The goal is the index itself. With five frames, a goal of 3 shows frames[3] and leaves the
    // text hidden, while a goal of 8 is out of range and falls through to frames[1] with the text
    // shown. An empty sprite at the index falls through too.
    if (segments >= 0 && static_cast<size_t>(segments) < frames.size() && !frames[static_cast<size_t>(segments)].Empty()) {
        if (plate) plate->sprite = frames[static_cast<size_t>(segments)];
        return;
    }
    if (frames.size() < 2 || frames[1].Empty())
        ROOT_DebugManager::PromptWarning("Objectives UI or skin for objectivesProgressFrames must contain element 1");
    if (plate) plate->sprite = frames.size() >= 2 ? frames[1] : engine::Sprite{};
    SetActive(progressTextContainer, true);
}

void ROOT_ObjectivesUI::SetProgress() {
    ROOT_Objective* objective = _objective.Get();
    engine::Text* text = progressText.Get();
    engine::Image* bar = progressBar.Get();
    if (!objective || !text || !bar) return;
    text->text = std::to_string(objective->Count()) + "/" + std::to_string(objective->goal);
    // The cast keeps the fraction: 2 of 5 fills 0.4, where integer division would give 0. A zero
    // goal leaves the bar empty.
    bar->fillAmount = objective->goal != 0 ? static_cast<float>(objective->Count()) / static_cast<float>(objective->goal) : 0.f;
}

// Moves the bar only; the count text keeps its value, and the next SetProgress without an argument
// overwrites the fill.
void ROOT_ObjectivesUI::SetProgress(float targetProgress) {
    if (engine::Image* bar = progressBar.Get()) bar->fillAmount = targetProgress;
}

void ROOT_ObjectivesUI::ShowObjective() {
    GetGameObject().SetActive(true);
    StartRoutine(SlideIn());
}

void ROOT_ObjectivesUI::ShowObjectives() {
    if (engine::Animator* animator = PanelAnimator()) animator->SetTrigger("show");
    GetGameObject().SetActive(true);
}

engine::Routine ROOT_ObjectivesUI::SlideIn() {
    _slidedOut = false;
    const double start = GetWorld().GetTime().RealTime();
    for (;;) {
        const float elapsed = static_cast<float>(GetWorld().GetTime().RealTime() - start);
        // A duration of zero leaves here on the first pass, so the panel lands at its destination
        // without waiting a frame.
        if (elapsed >= _slideOutOvertime) break;
        const float t = _slideOutOvertime > 0 ? elapsed / _slideOutOvertime : 1.f;
        // Only x is interpolated; y stays at -20 until the final placement. While the start is
        // still zero, Slerp falls back to a straight line, so at 0.35 s of 0.7 s x is half the
        // destination's.
        SetAnchoredPosition({Slerp(_startPositionForAnimation, objectiveSlideDestination, t).x, -20});
        co_await engine::NextFrame{};
    }
    SetAnchoredPosition(objectiveSlideDestination.xy());
    Open(true);
    _slidedOut = true;
}

void ROOT_ObjectivesUI::Open(bool allowAutoclose) {
    // A gameplay panel opens only for a current side objective that is still running; a missing
    // level manager or gameplay core counts as having none. The check is skipped when no mechanic
    // is connected and on panels with isGameplayPanel off.
    if (isGameplayPanel && Mechanics::MechanicsConnector::IsMechanicConnected()) {
        Mechanics::ILevelManager* levelManager =
            Mechanics::MechanicsConnector::CurrentMechanicsModel()->LevelManager.Get();
        Mechanics::BaseGameplayCore* main = levelManager ? levelManager->MainGameplay() : nullptr;
        ROOT_Objective* side = main ? main->CurrentSideObjective() : nullptr;
        if (!side || side->IsComplete()) return;
    }
    ShowObjectives();
    _allowAutoclose = allowAutoclose;
    // Each opening restarts the delay. Opened with allowAutoclose false, the panel stays until
    // Close or Toggle.
    _autocloseDelayTimer = 0;
    _isOpen = true;
    if (engine::Animator* animator = PanelAnimator()) animator->SetBool("open", true);
}

void ROOT_ObjectivesUI::Close() {
    _isOpen = false;
    if (engine::Animator* animator = PanelAnimator()) animator->SetBool("open", false);
}

void ROOT_ObjectivesUI::Toggle() {
    if (_isOpen) {
        Close();
        return;
    }
    ROOT_Objective* objective = _objective.Get();
    // Once the objective is complete or the fail icon shows, a tap can still close the panel but
    // not reopen it.
    if ((!objective || !objective->IsComplete()) && !IsActive(iconFail)) Open(true);
}

void ROOT_ObjectivesUI::Update() {
    if (!_allowAutoclose || !_isOpen) return;
    if (_autocloseDelayTimer < autocloseDelay) _autocloseDelayTimer += GetWorld().GetTime().DeltaTime();
    else Close();
}

void ROOT_ObjectivesUI::SetCompleted(bool success) {
    SetActive(progressTextContainer, false);
    SetActive(descriptionFrame, false);
    SetActive(iconBackgroundNoProgress, true);
    SetActive(iconFail, !success);
    SetActive(iconSuccess, success);
    if (engine::Image* image = successImage.Get())
        if (const ROOT_UIManager* ui = Reach<ROOT_UIManager>()) image->sprite = ui->GetDifficultyDiamondSprite(PlayedDifficulty(), true);
    engine::Animator* animator = PanelAnimator();
    // With runMethodFromDebug on, success still switches the icons but skips the crown, and
    // failure keeps the objective icon and plays no animation.
    if (success) {
        if (animator) animator->SetTrigger("SuccessAnimation");
        SetActive(iconObjective, false);
        if (!Reach<Switches>().runMethodFromDebug && CrownSet.Get() && GetGameObject().ActiveInHierarchy())
            StartRoutine(CrownFlight());
    } else if (!Reach<Switches>().runMethodFromDebug) {
        if (animator) animator->SetTrigger("FailedAnimation");
        SetActive(iconObjective, false);
    }
}

engine::Routine ROOT_ObjectivesUI::CrownFlight() {
    ObjectiveSet* crown = CrownSet.Get();
    engine::GameObject* icon = iconSuccess.Get();
    // The crown flies to the success icon's world position, or to the panel's own when there is no
    // icon.
    const engine::Vec3 target = icon ? icon->GetTransform().Position() : GetTransform().Position();
    crown->Init(target, 20, nullptr);
    crown->Show();
    SetCrownSkin();
    co_await engine::WaitRealSeconds{1};
    // The crown may have been destroyed during the wait, so it is looked up again. StartMoving is
    // set only now because activation in Init clears it.
    if ((crown = CrownSet.Get()) == nullptr) co_return;
    crown->StartMoving = true;
    crown->Rotate();
    HalfRotation = false;
}

void ROOT_ObjectivesUI::SetCrownSkin() {
    ObjectiveSet* crown = CrownSet.Get();
    SkinableImage* picture = crown ? crown->SkinableImage.Get() : nullptr;
    if (!picture) return;
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Uses the profile's difficulty, unlike the success picture, which follows the running
    // gameplay through PlayedDifficulty. Without a profile it is Easy.
    switch (profile ? profile->CurrentDifficulty() : Difficulty::Easy) {
        case Difficulty::Easy: picture->skinType = ImageSkinType::PopupCrownEasy; break;
        case Difficulty::Medium: picture->skinType = ImageSkinType::PopupCrownNormal; break;
        case Difficulty::Hard: picture->skinType = ImageSkinType::PopupCrownHard; break;
    }
    // Comes after the choice of skinType, so that the new type is the one applied.
    picture->UIGameSkin();
}

Difficulty ROOT_ObjectivesUI::PlayedDifficulty() {
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    const Mechanics::BaseGameplayCore* main = levelManager ? levelManager->MainGameplay() : nullptr;
    return main ? main->CurrentDifficulty() : Difficulty::Easy;
}

void ROOT_ObjectivesUI::OnDisable() {
    if (ObjectiveSet* crown = CrownSet.Get()) crown->GetGameObject().SetActive(false);
}

void ROOT_ObjectivesUI::HideObjective() {
    // The panel lets go of the objective but stays active; until the next Init, SetProgress
    // without an argument returns early.
    _objective.Reset(nullptr);
    if (GetGameObject().ActiveInHierarchy())
        if (engine::Animator* animator = PanelAnimator()) animator->SetTrigger("hide");
}

void ROOT_ObjectivesUI::Hide() {
    GetGameObject().SetActive(false);
    // arrowConnected_ is left set on purpose of reuse: the button keeps its handler, and the next
    // Init does not add another.
    initialized = false;
    SetActive(levelModifierButton, false);
}

}  // namespace Root
