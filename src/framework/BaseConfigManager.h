#pragma once
#include "engine/core/Weak.h"
#include "framework/BaseBalanceConfig.h"
#include "framework/IConfigManager.h"
#include "framework/MechanicComponent.h"

namespace Mechanics {

// Holds the mechanic's balance configuration for the core's balance reset.
class BaseConfigManager : public MechanicComponent, public IConfigManager {
public:
    // Registers as the mechanic's configuration manager.
    void Start() override;

    BaseBalanceConfig* BalanceConfig() const override { return balanceConfig_.Get(); }
    // Only the first configuration that registers stays (until it is destroyed).
    void SetBalanceConfig(BaseBalanceConfig* config) override {
        if (!balanceConfig_) balanceConfig_.Reset(config);
    }

private:
    engine::Weak<BaseBalanceConfig> balanceConfig_;
};

}  // namespace Mechanics
