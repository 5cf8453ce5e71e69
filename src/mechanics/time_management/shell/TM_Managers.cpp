#include "mechanics/time_management/shell/TM_Managers.h"

#include <memory>

#include "core/FindCached.h"
#include "core/Reach.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/shell/TM_AudioManager.h"
#include "mechanics/time_management/shell/TM_BalanceManager.h"
#include "mechanics/time_management/shell/TM_ConfigManager.h"
#include "mechanics/time_management/shell/TM_DebugManager.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_MainManager.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "mechanics/time_management/shell/TM_ShellScreens.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TM_VFXManager.h"
#include "core/Services.h"

namespace TimeManagement {

TM_MainManager* TM_Managers::MainManager() { return Root::Reach<TM_MainManager>(); }
TM_ConfigManager* TM_Managers::ConfigManager() { return Root::Reach<TM_ConfigManager>(); }
TM_EventManager* TM_Managers::EventManager() { return Root::Reach<TM_EventManager>(); }
TM_BalanceManager* TM_Managers::BalanceManager() { return Root::Reach<TM_BalanceManager>(); }

TM_PlayerProfile* TM_Managers::PlayerProfile() {
    static const std::unique_ptr<TM_PlayerProfile> profile = std::make_unique<TM_PlayerProfile>();
    return profile.get();
}

TM_LevelManager* TM_Managers::LevelManager() { return Root::Reach<TM_LevelManager>(); }
TM_OrderManager* TM_Managers::OrderManager() { return Root::Reach<TM_OrderManager>(); }
TM_OperativeActionManager* TM_Managers::OperativeActionManager() { return Root::Reach<TM_OperativeActionManager>(); }
TM_DebugManager* TM_Managers::DebugManager() { return Root::Reach<TM_DebugManager>(); }
TM_VFXManager* TM_Managers::VFXManager() { return Root::Reach<TM_VFXManager>(); }
TM_AudioManager* TM_Managers::AudioManager() { return Root::Reach<TM_AudioManager>(); }

TM_ShellScreens* TM_Managers::Screens() {
    static Root::FindSlot<engine::Component> slot;
    return Root::FindCached<TM_ShellScreens>(slot);
}

namespace {
// The gameplay timeline the world's level handed over.
struct HeldGameplayTimeline {
    engine::Weak<TM_Timeline> timeline;
};

engine::Weak<TM_Timeline>& HeldTimeline() { return Root::Service<HeldGameplayTimeline>().timeline; }
}  // namespace

TM_Timeline* TM_Managers::Timeline() { return HeldTimeline().Get(); }

void TM_Managers::SetTimeline(TM_Timeline* timeline) {
    if (HeldTimeline().Get()) return;
    HeldTimeline().Reset(timeline);
}

}  // namespace TimeManagement
