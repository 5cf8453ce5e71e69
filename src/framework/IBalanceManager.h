#pragma once
#include "framework/MechanicsForward.h"

namespace Mechanics {

// Holds the balance values of the mechanic for the running level.
class IBalanceManager {
public:
    virtual ~IBalanceManager() = default;

    virtual BalanceParametersMap& BalanceParameters() = 0;
    virtual const ParametersModifiers& ObjectsParametersModifiers() const = 0;
    virtual void SetObjectsParametersModifiers(ParametersModifiers modifiers) = 0;
};

}  // namespace Mechanics
