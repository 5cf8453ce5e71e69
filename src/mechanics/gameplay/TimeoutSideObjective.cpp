/*
 * Runs a countdown that fails the objective when it drops below zero and mirrors the time left on
 * the panel's bar. Init leaves it stopped, so StartTimer must follow before Tick counts.
 */
#include "mechanics/gameplay/TimeoutSideObjective.h"

#include "engine/core/World.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"

namespace Root {

void TimeoutSideObjective::ResetPhase() {
    _timer = firstInteractionTimeout;
    stopped = true;
    firstInteraction = true;
    succeedAtTimelineEnd = true;
}

void TimeoutSideObjective::Init() {
    ROOT_Objective::Init();
    ResetPhase();
    RefreshBar();
}

void TimeoutSideObjective::Clear() {
    ROOT_Objective::Clear();
    ResetPhase();
}

void TimeoutSideObjective::ResetTimer() {
    // Cleared before the refresh, which picks its length by this flag: with phases of 10 and 5
    // seconds, the bar would otherwise show 0.5, not 1.
    firstInteraction = false;
    _timer = timeout;
    RefreshBar();
}

void TimeoutSideObjective::Tick() {
    if (stopped || IsComplete()) return;
    _timer -= GetWorld().GetTime().DeltaTime();
    RefreshBar();
    if (_timer < 0) Complete(false);
}

void TimeoutSideObjective::RefreshBar() {
    ROOT_ObjectivesUI* panel = Panel();
    if (!panel) return;
    const float length = firstInteraction ? firstInteractionTimeout : timeout;
    // A phase of no length is spent at once.
    panel->SetProgress(length > 0 ? _timer / length : 0.f);
}

}  // namespace Root
