/*
 * Settles the mechanic once, in OnEnable, where typeid sees the full run-time class, and looks the
 * model up again on each Model call.
 */
#include "framework/MechanicComponent.h"

#include <typeinfo>

#include "framework/MechanicsConnector.h"

namespace Mechanics {

void MechanicComponent::OnEnable() { mechanicKey_ = MechanicsConnector::GetMechanicTypeFromClass(typeid(*this)); }

MechanicsModel* MechanicComponent::Model() const { return MechanicsConnector::GetMechanicsModel(mechanicKey_); }

}  // namespace Mechanics
