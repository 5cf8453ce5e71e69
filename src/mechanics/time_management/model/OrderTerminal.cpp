/*
 * Collects order targets whose customers wait for a worker to take their orders, and runs one
 * shared patience for them. Registered targets make Update activate the terminal, after which the
 * patience falls frame by frame. A finished worker action sends the customers on to their next
 * action, while exhausted patience makes them leave; both ways end in ResetTerminal, ready for the
 * next round.
 */
#include "mechanics/time_management/model/OrderTerminal.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

namespace {

Root::ROOT_BalanceManager* Balance() {
    return Root::Reach<Root::ROOT_BalanceManager>();
}

// The customers of the targets, taken before any of them acts: acting may change the list.
std::vector<engine::Weak<TM_Customer>> CustomersOf(const std::vector<engine::Weak<TM_OrderTarget>>& targets) {
    std::vector<engine::Weak<TM_Customer>> customers;
    // Destroyed targets and targets without a customer are skipped.
    for (const auto& entry : targets)
        if (const TM_OrderTarget* target = entry.Get())
            if (TM_Customer* who = target->customer.Get()) customers.emplace_back(who);
    return customers;
}

}  // namespace

void OrderTerminal::Start() {
    _pendingOrderTargets.clear();
    _bubbleSpeaker.Reset(GetComponent<Root::BubbleSpeaker>());
    ResetTerminal();
}

void OrderTerminal::RegisterOrderTarget(TM_OrderTarget* orderTarget) {
    // Registering does not activate anything by itself; the next Update does.
    if (orderTarget) _pendingOrderTargets.emplace_back(orderTarget);
}

void OrderTerminal::ResetTerminal() {
    _isActive = false;
    _pendingOrderTargets.clear();
    _satisfaction = kFullSatisfaction;
}

void OrderTerminal::Activate() {
    // Set before the early return below, so patience also runs when no bubble can be shown, and
    // Update does not activate again each frame.
    _isActive = true;
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    if (!canvas || !ui) return;
    // The previous bubble is not hidden on reset; the new one replaces it.
    _bubble.Reset(canvas->ShowBubble(_bubbleSpeaker.Get(), ui->exclamationMark(), Root::Bubble::BubbleType::Fill,
                                     Root::Bubble::TipType::Jagged, false, false, nullptr, {}, true, false));
}

void OrderTerminal::Fail() {
    for (const auto& entry : CustomersOf(_pendingOrderTargets))
        if (TM_Customer* who = entry.Get()) who->PerformAction(TM_Customer::Action::ForcedLeave);
    ResetTerminal();
}

void OrderTerminal::Update() {
    if (!_pendingOrderTargets.empty() && !_isActive) Activate();
    if (!_isActive) return;
    // Tested before this frame's drop: from 5 at a drop speed of 0.5 per second, patience lasts
    // about 10 seconds, and the Update after it reaches 0 fails.
    if (_satisfaction <= 0) {
        Fail();
        return;
    }
    Root::ROOT_BalanceManager* balance = Balance();
    // Without a balance manager the speed is 0 and patience stands still.
    const float speed = balance ? balance->GetValueForObject("simpleServiceDropSpeed", GetGameObject()) : 0;
    // Not clamped: the next frame's check sends the customers away.
    _satisfaction -= speed * GetWorld().GetTime().DeltaTime();
    if (Root::Bubble* bubble = _bubble.Get()) bubble->SetMood(_satisfaction);
}

void OrderTerminal::OnActionStart(TM_Operative* operative, Callback /*onSuccess*/, Callback /*onFailed*/) {
    TM_Mechanics::OnActionStart(operative, nullptr, nullptr);
}

void OrderTerminal::OnActionEnd(TM_Operative* /*operative*/) {
    for (const auto& entry : CustomersOf(_pendingOrderTargets))
        if (TM_Customer* who = entry.Get()) who->PerformNextAction();
    ResetTerminal();
}

// Looks at the list and not at the active flag, so it already holds between registering and the
// next Update.
bool OrderTerminal::PredictSuccess() { return !_pendingOrderTargets.empty(); }

}  // namespace TimeManagement
