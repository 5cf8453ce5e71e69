#pragma once
#include "framework/ITimeline.h"
#include "framework/MechanicComponent.h"

namespace Mechanics {

// Base of the mechanics' parts of the story timeline.
class BaseTimeline : public MechanicComponent, public ITimeline {
public:
    void Start() override;
    // Destroys every timeline event on its own object, whatever the argument.
    void OnClear(bool cleanNow) override;
    void NotFinished() override {}
};

}  // namespace Mechanics
