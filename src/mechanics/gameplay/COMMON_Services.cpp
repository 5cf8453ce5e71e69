/*
 * Looks up the board mechanics' shared scene parts through Reach and enters the configuration at
 * its manager.
 */
#include "mechanics/gameplay/COMMON_Services.h"

#include "core/Reach.h"
#include "mechanics/gameplay/BoardManager.h"

namespace Common {

COMMON_EventManager* COMMON_Managers::EventManager() {
    return Root::Reach<COMMON_EventManager>();
}

Mechanics::BoardManager* COMMON_Managers::BoardManager() {
    return Root::Reach<Mechanics::BoardManager>();
}

COMMON_ConfigManager* COMMON_Managers::ConfigManager() {
    return Root::Reach<COMMON_ConfigManager>();
}

void COMMON_MainConfig::Start() {
    // Tried once, at start: with no manager to reach, nothing is registered.
    if (COMMON_ConfigManager* manager = COMMON_Managers::ConfigManager()) manager->MainConfig.Reset(this);
}

}  // namespace Common
