#pragma once
#include "screens/ISummaryGameplay.h"

namespace Root {

// The summary's view of the current mechanic's main gameplay (its level manager's
// MainGameplay). The app root makes it current at start-up.
class SummaryGameplay : public ISummaryGameplay {
public:
    bool HasMainGameplay() const override;
    Difficulty CurrentDifficulty() const override;
    int StarsReached() const override;
    int GetThresholdByIndex(int index) const override;
    void MarkSummarySeen() override;
};

}  // namespace Root
