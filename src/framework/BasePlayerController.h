#pragma once
#include "framework/IPlayerController.h"
#include "framework/MechanicObject.h"

namespace Mechanics {

// Base of the mechanics' player controllers. The main manager that makes one stores it in the
// mechanic's model, so a newer one replaces the older.
class BasePlayerController : public MechanicObject, public IPlayerController {};

}  // namespace Mechanics
