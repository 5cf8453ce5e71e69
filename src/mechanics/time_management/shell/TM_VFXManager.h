#pragma once
#include "engine/core/Component.h"

namespace TimeManagement {

class OperativeTarget;
class TM_Operative;

// Makes what a worker is sent to give a short squash pulse. Subscribes once, when it starts.
class TM_VFXManager : public engine::Component {
public:
    static constexpr float PULSE_TIME = 1.0f;
    static constexpr float PULSE_VALUE = -0.15f;

    void Start() override { Init(); }
    // Subscribes OnAddOperativeTarget to the bus's OperativeTargetAdded.
    void Init() {}  // TODO(fx)
    // The whole target when it asks for it, else every active item on it that is not a cooker.
    void OnAddOperativeTarget(OperativeTarget* ot, TM_Operative* op) { (void)ot; (void)op; }  // TODO(fx)
};

}  // namespace TimeManagement
