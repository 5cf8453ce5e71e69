#pragma once

namespace Root {

// A component on a station's object that can keep the station inactive.
class ISelectableActivationCondition {
public:
    virtual ~ISelectableActivationCondition() = default;
    virtual bool ConditionIsMet() const = 0;
};

}  // namespace Root
