#pragma once
#include "engine/core/Weak.h"
#include "framework/BaseConfigManager.h"
#include "mechanics/time_management/shell/TM_MainConfig.h"
#include "mechanics/time_management/shell/TM_UIConfig.h"

namespace TimeManagement {

// Holds the mechanic's balance configuration (base) and its main and UI configurations,
// which store themselves here when their scene starts.
class TM_ConfigManager : public Mechanics::BaseConfigManager {
public:
    TM_MainConfig* MainConfig() const { return mainConfig_.Get(); }
    TM_UIConfig* UIConfig() const { return uiConfig_.Get(); }
    void SetMainConfig(TM_MainConfig* config) { mainConfig_.Reset(config); }
    void SetUIConfig(TM_UIConfig* config) { uiConfig_.Reset(config); }

private:
    engine::Weak<TM_MainConfig> mainConfig_;
    engine::Weak<TM_UIConfig> uiConfig_;
};

}  // namespace TimeManagement
