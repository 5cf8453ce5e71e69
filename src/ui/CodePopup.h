#pragma once
#include <functional>
#include <string>

#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Root {

// Asks the player to type a code; only the exact code (case-sensitive) confirms.
class CodePopup : public Popup {
public:
    engine::Weak<engine::Text> headerText, messageText;
    engine::Weak<engine::InputField> inputField;
    engine::Weak<engine::Button> confirmButton, cancelButton;
    std::function<void()> onSuccessfulConfirm;
    std::string code;

    void Init() override;
    // onCancel replaces whatever the cancel button did before; it may be empty.
    void Open(const std::string& translatedHeader, const std::string& translatedMessage, const std::string& code,
              std::function<void()> onSuccessfulConfirm, std::function<void()> onCancel);
    using Popup::Open;
    // A wrong code is ignored and the popup stays open.
    void OnConfirmButtonClick();

private:
    bool confirmBound_ = false;
};

}  // namespace Root
