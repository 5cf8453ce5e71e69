#pragma once
#include <string>

#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_PathTarget.h"

namespace TimeManagement {

// The place to which a tapped action worker is sent; without an order target on its object
// it is the worker's home place.
class ActionOperativeTarget : public TM_PathTarget {
public:
    TM_Operative::Role _operativeRole = TM_Operative::Role::Main;
    std::string _ambientAnimation = "ambient";

    TM_Operative::Role OperativeRole() const { return _operativeRole; }
};

}  // namespace TimeManagement
