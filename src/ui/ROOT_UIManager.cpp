#include "ui/ROOT_UIManager.h"

#include <string>

#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"

namespace Root {

void ROOT_UIManager::Init() {
    // The cameras start in the base view with the UI.
    if (ROOT_CameraManager* cameras = ROOT_CameraManager::Current()) cameras->Init();
    initialized_ = true;
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnUIInitialized();
}

void ROOT_UIManager::FadeOut(float duration, float intencity) {
    ROOT_DebugManager::Log("Starting FadeOut with duration - " + std::to_string(duration));
    curtainShown = true;
    curtainOpacity = intencity;
}

void ROOT_UIManager::FadeIn(float duration) {
    ROOT_DebugManager::Log("Starting FadeIn with duration - " + std::to_string(duration));
    curtainOpacity = 0;
    curtainShown = false;
}

}  // namespace Root
