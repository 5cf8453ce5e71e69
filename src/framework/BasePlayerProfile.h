#pragma once
#include "framework/IPlayerProfile.h"
#include "framework/MechanicObject.h"

namespace Mechanics {

// Base of the mechanics' player profiles; the main manager that makes one stores it in the
// mechanic's model.
class BasePlayerProfile : public MechanicObject, public IPlayerProfile {};

}  // namespace Mechanics
