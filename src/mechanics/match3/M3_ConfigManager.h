#pragma once
#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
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

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_ConfigManager> : FoundIncludingInactive<Match3::M3_ConfigManager> {};

}  // namespace Root
