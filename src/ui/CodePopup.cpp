/*
 * Shows a text field and runs the confirm action when the typed text equals the expected code.
 * Init wires the confirm button once; each Open with a code then swaps the texts, the code and the
 * action that this one listener reads.
 */
#include "ui/CodePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Root {

void CodePopup::Init() {
    Popup::Init();
    // Init runs again on every start-up of the UI; the listener is added once.
    if (confirmBound_) return;
    if (engine::Button* confirm = confirmButton.Get()) {
        confirm->onClick.Add(this, [this] { OnConfirmButtonClick(); });
        confirmBound_ = true;
    }
}

void CodePopup::Open(const std::string& translatedHeader, const std::string& translatedMessage, const std::string& expected,
                     std::function<void()> onConfirm, std::function<void()> onCancel) {
    Popup::Open();
    if (engine::Text* t = headerText.Get()) t->text = translatedHeader;
    if (engine::Text* t = messageText.Get()) t->text = translatedMessage;
    if (engine::InputField* field = inputField.Get()) field->SetText("");
    onSuccessfulConfirm = std::move(onConfirm);
    code = expected;
    if (engine::Button* cancel = cancelButton.Get()) {
        // The popup is reused, so the previous opening's cancel action has to go, even when no new
        // one is given.
        cancel->onClick.RemoveAll();
        if (onCancel) cancel->onClick.Add(this, std::move(onCancel));
    }
}

void CodePopup::OnConfirmButtonClick() {
    engine::InputField* field = inputField.Get();
    if (!field || field->text != code) return;
    if (onSuccessfulConfirm) onSuccessfulConfirm();
    // Runs after the action, so this method has not yet closed the popup while the action works.
    Close();
}

}  // namespace Root
