#include "ui/Popup.h"

#include "core/ROOT_EventManager.h"
#include "core/ROOT_HintManager.h"
#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "ui/InputManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// A popup that is a canvas of its own (made in code, not under the UI canvas) sorts by its
// order rather than by its place among siblings: on top it draws over every canvas of the
// scene but the start-up error window.
constexpr int kOnTopSortingOrder = 31000;

void HideHints() {
    if (ROOT_HintManager* hints = Reach<ROOT_HintManager>()) hints->DisableHints();
}

}  // namespace

Popup::Popup() = default;

engine::Animator* Popup::Animator() const { return animator_.Get(); }
engine::Canvas* Popup::PopupCanvas() const { return _canvas.Get(); }

void Popup::Awake() {
    if (!initialized) GetRequiredComponents();
}

void Popup::Start() { InitCloseButtons(); }

void Popup::GetRequiredComponents() {
    _canvas.Reset(GetComponent<engine::Canvas>());
    animator_.Reset(GetComponent<engine::Animator>());
    // Popups start hidden.
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    RegisterAnimationEvents();
    initialized = true;
}

void Popup::RegisterAnimationEvents() {
    if (eventsRegistered_ || !gameObject()) return;
    eventsRegistered_ = true;
    // What the authored clips call at their ends.
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    receivers.Add(this, "OnOpenAnimationFinish", [this](const engine::AnimationEvent&) { OnOpenAnimationFinish(); });
    receivers.Add(this, "OnAnimationFinish", [this](const engine::AnimationEvent&) { OnAnimationFinish(); });
    receivers.Add(this, "OnPopupShow", [this](const engine::AnimationEvent&) { OnPopupShow(); });
    receivers.Add(this, "OnPopupClosed", [this](const engine::AnimationEvent&) { OnPopupClosed(); });
}

void Popup::InitCloseButtons() {
    if (buttonsWired_) return;
    buttonsWired_ = true;
    for (const engine::Weak<engine::Button>& entry : closeButton)
        if (engine::Button* button = entry.Get()) button->onClick.Add(this, [this] { Close(); });
    if (engine::Button* button = _retrunBtn.Get()) button->onClick.Add(this, [this] { Return(); });
}

void Popup::Init() {
    InputView::Init();
    if (!initialized) GetRequiredComponents();
    const bool wasClosing = closing_;
    isOpen = false;
    closing_ = false;
    pausedLevel_ = false;
    if (wasClosing)
        if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->ClosingEnded(this);
    if (engine::Animator* animator = animator_.Get()) {
        if (IsVisible()) {
            animator->Rebind();
            animator->SetTrigger("Reset");
        }
        animator->SetEnabled(false);
    }
    Hide();
    if (engine::Text* text = systemMessageText.Get()) text->text.clear();
    ToggleSwitchObjects();
}

void Popup::OnViewReturn() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->UpdatePopupDim();
}

bool Popup::IsVisible() const {
    if (const engine::Canvas* canvas = _canvas.Get()) return canvas->Enabled() && GetGameObject().ActiveInHierarchy();
    return GetGameObject().ActiveInHierarchy();
}

void Popup::Show() {
    // A popup made hidden by deactivating its object comes back with it.
    GetGameObject().SetActive(true);
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
    HideHints();
}

void Popup::Hide() {
    if (!initialized) GetRequiredComponents();
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    // Without a canvas of its own there is nothing else to switch off.
    else GetGameObject().SetActive(false);
}

bool Popup::PlayTrigger(const char* trigger) {
    engine::Animator* animator = animator_.Get();
    if (!animator || !animator->HasController()) return false;
    const engine::AnimatorController* controller = animator->Controller();
    if (controller->FindParameter(trigger) < 0) return false;
    animator->SetEnabled(true);
    animator->SetTrigger(trigger);
    return true;
}

