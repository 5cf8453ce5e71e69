#include "boot/LevelState.h"

#include "content/ROOT_AudioManager.h"
#include "core/IPublishingManager.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "boot/GameCreditsState.h"
#include "boot/GameOutroState.h"
#include "boot/MapState.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/ROOT_MainManager.h"
#include "framework/ITimeline.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_NavbarPopup.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

engine::Routine LevelState::Init() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ui) ui->FadeOut(0.5f, 1);
    // The map's level buttons are made again when the map comes back.
    if (auto* navbar = ui ? dynamic_cast<ROOT_NavbarPopup*>(ui->navbarPopup.Get()) : nullptr) navbar->ClearLevelButtons();
    // The in-game menu serves levels and the game's own cutscenes alike.
    if (ui) ui->ShowGameplayMenu();
    co_await engine::NextFrame{};
    // The content's scenes are loaded now: their sounds follow the player's volume.
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>()) audio->UpdateAudioSources();
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) launcher->Init();
}

void LevelState::OnTransition() {
    StateManager* machine = stateManager.Get();
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!machine || !launcher) return;
    float escape = 0;
    if (machine->TransitionInformation()->TryGetInformation("escapeClicked", escape)) {
        if (escape > 0) AskToLeave();
        return;
    }
    if (launcher->CutsceneRunning) {
        machine->Pop();
        return;
    }
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    const std::optional<std::string> storyLast = profile ? profile->LastLevel() : std::nullopt;
    if (!EndsTheGame(launcher->LevelID(), storyLast, config ? config->PublishingManager.Get() : nullptr)) {
        machine->Set<MapState>(false);
        return;
    }
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    if (main && main->IsGameOutroAvailable()) machine->Set<GameOutroState>(true);
    else machine->Set<GameCreditsState>(true);
}

bool LevelState::EndsTheGame(const std::string& levelId, const std::optional<std::string>& storyLastLevel,
                             const IPublishingManager* publishing) {
    const bool limited = publishing && publishing->IsLimitedLevels();
    const std::string limitLevel = limited ? publishing->LastLevel() : std::string();
    const bool storyLast = storyLastLevel && *storyLastLevel == levelId;
    if (!storyLast && !(limited && limitLevel == levelId)) return false;
    return !limited || (storyLastLevel && limitLevel == *storyLastLevel);
}

void LevelState::AskToLeave() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ConfirmationPopup* popup = ui ? ui->confirmationPopup.Get() : nullptr;
    // Without the question the back key does not leave a level: one press throws no progress away.
    if (!popup) {
        ROOT_DebugManager::LogError("Level: the UI manager has no confirmationPopup for the leave question");
        return;
    }
    const auto leave = [] {
        ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
        ROOT_MainManager* main = Reach<ROOT_MainManager>();
        if (!main) return;
        // A level left in its gameplay is interrupted, not finished: nothing of it is recorded.
        if (launcher) launcher->SkipGameplay = true;
        main->LoadMap();
        if (launcher) launcher->SkipGameplay = false;
    };
    popup->Open(leave, nullptr, ROOT_LangManager::Translate("escape_gameplay_title"),
                ROOT_LangManager::Translate("escape_gameplay_message"), ROOT_LangManager::Translate("ui_yes"),
                ROOT_LangManager::Translate("ui_no"), engine::Sprite{}, engine::Sprite{}, ButtonSkinType::confirmation,
                ButtonSkinType::cancel, true, false);
}

void LevelState::Clear() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) return;
    launcher->ClearCurrentContentIDs();
    if (Mechanics::MechanicsConnector::IsMechanicConnected()) {
        if (Mechanics::ITimeline* timeline = Mechanics::MechanicsConnector::CurrentMechanicsModel()->Timeline.Get())
            timeline->OnClear(false);
        if (StateManager* machine = stateManager.Get())
            machine->TransitionInformation()->AddInformation("cameFromGameplay", 1);
    }
    launcher->Cleanup();
    // A level left from its gameplay (a replay, the back key's leave) has no clear sub-state
    // to say so.
    launcher->FinishLevel();
}

}  // namespace Root
