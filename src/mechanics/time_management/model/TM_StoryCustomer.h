#pragma once
#include "mechanics/time_management/model/TM_Customer.h"

namespace TimeManagement {

// A story character of the script served like a customer; never paid for nor deleted.
class TM_StoryCustomer : public TM_Customer {
public:
    // Next action Occupy, a fresh empty order list, satisfaction 5.
    void Init() {}  // TODO(model0)
    // Also registers the customer with the order manager.
    void Init(float /*satisfaction*/) override {}  // TODO(model0)
};

}  // namespace TimeManagement
