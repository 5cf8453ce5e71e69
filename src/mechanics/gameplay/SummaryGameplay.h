#pragma once
#include "screens/ISummaryGameplay.h"

namespace Root {

// The summary's view of the current mechanic's main gameplay (its level manager's
// MainGameplay). The app root makes it current at start-up.
class SummaryGameplay : public ISummaryGameplay {
public:
    bool HasMainGameplay() const override { return false; }                    // TODO(summary)
    Difficulty CurrentDifficulty() const override { return Difficulty{1}; }    // TODO(summary)
    int StarsReached() const override { return 0; }                            // TODO(summary)
    int GetThresholdByIndex(int /*index*/) const override { return 0; }        // TODO(summary)
    void MarkSummarySeen() override {}                                         // TODO(summary)
};

}  // namespace Root
