#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

class SkinableImage;

// A goal the popup lists as met or not (the mechanics fill them in by this name too).
enum class ROOT_COMMON_PaymentPopupGoal : int { None = 0, Critter = 1, Objective = 2 };

// A two-button offer: each button a label, an optional currency icon and a price. The story
// opens it when a level runs out of chances or fails by its side objective. Each action runs
// at most once per opening.
class ROOT_COMMON_PaymentPopup : public Popup {
public:
    struct PaymentButtonData {
        std::string message;
        std::function<void()> onClick;
        int price = 0;
        engine::Sprite sprite;  // none: no icon
    };
    using Goal = ROOT_COMMON_PaymentPopupGoal;

    // --- Scene fields ---
    engine::Weak<engine::Text> titleText, descriptionText;
    engine::Weak<engine::Button> confirmButton;
    engine::Weak<engine::Text> confirmText;
    engine::Weak<SkinableImage> confirmImage;
    engine::Weak<engine::Button> cancelButton;
    engine::Weak<engine::Text> cancelText;
    engine::Weak<SkinableImage> cancelImage;
    engine::Weak<engine::GameObject> infoPanel;
    engine::Weak<engine::Text> infoPanelText;
    engine::Weak<engine::Image> infoPanelImage;
    engine::Weak<engine::GameObject> exchangePanel;
    engine::Weak<engine::Text> firstHeader, secondHeader;
    engine::Weak<engine::Image> firstCurrencyImage;
    engine::Weak<engine::Text> firstCurrencyAmmountText;

    // Binds the confirm button to OnConfirm and the cancel button to OnDecline.
    void Start() override;
    // Declines; the key is handled.
    void Escape(bool& escapeHandled) override;

    // The cancel data is required; without confirm data only the cancel button shows.
    void Open(const std::string& title, const std::string& message, const PaymentButtonData& cancelButtonData,
              const PaymentButtonData* confirmButtonData);
    // The short form with an information line and its icon; the goals are for subclasses.
    virtual void Open(const std::string& title, const std::string& message, const PaymentButtonData& cancelButtonData,
                      const PaymentButtonData* confirmButtonData, const std::string& infoPanelMessage,
                      const engine::Sprite& infoPanelSprite, const std::map<Goal, bool>& goals);
    using Popup::Open;
    // Two headers and the currency and amount to pay instead of the message.
    void OpenExchangeOperation(const std::string& title, const std::string& firstHeaderMessage,
                               const std::string& secondHeaderMessage, const engine::Sprite& payCurrencyIcon,
                               int payCurrencyAmmount, const PaymentButtonData& cancelButtonData,
                               const PaymentButtonData* confirmButtonData);
    void SetCancelButtonForTutorial();
    void InitializeButtons(const PaymentButtonData& cancelButtonData, const PaymentButtonData* confirmButtonData);
    // Label, icon and price of one button: a price other than 0 and 1 follows the label after
    // three spaces; otherwise an icon gets one trailing space.
    static void SetPaymentButton(engine::Text* buttonText, SkinableImage* buttonImage, const PaymentButtonData& data);
    // Each runs its pending action once, then the popup closes; declining also hands input back.
    void OnConfirm();
    void OnDecline();

    bool ConfirmPending() const { return static_cast<bool>(_onConfirm); }
    bool DeclinePending() const { return static_cast<bool>(_onDecline); }

private:
    // The rest of every form once its texts are set: buttons, open, on top, input.
    void OpenWithButtons(const PaymentButtonData& cancelButtonData, const PaymentButtonData* confirmButtonData);

    std::function<void()> _onConfirm, _onDecline;
    bool buttonsBound_ = false;
};

}  // namespace Root
