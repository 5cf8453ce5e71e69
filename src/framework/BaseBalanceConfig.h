#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "framework/MechanicComponent.h"
#include "framework/MechanicValues.h"

namespace Mechanics {

// Owns the mechanic's default values (the MechanicValues beside it) and the master values no
// field takes; fills both once the game's and the mechanic's sheets are loaded.
class BaseBalanceConfig : public MechanicComponent {
public:
    void Start() override;

    MechanicValues* DefaultMechanicValues() const { return defaultMechanicValues_.Get(); }
    const MechanicValues::RestOfMasterValuesMap& RestOfMasterValues() const { return restOfMasterValues_; }
    // True once the master values have been applied.
    bool DefaultsApplied() const { return defaultsApplied_; }

private:
    engine::Routine ApplyDefaultsWhenLoaded();
    // Registers with the mechanic's configuration manager; false while none is registered.
    bool ConnectToConfigManager();

    engine::Weak<MechanicValues> defaultMechanicValues_;
    MechanicValues::RestOfMasterValuesMap restOfMasterValues_;
    bool defaultsApplied_ = false;
};

}  // namespace Mechanics
