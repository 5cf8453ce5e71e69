#pragma once
#include <string>

#include "core/Services.h"

namespace Root {

// The mechanic connected to the running level, as core sees it. The mechanics registry
// (framework, above core) provides the connected mechanic while one is connected and
// withdraws it when none is, so asking costs no search.
class IConnectedMechanic {
public:
    virtual ~IConnectedMechanic() = default;
    // The mechanic's key ("TM", "E", ...).
    virtual const std::string& MechanicKey() const = 0;
};

}  // namespace Root
