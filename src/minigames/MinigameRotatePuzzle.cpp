/*
 * Scrambles a set of buttons by whole rotation steps and ends the run once they all stand upright.
 * A press records where the pointer is, holding turns the button in steps as the pointer circles
 * it, and a release without a drag turns it one animated step through RotateButton. Both ways of
 * turning end in CheckWin, and _allowRotation blocks them during an animated turn and after the
 * win.
 */
#include "minigames/MinigameRotatePuzzle.h"

#include <algorithm>
#include <cmath>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "minigames/MinigameElementButton.h"
#include "ui/ClickCallback.h"

namespace Root {

void MinigameRotatePuzzle::OnStart() {
    ROOT_Minigame::OnStart();
    SetInitRotation();
    _allowRotation = true;
}

// --- Scramble ------------------------------------------------------------------------------

void MinigameRotatePuzzle::SetInitRotation() {
    // An increment of 90 gives n = 4 and the angles 0, 90, 180, 270 and 360. An increment of zero
    // or less leaves only step 0, so the buttons start upright.
    const int n = rotationIncrement > 0 ? static_cast<int>(360.0f / rotationIncrement) : 0;
    // Steps 0 … n: both ends mean upright.
    std::vector<int> counts(static_cast<size_t>(n) + 1, 0);
    std::vector<int> available;
    for (int step = 0; step <= n; ++step) available.push_back(step);
    for (const engine::Weak<MinigameElementButton>& weak : elementButtons)
        if (MinigameElementButton* b = weak.Get()) RandomizeRotation(b->GetTransform(), counts, available);
}

void MinigameRotatePuzzle::RandomizeRotation(engine::Transform& tr, std::vector<int>& randomizedPositionsCount,
                                             std::vector<int>& availablePositions) {
    if (availablePositions.empty()) return;
    const int index = engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(availablePositions.size()));
    // Once steps have been removed, index and step differ: with step 1 gone, index 1 means step 2.
    // The counts therefore go by step, the removal by index.
    const int step = availablePositions[static_cast<size_t>(index)];
    SetRotation(tr, rotationIncrement * static_cast<float>(step));
    int& count = randomizedPositionsCount[static_cast<size_t>(step)];
    ++count;
    // A step is withdrawn when it has been used the allowed number of times. The last one is kept
    // even then, so the remaining buttons still get a rotation, with a warning.
    if (count < allowedRotationRepetitions) return;
    if (availablePositions.size() > 1)
        availablePositions.erase(availablePositions.begin() + index);
    else
        ROOT_DebugManager::PromptWarning(GetGameObject().Name() +
                                         " : too many elements to solve random rotation with given parameters");
}

void MinigameRotatePuzzle::SetRotation(engine::Transform& tr, float rotationAgle) { tr.SetRotation(rotationAgle); }

// --- Pointer -------------------------------------------------------------------------------

engine::Vec3 MinigameRotatePuzzle::PointerOf(MinigameElementButton* button) {
    const ClickCallback* click = button ? button->GetClickCallback() : nullptr;
    return click ? click->eventPosition : engine::Vec3{};
}

void MinigameRotatePuzzle::OnButtonDown(MinigameElementButton* button) {
    _wasDragged = false;
    if (!button) return;
    _activeButton.Reset(button);
    const engine::Vec3 pointer = PointerOf(button), at = button->GetTransform().Position();
    // The direction from the button's centre to the pointer is the reference that OnButtonHold
    // measures its angle from.
    touchVector = {pointer.x - at.x, pointer.y - at.y, 0};
}

void MinigameRotatePuzzle::OnButtonHold(MinigameElementButton* button) {
    MinigameElementButton* active = _activeButton.Get();
    if (!_allowRotation || !active) return;
    const engine::Vec3 pointer = PointerOf(button), at = active->GetTransform().Position();
    const engine::Vec3 now{pointer.x - at.x, pointer.y - at.y, 0};
    // The cross and dot products give atan2 a signed angle from -180 to 180: from (1, 0) to (0, 1)
    // it is +90.
    const float angle = std::atan2(touchVector.x * now.y - touchVector.y * now.x, touchVector.x * now.x + touchVector.y * now.y) *
                        engine::kRad2Deg;
    if (std::fabs(angle) < rotationIncrement) return;  // small moves add up
    engine::Transform& tr = active->GetTransform();
    // Truncation keeps whole steps in either direction: with an increment of 30, an angle of -70
    // turns the button by -60.
    tr.SetRotation(tr.Rotation() + rotationIncrement * std::trunc(angle / rotationIncrement));
    CheckWin();
    // Measuring starts again from here; without this the same movement would be counted again on
    // the next hold.
    touchVector = now;
    _wasDragged = true;
}

void MinigameRotatePuzzle::OnButtonUp(MinigameElementButton* button) {
    _activeButton.Reset(nullptr);
    if (!button || _wasDragged || !_allowRotation) return;
    // A tap right of the centre lowers the rotation, and one on or left of it raises the rotation,
    // except that the exact centre counts as right.
    _rotationSign = PointerOf(button).x >= button->GetTransform().Position().x ? -1 : 1;
    StartRoutine(RotateButton(engine::Weak<MinigameElementButton>(button)));
}

// The button is held weakly and looked up again after each frame, as it may disappear during the
// turn.
engine::Routine MinigameRotatePuzzle::RotateButton(engine::Weak<MinigameElementButton> button) {
    if (!button.Get()) co_return;
    const float start = button->GetTransform().Rotation();
    const float speed = rotationTime > 0 ? rotationIncrement / rotationTime : 0;
    const float sign = static_cast<float>(_rotationSign);
    _allowRotation = false;
    float turned = 0;
    // A rotationTime of zero or less gives speed 0, which skips the animation and goes straight to
    // the final angle.
    while (speed > 0 && std::fabs(turned) < rotationIncrement) {
        co_await engine::NextFrame{};
        MinigameElementButton* b = button.Get();
        if (!b) break;
        const float step = speed * GetWorld().GetTime().DeltaTime() * sign;
        b->GetTransform().SetRotation(b->GetTransform().Rotation() + step);
        turned += step;
    }
    // Unlocked before CheckWin, because a win locks rotation again and the reverse order could
    // undo that lock.
    _allowRotation = true;
    // Frame steps can overshoot, so the final angle is computed from the start: 90 with an
    // increment of 45 and sign -1 ends at exactly 45.
    if (MinigameElementButton* b = button.Get()) SetRotation(b->GetTransform(), start + rotationIncrement * sign);
    CheckWin();
}

// --- Win -----------------------------------------------------------------------------------

bool MinigameRotatePuzzle::IsUpright(float angle) const {
    // fmod keeps the sign, so -350 stays -350 and becomes 10 below. With a tolerance of 10, both
    // 10 and 355 count as upright.
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360;
    return a <= _rotationTolerance || a >= 360 - _rotationTolerance;
}

void MinigameRotatePuzzle::CheckWin() {
    const bool all = std::all_of(elementButtons.begin(), elementButtons.end(), [this](const engine::Weak<MinigameElementButton>& w) {
        const MinigameElementButton* b = w.Get();
        // A button that no longer exists counts as upright, so it cannot block the win.
        return !b || IsUpright(b->GetTransform().Rotation());
    });
    if (all) StartRoutine(FinishMinigame());
}

engine::Routine MinigameRotatePuzzle::FinishMinigame() {
    // Locked before the wait, so the solved picture cannot be turned away again before the run
    // ends.
    _allowRotation = false;
    co_await engine::WaitSeconds{kFinishWait};
    OnMinigameFinish(false);
}

}  // namespace Root
