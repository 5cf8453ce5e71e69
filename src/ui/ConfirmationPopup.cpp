/*
 * Runs one reusable popup in several forms: two answers, a single answer, a plain message with a
 * return button, and a message with cloud buttons. Create builds it in code and wires it at once,
 * while a popup made otherwise is wired in Start. Each opening form fills the texts, chooses which
 * button groups show and makes the popup the current view. SetOnTop may move it into the topmost
 * layer, and Close puts it back, relying on the parent saved by BindButtons and the sibling index
 * saved at the move.
 */
#include "ui/ConfirmationPopup.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/MessageCanvas.h"
#include "ui/OneShot.h"
#include "ui/InputManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableButton.h"

namespace Root {

namespace {

engine::Text* LabelOf(engine::Button* button) {
    return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void SetText(const engine::Weak<engine::Text>& widget, const std::string& text) {
    if (engine::Text* t = widget.Get()) t->text = text;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// An icon beside a button's label, hidden until a form asks for one.
engine::Image* AddLabelIcon(engine::Button* button, const std::string& name) {
    engine::GameObject* icon = engine::World::Current().CreateObject(name, button->gameObject(), true);
    engine::RectTransform* rect = icon->GetRectTransform();
    rect->SetSizeDelta({40, 40});
    icon->SetActive(false);
    engine::Image* image = icon->AddComponent<engine::Image>();
    // Keeps the icon from catching the pointer, so a click on it goes to the button.
    image->raycastTarget = false;
    return image;
}

}  // namespace

ConfirmationPopup* ConfirmationPopup::Create() {
    MessageCanvasStyle style;
    style.anchorMin = {0.2f, 0.25f};
    style.anchorMax = {0.8f, 0.75f};
    style.fontSize = 32;
    engine::GameObject* root = BuildMessageCanvas("ConfirmationPopup", "", style);
    ConfirmationPopup* popup = root->AddComponent<ConfirmationPopup>();
    popup->titleText.Reset(AddCanvasText(root, "titleText", {0.2f, 0.62f}, {0.8f, 0.72f}, 40));
    // The message band of the canvas is the description.
    if (engine::GameObject* message = root->Find("Message")) {
        message->SetName("descriptionText");
        popup->descriptionText.Reset(message->GetComponent<engine::Text>());
    }
    // Error texts carry a size tag.
    if (engine::Text* text = popup->descriptionText.Get()) text->richText = true;
    // Horizontally confirm takes 0.52 to 0.68 and decline 0.32 to 0.48, so the two sit either side
    // of the centre with a gap of 0.04.
    engine::Button* confirm = AddCanvasButton(root, "confirmButton", "", {0.52f, 0.28f}, {0.68f, 0.36f});
    engine::Button* decline = AddCanvasButton(root, "declineButton", "", {0.32f, 0.28f}, {0.48f, 0.36f});
    popup->confirmButton.Reset(confirm);
    popup->declineButton.Reset(decline);
    popup->okText.Reset(LabelOf(confirm));
    popup->cancelText.Reset(LabelOf(decline));
    popup->optionalYesImage.Reset(AddLabelIcon(confirm, "optionalYesImage"));
    popup->optionalNoImage.Reset(AddLabelIcon(decline, "optionalNoImage"));
    // Here both answers also close the popup, before their action runs: an action that opens
    // the popup again keeps it open. Wired now, so the popup answers before its first frame.
    popup->closeButton = {confirm, decline};
    popup->InitCloseButtons();
    // Start calls this again later; buttonsBound_ turns that second call into a no-op.
    popup->BindButtons();
    popup->Init();
    return popup;
}

void ConfirmationPopup::Init() {
    Popup::Init();
    const auto skinOf = [](const engine::Weak<engine::Button>& button) {
        return button ? button->GetComponent<SkinableButton>() : nullptr;
    };
    confirmSkinableButton.Reset(skinOf(confirmButton));
    cancelSkinableButton.Reset(skinOf(declineButton));
    // The skins found here become the defaults that the one-answer and message forms put back
    // after a two-answer form has chosen others.
    if (SkinableButton* skin = confirmSkinableButton.Get()) defaultConfirmSkin = skin->skinType;
    if (SkinableButton* skin = cancelSkinableButton.Get()) defaultCancelSkin = skin->skinType;
}

void ConfirmationPopup::Start() {
    Popup::Start();
    BindButtons();
}

void ConfirmationPopup::BindButtons() {
    // Without this guard a click would run its handler twice on a popup made by Create.
    if (buttonsBound_) return;
    buttonsBound_ = true;
    if (engine::Button* b = confirmButton.Get()) b->onClick.Add(this, [this] { OnConfirm(); });
    if (engine::Button* b = declineButton.Get()) b->onClick.Add(this, [this] { OnDecline(); });
    if (engine::Button* b = facebookButton.Get()) b->onClick.Add(this, [this] { OnFacebookButtonPressed(); });
    if (engine::Button* b = appleButton.Get()) b->onClick.Add(this, [this] { OnAppleButtonPressed(); });
    _originalParent.Reset(gameObject()->Parent());
    // Lets Close tell a parent recorded as null from one not recorded yet, in which case the popup
    // must not be moved.
    parentKnown_ = true;
}

void ConfirmationPopup::Open(std::function<void()> onConfirm, std::function<void()> onDecline, const std::string& title,
                             const std::string& message, const std::string& confirm, const std::string& cancel,
                             const engine::Sprite& noSprite, const engine::Sprite& yesSprite, ButtonSkinType confirmSkin,
                             ButtonSkinType cancelSkin, bool setOnTop, bool setLast) {
    SetText(titleText, title);
    SetText(descriptionText, message);
    SetText(okText, confirm);
    SetText(cancelText, cancel);
    _onConfirm = std::move(onConfirm);
    _onDecline = std::move(onDecline);
    // The same popup serves every form, so each one sets all three button groups, including those
    // it hides.
    ShowCloudButtons(false);
    ShowAnswerButtons(true, true);
    ShowReturnButton(false);
    Popup::Open();
    if (setOnTop) {
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnConfirmationPopupSetTop(setLast);
        SetOnTop(setLast);
    }
    SetButtonsSkins(confirmSkin, cancelSkin);
    // The cloud form leaves both answers switched off, so the other forms turn them on again.
    SetInteractable(true);
    SetOptionalImage(cancelText.Get(), optionalNoImage.Get(), noSprite);
    SetOptionalImage(okText.Get(), optionalYesImage.Get(), yesSprite);
    BecomeCurrentView();
}

void ConfirmationPopup::Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
                             const std::string& confirm, const engine::Sprite& buttonSprite, bool setOnTop, bool setLast) {
    _onConfirm = std::move(onConfirm);
    // Drops the decline action of an earlier form, which would otherwise stay stored.
    _onDecline = nullptr;
    SetText(titleText, title);
    SetText(descriptionText, msg);
    SetText(okText, confirm);
    ShowCloudButtons(false);
    ShowAnswerButtons(true, false);
    ShowReturnButton(false);
    if (setOnTop) SetOnTop(setLast);
    Popup::Open();
    SetButtonsSkins(defaultConfirmSkin, defaultCancelSkin);
    SetInteractable(true);
    SetOptionalImage(cancelText.Get(), optionalNoImage.Get(), {});
    SetOptionalImage(okText.Get(), optionalYesImage.Get(), buttonSprite);
    BecomeCurrentView();
}

void ConfirmationPopup::Open(const std::string& title, const std::string& msg, bool) {
    _onDecline = nullptr;
    SetText(titleText, title);
    SetText(descriptionText, msg);
    ShowCloudButtons(false);
    // With both answers hidden, Escape goes on to the base popup's handling.
    ShowAnswerButtons(false, false);
    ShowReturnButton(true);
    SetOnTop(false);
    Popup::Open();
    SetButtonsSkins(defaultConfirmSkin, defaultCancelSkin);
    SetInteractable(true);
    SetOptionalImage(cancelText.Get(), optionalNoImage.Get(), {});
    SetOptionalImage(okText.Get(), optionalYesImage.Get(), {});
    BecomeCurrentView();
}

void ConfirmationPopup::OpenWithCloudButtons(std::function<void()> facebookButtonAction,
                                             std::function<void()> appleButtonAction, const std::string& title,
                                             const std::string& message) {
    SetText(titleText, title);
    SetText(descriptionText, message);
    ShowCloudButtons(true);
    ShowAnswerButtons(false, false);
    ShowReturnButton(true);
    SetOnTop(false);
    Popup::Open();
    // Affects confirm and decline, both hidden here; the cloud buttons keep their own state.
    SetInteractable(false);
    SetOptionalImage(cancelText.Get(), optionalNoImage.Get(), {});
    SetOptionalImage(okText.Get(), optionalYesImage.Get(), {});
    onFacebookButtonPressed = std::move(facebookButtonAction);
    onAppleButtonPressed = std::move(appleButtonAction);
    BecomeCurrentView();
}

void ConfirmationPopup::SetOnTop(bool setLast) {
    Popup::SetOnTop();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The topmost layer is found as the parent of the tutorial bubble canvas; without it the popup
    // keeps its parent and place.
    engine::GameObject* bubbles = ui ? ui->UITutorialBubbleCanvas.Get() : nullptr;
    engine::GameObject* layer = bubbles ? bubbles->Parent() : nullptr;
    if (!layer) return;
    engine::GameObject& self = GetGameObject();
    engine::GameObject* dim = ui->popupDim.Get();
    if (self.Parent() != layer) {
        // Saved only when really moving: a second call while already in the layer must not
        // overwrite the old place with an index from the layer.
        siblingIndexBeforeTop_ = self.SiblingIndex();
        self.SetParent(layer, false);
    }
    if (dim && dim->Parent() != layer) dim->SetParent(layer, false);
    // Last: drawn over everything of the topmost layer; first: under it. The dim stays
    // right behind the popup either way.
    if (setLast) {
        // Children A, B become A, B, dim, popup: the dim goes to the end, then the popup passes
        // it.
        if (dim) dim->SetAsLastSibling();
        self.SetAsLastSibling();
    } else {
        // The calls are reversed here: moving the popup gives popup, A, B, then the dim goes in
        // front, giving dim, popup, A, B.
        self.SetAsFirstSibling();
        if (dim) dim->SetAsFirstSibling();
    }
}

void ConfirmationPopup::Close() {
    Popup::Close();
    // The dim first: the popup's old place counts the dim among its siblings.
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->RestorePopupDimPlace();
    engine::GameObject& self = GetGameObject();
    // A popup that was not moved skips this and keeps its current position among its siblings.
    if (parentKnown_ && self.Parent() != _originalParent.Get()) {
        self.SetParent(_originalParent.Get(), false);
        if (siblingIndexBeforeTop_ >= 0) self.SetSiblingIndex(siblingIndexBeforeTop_);
    }
    // Clears the saved index so that a later Close cannot reuse it; -1 means nothing is saved.
    siblingIndexBeforeTop_ = -1;
    // Raised last, once the popup has gone back to its old parent.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnConfirmationPopupClose();
}

void ConfirmationPopup::Escape(bool& escapeHandled) {
    // Set first; the base call below gets the same variable and may still change it.
    escapeHandled = true;
    engine::Button* decline = declineButton.Get();
    engine::Button* confirm = confirmButton.Get();
    // Raises the click listeners directly, so Escape does what a click on decline does, including
    // any closing wired to the button. Decline comes before confirm; with decline hidden, as in
    // the one-answer form, Escape therefore confirms.
    if (decline && decline->gameObject()->ActiveInHierarchy()) decline->onClick.Raise();
    else if (confirm && confirm->gameObject()->ActiveInHierarchy()) confirm->onClick.Raise();
    else Popup::Escape(escapeHandled);
}


void ConfirmationPopup::OnConfirm() { RunOnce(_onConfirm); }

void ConfirmationPopup::OnDecline() {
    // The action comes before the view goes back; OnConfirm does not go back by itself.
    RunOnce(_onDecline);
    ReturnToPreviousView();
}

void ConfirmationPopup::OnFacebookButtonPressed() { RunOnce(onFacebookButtonPressed); }
void ConfirmationPopup::OnAppleButtonPressed() { RunOnce(onAppleButtonPressed); }

void ConfirmationPopup::SetButtonsSkins(ButtonSkinType confirmSkin, ButtonSkinType cancelSkin) {
    const auto apply = [](SkinableButton* button, ButtonSkinType wanted) {
        if (!button || button->skinType == wanted) return;
        button->skinType = wanted;
        button->UIGameSkin();
    };
    apply(confirmSkinableButton.Get(), confirmSkin);
    apply(cancelSkinableButton.Get(), cancelSkin);
}

void ConfirmationPopup::SetOptionalImage(engine::Text* buttonText, engine::Image* optionalImage, const engine::Sprite& newSprite) {
    if (!optionalImage) return;
    engine::RectTransform* label = buttonText ? buttonText->gameObject()->GetRectTransform() : nullptr;
    if (newSprite.Empty()) {
        optionalImage->gameObject()->SetActive(false);
        // Undoes the shift an earlier form with an icon gave the label.
        if (label) label->SetAnchoredPosition({0, 0});
        return;
    }
    optionalImage->gameObject()->SetActive(true);
    optionalImage->sprite = newSprite;
    engine::RectTransform* icon = optionalImage->gameObject()->GetRectTransform();
    const float w = icon ? icon->Size().x : 0;
    const float p = buttonText ? buttonText->PreferredWidth() : 0;
    const engine::Vec2 labelPosition{-w / 2, 0};
    if (label) label->SetAnchoredPosition(labelPosition);
    // With an icon 40 wide and text 100 wide the label goes to -20 and the icon to -20 + 50 + 20 =
    // 50. Measured from their centres, the text covers -70 to 30 and the icon 30 to 70, so the
    // pair is centred as a whole.
    if (icon) icon->SetAnchoredPosition({labelPosition.x + p / 2 + w / 2, 0});
}

void ConfirmationPopup::ShowAnswerButtons(bool confirm, bool decline) {
    if (engine::Button* b = confirmButton.Get()) SetShown(b->gameObject(), confirm);
    if (engine::Button* b = declineButton.Get()) SetShown(b->gameObject(), decline);
}

void ConfirmationPopup::ShowReturnButton(bool shown) {
    if (engine::Button* b = _retrunBtn.Get()) SetShown(b->gameObject(), shown);
}

void ConfirmationPopup::ShowCloudButtons(bool shown) { SetShown(cloudSaveButtonsParent.Get(), shown); }

void ConfirmationPopup::SetInteractable(bool interactable) {
    if (engine::Button* b = confirmButton.Get()) b->interactable = interactable;
    if (engine::Button* b = declineButton.Get()) b->interactable = interactable;
}

void ConfirmationPopup::BecomeCurrentView() {
    // Each opening form ends with this, after its texts, buttons and icons are set.
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

}  // namespace Root
