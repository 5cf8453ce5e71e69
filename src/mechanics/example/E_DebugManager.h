#pragma once
#include <string>

#include "mechanics/gameplay/BaseDebugManager.h"

namespace Example {

// The template's side of the debug tools: a reload has nothing to do; the other hooks are
// left for a mechanic made from the template and say so to their caller.
class E_DebugManager : public Mechanics::BaseDebugManager {
public:
    void OnReload() override {}
    void CompleteLevelEvent() override;
    void OnForceComplete() override;
    void OnRewind() override;
    void GatherRewardsOnLevelDebugUnlock(const std::string& levelId) override;
};

}  // namespace Example
