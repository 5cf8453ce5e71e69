#pragma once
#include <functional>
#include <string>

#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Root {

// The program-wide confirmation popup. Least form: the one-button form only (title,
// message, one confirm button with a one-shot action).
class ConfirmationPopup : public Popup {
public:
    // Builds the popup's objects in the current world, closed.
    static ConfirmationPopup* Create();

    engine::Weak<engine::Text> title, description, confirmText;
    engine::Weak<engine::Button> confirmButton;

    // One-button form; onConfirm may be empty (the button then runs no action). Placed on
    // top when setOnTop; setLast changes nothing in this form.
    void Open(std::function<void()> onConfirm, const std::string& titleText, const std::string& message,
              const std::string& confirm, bool setOnTop, bool setLast);
    using Popup::Open;
    // What the confirm button does: runs the action once, then closes.
    void OnConfirm();

private:
    std::function<void()> onConfirm_;
};

}  // namespace Root
