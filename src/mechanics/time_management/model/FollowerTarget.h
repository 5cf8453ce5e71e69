#pragma once
#include "mechanics/time_management/model/TM_PathTarget.h"

namespace TimeManagement {

// A follower's spot beside a customer spot (on the same object, in component order).
class FollowerTarget : public TM_PathTarget {};

}  // namespace TimeManagement
