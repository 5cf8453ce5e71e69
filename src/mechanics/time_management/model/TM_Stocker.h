#pragma once
#include "engine/core/Component.h"

namespace TimeManagement {

// A countable stock at an item source.
class TM_Stocker : public engine::Component {
public:
    int initialCount = 3;
    int maxCount = 5;
    bool visibleWhenEmpty = true;

    int Count() const { return count_; }
    int DisplayedCount() const { return displayedCount_; }
    int MaxCount() const { return maxCount; }

    // Prepares the stocker for a level.
    // Capacity from the balance value "restockExtraCapacity" (the current maxCount added as
    // the last modifier), then the initial count.
    virtual void Init();
    // Count and displayed count become n kept between 0 and maxCount; the display follows.
    void SetCounter(int n);
    // The object's sprite shows while there is stock (or always with visibleWhenEmpty).
    void RefreshDisplay();

private:
    int count_ = 0;
    int displayedCount_ = 0;
};

}  // namespace TimeManagement
