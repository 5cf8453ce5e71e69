#pragma once
#include <string>

#include "mechanics/gameplay/BaseDebugManager.h"

namespace Match3 {

// The duel's side of the debug tools: only a level completed by the tools gets its rewards;
// the other hooks do nothing. Development use only.
class M3_DebugManager : public Mechanics::BaseDebugManager {
public:
    void CompleteLevelEvent() override {}
    void OnForceComplete() override {}
    void OnRewind() override {}
    void OnReload() override {}
    // The level's rewards as if its duel had been won with three stars; a gameplay core is
    // lent for the call when the loaded scenes have none.
    void GatherRewardsOnLevelDebugUnlock(const std::string& levelID) override;
};

}  // namespace Match3
