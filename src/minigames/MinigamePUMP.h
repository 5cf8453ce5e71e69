#pragma once
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"

namespace Root {

// Every press of an element button grows the fill towards the size it has in the scene; the
// fill drains meanwhile. Full on both axes ends the run half a second later.
class MinigamePUMP : public ROOT_Minigame {
public:
    engine::Weak<engine::GameObject> fill;
    float fillPercentPerPush = 0;
    engine::Weak<engine::GameObject> instructions;
    float dropPercentPerSecond = 0;

    bool _complete = false;
    bool _started = false;
    engine::Vec3 _increment{}, _drop{}, _targetScale{};

    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnButtonDown(MinigameElementButton* button) override;
    void HandleNestedGameplayFinish() override {}

    void SetFillScale(engine::Vec3 delta);
    engine::Routine FinishMinigame();

private:
    // The scene's size of the fill, read at the first start: a run broken off half full
    // must not shrink the next run's target.
    bool fullSizeKnown_ = false;
    engine::Vec3 fullSize_{};
};

}  // namespace Root
