/*
 * Runs the app's first state as a timed wait: Init() starts Display() as a routine of its own and
 * ends at once, so entering the state doesn't wait for loading. Display() holds for a frame and a
 * second, then for the download and the loaded game, and finally hands over through the main
 * manager.
 */
#include "core/boot/SplashScreenState.h"

#include "core/CONSTANTS.h"
#include "core/boot/MainMenuState.h"
#include "core/boot/Managers.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/boot/ROOT_MainManager.h"
#include "core/StateManager.h"
#include "core/IPublishingManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void SplashScreenState::Log(const std::string& message) { ROOT_DebugManager::NoConfigLog(message, LOG_PREFIX); }

engine::Routine SplashScreenState::Init() {
    Log("Splash scene loaded: False");
    Log("Splash screen settings found: False");
    StartRoutine(Display());
    co_return;
}

engine::Routine SplashScreenState::Display() {
    co_await engine::NextFrame{};
    Log("_sprites: ");
    SplashAssetsReady = true;
    co_await engine::WaitSeconds{1};
    co_await engine::WaitUntil([] {
        // The manager is looked up again at each check, so one that doesn't exist yet just
        // prolongs the wait.
        ROOT_MainManager* main = Managers::MainManager();
        return main && main->InitialDownloadDone;
    });
    co_await engine::WaitUntil([] {
        ROOT_MainManager* main = Managers::MainManager();
        return main && main->GameLoaded;
    });
    if (ROOT_MainManager* main = Managers::MainManager()) main->OnTransition();
}

void SplashScreenState::Clear() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeOut(0, 1);
}

void SplashScreenState::OnTransition() {
    ROOT_ConfigManager* config = ROOT_ConfigManager::Current();
    IPublishingManager* publishing = config ? config->PublishingManager.Get() : nullptr;
    // The acceptance is read only when a policy is required. Whatever the outcome, the main menu
    // is set below.
    if (publishing && (!publishing->IfRequirePrivacyPolicy() || CONSTANTS::PRIVACY_POLICY_ACCEPTED())) publishing->Init();
    if (StateManager* machine = stateManager.Get()) machine->Set<MainMenuState>(false);
}

}  // namespace Root
