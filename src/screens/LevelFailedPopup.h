#pragma once
#include <functional>

#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace Root {

class Button;
class Text;

// The question after a failed level: retry it or give it up. Each answer closes the popup
// and then runs once, so a second click in the same frame starts nothing twice.
class LevelFailedPopup : public Popup {
public:
    engine::Weak<Text> titleText, messageText, retryText, giveUpText;
    engine::Weak<Button> retryButton, giveUpButton;

    void Start() override;
    // Fills the texts in the current language and opens the popup over the others.
    void Open(std::function<void()> onRetry, std::function<void()> onGiveUp);
    using Popup::Open;
    void Retry();
    void GiveUp();
    // The back key gives up, as the decline of every other question does.
    void Escape(bool& escapeHandled) override;

private:
    void BindButtons();
    std::function<void()> onRetry_, onGiveUp_;
    bool buttonsBound_ = false;
};

}  // namespace Root
