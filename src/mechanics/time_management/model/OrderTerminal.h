#pragma once
#include <functional>
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_Mechanics.h"

namespace Root {
class Bubble;
class BubbleSpeaker;
}  // namespace Root

namespace TimeManagement {

class TM_Operative;
class TM_OrderTarget;

// Customers of an order target with a terminal finish thinking by registering here; a
// worker has to take their orders at the terminal before they order. The terminal has a
// patience of its own: when it runs out, the registered customers leave.
class OrderTerminal : public TM_Mechanics {
public:
    static constexpr float kFullSatisfaction = 5;

    std::vector<engine::Weak<TM_OrderTarget>> _pendingOrderTargets;
    engine::Weak<Root::BubbleSpeaker> _bubbleSpeaker;
    engine::Weak<Root::Bubble> _bubble;
    bool _isActive = false;
    float _satisfaction = kFullSatisfaction;

    bool IsActive() const { return _isActive; }

    // Own speaker, reset.
    void Start() override;
    // Appends the target whose customer finished thinking.
    void RegisterOrderTarget(TM_OrderTarget* orderTarget);
    // Not active, nobody pending, full patience.
    void ResetTerminal();
    // Active, with an exclamation bubble.
    void Activate();
    // Every pending customer leaves at once; reset.
    void Fail();
    // Activates with pending targets; while active, patience falls by "simpleServiceDropSpeed"
    // for the terminal's object and fails at or below 0.
    void Update() override;

    void OnActionStart(TM_Operative* operative, std::function<void()> onSuccess, std::function<void()> onFailed);
    // Every pending customer goes on to order; reset.
    void OnActionEnd(TM_Operative* operative);
    // Someone is pending.
    bool PredictSuccess();
};

}  // namespace TimeManagement
