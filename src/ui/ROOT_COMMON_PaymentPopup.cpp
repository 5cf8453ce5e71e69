/*
 * Fills the popup's widgets, shows it and runs one of two stored actions when the player answers.
 * The opening forms set their own texts and meet in OpenWithButtons, which stores the actions
 * through InitializeButtons before the popup opens. Start connects the buttons to OnConfirm and
 * OnDecline, which look up the stored action at the time of the press, so a new opening swaps the
 * actions without touching the listeners. Widgets are weak references, and a missing one is
 * skipped.
 */
#include "ui/ROOT_COMMON_PaymentPopup.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/InputManager.h"
#include "ui/SkinableImage.h"

namespace Root {

namespace {

void SetText(const engine::Weak<engine::Text>& widget, const std::string& text) {
    if (engine::Text* t = widget.Get()) t->text = text;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) { SetShown(object.Get(), shown); }

template <class T>
void SetShownOf(const engine::Weak<T>& widget, bool shown) {
    if (T* w = widget.Get()) SetShown(w->gameObject(), shown);
}

}  // namespace

void ROOT_COMMON_PaymentPopup::Start() {
    Popup::Start();
    // A second Start would otherwise add the listeners again and each press would call its handler
    // twice. A button missing on the first run is not bound later.
    if (buttonsBound_) return;
    buttonsBound_ = true;
    if (engine::Button* b = confirmButton.Get()) b->onClick.Add(this, [this] { OnConfirm(); });
    if (engine::Button* b = cancelButton.Get()) b->onClick.Add(this, [this] { OnDecline(); });
}

void ROOT_COMMON_PaymentPopup::Escape(bool& escapeHandled) {
    OnDecline();
    escapeHandled = true;
}

void ROOT_COMMON_PaymentPopup::Open(const std::string& title, const std::string& message,
                                    const PaymentButtonData& cancelButtonData,
                                    const PaymentButtonData* confirmButtonData) {
    SetText(titleText, title);
    SetText(descriptionText, message);
    // An exchange opening leaves the message hidden and its own panel showing, so both are set
    // back when the same popup is used again.
    SetShownOf(descriptionText, true);
    SetShown(exchangePanel, false);
    OpenWithButtons(cancelButtonData, confirmButtonData);
}

void ROOT_COMMON_PaymentPopup::Open(const std::string& title, const std::string& message,
                                    const PaymentButtonData& cancelButtonData, const PaymentButtonData* confirmButtonData,
                                    const std::string& infoPanelMessage, const engine::Sprite& infoPanelSprite,
                                    const std::map<Goal, bool>& /*goals*/) {
    Open(title, message, cancelButtonData, confirmButtonData);
    // OpenWithButtons hides the information panel, so it is shown only after the short form has
    // run; in the other order it would stay hidden.
    SetShown(infoPanel, true);
    SetText(infoPanelText, infoPanelMessage);
    if (engine::Image* icon = infoPanelImage.Get()) {
        icon->sprite = infoPanelSprite;
        // An empty sprite hides the icon alone; the information text stays.
        SetShown(icon->gameObject(), !infoPanelSprite.Empty());
    }
}

void ROOT_COMMON_PaymentPopup::OpenExchangeOperation(const std::string& title, const std::string& firstHeaderMessage,
                                                     const std::string& secondHeaderMessage,
                                                     const engine::Sprite& payCurrencyIcon, int payCurrencyAmmount,
                                                     const PaymentButtonData& cancelButtonData,
                                                     const PaymentButtonData* confirmButtonData) {
    SetText(titleText, title);
    SetShownOf(descriptionText, false);
    SetShown(exchangePanel, true);
    SetText(firstHeader, firstHeaderMessage);
    SetText(secondHeader, secondHeaderMessage);
    if (engine::Image* icon = firstCurrencyImage.Get()) icon->sprite = payCurrencyIcon;
    // The amount is printed as given, 0 and 1 included, unlike the price in a button label.
    SetText(firstCurrencyAmmountText, std::to_string(payCurrencyAmmount));
    OpenWithButtons(cancelButtonData, confirmButtonData);
}

void ROOT_COMMON_PaymentPopup::OpenWithButtons(const PaymentButtonData& cancelButtonData,
                                               const PaymentButtonData* confirmButtonData) {
    // Labels and actions are in place before the popup opens, so nothing from the previous opening
    // is on show or can be run.
    InitializeButtons(cancelButtonData, confirmButtonData);
    Popup::Open();
    // Interactable is set on every opening, so a button disabled during an earlier one can be
    // pressed again.
    if (engine::Button* b = confirmButton.Get()) b->interactable = true;
    if (engine::Button* b = cancelButton.Get()) b->interactable = true;
    SetShown(infoPanel, false);
    SetOnTop();
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

void ROOT_COMMON_PaymentPopup::InitializeButtons(const PaymentButtonData& cancelButtonData,
                                                 const PaymentButtonData* confirmButtonData) {
    if (confirmButtonData) {
        SetPaymentButton(confirmText.Get(), confirmImage.Get(), *confirmButtonData);
        _onConfirm = confirmButtonData->onClick;
    } else {
        // An offer from an earlier opening must not outlive it behind the hidden button.
        _onConfirm = nullptr;
    }
    SetPaymentButton(cancelText.Get(), cancelImage.Get(), cancelButtonData);
    // The action is copied, so the caller's button data need not outlive this call.
    _onDecline = cancelButtonData.onClick;
    SetShownOf(confirmButton, confirmButtonData != nullptr);
    SetShownOf(cancelButton, true);
    SetShownOf(_retrunBtn, false);
}

void ROOT_COMMON_PaymentPopup::SetPaymentButton(engine::Text* buttonText, SkinableImage* buttonImage,
                                                const PaymentButtonData& data) {
    std::string label = data.message;
    const bool withIcon = buttonImage && !data.sprite.Empty();
    if (buttonImage) {
        buttonImage->sprite = data.sprite;
        SetShown(buttonImage->gameObject(), withIcon);
    }
    if (engine::RectTransform* rect = buttonText ? buttonText->gameObject()->GetRectTransform() : nullptr) {
        engine::RectTransform* icon = withIcon ? buttonImage->gameObject()->GetRectTransform() : nullptr;
        // The label moves left by half the icon's width to keep the pair centred: an icon 40 wide
        // puts it at -20. Without an icon it goes back to 0, which undoes the shift of an earlier
        // opening.
        rect->SetAnchoredPosition({icon ? -icon->Size().x / 2 : 0.0f, 0});
    }
    // "Buy" with price 5 becomes "Buy   5". With price 1 it stays "Buy", plus one space if there
    // is an icon.
    if (data.price != 0 && data.price != 1) label += "   " + std::to_string(data.price);
    else if (withIcon) label += " ";
    if (buttonText) buttonText->text = label;
}

// Call it after the popup has been opened: SetPaymentButton sets the icon and the label position
// afresh and would undo it. The label's text stays, with any price in it.
void ROOT_COMMON_PaymentPopup::SetCancelButtonForTutorial() {
    if (SkinableImage* icon = cancelImage.Get()) SetShown(icon->gameObject(), false);
    if (engine::Text* text = cancelText.Get())
        if (engine::RectTransform* rect = text->gameObject()->GetRectTransform()) rect->SetAnchoredPosition({0, 0});
}

void ROOT_COMMON_PaymentPopup::OnConfirm() {
    // With no action pending the press does nothing, and the popup is not closed from here.
    if (!_onConfirm) return;
    // Taken before it runs: a second press in the same opening finds nothing.
    std::function<void()> action = std::move(_onConfirm);
    // A moved-from std::function holds an unspecified value, so it is emptied explicitly for the
    // test above to be reliable.
    _onConfirm = nullptr;
    action();
    Close();
}

void ROOT_COMMON_PaymentPopup::OnDecline() {
    if (_onDecline) {
        std::function<void()> action = std::move(_onDecline);
        _onDecline = nullptr;
        action();
        Close();
    }
    // Runs whether or not an action was pending: a repeated decline skips the action and the close
    // but still returns to the previous view.
    ReturnToPreviousView();
}

}  // namespace Root
