#pragma once
#include "framework/MechanicsForward.h"

namespace Mechanics {

// Gives the balance manager the mechanic's balance configuration.
class IConfigManager {
public:
    virtual ~IConfigManager() = default;

    virtual BaseBalanceConfig* BalanceConfig() const = 0;
    virtual void SetBalanceConfig(BaseBalanceConfig* config) = 0;
};

}  // namespace Mechanics
