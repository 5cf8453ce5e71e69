#pragma once
#include <optional>
#include <typeinfo>

#include "framework/MechanicsEnum.h"

namespace Mechanics {

struct MechanicsModel;

// Root of every plain mechanic class, and the key holder of classes that must derive from a
// core base instead. Without an argument the key comes from the object's own run-time class;
// it is worked out on first read, since a constructor cannot see its derived class.
class MechanicObject {
public:
    MechanicObject() = default;
    explicit MechanicObject(const std::type_info& cls);
    virtual ~MechanicObject() = default;

    MechanicsEnum MechanicKey() const;

protected:
    MechanicsModel* Model() const;

private:
    mutable std::optional<MechanicsEnum> mechanicKey_;
};

}  // namespace Mechanics
