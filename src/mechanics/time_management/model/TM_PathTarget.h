#pragma once
#include "story/ROOT_PathTarget.h"

namespace TimeManagement {

// The mechanic's base of every walkable target of a time-management level.
class TM_PathTarget : public Root::ROOT_PathTarget {};

}  // namespace TimeManagement
