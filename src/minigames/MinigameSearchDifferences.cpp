/*
 * Runs a game of finding every difference in a list. A press is matched to a difference directly
 * or through its twin; an active one is switched off, marked and counted, and a full count starts
 * the delayed finish, while another press moves the miss marker and raises onMiss. Finish and
 * restart both put the differences back and zero the points, so the next run starts afresh. A list
 * that is empty or has a dead entry ends the run in OnStart, and badList_ then keeps presses from
 * counting.
 */
#include "minigames/MinigameSearchDifferences.h"

#include "content/ROOT_AudioManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/HiddenDifference.h"
#include "minigames/MinigamePopup.h"
#include "ui/MinigamePicture.h"

namespace Root {

void MinigameSearchDifferences::OnStart() {
    badList_ = false;
    std::string fault;
    if (differencesToHide.empty()) fault = " has 0 elements in DifferencesToHide!";
    for (const engine::Weak<HiddenDifference>& difference : differencesToHide)
        if (!difference.Get()) fault = " has empty elements in DifferencesToHide!";
    if (!fault.empty()) {
        const engine::Scene* scene = GetGameObject().GetScene();
        ROOT_DebugManager::PromptError("Minigame: " + GetGameObject().Name() + " at " + (scene ? scene->Name() : std::string()) +
                                       fault);
        // Left unstarted the run would hold the level's tick for good: it ends at once, unwon.
        badList_ = true;
        ROOT_Minigame::OnStart();
        starsReached = 0;
        OnMinigameFinish(false);
        return;
    }
    ROOT_Minigame::OnStart();
    _points = 0;
    activeDifference.Reset(nullptr);
    differencesCount = static_cast<int>(differencesToHide.size());
    // The pointers need no test here, as a single dead entry has already ended the start above.
    for (const engine::Weak<HiddenDifference>& difference : differencesToHide) difference->InitDifference(nullptr);
    ShowCounter();
}

void MinigameSearchDifferences::ShowCounter() {
    if (!useCounter) return;
    if (MinigamePopup* popup = GetMinigamePopup()) {
        popup->SetCounterActive(true);
        popup->SetCounterText(std::to_string(_points) + "/" + std::to_string(differencesCount));
    }
}

void MinigameSearchDifferences::OnButtonDown(MinigameElementButton* button) {
    ROOT_Minigame::OnButtonDown(button);
    if (badList_ || finished) return;
    HiddenDifference* difference = GetHiddenDifferenceByButton(button);
    // A difference already found, or one that a derived class left out of the run, is not active,
    // so a press on it falls through to the miss.
    if (difference && difference->isActive) {
        difference->isActive = false;
        difference->DisableOriginalEquivalentButtonCollider();
        difference->ToggleChecks(true);
        activeDifference.Reset(difference);
        InvokeClick(gameObject());
        if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>())
            audio->PlaySound(MinigameSoundMarker::differenceClick, difference->gameObject());
        // The point comes before the check: with three differences the third find makes 3 >= 3 and
        // starts the finish.
        AddPoint();
        CheckIfWin();
        return;
    }
    // The marker is moved before the event is raised, so listeners that animate it find it at the
    // tap. It keeps its own z.
    const engine::Vec3 at = InterpreterMouseInputPosition();
    if (engine::GameObject* marker = missMarker.Get()) {
        engine::Transform& transform = marker->GetTransform();
        transform.SetPosition({at.x, at.y, transform.Position().z});
    }
    onMiss.Raise();
}

void MinigameSearchDifferences::AddPoint() {
    ++_points;
    if (!useCounter) return;
    if (MinigamePopup* popup = GetMinigamePopup())
        popup->SetCounterText(std::to_string(_points) + "/" + std::to_string(differencesCount));
}

void MinigameSearchDifferences::CheckIfWin() {
    if (_points >= differencesCount) StartRoutine(OnMinigameFinishWithDelay());
}

void MinigameSearchDifferences::OnMinigameFinish(bool interrupted) {
    if (finished) return;
    if (MinigamePopup* popup = GetMinigamePopup()) popup->SetCounterActive(false);
    ROOT_Minigame::OnMinigameFinish(interrupted);
    // Runs after the base has finished the run, so the restart puts the differences back without
    // treating the run as still going.
    OnMinigameRestart();
}

void MinigameSearchDifferences::OnMinigameRestart() {
    for (const engine::Weak<HiddenDifference>& difference : differencesToHide)
        if (HiddenDifference* d = difference.Get()) d->RestartToInitialState();
    // The finds are put back, so is their count: a restarted run is won only by finding all.
    _points = 0;
    activeDifference.Reset(nullptr);
    // At the end of a finish this test keeps the counter that was just hidden from coming back.
    if (!finished) ShowCounter();
    ROOT_Minigame::OnMinigameRestart();
}

void MinigameSearchDifferences::TriggerAnimationOnActiveDifference(const std::string& trigger) {
    if (HiddenDifference* difference = activeDifference.Get()) difference->TriggerAnimation(trigger);
}

HiddenDifference* MinigameSearchDifferences::GetHiddenDifferenceByButton(const MinigameElementButton* button) const {
    if (!button) return nullptr;
    for (const engine::Weak<HiddenDifference>& entry : differencesToHide) {
        HiddenDifference* difference = entry.Get();
        if (difference && (difference == button || difference->originalEquivalentButton.Get() == button)) return difference;
    }
    return nullptr;
}

// Takes the popup's first child as the picture through which the screen point is mapped. Without a
// popup, camera, child or its rect the result is the origin, and a miss marker would go to x 0, y
// 0.
engine::Vec3 MinigameSearchDifferences::InterpreterMouseInputPosition() const {
    const engine::Vec2 screen = engine::Input::Of(GetWorld()).MousePosition();
    MinigamePopup* popup = GetMinigamePopup();
    engine::Camera* camera = UsedCamera();
    if (!popup || !camera || popup->GetGameObject().ChildCount() == 0) return {};
    const engine::RectTransform* picture = popup->GetGameObject().Children().front()->GetRectTransform();
    return picture ? PictureToWorld(*picture, *camera, screen) : engine::Vec3{};
}

void MinigameSearchDifferences::ShowFalseWithAnimationName(const std::string& trigger) {
    if (engine::GameObject* marker = missMarker.Get())
        if (auto* animator = marker->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

engine::Routine MinigameSearchDifferences::AutoPlayToFinish() {
    // The loop walks a copy because the routine sleeps between presses, and a change to the
    // scene's list meanwhile would invalidate its iterators. Inactive entries are skipped, since
    // pressing them would count as misses.
    for (const engine::Weak<HiddenDifference>& entry : std::vector<engine::Weak<HiddenDifference>>(differencesToHide)) {
        HiddenDifference* difference = entry.Get();
        if (!difference || !difference->isActive) continue;
        // Goes through the player's own path, so points, sound and the win check need no second
        // version here.
        OnButtonDown(difference);
        co_await engine::WaitSeconds{0.35f};
    }
}

}  // namespace Root
