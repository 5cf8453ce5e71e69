#pragma once
#include "framework/ITutorialManager.h"
#include "framework/MechanicComponent.h"

namespace Mechanics {

// Base of the mechanics' tutorial managers: registers, then runs the mechanic's set-up.
class BaseTutorialManager : public MechanicComponent, public ITutorialManager {
public:
    void Start() override;

protected:
    virtual void Init() = 0;
};

}  // namespace Mechanics
