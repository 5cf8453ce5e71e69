/*
 * Fills a mechanic's default balance values from the master values after the sheets have loaded.
 * Start finds the MechanicValues on the same object, tries to register with the configuration
 * manager, then starts a routine that waits for the sheets, tries again and applies the values.
 * Without that component Start ends early: nothing is registered and DefaultsApplied stays false.
 */
#include "framework/BaseBalanceConfig.h"

#include <string>

#include "core/ROOT_DebugManager.h"
#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "framework/IConfigManager.h"
#include "framework/IMainManager.h"
#include "framework/MechanicsModel.h"

namespace Mechanics {

void BaseBalanceConfig::Start() {
    defaultMechanicValues_.Reset(gameObject()->GetComponent<MechanicValues>());
    if (!defaultMechanicValues_) {
        Root::ROOT_DebugManager::PromptError("MechanicValues component for " + std::string(MechanicsEnumName(MechanicKey())) +
                                             " is not connected to mechanic's BalanceConfig!");
        return;
    }
    // The result is ignored because the routine below repeats the attempt once the sheets are
    // loaded. A repeat is harmless: BaseConfigManager keeps the configuration it already holds.
    ConnectToConfigManager();
    StartRoutine(ApplyDefaultsWhenLoaded());
}

bool BaseBalanceConfig::ConnectToConfigManager() {
    MechanicsModel* model = Model();
    IConfigManager* configManager = model ? model->ConfigManager.Get() : nullptr;
    if (!configManager) return false;
    configManager->SetBalanceConfig(this);
    return true;
}

engine::Routine BaseBalanceConfig::ApplyDefaultsWhenLoaded() {
    co_await engine::WaitUntil([this] {
        Root::IAppRoot* main = Root::Reach<Root::IAppRoot>();
        if (!main || !main->AreMainSheetsLoaded()) return false;
        // A mechanic without a main manager has no sheets to wait for.
        MechanicsModel* model = Model();
        // Looked up afresh on each check, so a main manager that registers during the wait is
        // still taken into account.
        IMainManager* mechanicMain = model ? model->MainManager.Get() : nullptr;
        return !mechanicMain || mechanicMain->AreSheetsLoaded();
    });
    // The configuration manager may have started after this component.
    if (!ConnectToConfigManager())
        Root::ROOT_DebugManager::PromptError("There is no configuration manager for " +
                                             std::string(MechanicsEnumName(MechanicKey())) +
                                             "; its balance configuration is not used.");
    // Runs even when no configuration manager was found; the flag is set after it, so
    // DefaultsApplied never reports values that are still to be filled.
    MechanicValues::SetDefaultValuesFromMasterValues(MechanicKey(), defaultMechanicValues_.Get(), &restOfMasterValues_);
    defaultsApplied_ = true;
}

}  // namespace Mechanics
