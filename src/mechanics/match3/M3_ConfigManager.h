#pragma once
#include "engine/core/Weak.h"
#include "framework/BaseConfigManager.h"

namespace Match3 {

class M3_MainConfig;

// The mechanic's configuration holder: the framework's balance configuration and the match-3
// scene's main configuration.
class M3_ConfigManager : public Mechanics::BaseConfigManager {
public:
    // None until the main configuration has started, or once it is destroyed.
    M3_MainConfig* MainConfig() const { return mainConfig_.Get(); }
    void SetMainConfig(M3_MainConfig* config);

private:
    engine::Weak<M3_MainConfig> mainConfig_;
};

}  // namespace Match3
