#include "boot/MainMenuState.h"

#include "content/ROOT_Level.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "boot/GameIntroState.h"
#include "boot/MapState.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/ROOT_MainManager.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/io/SettingsStore.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ConfirmationPopup.h"
#include "ui/Menu.h"
#include "ui/MenuBackground.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

MenuBackground* FindMainMenuBackground() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui) return nullptr;
    for (MenuBackground* background : ui->Backgrounds())
        if (dynamic_cast<MainMenuBackground*>(background)) return background;
    return nullptr;
}

}  // namespace

engine::Routine MainMenuState::Init() {
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>(); hub && !subscribed_) {
        profileChanged_ = hub->PlayerProfileChanged.Add(this, [this] { ReloadMainMenu(); });
        subscribed_ = true;
    }
    // A cutscene watched on its own (the story's outro before its credits) is over once the
    // menu is back: the map reached from here has no replay to reopen the story journal for.
    if (ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>()) launcher->ResetStandaloneCutscene();
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>()) co_await main->EnterMainScene();
    ShowMainMenu();
    // A freshly loaded background registers itself when it starts, the frame after it loads.
    for (int frame = 0; frame < 3 && !FindMainMenuBackground(); ++frame) co_await engine::NextFrame{};
    PrepareBackground();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnMainMenuLoaded();
    co_await engine::WaitRealSeconds{FADE_IN_DELAY};
    // A script's fade-out (the credits end on one) must not keep the menu covered.
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) {
        ui->UnlockCurtain();
        ui->FadeIn(FADE_IN_TIME);
    }
}

void MainMenuState::PrepareBackground() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui) return;
    if (MenuBackground* background = FindMainMenuBackground()) ui->PrepareBackground(background, false);
    else ROOT_DebugManager::LogError("MainMenuBackground not found! Remember to add it to main scene!");
}

void MainMenuState::Clear() {
    quitAsked_ = false;
    if (!subscribed_) return;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->PlayerProfileChanged.Remove(profileChanged_);
    subscribed_ = false;
}

void MainMenuState::ReloadMainMenu() { StartRoutine(Reload()); }

engine::Routine MainMenuState::Reload() {
    Clear();
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>()) co_await main->ClearBeforeLoad(true);
    co_await Init();
}

void MainMenuState::OnTransition() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    StateManager* machine = stateManager.Get();
    if (!machine) return;
    float escape = 0;
    const bool escapeNoted = machine->TransitionInformation()->TryGetInformation("escapeClicked", escape);
    // Whatever is chosen, the menu fades out first; the quit question waits for that fade.
    if (!(escapeNoted && quitAsked_) && ui) ui->FadeOut(FADE_OUT_TIME, 1);
    if (escapeNoted) {
        if (escape > 0 && !quitAsked_) {
            quitAsked_ = true;
            StartRoutine(AskToQuitAfterFade());
        }
        return;
    }
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    if (slot && slot->isIntroWatched == 0) {
        machine->Push<GameIntroState>(true);
        return;
    }
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    const ROOT_Level* first = main && main->LevelsHierarchy ? main->LevelsHierarchy->FirstLevel() : nullptr;
    if (profile && first && profile->CurrentLevel() == first->ID() && !profile->IsLevelCompleted(first->ID())) {
        LaunchFirstLevel(first->ID());
        return;
    }
    machine->Set<MapState>(false);
}

void MainMenuState::ShowMainMenu() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui) return;
    // The main scene's menu root carries no screen class of its own yet: it becomes a plain
    // menu, so that input has a current view and the back key reaches the popups and states.
    if (!ui->mainMenu.Get())
        if (engine::GameObject* root = GetWorld().FindByName("MainMenuRoot", true)) {
            Menu* menu = root->GetComponent<Menu>();
            if (!menu) {
                menu = root->AddComponent<Menu>();
                menu->_isInitCamera = false;
            }
            ui->mainMenu.Reset(menu);
        }
    if (ui->mainMenu.Get()) ui->ShowMainMenu();
}

engine::Routine MainMenuState::AskToQuitAfterFade() {
    co_await engine::WaitRealSeconds{FADE_OUT_TIME};
    AskToQuit();
}

void MainMenuState::AskToQuit() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ConfirmationPopup* popup = ui ? ui->confirmationPopup.Get() : nullptr;
    // The base scene holds the question; without it the back key only fades the menu out and in.
    if (!popup) {
        ROOT_DebugManager::LogError("Main menu: the UI manager has no confirmationPopup for the quit question");
        quitAsked_ = false;
        if (ui) ui->FadeIn(FADE_OUT_TIME);
        return;
    }
    engine::World* world = &GetWorld();
    engine::Weak<MainMenuState> self(this);
    popup->Open([world] { world->RequestQuit(); },
                [popup, self] {
                    popup->Close();
                    if (MainMenuState* state = self.Get()) state->quitAsked_ = false;
                    if (ROOT_UIManager* manager = Reach<ROOT_UIManager>()) manager->FadeIn(FADE_OUT_TIME);
                },
                ROOT_LangManager::Translate("escape_main_title"), ROOT_LangManager::Translate("escape_main_message"),
                ROOT_LangManager::Translate("ui_yes"), ROOT_LangManager::Translate("ui_no"), engine::Sprite{}, engine::Sprite{},
                ButtonSkinType::confirmation, ButtonSkinType::cancel, true, false);
    // The topmost layer is still under the curtain, which is black now: the question is lifted
    // over it until it closes (its close puts it back where it was).
    if (engine::RawImage* curtain = ui->curtain.Get())
        if (engine::GameObject* layer = curtain->GetGameObject().Parent()) {
            popup->GetGameObject().SetParent(layer, false);
            popup->GetGameObject().SetAsLastSibling();
        }
}

void MainMenuState::LaunchFirstLevel(const std::string& levelID) {
    engine::SettingsStore::Of(GetWorld()).SetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "");
    // The app root runs the load: it outlives every state.
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>()) main->StartRoutine(main->PushLevel(levelID));
}

}  // namespace Root
