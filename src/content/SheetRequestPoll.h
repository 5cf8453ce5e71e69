#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "content/CustomFileWebRequest.h"

namespace Root {

// Loaders waiting for several sheet requests look at them only every fourth check:
// the counter starts at -1 and the first check is a looking one (checks 1, 5, 9, ...).
class SheetRequestPoll {
public:
    using Requests = std::vector<std::shared_ptr<CustomFileWebRequest>>;

    // True once allDone held at a looking check.
    bool Check(const std::function<bool()>& allDone) {
        counter_ = (counter_ + 1) % 4;
        return counter_ == 0 && allDone();
    }
    bool Check(const Requests& requests) {
        return Check([&requests] {
            for (auto& r : requests)
                if (r && !r->IsDone()) return false;
            return true;
        });
    }

private:
    int counter_ = -1;
};

}  // namespace Root
