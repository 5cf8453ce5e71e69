#pragma once
#include "engine/core/Component.h"

namespace TimeManagement {

// The job component beside a worker's target (maker, cooker, launcher, ...). Named with the
// mechanic's prefix because a bare "Mechanics" would hide the framework's namespace of that
// name inside this one.
class TM_Mechanics : public engine::Component {
public:
    bool actionFinished = false;
};

}  // namespace TimeManagement
