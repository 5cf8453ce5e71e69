#pragma once
#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Weak.h"
#include "framework/BaseConfigManager.h"

namespace Merge {

class MRG_MainConfig;
class MRG_UIConfig;

// The mechanic's configuration holder: the framework's balance configuration and the merge
// scene's main configuration.
class MRG_ConfigManager : public Mechanics::BaseConfigManager {
public:
    // None until the main configuration has started, or once it is destroyed.
    MRG_MainConfig* MainConfig() const { return mainConfig_.Get(); }
    void SetMainConfig(MRG_MainConfig* config);
    // None until the UI configuration has started.
    MRG_UIConfig* UIConfig() const { return uiConfig_.Get(); }
    void SetUIConfig(MRG_UIConfig* config);

private:
    engine::Weak<MRG_MainConfig> mainConfig_;
    engine::Weak<MRG_UIConfig> uiConfig_;
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_ConfigManager> : FoundIncludingInactive<Merge::MRG_ConfigManager> {};

}  // namespace Root
