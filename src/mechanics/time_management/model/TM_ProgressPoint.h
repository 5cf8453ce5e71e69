#pragma once
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/OperativeTarget.h"

namespace engine {
class Slider;
}

namespace TimeManagement {

// A job of several visits: a worker standing at it fills a progress bar.
class TM_ProgressPoint : public OperativeTarget {
public:
    float progress = 0;  // 0..1
    float progressSpeed = 0.1f;
    engine::Weak<engine::Slider> progressBar;
    int _currentStageIndex = 0;

    // Progress 0, bar at 0 and hidden, the point hidden, stage 0; the object's stageable is
    // initialised.
    void Init();
    // The same between plays, without the stageable.
    void Reset();
    // Activates or deactivates the point's object.
    void Show(bool show);
};

}  // namespace TimeManagement
