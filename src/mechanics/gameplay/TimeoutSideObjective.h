#pragma once
#include "mechanics/gameplay/ROOT_Objective.h"

namespace Root {

// Fails when its countdown runs out; succeeds only at the end of gameplay. The first phase
// gives firstInteractionTimeout seconds, every later phase (after ResetTimer) timeout.
class TimeoutSideObjective : public ROOT_Objective {
public:
    float timeout = 0;
    float firstInteractionTimeout = 0;

    void Init() override;
    void Clear() override;
    void Update() override { Tick(); }
    // The per-frame step; the kinds that derive extend it.
    virtual void Tick();

    void StartTimer() { stopped = false; }
    void StopTimer() { stopped = true; }
    void ResetTimer();

    float TimeLeft() const { return _timer; }
    bool Stopped() const { return stopped; }
    bool FirstInteraction() const { return firstInteraction; }

private:
    void ResetPhase();
    void RefreshBar();

    float _timer = 0;
    bool stopped = true;
    bool firstInteraction = false;
};

}  // namespace Root
