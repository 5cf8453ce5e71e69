#include "mechanics/time_management/guidance/objectives/SideObjectiveEvents.h"

namespace TimeManagement {

void SideObjectiveEvents::DropAll() {
    // Taken first: a drop may run while a handler of this objective is being raised.
    std::vector<std::function<void()>> drops = std::move(drops_);
    drops_.clear();
    for (const auto& drop : drops) drop();
}

}  // namespace TimeManagement
