#pragma once
#include "framework/IBalanceManager.h"
#include "framework/MechanicComponent.h"
#include "framework/MechanicsForward.h"

namespace Mechanics {

// The mechanic's balance parameters and per-object modifiers, filled by the core for every level.
class BaseBalanceManager : public MechanicComponent, public IBalanceManager {
public:
    // Registers as the mechanic's balance manager.
    void Start() override;

    BalanceParametersMap& BalanceParameters() override { return balanceParameters_; }
    const ParametersModifiers& ObjectsParametersModifiers() const override { return objectsParametersModifiers_; }
    void SetObjectsParametersModifiers(ParametersModifiers modifiers) override {
        objectsParametersModifiers_ = std::move(modifiers);
    }

private:
    BalanceParametersMap balanceParameters_;
    ParametersModifiers objectsParametersModifiers_;
};

}  // namespace Mechanics
