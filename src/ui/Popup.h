#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "ui/InputView.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// Base of every dialog. A popup exists once in its scene and is toggled: opening enables
// its canvas and plays "InState", closing plays "OutState" and the end of that animation
// hides the canvas. The clips end in the animation events "OnOpenAnimationFinish" and
// "OnAnimationFinish"; a popup without an animator (or whose state machine has no such
// trigger) finishes its open and close at once.
class Popup : public InputView {
public:
    Popup();

    // Scene fields.
    bool isOpen = false;             // cleared only when the close finishes or by Init
    bool showPopupDim = true;        // wants the shared dim behind it while listed
    bool pauseGame = true;           // pauses the running level while open
    engine::Weak<engine::Text> header;
    engine::Weak<engine::Text> systemMessageText;  // emptied by Init
    bool blockGameplayControl = true;  // gameplay input is ignored while listed and active
    bool playGenericPopupSound = true;  // the audio manager plays its show and hide sounds
    std::vector<engine::Weak<engine::Button>> closeButton;
    engine::Weak<engine::Button> _retrunBtn;  // closes and returns input to the previous view
    std::vector<engine::Weak<engine::GameObject>> objectsToActivateOnSwitch;
    bool isDebug = false;  // CloseOpenPopups skips it unless asked

    // Closed and hidden, the animator back to its first pose and switched off.
    void Init() override;
    // Input returns to this popup: the dim follows the popup stack again.
    void OnViewReturn() override;

    // Creation step: the canvas and animator are looked up and the popup starts hidden.
    void Awake() override;
    // The close and return buttons are wired.
    void Start() override;

    virtual void Open();
    virtual void Close();
    // Close, then input back to the previous view.
    virtual void Return();
    // The end of the closing: not open, hidden.
    virtual void OnAnimationFinish();
    // Instant: hidden at once, without events, pause or unlisting; otherwise Close().
    virtual void Close(bool instant);
    virtual void OnOpenAnimationFinish() {}
    // Runs the one-shot close action, then refreshes the popups still open.
    virtual void OnClose();
    virtual void Refresh() {}
    // The back key: handled, and the popup closes. Overrides may leave the flag false to let
    // the key reach the popup opened before.
    virtual void Escape(bool& escapeHandled);
    // Moved above the other open popups among its siblings.
    virtual void SetOnTop();
    virtual void OnPopupClosed();
    virtual void OnPopupShow() {}

    void GetRequiredComponents();
    void InitCloseButtons();
    bool IsVisible() const;
    void Show();
    void Hide();
    void ShowPopupDim();
    void RemoveFromOpenPopups();
    // Replaces an earlier one; runs once at the next close.
    void AddOnNextCloseAction(std::function<void()> action);
    // Deactivates every switch object (it never activates them).
    void ToggleSwitchObjects();
    void SetAsDebug() { isDebug = true; }
    bool IsDebug() const { return isDebug; }
    bool IsOpen() const { return isOpen; }
    // Between Close and the end of the closing animation.
    bool IsClosing() const { return closing_; }
    // This popup's Open paused the running level and its close has not resumed it.
    bool PausedLevel() const { return pausedLevel_; }
    engine::Animator* Animator() const;
    engine::Canvas* PopupCanvas() const;

protected:
    engine::Weak<engine::Canvas> _canvas;
    bool initialized = false;
    std::function<void()> onNextClose;

private:
    // Fires a trigger and tells whether an animation will end the step, or whether the
    // caller has to finish it now.
    bool PlayTrigger(const char* trigger);
    void RegisterAnimationEvents();

    engine::Weak<engine::Animator> animator_;
    bool closing_ = false;
    bool pausedLevel_ = false;
    bool buttonsWired_ = false;
    bool eventsRegistered_ = false;
    std::vector<engine::Subscription> buttonSubscriptions_;
};

}  // namespace Root
