#pragma once
#include "mechanics/framework/ITutorialManager.h"
#include "mechanics/framework/MechanicComponent.h"

namespace Mechanics {

// Base of the mechanics' tutorial managers: registers, then runs the mechanic's set-up.
class BaseTutorialManager : public MechanicComponent, public ITutorialManager {
public:
    void Start() override;

protected:
    virtual void Init() = 0;
};

}  // namespace Mechanics
