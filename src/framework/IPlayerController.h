/*
 * A pure interface that passes input to a mechanic: one call carries the elapsed time, escape
 * flag, button event, player and pointer position, while the other two hand over a target object
 * directly.
 */
#pragma once
#include "engine/core/Math.h"
#include "framework/MechanicsForward.h"

namespace Mechanics {

// The mechanic's reading of player input during gameplay.
class IPlayerController {
public:
    virtual ~IPlayerController() = default;

    virtual void InterpretInput(float deltaTime, bool escapePressed, Root::ActionButtonEventType eventType,
                                Root::InputPlayer* player, engine::Vec3 pointerPosition) = 0;
    virtual void OnTutorialClickForced(engine::GameObject* target, Root::InputPlayer* player) = 0;
    virtual void OnAutoplayTargetFound(engine::GameObject* target, Root::InputPlayer* player) = 0;
};

}  // namespace Mechanics
