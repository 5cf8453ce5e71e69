#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "framework/IDebugManager.h"
#include "framework/MechanicComponent.h"

namespace Mechanics {

class BaseDebugPanel;

// Base of a mechanic's side of the debug tools: registers itself as its mechanic's debug
// manager when it becomes active and holds the panel that connected to it. Every hook does
// nothing here; a mechanic replaces the ones it needs.
class BaseDebugManager : public MechanicComponent, public IDebugManager {
public:
    engine::Weak<BaseDebugPanel> debugPanel;

    void OnEnable() override;

    void ConnectDebugPanel(BaseDebugPanel* panel) override;
    // Shows the connected panel, else the one under this object, when there is one.
    void ShowDebugPanel() override;
    void CompleteLevelEvent() override {}
    void OnForceComplete() override {}
    void OnDebugFinish() override {}
    void OnRewind() override {}
    void OnReload() override {}
    void GatherRewardsOnLevelDebugUnlock(const std::string& levelId) override { (void)levelId; }
};

}  // namespace Mechanics
