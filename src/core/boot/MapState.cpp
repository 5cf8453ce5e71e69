#include "core/boot/MapState.h"

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/boot/Managers.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

engine::Routine MapState::Init() {
    if (ROOT_PlayerProfile* profile = ROOT_PlayerProfile::Current()) profile->ForcedSave(false);
    engine::SettingsStore::Of(GetWorld()).SetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "");
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) {
        hub->OnContentLoaded("");
        hub->OnMapLoaded();
    }
    co_await engine::WaitSeconds{0.5f};
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeIn(1);
}

}  // namespace Root
