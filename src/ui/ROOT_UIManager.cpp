#include "ui/ROOT_UIManager.h"

#include <string>

#include "core/FindCached.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "ui/LoadingDim.h"
#include "ui/LoadingMenu.h"
#include "ui/Menu.h"

namespace Root {

ROOT_UIManager* ROOT_UIManager::Current() {
    static FindSlot<ROOT_UIManager> slot;
    return FindCached(slot);
}

void ROOT_UIManager::Init() {
    // The cameras start in the base view with the UI.
    if (ROOT_CameraManager* cameras = ROOT_CameraManager::Current()) cameras->Init();
    initialized_ = true;
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnUIInitialized();
    RecordLoadingDimPlace();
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

void ROOT_UIManager::HideMenus() {
    for (const engine::Weak<Menu>& entry : menus) {
        if (Menu* menu = entry.Get()) menu->Disable();
        else ROOT_DebugManager::LogError("One of the menu is not connected!");
    }
    // The loading menu is a menu even when the scene did not list it.
    if (LoadingMenu* loading = loadingMenu.Get()) loading->Disable();
    currentMenu_.Reset();
}

void ROOT_UIManager::HideCurrencyCanvas() {
    if (engine::GameObject* currency = currencyCanvas.Get()) currency->SetActive(false);
}

void ROOT_UIManager::ShowLoadingMenu() {
    LoadingMenu* loading = loadingMenu.Get();
    if (!loading) {
        ROOT_DebugManager::LogError("The loading menu is not connected");
        return;
    }
    currentMenu_.Reset(loading);
    loading->Enable();
}

void ROOT_UIManager::RecordLoadingDimPlace() {
    LoadingDim* dim = loadingDim.Get();
    if (!dim) return;
    loadingDimParent_.Reset(dim->GetGameObject().Parent());
    loadingDimSiblingIndex_ = dim->GetGameObject().SiblingIndex();
}

void ROOT_UIManager::ShowLoadingDimOnTop() {
    LoadingDim* dim = loadingDim.Get();
    if (!dim) return;
    // Shown before Init (the base download runs early): its place is the one it has now.
    if (loadingDimSiblingIndex_ < 0) RecordLoadingDimPlace();
    engine::GameObject& object = dim->GetGameObject();
    engine::GameObject* bubbles = UITutorialBubbleCanvas.Get();
    if (engine::GameObject* parent = bubbles ? bubbles->Parent() : nullptr) object.SetParent(parent, false);
    // Without tutorial bubbles it still covers what sits beside it.
    object.SetAsLastSibling();
    dim->SetActive(true, "");
}

void ROOT_UIManager::HideLoadingDim() {
    LoadingDim* dim = loadingDim.Get();
    if (!dim) return;
    if (loadingDimSiblingIndex_ >= 0) {
        engine::GameObject& object = dim->GetGameObject();
        if (object.Parent() != loadingDimParent_.Get()) object.SetParent(loadingDimParent_.Get(), false);
        object.SetSiblingIndex(loadingDimSiblingIndex_);
    }
    dim->SetActive(false, "");
}

}  // namespace Root
