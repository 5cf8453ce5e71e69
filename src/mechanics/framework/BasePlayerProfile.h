#pragma once
#include "mechanics/framework/IPlayerProfile.h"
#include "mechanics/framework/MechanicObject.h"

namespace Mechanics {

// Base of the mechanics' player profiles; the main manager that makes one stores it in the
// mechanic's model.
class BasePlayerProfile : public MechanicObject, public IPlayerProfile {};

}  // namespace Mechanics
