/*
 * Resolves an object's mechanic from a class passed in at construction or, failing that, from its
 * own run-time class, and keeps the answer.
 */
#include "framework/MechanicObject.h"

#include "framework/MechanicsConnector.h"

namespace Mechanics {

MechanicObject::MechanicObject(const std::type_info& cls)
    : mechanicKey_(MechanicsConnector::GetMechanicTypeFromClass(cls)) {}

MechanicsEnum MechanicObject::MechanicKey() const {
    // NONE is stored as well, so a class outside every mechanic is looked up only once.
    if (!mechanicKey_) mechanicKey_ = MechanicsConnector::GetMechanicTypeFromClass(typeid(*this));
    return *mechanicKey_;
}

MechanicsModel* MechanicObject::Model() const { return MechanicsConnector::GetMechanicsModel(MechanicKey()); }

}  // namespace Mechanics
