#pragma once
#include "engine/core/Weak.h"
#include "framework/IUIManager.h"
#include "framework/MechanicComponent.h"

namespace Mechanics {

// Base of the mechanics' UI managers: registers, and hands out the level button template.
class BaseUIManager : public MechanicComponent, public IUIManager {
public:
    // The object template of the mechanic's level button, set in the scene.
    engine::Weak<engine::GameObject> _levelButton;

    void Start() override;
    engine::GameObject* GetLevelButtonPrefab() const override { return _levelButton.Get(); }
};

}  // namespace Mechanics
