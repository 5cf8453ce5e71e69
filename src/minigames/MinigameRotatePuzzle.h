#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"

namespace engine {
class Transform;
}

namespace Root {

// Pieces turned to random steps of a fixed angle; the player turns them upright by tapping
// (right half clockwise, left half anticlockwise, animated) or by dragging round them in
// whole steps. Every piece upright within the tolerance finishes the run a second later.
class MinigameRotatePuzzle : public ROOT_Minigame {
public:
    static constexpr float kFinishWait = 1;

    std::vector<engine::Weak<MinigameElementButton>> elementButtons;
    float rotationIncrement = 30;  // degrees a step
    float rotationTime = 1;        // seconds a tapped step takes
    int allowedRotationRepetitions = 2;
    bool _allowRotation = true;
    float _rotationTolerance = 1;
    int _rotationSign = 1;  // +1 anticlockwise
    bool _wasDragged = false;
    engine::Vec3 touchVector;
    engine::Weak<MinigameElementButton> _activeButton;

    void OnStart() override;
    void OnButtonDown(MinigameElementButton* button) override;
    void OnButtonUp(MinigameElementButton* button) override;
    void OnButtonHold(MinigameElementButton* button) override;

    void SetInitRotation();
    void RandomizeRotation(engine::Transform& tr, std::vector<int>& randomizedPositionsCount, std::vector<int>& availablePositions);
    static void SetRotation(engine::Transform& tr, float rotationAgle);
    // Upright: within the tolerance of 0 degrees, either side, whole turns aside.
    bool IsUpright(float angle) const;
    void CheckWin();
    engine::Routine RotateButton(engine::Weak<MinigameElementButton> button);
    engine::Routine FinishMinigame();

private:
    static engine::Vec3 PointerOf(MinigameElementButton* button);
};

}  // namespace Root
