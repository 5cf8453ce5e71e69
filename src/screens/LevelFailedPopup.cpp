/*
 * Asks whether to retry or give up and passes the answer to one of two stored callbacks. Open
 * stores both; whichever answer comes first drops the other, closes the popup and runs its own.
 */
#include "screens/LevelFailedPopup.h"

#include "core/Reach.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/InputManager.h"
#include "ui/OneShot.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

void SetText(const engine::Weak<Text>& widget, const char* key) {
    if (Text* text = widget.Get()) text->text = ROOT_LangManager::Translate(key);
}

}  // namespace

void LevelFailedPopup::Start() {
    Popup::Start();
    BindButtons();
}

void LevelFailedPopup::BindButtons() {
    // Both Start and Open come through here, in either order; the flag keeps a button from getting
    // its handler twice.
    if (buttonsBound_) return;
    buttonsBound_ = true;
    if (Button* b = retryButton.Get()) b->onClick.Add(this, [this] { Retry(); });
    if (Button* b = giveUpButton.Get()) b->onClick.Add(this, [this] { GiveUp(); });
}

void LevelFailedPopup::Open(std::function<void()> onRetry, std::function<void()> onGiveUp) {
    // Opened in the frame the level fails, maybe before this popup's first Start.
    BindButtons();
    onRetry_ = std::move(onRetry);
    onGiveUp_ = std::move(onGiveUp);
    SetText(titleText, "ui_level_failed");
    SetText(messageText, "ui_try_again");
    SetText(retryText, "ui_retry");
    SetText(giveUpText, "ui_give_up");
    Popup::Open();
    SetOnTop();
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

void LevelFailedPopup::Retry() {
    if (!onRetry_) return;
    // Dropped before closing, so a later GiveUp finds no callback and returns.
    onGiveUp_ = nullptr;
    Close();
    RunOnce(onRetry_);
}

void LevelFailedPopup::GiveUp() {
    if (!onGiveUp_) return;
    onRetry_ = nullptr;
    Close();
    RunOnce(onGiveUp_);
}

void LevelFailedPopup::Escape(bool& escapeHandled) {
    // The key counts as handled even when no answer is left to give.
    escapeHandled = true;
    GiveUp();
}

}  // namespace Root
