#include "ui/Menu.h"

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "ui/InputManager.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

Menu::Menu() = default;

void Menu::Init() {
    InputView::Init();
    initDone_ = true;
    if (_isInitCamera) InitCamera();
}

void Menu::InitCamera() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ROOT_CameraManager* cameras = ui ? ui->cameraManager.Get() : nullptr;
    if (!cameras) cameras = Reach<ROOT_CameraManager>();
    if (cameras) cameras->InitMenuCalculation(true);
}

void Menu::Enable(bool isInitCamera) {
    _isInitCamera = isInitCamera;
    Enable();
}

void Menu::Enable() {
    initDone_ = false;
    GetGameObject().SetActive(true);
    // Routines run at once up to their first wait: a ready menu is initialised in this frame.
    StopRoutine(initRoutine_);
    initRoutine_ = StartRoutine(InitRoutine());
}

engine::Routine Menu::InitRoutine() {
    while (!IsReadyToInit()) co_await engine::NextFrame{};
    Init();
    InputManager* input = Reach<InputManager>();
    if (!input) co_return;
    // A menu shown again under an open popup (the main menu after a profile changed) goes
    // under it: the popup keeps the keys and pads, and gives them to the menu when it closes.
    // Taking them would walk buttons hidden by the popup.
    auto* above = dynamic_cast<Popup*>(input->CurrentView.Get());
    if (above && above->IsOpen() && !above->IsClosing()) {
        if (!input->_viewStack.empty() && input->_viewStack.back().Get() == this) co_return;
        input->SetView(this);
        input->SetView(above);
        co_return;
    }
    input->SetView(this);
}

void Menu::Disable(std::function<void()> onFinish) {
    GetGameObject().SetActive(false);
    if (onFinish) onFinish();
}

bool Menu::Shown() const { return GetGameObject().ActiveInHierarchy(); }

}  // namespace Root
