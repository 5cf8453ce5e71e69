/*
 * Builds a payment popup by hand inside a small UI tree and checks what it shows and which actions
 * it runs. The fixture fills the popup's references, steps the world once, then initialises the UI
 * manager and the popup, and the tests start from there. They pass button data to the popup, then
 * read the widgets back, raise the click events or call its handlers directly. The actions are
 * lambdas that count into local variables by reference, so they must not run after those locals
 * are gone. Tests that open the popup repeatedly close it with Close(true) in between.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/InputManager.h"
#include "ui/ROOT_COMMON_PaymentPopup.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableImage.h"

namespace {

using Root::ROOT_COMMON_PaymentPopup;
using Data = ROOT_COMMON_PaymentPopup::PaymentButtonData;

// The one icon used in these tests. A default-built engine::Sprite is the opposite case and means
// that there is no icon.
const engine::Sprite kDiamond{"art/ui/rewards/diamond.png"};

// The payment popup as the base scene holds it: two buttons with a label and an icon each,
// the information line and the exchange panel.
class PaymentPopupTest : public ::testing::Test {
protected:
    // The order matters: the references are set first, the Step then wires the buttons, and the
    // Init calls come last. A button assigned after the Step would miss that wiring.
    void SetUp() override {
        engine::GameObject* managers = world_.CreateObject("MainManager");
        managers->AddComponent<Root::ROOT_EventManager>();
        ui_ = managers->AddComponent<Root::ROOT_UIManager>();
        input_ = managers->AddComponent<Root::InputManager>();
        engine::GameObject* canvas = Ui("UICanvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* popups = Ui("Popups", canvas);
        engine::GameObject* object = Ui("PaymentPopup", popups);
        object->AddComponent<engine::Canvas>();
        popup_ = object->AddComponent<ROOT_COMMON_PaymentPopup>();
        popup_->titleText.Reset(Ui("titleText", object)->AddComponent<engine::Text>());
        popup_->descriptionText.Reset(Ui("descriptionText", object)->AddComponent<engine::Text>());
        confirm_ = Button("confirmButton", object);
        cancel_ = Button("cancelButton", object);
        popup_->confirmButton.Reset(confirm_);
        popup_->cancelButton.Reset(cancel_);
        popup_->confirmText.Reset(Ui("confirmText", confirm_->gameObject())->AddComponent<engine::Text>());
        popup_->cancelText.Reset(Ui("cancelText", cancel_->gameObject())->AddComponent<engine::Text>());
        popup_->confirmImage.Reset(Icon("confirmImage", confirm_->gameObject()));
        popup_->cancelImage.Reset(Icon("cancelImage", cancel_->gameObject()));
        engine::GameObject* info = Ui("InfoPanel", object);
        popup_->infoPanel.Reset(info);
        popup_->infoPanelText.Reset(Ui("InfoText", info)->AddComponent<engine::Text>());
        popup_->infoPanelImage.Reset(Ui("InfoImage", info)->AddComponent<engine::Image>());
        engine::GameObject* exchange = Ui("ExchangePanel", object);
        popup_->exchangePanel.Reset(exchange);
        popup_->firstHeader.Reset(Ui("FirstHeader", exchange)->AddComponent<engine::Text>());
        popup_->secondHeader.Reset(Ui("SecondHeader", exchange)->AddComponent<engine::Text>());
        popup_->firstCurrencyImage.Reset(Ui("CurrencyImage", exchange)->AddComponent<engine::Image>());
        popup_->firstCurrencyAmmountText.Reset(Ui("Amount", exchange)->AddComponent<engine::Text>());
        world_.Step(0.02f);  // starts: the buttons are wired
        ui_->Init();
        popup_->Init();
    }
    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent) { return world_.CreateObject(name, parent, true); }
    // Returns the engine's button, not the one in the Root namespace, because the tests raise its
    // onClick directly without any pointer input.
    engine::Button* Button(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* object = Ui(name, parent);
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }
    // The width is part of the expected results: a label beside a visible icon sits at x = -20,
    // which is half of these 40 units.
    Root::SkinableImage* Icon(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* object = Ui(name, parent);
        object->GetRectTransform()->SetSizeDelta({40, 40});
        return object->AddComponent<Root::SkinableImage>();
    }
    // Reads the object's own active flag only. A child of a hidden panel can still count as shown,
    // so panels and their contents are checked separately.
    static bool Shown(engine::Component* c) { return c->gameObject()->ActiveSelf(); }
    static bool Shown(engine::GameObject* o) { return o->ActiveSelf(); }

    engine::World world_;
    Root::ROOT_UIManager* ui_ = nullptr;
    Root::InputManager* input_ = nullptr;
    ROOT_COMMON_PaymentPopup* popup_ = nullptr;
    engine::Button *confirm_ = nullptr, *cancel_ = nullptr;
};

// The price appears only when it is above 1: price 5 gives "Keep playing   5", while 0 and 1 add
// no number. With an icon and no number the label keeps one trailing space; without an icon it has
// none.
TEST_F(PaymentPopupTest, AButtonShowsItsLabelIconAndPrice) {
    struct Case {
        const char* name;
        int price;
        bool icon;
        const char* label;
        float labelX;
    };
    const Case cases[] = {
        {"price 0 with icon", 0, true, "Keep playing ", -20},
        {"price 1 with icon", 1, true, "Keep playing ", -20},
        {"price 5 with icon", 5, true, "Keep playing   5", -20},
        {"price 1 without icon", 1, false, "Keep playing", 0},
        {"price 7 without icon", 7, false, "Keep playing   7", 0},
    };
    // The cases share one label and one icon, so the later ones without an icon also prove that
    // the earlier icon is hidden again and the label moves back from -20 to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The action is null because SetPaymentButton is checked here for its layout only; nothing
        // is pressed.
        Data data{"Keep playing", nullptr, c.price, c.icon ? kDiamond : engine::Sprite{}};
        ROOT_COMMON_PaymentPopup::SetPaymentButton(popup_->confirmText.Get(), popup_->confirmImage.Get(), data);
        EXPECT_EQ(popup_->confirmText->text, c.label);
        EXPECT_EQ(Shown(popup_->confirmImage.Get()), c.icon);
        EXPECT_EQ(popup_->confirmImage->sprite, data.sprite);
        EXPECT_FLOAT_EQ(popup_->confirmText->gameObject()->GetRectTransform()->AnchoredPosition().x, c.labelX);
    }
}

// Goes through four openings of the same popup, so each one must also undo what the one before it
// showed.
TEST_F(PaymentPopupTest, WithoutConfirmDataOnlyTheCancelButtonShowsAndInfoAndExchangeTakeTheirPlaces) {
    int declined = 0;
    // The cancel data is passed by value and the confirm data by pointer; a null pointer is how a
    // caller asks for a popup with no confirm button.
    popup_->Open("Out of moves", "Try again?", Data{"Give up", [&] { ++declined; }, 0, {}}, nullptr);
    EXPECT_TRUE(popup_->IsOpen());
    EXPECT_FALSE(Shown(confirm_));
    EXPECT_TRUE(Shown(cancel_));
    EXPECT_FALSE(Shown(popup_->infoPanel.Get()));
    EXPECT_FALSE(Shown(popup_->exchangePanel.Get()));
    EXPECT_EQ(popup_->titleText->text, "Out of moves");
    EXPECT_EQ(popup_->cancelText->text, "Give up");
    // Opening also makes the popup the input manager's current view.
    EXPECT_EQ(input_->CurrentView.Get(), popup_);
    popup_->Close(true);

    // This longer call adds the information line. Text and picture are independent: the next
    // opening keeps "+120" but passes an empty sprite, and only the image is hidden.
    popup_->Open("Out of moves", "Try again?", Data{"Give up", nullptr, 0, {}}, nullptr, "+120", kDiamond, {});
    EXPECT_TRUE(Shown(popup_->infoPanel.Get()));
    EXPECT_EQ(popup_->infoPanelText->text, "+120");
    EXPECT_TRUE(Shown(popup_->infoPanelImage.Get()));
    popup_->Close(true);
    popup_->Open("Out of moves", "Try again?", Data{"Give up", nullptr, 0, {}}, nullptr, "+120", {}, {});
    EXPECT_FALSE(Shown(popup_->infoPanelImage.Get()));
    popup_->Close(true);

    // A named variable is needed because the confirm data goes in by address. Its action may be
    // null: the button still shows.
    Data keep{"Swap", nullptr, 0, {}};
    // An exchange replaces the description with its own panel, and the amount 12 arrives there as
    // the text "12".
    popup_->OpenExchangeOperation("Swap", "Give", "Get", kDiamond, 12, Data{"No", nullptr, 0, {}}, &keep);
    EXPECT_TRUE(Shown(popup_->exchangePanel.Get()));
    EXPECT_FALSE(Shown(popup_->descriptionText.Get()));
    EXPECT_EQ(popup_->firstCurrencyAmmountText->text, "12");
    EXPECT_EQ(popup_->firstHeader->text, "Give");
    EXPECT_TRUE(Shown(confirm_));
}

// Covers a quick double press. The second Raise comes straight after the first with no world step
// between them, so a closing animation cannot be what blocks it by having finished.
TEST_F(PaymentPopupTest, PressingEitherButtonTwiceInOneOpeningRunsItsActionOnce) {
    struct Case {
        const char* name;
        bool confirm;
    };
    for (const Case& c : {Case{"confirm", true}, Case{"cancel", false}}) {
        SCOPED_TRACE(c.name);
        // The counters are new for each case, so a 1 can only come from the button pressed in that
        // case, and the other one must stay at 0.
        int confirmed = 0, declined = 0;
        Data cancel{"Give up", [&] { ++declined; }, 0, {}};
        Data buy{"Keep playing", [&] { ++confirmed; }, 0, kDiamond};
        popup_->Open("Out of moves", "Try again?", cancel, &buy);
        engine::Button* button = c.confirm ? confirm_ : cancel_;
        button->onClick.Raise();
        button->onClick.Raise();
        EXPECT_EQ(confirmed, c.confirm ? 1 : 0);
        EXPECT_EQ(declined, c.confirm ? 0 : 1);
        // Fails only if both actions are still waiting, so it does not say which of them was
        // dropped.
        EXPECT_FALSE(popup_->ConfirmPending() && popup_->DeclinePending());
        // After a press the popup may still count as open, but only while it is closing.
        EXPECT_FALSE(popup_->IsOpen() && !popup_->IsClosing());
        // Ends this opening at once, before the counters its actions refer to go out of scope and
        // the next case opens the popup again.
        popup_->Close(true);
    }
}

// The key is reported as handled even the second time, when there is nothing left to decline, so
// it is not passed on while the popup goes away.
TEST_F(PaymentPopupTest, TheBackKeyDeclinesAndIsHandled) {
    int declined = 0;
    popup_->Open("Out of moves", "Try again?", Data{"Give up", [&] { ++declined; }, 0, {}}, nullptr);
    bool handled = false;
    popup_->Escape(handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(declined, 1);
    // Reset so that the next check proves the second call set the flag itself.
    handled = false;
    popup_->Escape(handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(declined, 1);
}

TEST_F(PaymentPopupTest, AnOpeningWithoutConfirmDataKeepsNoEarlierConfirmActionReachable) {
    int confirmed = 0;
    Data buy{"Keep playing", [&] { ++confirmed; }, 0, {}};
    popup_->Open("A", "B", Data{"No", nullptr, 0, {}}, &buy);
    EXPECT_TRUE(popup_->ConfirmPending());
    // Closed without a press, so the confirm action has not been used up when the next opening
    // begins.
    popup_->Close(true);
    popup_->Open("A", "B", Data{"No", nullptr, 0, {}}, nullptr);
    EXPECT_FALSE(Shown(confirm_));
    EXPECT_FALSE(popup_->ConfirmPending());
    // Called directly because the confirm button is hidden. The action from the first opening must
    // not run, so confirmed stays at 0.
    popup_->OnConfirm();
    // The tutorial form of the cancel button has no icon, so its label goes back to the centre at
    // x = 0.
    popup_->SetCancelButtonForTutorial();
    EXPECT_FALSE(Shown(popup_->cancelImage.Get()));
    EXPECT_FLOAT_EQ(popup_->cancelText->gameObject()->GetRectTransform()->AnchoredPosition().x, 0);
    EXPECT_EQ(confirmed, 0);
}

}  // namespace
