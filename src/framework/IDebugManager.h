/*
 * Defines the hooks by which debug tools drive a mechanic. All but the destructor are pure
 * virtual, so a concrete manager must define each one, even if its body is empty.
 */
#pragma once
#include <string>

#include "framework/MechanicsForward.h"

namespace Mechanics {

// The mechanic's side of the debug tools.
class IDebugManager {
public:
    virtual ~IDebugManager() = default;

    virtual void ConnectDebugPanel(BaseDebugPanel* panel) = 0;
    virtual void ShowDebugPanel() = 0;
    virtual void CompleteLevelEvent() = 0;
    virtual void OnForceComplete() = 0;
    virtual void OnDebugFinish() = 0;
    virtual void OnRewind() = 0;
    virtual void OnReload() = 0;
    virtual void GatherRewardsOnLevelDebugUnlock(const std::string& levelId) = 0;
};

}  // namespace Mechanics
