#pragma once
#include "screens/ROOT_LocationMarker.h"

namespace TimeManagement {

// The map marker of a time-management location; the map's marker behaviour unchanged.
class TM_LocationMarker : public Root::ROOT_LocationMarker {};

}  // namespace TimeManagement
