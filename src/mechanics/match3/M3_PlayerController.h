#pragma once
#include "framework/BasePlayerController.h"

namespace Match3 {

// The tiles take their pointer input themselves, so the core's controller has nothing to pass on.
class M3_PlayerController : public Mechanics::BasePlayerController {
public:
    void InterpretInput(float, bool, Root::ActionButtonEventType, Root::InputPlayer*, engine::Vec3) override {}
    void OnTutorialClickForced(engine::GameObject*, Root::InputPlayer*) override {}
    void OnAutoplayTargetFound(engine::GameObject*, Root::InputPlayer*) override {}
};

}  // namespace Match3
