#pragma once
#include <stdexcept>
#include <string>

namespace Mechanics {

// What a mechanic's member that it does not implement throws to its caller.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& member) : std::logic_error(member + " is not implemented.") {}
};

}  // namespace Mechanics