void Popup::Open() {
    Close(true);
    if (!isOpen) {
        HideHints();
        isOpen = true;
        closing_ = false;
        Show();
        bool animated = false;
        if (engine::Animator* animator = animator_.Get()) {
            animator->SetEnabled(true);
            animator->Rebind();
            animated = PlayTrigger("InState");
        }
        if (!animated) OnOpenAnimationFinish();
    }
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (hub) hub->OnPopupShow(this);
    // One who heard the show may have closed it already (the autoplay closes the summary so):
    // pausing and listing it now would leave the level paused behind a popup that is gone.
    if (!isOpen || closing_) return;
    if (pauseGame) {
        if (Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager()) {
            level->PauseGame(false);
            pausedLevel_ = true;
        }
    }
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->RegisterPopupOpen(this);
    // The UI manager raises PopupOpened; without one the hub still hears of it.
    else if (hub) hub->OnPopupOpened(this);
    if (showPopupDim) ShowPopupDim();
}

void Popup::ShowPopupDim() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui) return;
    ui->UpdatePopupDim();
    if (engine::GameObject* dim = ui->popupDim.Get()) dim->SetActive(true);
}

void Popup::Close() {
    // A close already under way has told everyone and settled everything: a second one (a
    // button that is both a close button and closes in its own action) changes nothing.
    if (closing_) return;
    // Only an open popup plays its closing; the rest of the close runs for any popup, so a
    // close of one already hidden still tells its listeners and settles the pause and dim.
    bool animated = false;
    if (isOpen) {
        closing_ = true;
        animated = PlayTrigger("OutState");
    }
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (hub) hub->OnPopupHide(this);
    // The level resumes whoever paused it, once no other listed popup wants it paused.
    pausedLevel_ = false;
    if (pauseGame && !(ui && ui->IsAnyPopupPausingApartFrom(this)))
        if (Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager()) level->PauseGame(true);
    if (ui) RemoveFromOpenPopups();
    else if (hub) hub->OnPopupClosed(this);
    if (ui) ui->UpdatePopupDim();
    // However it closes (a close button, the back key), a popup that had the input gives it
    // back: a selection left on its hidden buttons would be a frame over nothing.
    ReturnToPreviousView();
    // One that closes under a newer view (the privacy popup, as the name question opens over
    // it) must not be returned to once that view goes.
    if (InputManager* input = Reach<InputManager>()) input->ForgetView(this);
    // Until the closing animation ends, clicks reach neither this popup nor what it covered.
    if (ui && closing_ && animated) ui->BlockInputWhileClosing(this);
    OnClose();
    // Without a closing animation the close ends now.
    if (!animated && closing_) OnAnimationFinish();
}

void Popup::Close(bool instant) {
    if (instant) OnAnimationFinish();
    else Close();
}

void Popup::OnAnimationFinish() {
    const bool wasClosing = closing_;
    isOpen = false;
    closing_ = false;
    Hide();
    if (wasClosing)
        if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->ClosingEnded(this);
}

void Popup::RemoveFromOpenPopups() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->RegisterPopupClose(this);
}

void Popup::Return() {
    Close();
    ReturnToPreviousView();
}

void Popup::Escape(bool& escapeHandled) {
    escapeHandled = true;
    Close();
}

void Popup::SetOnTop() {
    if (!initialized) GetRequiredComponents();
    if (engine::Canvas* canvas = _canvas.Get(); canvas && !GetGameObject().Parent()) canvas->sortingOrder = kOnTopSortingOrder;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui || ui->OpenedPopupsCount() <= 0) return;
    const int index = ui->MaxOpenedPopupIndex();
    if (index > 0 && GetGameObject().SiblingIndex() < index) GetGameObject().SetSiblingIndex(index);
}

void Popup::OnClose() {
    if (onNextClose) {
        std::function<void()> action = std::move(onNextClose);
        onNextClose = nullptr;
        action();
    }
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->RefreshOpenedPopups();
}

void Popup::OnPopupClosed() {
    if (engine::Animator* animator = animator_.Get()) animator->SetEnabled(false);
}

void Popup::AddOnNextCloseAction(std::function<void()> action) { onNextClose = std::move(action); }

void Popup::ToggleSwitchObjects() {
    for (const engine::Weak<engine::GameObject>& entry : objectsToActivateOnSwitch)
        if (engine::GameObject* object = entry.Get()) object->SetActive(false);
}

}  // namespace Root
