#include "mechanics/time_management/model/OrderTerminal.h"

#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/BubbleSpeaker.h"

namespace TimeManagement {

void OrderTerminal::Start() {
    _pendingOrderTargets.clear();
    _bubbleSpeaker.Reset(GetComponent<Root::BubbleSpeaker>());
    ResetTerminal();
}

void OrderTerminal::RegisterOrderTarget(TM_OrderTarget* orderTarget) {
    if (orderTarget) _pendingOrderTargets.emplace_back(orderTarget);
}

void OrderTerminal::ResetTerminal() {
    _isActive = false;
    _pendingOrderTargets.clear();
    _satisfaction = kFullSatisfaction;
}

void OrderTerminal::Activate() { _isActive = true; }

void OrderTerminal::Fail() { ResetTerminal(); }

void OrderTerminal::Update() {}

void OrderTerminal::OnActionStart(TM_Operative* /*operative*/, std::function<void()> /*onSuccess*/, std::function<void()> /*onFailed*/) {}

void OrderTerminal::OnActionEnd(TM_Operative* /*operative*/) { ResetTerminal(); }

bool OrderTerminal::PredictSuccess() { return !_pendingOrderTargets.empty(); }

}  // namespace TimeManagement
