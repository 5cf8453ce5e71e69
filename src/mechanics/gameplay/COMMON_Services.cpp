#include "mechanics/gameplay/COMMON_Services.h"

#include "core/FindCached.h"
#include "mechanics/gameplay/BoardManager.h"

namespace Common {

COMMON_EventManager* COMMON_Managers::EventManager() {
    static Root::FindSlot<COMMON_EventManager> slot;
    return Root::FindCached(slot);
}

Mechanics::BoardManager* COMMON_Managers::BoardManager() {
    static Root::FindSlot<Mechanics::BoardManager> slot;
    return Root::FindCached(slot);
}

COMMON_ConfigManager* COMMON_Managers::ConfigManager() {
    static Root::FindSlot<COMMON_ConfigManager> slot;
    return Root::FindCached(slot);
}

void COMMON_MainConfig::Start() {
    if (COMMON_ConfigManager* manager = COMMON_Managers::ConfigManager()) manager->MainConfig.Reset(this);
}

}  // namespace Common
