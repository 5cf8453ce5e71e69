#pragma once
#include "engine/core/Component.h"

namespace TimeManagement {

// A countable stock at an item source.
class TM_Stocker : public engine::Component {
public:
    int initialCount = 3;
    int maxCount = 5;

    int Count() const { return count_; }
    int DisplayedCount() const { return displayedCount_; }
    int MaxCount() const { return maxCount; }

    // Prepares the stocker for a level.
    virtual void Init() {}  // TODO(model0)
    // Count and displayed count become n kept between 0 and maxCount; the display follows.
    void SetCounter(int /*n*/) {}  // TODO(model0)

private:
    int count_ = 0;
    int displayedCount_ = 0;
};

}  // namespace TimeManagement
