#pragma once
#include "framework/BaseBalanceConfig.h"

namespace TimeManagement {

// The mechanic's balance configuration; its defaults are the TM_MechanicValues beside it.
class TM_BalanceConfig : public Mechanics::BaseBalanceConfig {};

}  // namespace TimeManagement
