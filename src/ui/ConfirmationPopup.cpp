#include "ui/ConfirmationPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/MessageCanvas.h"

namespace Root {

ConfirmationPopup* ConfirmationPopup::Create() {
    MessageCanvasStyle style;
    style.anchorMin = {0.2f, 0.25f};
    style.anchorMax = {0.8f, 0.75f};
    style.fontSize = 32;
    engine::GameObject* root = BuildMessageCanvas("ConfirmationPopup", "", style);
    ConfirmationPopup* popup = root->AddComponent<ConfirmationPopup>();
    popup->title.Reset(AddCanvasText(root, "Title", {0.2f, 0.62f}, {0.8f, 0.72f}, 40));
    // The message band of the canvas is the description.
    if (engine::GameObject* message = root->Find("Message")) popup->description.Reset(message->GetComponent<engine::Text>());
    // Error texts carry a size tag.
    if (engine::Text* text = popup->description.Get()) text->richText = true;
    engine::Button* button = AddCanvasButton(root, "ConfirmButton", "", {0.42f, 0.28f}, {0.58f, 0.36f});
    popup->confirmButton.Reset(button);
    popup->confirmText.Reset(button->gameObject()->GetComponentInChildren<engine::Text>(true));
    button->onClick.Add(popup, [popup] { popup->OnConfirm(); });
    popup->Init();
    return popup;
}

void ConfirmationPopup::Open(std::function<void()> onConfirm, const std::string& titleText, const std::string& message,
                             const std::string& confirm, bool setOnTop, bool) {
    if (engine::Text* t = title.Get()) t->text = titleText;
    if (engine::Text* t = description.Get()) t->text = message;
    if (engine::Text* t = confirmText.Get()) t->text = confirm;
    onConfirm_ = std::move(onConfirm);
    if (setOnTop) SetOnTop();
    Popup::Open();
}

void ConfirmationPopup::OnConfirm() {
    // One shot: the action is taken before it runs, so a second press runs nothing.
    std::function<void()> action = std::move(onConfirm_);
    onConfirm_ = nullptr;
    Close();
    if (action) action();
}

}  // namespace Root
