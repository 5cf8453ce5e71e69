#pragma once
#include "framework/MechanicsForward.h"

namespace Mechanics {

// The mechanic's screens as the core's UI asks for them.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    // False keeps the pause menu closed.
    virtual bool CanPauseGame() const = 0;
    // The object template of the mechanic's level button; null is a data error.
    virtual engine::GameObject* GetLevelButtonPrefab() const = 0;
};

}  // namespace Mechanics
