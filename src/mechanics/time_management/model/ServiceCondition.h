#pragma once
#include "engine/core/Component.h"

namespace TimeManagement {

// A condition on a service point's object that can block every interaction there.
class ServiceCondition : public engine::Component {
public:
    virtual bool CheckIfMet() const { return true; }
};

}  // namespace TimeManagement
