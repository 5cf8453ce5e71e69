#pragma once
#include <functional>
#include <string>

#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/Popup.h"
#include "ui/SkinTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

class SkinableButton;

// The game's one question dialog: yes/no, OK-only, message-only and the cloud-save sign-in
// form all reuse this instance. Callers pass translated texts. Its actions are one-shot and
// none of its handlers closes it: closing comes from its close buttons or from the action.
class ConfirmationPopup : public Popup {
public:
    // Builds the popup's objects in the current world, closed, for runs whose scene has none.
    static ConfirmationPopup* Create();

    engine::Weak<engine::Text> titleText, descriptionText;
    engine::Weak<engine::Text> okText, cancelText;
    engine::Weak<engine::Button> confirmButton, declineButton;
    engine::Weak<engine::Image> optionalYesImage, optionalNoImage;
    engine::Weak<engine::GameObject> cloudSaveButtonsParent;  // may be absent
    engine::Weak<engine::Button> facebookButton, appleButton;  // may be absent
    std::function<void()> onFacebookButtonPressed, onAppleButtonPressed;
    std::function<void()> _onConfirm, _onDecline;
    engine::Weak<SkinableButton> confirmSkinableButton, cancelSkinableButton;
    ButtonSkinType defaultConfirmSkin{}, defaultCancelSkin{};
    engine::Weak<engine::GameObject> _originalParent;

    void Init() override;
    void Start() override;

    // Two answers. setOnTop moves it (and the dim) into the topmost UI layer, last when
    // setLast, else first.
    void Open(std::function<void()> onConfirm, std::function<void()> onDecline, const std::string& title,
              const std::string& message, const std::string& confirm, const std::string& cancel,
              const engine::Sprite& noSprite, const engine::Sprite& yesSprite, ButtonSkinType confirmSkin,
              ButtonSkinType cancelSkin, bool setOnTop, bool setLast);
    // One answer: the decline button is hidden and its action cleared.
    void Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
              const std::string& confirm, const engine::Sprite& buttonSprite, bool setOnTop, bool setLast);
    // No answer: only the return button closes it.
    void Open(const std::string& title, const std::string& msg, bool setOnTop);
    // The cloud-save sign-in form: the two sign-in buttons instead of the answers.
    void OpenWithCloudButtons(std::function<void()> facebookButtonAction, std::function<void()> appleButtonAction,
                              const std::string& title, const std::string& message);
    using Popup::Open;

    void SetOnTop(bool setLast);
    void SetOnTop() override { SetOnTop(false); }
    void Close() override;
    // The back key presses the decline button, else the confirm button, else closes.
    void Escape(bool& escapeHandled) override;

    void OnConfirm();
    // Runs the decline action once and hands input back to the previous view.
    void OnDecline();
    void OnFacebookButtonPressed();
    void OnAppleButtonPressed();

    // Re-skins only the answer buttons whose skin differs from the one asked for.
    void SetButtonsSkins(ButtonSkinType confirmSkin, ButtonSkinType cancelSkin);
    // An icon right after the label, the pair centred on the button; no sprite hides it.
    static void SetOptionalImage(engine::Text* buttonText, engine::Image* optionalImage, const engine::Sprite& newSprite);

private:
    void ShowAnswerButtons(bool confirm, bool decline);
    void ShowReturnButton(bool shown);
    void ShowCloudButtons(bool shown);
    void SetInteractable(bool interactable);
    void BecomeCurrentView();
    void BindButtons();
    bool buttonsBound_ = false;
    // _originalParent was taken (a popup at the root of its scene has none).
    bool parentKnown_ = false;
    int siblingIndexBeforeTop_ = -1;  // its place under _originalParent before it went on top
};

}  // namespace Root
