/*
 * Builds popups by hand in small worlds and checks how they open, answer and close. The
 * confirmation popup gets the fullest treatment: its forms, its callbacks, input focus, its place
 * among its siblings, skins and icons. The continue popup is tested both as a live object and
 * through its two static placement functions, which take plain rectangles and need no world. The
 * code, list and scroll popups follow, each wired with just the widgets it needs. In the fixtures
 * and tests the references are set first, since initialising or starting a popup connects its
 * buttons and slider.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/CodePopup.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ContinuePopup.h"
#include "ui/ROOT_UIManager.h"
#include "ui/ScrollRectPopup.h"
#include "ui/ScrollableListPopup.h"
#include "ui/InputManager.h"
#include "ui/InputView.h"
#include "ui/SelectableButton.h"
#include "ui/SkinableButton.h"

namespace {

using Root::ConfirmationPopup;

// The last argument asks for a UI object, one with a RectTransform, which the layout tests rely
// on.
engine::GameObject* Ui(engine::World& world, const std::string& name, engine::GameObject* parent) {
    return world.CreateObject(name, parent, true);
}

// Makes a plain button unless the caller names another component type; the two answers pass
// SkinableButton because the popup changes their skins.
template <class B = engine::Button>
B* AddButton(engine::World& world, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = Ui(world, name, parent);
    object->AddComponent<engine::Image>();
    return object->AddComponent<B>();
}

// The base scene's layout: the popups and their dim under "Popups", the tutorial bubbles
// (the topmost layer) under "Overlay". The confirmation popup as the scene holds it: both
// answers are close buttons, a return button and the two sign-in buttons; the answers carry
// skin components.
class ConfirmationPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* managers = world_.CreateObject("MainManager");
        hub_ = managers->AddComponent<Root::ROOT_EventManager>();
        ui_ = managers->AddComponent<Root::ROOT_UIManager>();
        input_ = managers->AddComponent<Root::InputManager>();
        engine::GameObject* canvas = Ui(world_, "UICanvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        popups_ = Ui(world_, "Popups", canvas);
        // Settings and Download stand on either side of the dim and the popup, so a popup that
        // came back at the wrong place among its siblings would change the order a test compares.
        Ui(world_, "SettingsPopup", popups_);
        dim_ = Ui(world_, "PopupDim", popups_);
        engine::GameObject* object = Ui(world_, "ConfirmationPopup", popups_);
        object->AddComponent<engine::Canvas>();
        popup_ = object->AddComponent<ConfirmationPopup>();
        Ui(world_, "DownloadPopup", popups_);
        overlay_ = Ui(world_, "Overlay", canvas);
        ui_->UITutorialBubbleCanvas.Reset(Ui(world_, "UITutorialBubbleCanvas", overlay_));
        Ui(world_, "Cursor", overlay_);
        ui_->popupDim.Reset(dim_);
        ui_->confirmationPopup.Reset(popup_);

        popup_->titleText.Reset(Ui(world_, "titleText", object)->AddComponent<engine::Text>());
        popup_->descriptionText.Reset(Ui(world_, "descriptionText", object)->AddComponent<engine::Text>());
        confirm_ = AddButton<Root::SkinableButton>(world_, "confirmButton", object);
        decline_ = AddButton<Root::SkinableButton>(world_, "declineButton", object);
        confirm_->skinType = decline_->skinType = Root::ButtonSkinType::normal;
        popup_->confirmButton.Reset(confirm_);
        popup_->declineButton.Reset(decline_);
        popup_->okText.Reset(Ui(world_, "okText", confirm_->gameObject())->AddComponent<engine::Text>());
        popup_->cancelText.Reset(Ui(world_, "cancelText", decline_->gameObject())->AddComponent<engine::Text>());
        popup_->optionalYesImage.Reset(Ui(world_, "optionalYesImage", confirm_->gameObject())->AddComponent<engine::Image>());
        popup_->optionalNoImage.Reset(Ui(world_, "optionalNoImage", decline_->gameObject())->AddComponent<engine::Image>());
        returnButton_ = AddButton(world_, "returnButton", object);
        popup_->_retrunBtn.Reset(returnButton_);
        engine::GameObject* cloud = Ui(world_, "cloudSaveButtonsParent", object);
        popup_->cloudSaveButtonsParent.Reset(cloud);
        popup_->facebookButton.Reset(AddButton(world_, "facebookButton", cloud));
        popup_->appleButton.Reset(AddButton(world_, "appleButton", cloud));
        // Because both answers are also close buttons, a press runs the answer and closes the
        // popup. The tests that press them count on both effects.
        popup_->closeButton = {confirm_, decline_};
        world_.Step(0.02f);  // starts: the buttons are wired
        // The manager and the popup are initialised last, after the references are set and the
        // first step has run the starts.
        ui_->Init();
        popup_->Init();
    }

    // Reads the object's own switch and ignores its parents, so it tells what the popup set on
    // this very widget.
    bool Shown(engine::Component* c) const { return c->gameObject()->ActiveSelf(); }
    bool Shown(engine::GameObject* o) const { return o->ActiveSelf(); }

    engine::World world_;
    Root::ROOT_EventManager* hub_ = nullptr;
    Root::ROOT_UIManager* ui_ = nullptr;
    Root::InputManager* input_ = nullptr;
    engine::GameObject *popups_ = nullptr, *overlay_ = nullptr, *dim_ = nullptr;
    ConfirmationPopup* popup_ = nullptr;
    Root::SkinableButton *confirm_ = nullptr, *decline_ = nullptr;
    engine::Button* returnButton_ = nullptr;
};

// Each form: which buttons show, whether the answers can be pressed, and what the back key
// does (the decline button's click, else the confirm button's, else a plain close).
TEST_F(ConfirmationPopupTest, EachFormShowsItsButtonsAndTakesTheBackKeyItsWay) {
    enum class Back { Decline, Confirm, Close };
    struct Form {
        // One row per form: how to open it, which widgets must then be shown, whether the answers
        // are interactable, and which way the back key goes.
        const char* name;
        std::function<void(ConfirmationPopup&, std::vector<std::string>&)> open;
        bool confirm, decline, returnButton, cloud, interactable;
        Back back;
    };
    // Makes a callback that appends a word to the row's list. The list is held by reference, so it
    // must be alive when the callback runs; the loop below declares it before opening the popup
    // and sends the key in the same round.
    const auto log = [](std::vector<std::string>& ran, const char* what) { return [&ran, what] { ran.push_back(what); }; };
    const Form forms[] = {
        {"yes/no",
         [&](ConfirmationPopup& p, std::vector<std::string>& ran) {
             p.Open(log(ran, "yes"), log(ran, "no"), "Quit?", "Leave the game now?", "Yes", "No", {}, {},
                    Root::ButtonSkinType::normal, Root::ButtonSkinType::normal, false, false);
         },
         true, true, false, false, true, Back::Decline},
        {"OK only",
         [&](ConfirmationPopup& p, std::vector<std::string>& ran) { p.Open(log(ran, "yes"), "Quit?", "Leave the game now?", "Yes", {}, false, false); },
         true, false, false, false, true, Back::Confirm},
        {"message only", [&](ConfirmationPopup& p, std::vector<std::string>&) { p.Open("Quit?", "Leave the game now?", false); },
         false, false, true, false, true, Back::Close},
        {"cloud save",
         [&](ConfirmationPopup& p, std::vector<std::string>& ran) {
             p.OpenWithCloudButtons(log(ran, "facebook"), log(ran, "apple"), "Quit?", "Leave the game now?");
         },
         false, false, true, true, false, Back::Close},
    };
    // The rows share one popup, so each form must also undo what the one before it left behind.
    // The OK-only form, for instance, has to hide the decline button that the yes/no form showed.
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        std::vector<std::string> ran;
        form.open(*popup_, ran);
        EXPECT_TRUE(popup_->IsOpen());
        EXPECT_EQ(popup_->titleText->text, "Quit?");
        EXPECT_EQ(popup_->descriptionText->text, "Leave the game now?");
        EXPECT_EQ(Shown(confirm_), form.confirm);
        EXPECT_EQ(Shown(decline_), form.decline);
        EXPECT_EQ(Shown(returnButton_), form.returnButton);
        EXPECT_EQ(Shown(popup_->cloudSaveButtonsParent.Get()), form.cloud);
        // In the cloud form the answers are hidden and also not interactable, and with both ruled
        // out the back key falls through to a plain close.
        EXPECT_EQ(confirm_->interactable, form.interactable);
        EXPECT_EQ(decline_->interactable, form.interactable);

        // Starts false, so a true afterwards can only come from the popup.
        bool handled = false;
        popup_->Escape(handled);
        EXPECT_TRUE(handled);
        const std::vector<std::string> expected = form.back == Back::Decline   ? std::vector<std::string>{"no"}
                                                  : form.back == Back::Confirm ? std::vector<std::string>{"yes"}
                                                                               : std::vector<std::string>{};
        EXPECT_EQ(ran, expected);
        EXPECT_FALSE(popup_->IsOpen()) << "the answers are close buttons here; without answers the key closes";
    }
}

// Opening again replaces the stored actions, and running an action uses it up. The first confirm
// action is gone once the second question opens, and the decline action is gone because the
// OK-only form has none. The button press runs the second action, and the direct OnConfirm after
// it finds nothing left, so the counter stays at 1.
TEST_F(ConfirmationPopupTest, ActionsRunOnceAndASecondQuestionReplacesTheFirst) {
    int first = 0, second = 0, declined = 0;
    popup_->Open([&first] { ++first; }, [&declined] { ++declined; }, "t", "m", "ok", "no", {}, {}, Root::ButtonSkinType::normal,
                 Root::ButtonSkinType::normal, false, false);
    popup_->Open([&second] { ++second; }, "t", "m", "ok", {}, false, false);
    // Called directly, since the OK-only form hides the decline button.
    popup_->OnDecline();
    EXPECT_EQ(declined, 0) << "the OK-only form cleared the decline action";
    confirm_->Press();
    popup_->OnConfirm();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    int facebook = 0;
    popup_->OpenWithCloudButtons([&facebook] { ++facebook; }, nullptr, "t", "m");
    popup_->facebookButton->Press();
    // The second press finds the action already used, so the count stays at 1.
    popup_->facebookButton->Press();
    popup_->appleButton->Press();  // no action: nothing to run
    EXPECT_EQ(facebook, 1);
}

// Every form takes the input; declining, or confirming when the answer opened no other view,
// hands it back to the view that had it: no selection stays on the closed question.
TEST_F(ConfirmationPopupTest, TheQuestionTakesTheInputAndDecliningGivesItBack) {
    auto* menu = Ui(world_, "MainMenu", nullptr)->AddComponent<Root::InputView>();
    // Gives the input to the menu first, so there is a previous view for the popup to remember and
    // return to.
    input_->SetView(menu);
    popup_->Open(nullptr, nullptr, "t", "m", "ok", "no", {}, {}, Root::ButtonSkinType::normal, Root::ButtonSkinType::normal,
                 false, false);
    EXPECT_EQ(input_->CurrentView.Get(), popup_);
    decline_->Press();
    EXPECT_EQ(input_->CurrentView.Get(), menu);

    popup_->Open(nullptr, "t", "m", "ok", {}, false, false);
    EXPECT_EQ(input_->CurrentView.Get(), popup_);
    confirm_->Press();
    EXPECT_EQ(input_->CurrentView.Get(), menu);
    auto* next = Ui(world_, "NextScreen", nullptr)->AddComponent<Root::InputView>();
    // The action changes the view while the answer is being handled. The popup gives the input
    // back only if it still holds it afterwards, so here the new screen stays current.
    popup_->Open([&] { input_->SetView(next); }, "t", "m", "ok", {}, false, false);
    confirm_->Press();
    EXPECT_EQ(input_->CurrentView.Get(), next) << "the screen the answer opened keeps the input";
    input_->SetView(menu);
    popup_->OnDecline();  // the popup is not the current view: nothing to give back
    EXPECT_EQ(input_->CurrentView.Get(), menu);

    popup_->OpenWithCloudButtons(nullptr, nullptr, "t", "m");
    EXPECT_EQ(input_->CurrentView.Get(), popup_);
}

// The confirm button both runs the action and closes the popup, so the closing must not take down
// a question the action has just opened. On the first press the counter becomes 1 and the popup
// opens again; on the second it becomes 2, nothing is asked and the popup closes.
TEST_F(ConfirmationPopupTest, AnActionThatAsksAgainKeepsThePopupOpen) {
    int asked = 0;
    // The function refers to itself through the reference capture, so the variable has to outlive
    // both presses.
    std::function<void()> askAgain = [&] {
        if (++asked < 2) popup_->Open(askAgain, "again?", "m", "ok", {}, false, false);
    };
    popup_->Open(askAgain, "t", "m", "ok", {}, false, false);
    confirm_->Press();
    EXPECT_TRUE(popup_->IsOpen());
    EXPECT_EQ(popup_->titleText->text, "again?");
    confirm_->Press();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(popup_->IsOpen());
}

TEST_F(ConfirmationPopupTest, SetOnTopMovesThePopupAndItsDimIntoTheTopmostLayerUntilItCloses) {
    std::vector<std::string> heard;
    // Notes the popup's parent at the moment of the event, which is how the test can tell that the
    // message goes out before the move.
    hub_->ConfirmationPopupSetTop.Add([&](bool setLast) {
        heard.push_back(std::string("top ") + (setLast ? "last" : "first") + " from " + popup_->gameObject()->Parent()->Name());
    });
    hub_->ConfirmationPopupClose.Add([&] { heard.push_back("closed"); });
    const auto children = [](engine::GameObject* parent) {
        std::vector<std::string> names;
        for (const auto& child : parent->Children()) names.push_back(child->Name());
        return names;
    };
    // A snapshot of the siblings in order. After each closing the list must be equal to it, so the
    // dim and the popup return to their old places and not just to their old parent.
    const std::vector<std::string> popupsBefore = children(popups_);

    // The last two arguments ask for the topmost layer and for the place behind its other
    // children. The dim goes just before the popup, so later siblings draw over earlier ones and
    // the popup covers its dim.
    popup_->Open(nullptr, nullptr, "t", "m", "ok", "no", {}, {}, Root::ButtonSkinType::normal, Root::ButtonSkinType::normal, true, true);
    EXPECT_EQ(heard, std::vector<std::string>{"top last from Popups"}) << "told before it moves";
    EXPECT_EQ(children(overlay_), (std::vector<std::string>{"UITutorialBubbleCanvas", "Cursor", "PopupDim", "ConfirmationPopup"}));
    popup_->Close();
    EXPECT_EQ(children(popups_), popupsBefore);
    EXPECT_EQ(children(overlay_), (std::vector<std::string>{"UITutorialBubbleCanvas", "Cursor"}));

    // With the last argument false, the pair goes in front of the overlay's own children instead,
    // so the tutorial bubbles and the cursor are drawn over the popup.
    popup_->Open(nullptr, nullptr, "t", "m", "ok", "no", {}, {}, Root::ButtonSkinType::normal, Root::ButtonSkinType::normal, true, false);
    EXPECT_EQ(children(overlay_), (std::vector<std::string>{"PopupDim", "ConfirmationPopup", "UITutorialBubbleCanvas", "Cursor"}));
    popup_->Close();
    EXPECT_EQ(children(popups_), popupsBefore);
    EXPECT_EQ(heard, (std::vector<std::string>{"top last from Popups", "closed", "top first from Popups", "closed"}));

    // The OK-only form goes on top without telling the hub.
    popup_->Open(nullptr, "t", "m", "ok", {}, true, true);
    EXPECT_EQ(popup_->gameObject()->Parent(), overlay_);
    popup_->Close();
    // The four earlier entries plus one "closed": this form skips the message on opening but still
    // reports its closing.
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(ConfirmationPopupTest, AnswersTakeTheAskedSkinsAndTheOneAnswerFormsTheDefaults) {
    EXPECT_EQ(popup_->defaultConfirmSkin, Root::ButtonSkinType::normal);
    // The two answers get different skins here, so swapped arguments would show.
    popup_->Open(nullptr, nullptr, "t", "m", "ok", "no", {}, {}, Root::ButtonSkinType::play, Root::ButtonSkinType::normal, false, false);
    EXPECT_EQ(confirm_->skinType, Root::ButtonSkinType::play);
    EXPECT_EQ(decline_->skinType, Root::ButtonSkinType::normal);
    popup_->Open(nullptr, "t", "m", "ok", {}, false, false);
    // The "play" skin of the question before must not stick: the form names no skin and falls back
    // to the default.
    EXPECT_EQ(confirm_->skinType, Root::ButtonSkinType::normal);
}

// A 40-unit-wide icon beside a label: the label moves left by half the icon, the icon sits
// half the text's width right of the centre; no sprite puts the label back and hides the icon.
TEST_F(ConfirmationPopupTest, TheOptionalIconFollowsTheLabelAndThePairStaysCentred) {
    engine::Text* label = popup_->okText.Get();
    label->text = "Continue";
    label->fontSize = 40;
    engine::Image* icon = popup_->optionalYesImage.Get();
    icon->gameObject()->GetRectTransform()->SetSizeDelta({40, 40});
    const float textWidth = label->PreferredWidth();
    // The label has to be wider than the icon, so that half the text's width cannot be mistaken
    // for half the icon's, which is 20.
    ASSERT_GT(textWidth, 40);
    engine::Sprite sprite;
    sprite.texture = "art/ui/panel.png";
    popup_->Open(nullptr, "t", "m", "Continue", sprite, false, false);
    EXPECT_TRUE(Shown(icon));
    EXPECT_EQ(icon->sprite, sprite);
    // Why this centres the pair, with a text 200 wide: the label moved to -20 covers -120 to 80,
    // and the icon at 100 covers 80 to 120. Together they run from -120 to 120, with no gap
    // between them.
    EXPECT_EQ(label->gameObject()->GetRectTransform()->AnchoredPosition(), (engine::Vec2{-20, 0}));
    EXPECT_EQ(icon->gameObject()->GetRectTransform()->AnchoredPosition(), (engine::Vec2{textWidth / 2, 0}));
    // The decline side was given no sprite, so its icon stays hidden while the other shows.
    EXPECT_FALSE(Shown(popup_->optionalNoImage.Get()));

    // The same label is opened again without a sprite; the shift is set back to 0, not added to
    // the earlier one.
    popup_->Open(nullptr, "t", "m", "Continue", {}, false, false);
    EXPECT_FALSE(Shown(icon));
    EXPECT_EQ(label->gameObject()->GetRectTransform()->AnchoredPosition(), (engine::Vec2{0, 0}));
    ConfirmationPopup::SetOptionalImage(label, nullptr, sprite);  // no image widget: nothing
    EXPECT_EQ(label->gameObject()->GetRectTransform()->AnchoredPosition(), (engine::Vec2{0, 0}));
}

TEST(ContinuePopup, TheBackKeyPassesOnAndThePromptShowsWhileOpen) {
    engine::World world;
    engine::GameObject* object = Ui(world, "ClickToContinuePopup", nullptr);
    object->AddComponent<engine::Canvas>();
    auto* popup = object->AddComponent<Root::ContinuePopup>();
    engine::GameObject* prompt = Ui(world, "ContinueText", object);
    popup->_text.Reset(prompt->AddComponent<engine::Text>());
    // The popup's other prompt object. It must be off once the popup is open, while the text is
    // on.
    engine::GameObject* other = Ui(world, "ContinueSwitch", object);
    popup->_switchContinueGO.Reset(other);
    prompt->SetActive(false);
    popup->Init();
    popup->Open();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(prompt->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
    // Starts true, so the popup has to write false itself for the key to count as passed on.
    bool handled = true;
    popup->Escape(handled);
    EXPECT_FALSE(handled);
    EXPECT_TRUE(popup->IsOpen());
    popup->Close();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(prompt->ActiveSelf());
}

// On an 800 x 600 screen, the prompt's 400 x 40 rectangle at the bottom's middle (its centre at
// 400, 100): someone who walks under it while the line is open has it step aside, at the same
// height, and it stays where it went; placed while the popup's opening scales it, it goes
// where it goes at the popup's own scale.
TEST(ContinuePopup, ThePromptOfAnOpenLineStepsAsideFromSomeoneWhoWalksUnderIt) {
    engine::World world;
    engine::RenderSystem& render = engine::RenderSystem::Of(world);
    // Set before the canvas is built, because the positions below assume a screen of 800 by 600.
    render.SetScreenSize({800, 600});
    engine::GameObject* object = Ui(world, "ClickToContinuePopup", nullptr);
    object->AddComponent<engine::Canvas>();
    auto* popup = object->AddComponent<Root::ContinuePopup>();
    engine::GameObject* promptObject = Ui(world, "ContinueText", object);
    auto* prompt = promptObject->AddComponent<engine::Text>();
    prompt->text = "Tap to continue";
    engine::RectTransform* rect = promptObject->GetRectTransform();
    // Both anchors sit at the middle of the bottom edge, so the anchored position (0, 100) is the
    // screen point (400, 100) at scale 1.
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetSizeDelta({400, 40});
    rect->SetAnchoredPosition({0, 100});
    popup->_text.Reset(prompt);
    popup->Init();
    popup->Open();
    render.Build();
    // The place the prompt returns to, read before anything has moved it.
    const engine::Vec2 home = rect->AnchoredPosition();
    // The prompt's words on screen, as the popup measures them.
    auto words = [&] {
        // Corners 0 and 2 are the lower left and the upper right, enough to give the rectangle's
        // extent on screen.
        const auto corners = rect->WorldCorners();
        const engine::Vec2 a = engine::WorldToScreenPointFor(*promptObject, corners[0]);
        const engine::Vec2 b = engine::WorldToScreenPointFor(*promptObject, corners[2]);
        // A short text does not fill its 400-unit rectangle, so the narrower of the two widths is
        // taken and centred. Measuring the whole rectangle would report an overlap where no words
        // are.
        const float w = std::min(b.x - a.x, prompt->PreferredWidth());
        const float mid = (a.x + b.x) / 2;
        return engine::Rect{mid - w / 2, a.y, w, b.y - a.y};
    };
    // Covers 380 to 420 across and 20 to 320 up, so it stands over the prompt's middle. With feet
    // at 20 there is no room below for a prompt 40 high, which leaves a place to the side.
    const engine::Rect walker{380, 20, 40, 300};

    popup->FollowPromptClearOf({});
    EXPECT_EQ(rect->AnchoredPosition(), home) << "nobody about: it stays";
    popup->FollowPromptClearOf({walker});
    const engine::Vec2 aside = rect->AnchoredPosition();
    EXPECT_NE(aside, home);
    EXPECT_FLOAT_EQ(aside.y, home.y) << "beside the walker, at its height";
    const engine::Rect now = words();
    // Either side will do, and touching edges count as clear.
    EXPECT_TRUE(now.xMin() >= walker.xMax() || now.xMax() <= walker.xMin()) << "still over the walker";
    popup->FollowPromptClearOf({walker});
    EXPECT_EQ(rect->AnchoredPosition(), aside) << "clear: it stays";
    popup->FollowPromptClearOf({});
    EXPECT_EQ(rect->AnchoredPosition(), aside) << "it does not hop back once the walker has gone";

    popup->Close();
    popup->Open();
    // Stands in for a moment of the opening animation, when the popup is drawn at 85 percent. A
    // place worked out from the shrunken corners would be off once the popup reaches full size.
    object->GetTransform().SetLocalScale({0.85f, 0.85f, 1});
    popup->KeepPromptClearOf({walker});
    const engine::Vec2 whileOpening = rect->AnchoredPosition();
    object->GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(object->GetTransform().LocalScale().x, 1);
    // Placed again at full scale with the same walker; the result has to match the one found
    // during the opening.
    popup->KeepPromptClearOf({walker});
    EXPECT_EQ(whileOpening, rect->AnchoredPosition()) << "placed from the opening's scale";
    popup->KeepPromptClearOf({});
    EXPECT_EQ(rect->AnchoredPosition(), home) << "a new line starts from its own place";
}

// A code popup with its two texts, its input field and both buttons, initialised twice. A second
// listener would run the confirm step twice for one press, which the counters in the tests would
// catch.
class CodePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = Ui(world_, "CodePopup", nullptr);
        object->AddComponent<engine::Canvas>();
        popup_ = object->AddComponent<Root::CodePopup>();
        popup_->headerText.Reset(Ui(world_, "headerText", object)->AddComponent<engine::Text>());
        popup_->messageText.Reset(Ui(world_, "messageText", object)->AddComponent<engine::Text>());
        field_ = Ui(world_, "inputField", object)->AddComponent<engine::InputField>();
        popup_->inputField.Reset(field_);
        confirm_ = AddButton(world_, "confirmButton", object);
        cancel_ = AddButton(world_, "cancelButton", object);
        popup_->confirmButton.Reset(confirm_);
        popup_->cancelButton.Reset(cancel_);
        popup_->Init();
        popup_->Init();  // initialised again: still one confirm listener
    }
    engine::World world_;
    Root::CodePopup* popup_ = nullptr;
    engine::InputField* field_ = nullptr;
    engine::Button *confirm_ = nullptr, *cancel_ = nullptr;
};

// The comparison is exact: a different case, a trailing space, a mere beginning and an empty field
// are all refused. A wrong code leaves the popup open, so the next row also checks that opening an
// already open popup empties the field and takes the new callback.
TEST_F(CodePopupTest, OnlyTheExactCodeConfirms) {
    const std::pair<const char*, bool> typed[] = {
        {"Open Sesame", true}, {"open sesame", false}, {"Open Sesame ", false}, {"Open", false}, {"", false}};
    for (const auto& [text, confirms] : typed) {
        SCOPED_TRACE(text);
        int confirmed = 0;
        // Text from an earlier use, there so that the check for an empty field after Open means
        // something.
        field_->SetText("left over");
        popup_->Open("Code", "Type the code", "Open Sesame", [&confirmed] { ++confirmed; }, nullptr);
        EXPECT_EQ(field_->text, "") << "emptied on open";
        EXPECT_EQ(popup_->headerText->text, "Code");
        EXPECT_EQ(popup_->messageText->text, "Type the code");
        field_->SetText(text);
        confirm_->Press();
        // A new counter for each row, so a confirm action left over from an earlier one does not
        // count here.
        EXPECT_EQ(confirmed, confirms ? 1 : 0);
        EXPECT_EQ(popup_->IsOpen(), !confirms) << "a wrong code leaves it open";
    }
}

// The first action is replaced before the button is pressed, the second runs on the first press,
// and the third Open passes none, which must remove the second. The list therefore holds "second"
// once.
TEST_F(CodePopupTest, EachOpenReplacesWhatCancelDoes) {
    std::vector<std::string> cancelled;
    popup_->Open("h", "m", "1", nullptr, [&cancelled] { cancelled.push_back("first"); });
    popup_->Open("h", "m", "1", nullptr, [&cancelled] { cancelled.push_back("second"); });
    cancel_->Press();
    popup_->Open("h", "m", "1", nullptr, nullptr);
    cancel_->Press();
    EXPECT_EQ(cancelled, std::vector<std::string>{"second"});
}

// The back key closes the code popup, as every popup's way out, and confirms nothing even
// with the right code typed.
TEST_F(CodePopupTest, TheBackKeyClosesItWithoutConfirming) {
    int confirmed = 0;
    popup_->Open("Code", "Type the code", "Open Sesame", [&confirmed] { ++confirmed; }, nullptr);
    field_->SetText("Open Sesame");
    bool handled = false;
    // Both the code and the field match at this point, so the counter staying at 0 shows that the
    // back key does not go through the confirm button.
    popup_->Escape(handled);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(popup_->IsOpen());
    EXPECT_EQ(confirmed, 0);
}

// Next scrolls four rows down (towards 0), previous four up; the scrollbar clamps; the
// buttons show which way is left.
TEST(ScrollableListPopup, TheButtonsPageFourRowsAndShowWhichWayIsLeft) {
    // A start value, the scroll per row and the button to press, then the value and button states
    // to expect. From 0.5 with 0.05 a row, next gives 0.5 - 4 * 0.05 = 0.3. From 0.1 it would give
    // -0.1 and stops at 0; from 0.9 previous would give 1.1 and stops at 1.
    struct Case {
        float start, perRow;
        bool next;
        float value;
        bool nextOn, prevOn;
    };
    const Case cases[] = {
        {0.1f, 0.05f, true, 0, false, true},
        {0.5f, 0.05f, true, 0.3f, true, true},
        {0.9f, 0.05f, false, 1, true, false},
        {0.5f, 0.1f, false, 0.9f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.next ? " next" : " prev"));
        engine::World world;
        engine::GameObject* object = Ui(world, "ListPopup", nullptr);
        object->AddComponent<engine::Canvas>();
        auto* popup = object->AddComponent<Root::ScrollableListPopup>();
        auto* bar = Ui(world, "Scrollbar", object)->AddComponent<engine::Scrollbar>();
        popup->scrollbar.Reset(bar);
        popup->nextButton.Reset(AddButton(world, "nextButton", object));
        popup->prevButton.Reset(AddButton(world, "prevButton", object));
        popup->_scrollPerRow = c.perRow;
        // Lets the popup start, so that its buttons have their listeners before one is pressed.
        world.Step(0.02f);
        bar->SetValue(c.start);
        (c.next ? popup->nextButton : popup->prevButton)->Press();
        EXPECT_NEAR(bar->value, c.value, 1e-5f);
        // Next is available while the value is above 0 and previous while it is below 1, so at
        // either end one of the two is off.
        EXPECT_EQ(popup->nextButton->interactable, c.nextOn);
        EXPECT_EQ(popup->prevButton->interactable, c.prevOn);
    }
}

// A list column twice as tall as its view, and the slider beside it.
class ScrollRectPopupTest : public ::testing::Test {
protected:
    // The content is larger than the view both ways, 300 by 200 in 100 by 100, so there is
    // something to scroll on either axis. No slider is made here: the test that needs one adds it
    // before Init, and another checks what happens without it.
    void SetUp() override {
        engine::GameObject* object = Ui(world_, "ScrollPopup", nullptr);
        object->AddComponent<engine::Canvas>();
        popup_ = object->AddComponent<Root::ScrollRectPopup>();
        engine::GameObject* view = Ui(world_, "View", object);
        view->GetRectTransform()->SetSizeDelta({100, 100});
        content_ = Ui(world_, "Content", view)->GetRectTransform();
        content_->SetSizeDelta({300, 200});
        scroll_ = view->AddComponent<engine::ScrollRect>();
        scroll_->content.Reset(content_);
        // Clamped movement keeps the content inside its limits, so the positions read back are not
        // changed by an elastic return.
        scroll_->movementType = engine::ScrollRect::MovementType::Clamped;
    }
    engine::World world_;
    Root::ScrollRectPopup* popup_ = nullptr;
    engine::Slider* slider_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
    engine::RectTransform* content_ = nullptr;
};

// The slider and the scroll position run in opposite directions: the scroll view counts 1 at the
// top, the slider 0. A slider at 0.25 therefore puts the list at 0.75, and a list at 0.4 puts the
// slider at 0.6.
TEST_F(ScrollRectPopupTest, TheSliderReadsZeroAtTheTopAndDrivesTheList) {
    // Created before Init, which searches the popup's hierarchy for it.
    slider_ = Ui(world_, "Slider", popup_->gameObject())->AddComponent<engine::Slider>();
    popup_->Init();
    // A second Init must not link the slider again, or one change would be handled twice.
    popup_->Init();
    ASSERT_EQ(popup_->SliderView(), slider_);
    ASSERT_EQ(popup_->ScrollRectView(), scroll_);
    int sliderEvents = 0;
    slider_->onValueChanged.Add([&sliderEvents](float) { ++sliderEvents; });
    slider_->SetValue(0.25f);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_EQ(sliderEvents, 1) << "linked once";
    popup_->OnScrollRectValueChanged({0, 0.4f});
    EXPECT_NEAR(slider_->value, 0.6f, 1e-5f);
    // Updating the slider from the list must not raise the slider's own event, because that would
    // drive the list again and the two would feed each other.
    EXPECT_EQ(sliderEvents, 1) << "set without its event";
    popup_->ResetScrollRect();
    EXPECT_NEAR(scroll_->HorizontalNormalizedPosition(), 0, 1e-4f);
    // The reset goes to the left edge and the top, where a vertical position of 1 is the start of
    // the list.
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 1, 1e-4f);
}

// The first element handed over sets where the selection starts, and the second must not replace
// it.
TEST_F(ScrollRectPopupTest, TheFirstPopulatedElementIsWhereTheSelectionStarts) {
    auto* first = Ui(world_, "Row0", content_->gameObject())->AddComponent<Root::SelectableButton>();
    auto* second = Ui(world_, "Row1", content_->gameObject())->AddComponent<Root::SelectableButton>();
    popup_->PopulateElement(first->gameObject());
    popup_->PopulateElement(second->gameObject());
    EXPECT_TRUE(popup_->firstElement);
    EXPECT_EQ(popup_->GetStartSelectableObject(), first);
}

TEST_F(ScrollRectPopupTest, WithoutASliderItSaysSoAndStillScrolls) {
    engine::LogCapture log;
    Root::Reach<Root::Switches>().DebugMode(true);  // the facade writes only in debug mode
    popup_->Init();
    // Switched back at once, so debug mode covers just the Init call.
    Root::Reach<Root::Switches>().DebugMode(false);
    EXPECT_TRUE(log.Contains("Can't find any slider in hierarchy"));
    // Takes the slider's way of counting, so 1 means the bottom of the list, which is a scroll
    // position of 0.
    popup_->ChangeScrollPos(1);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0, 1e-4f);
}

// The move to a child takes 0.1 s of real time, linear, along the axes the view scrolls.
TEST_F(ScrollRectPopupTest, MovingToATargetTakesATenthOfASecondOfRealTime) {
    popup_->Init();
    // With vertical scrolling off, the flags passed to MoveTo leave the horizontal axis as the one
    // that moves.
    scroll_->vertical = false;
    scroll_->SetHorizontalNormalizedPosition(0);
    world_.GetTime().SetTimeScale(0);  // real time: a stopped game clock does not hold it
    popup_->StartRoutine(popup_->MoveTo(1, scroll_->horizontal, scroll_->vertical));
    EXPECT_NEAR(scroll_->HorizontalNormalizedPosition(), 0, 1e-4f) << "the first step is at once";
    world_.Step(0.05f);
    // Half of the 0.1 s has passed, so a linear move stands at half way.
    EXPECT_NEAR(scroll_->HorizontalNormalizedPosition(), 0.5f, 0.02f);
    world_.Step(0.05f);
    // The step before this one reaches 0.1 s; one more gives the routine room to set its final
    // value in spite of rounding.
    world_.Step(0.05f);
    EXPECT_NEAR(scroll_->HorizontalNormalizedPosition(), 1, 1e-4f);
}

}  // namespace

namespace {

// Where "Tap to continue" goes on an 800 x 600 screen (y up) for a prompt of 200 x 30 whose
// own place is centred 120 up: it stays when nobody stands there, else it goes under, beside
// or above whoever it would be written over, the first of those that is clear and on screen.
TEST(ContinuePopupPrompt, ThePromptKeepsOffWhereActorsStand) {
    // At home the prompt covers 300 to 500 across and 105 to 135 up. New places keep a gap of 10
    // units from the person avoided, so feet at 80 give a centre of 80 - 10 - 15 = 55, and a right
    // edge at 430 gives 430 + 10 + 100 = 540.
    const engine::Rect screen{0, 0, 800, 600};
    const engine::Vec2 size{200, 30};
    const engine::Vec2 home{400, 120};
    struct Case {
        const char* label;
        std::vector<engine::Rect> standing;
        engine::Vec2 expected;
    };
    // Feet at 20 would put the prompt's centre at -5, off the screen, so the next choice is the
    // right side. When that is taken as well, the left gives 370 - 10 - 100 = 260. A crowd 150
    // high across the whole width leaves the place above it: 150 + 10 + 15 = 175.
    const std::vector<Case> cases = {
        {"nobody there", {}, home},
        {"someone aside of it", {{40, 20, 60, 200}}, home},
        {"legs under it, feet high enough: below them", {{370, 80, 60, 300}}, {400, 55}},
        {"feet near the bottom: beside them on the right", {{370, 20, 60, 300}}, {540, 120}},
        {"someone on the right too: on the left", {{370, 20, 60, 300}, {560, 20, 60, 300}}, {260, 120}},
        {"a crowd along the bottom: above the tallest it meets", {{0, 0, 800, 150}}, {400, 175}},
        {"nowhere clear: its own place", {{0, 0, 800, 600}}, home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A static function of its arguments: the screen, the prompt's size, its own place and the
        // rectangles to avoid. No popup or canvas is needed to test it.
        const engine::Vec2 got = Root::ContinuePopup::PromptCentre(screen, size, home, c.standing);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
    }
}

// While a line is open, actors walk: the prompt stays put while it is clear, and steps out
// from under whoever walks there.
TEST(ContinuePopupPrompt, WhileTheLineIsOpenThePromptStepsOutFromUnderWhoeverWalksThere) {
    const engine::Rect screen{0, 0, 800, 600};
    const engine::Vec2 size{200, 30};
    const engine::Vec2 home{400, 120};
    // Adds the prompt's present centre to the inputs, because the answer depends on where it
    // stands now as well as on its own place.
    struct Case {
        const char* label;
        engine::Vec2 now;
        std::vector<engine::Rect> standing;
        engine::Vec2 expected;
    };
    // The order of choice is: stay if clear, then home and the places around it, then the places
    // around the present spot, and if none is free, stay. In the fourth row the walker starts at
    // 500, just where the prompt at home ends; touching is not overlapping, so home counts as
    // clear.
    const std::vector<Case> cases = {
        {"clear at home: stays", home, {{40, 20, 60, 200}}, home},
        {"moved aside and still clear there: stays, though home is clear again", {540, 120}, {}, {540, 120}},
        {"someone walked under it at home: below their feet", home, {{370, 80, 60, 300}}, {400, 55}},
        {"someone walked under it aside, home is clear: back home", {540, 120}, {{500, 20, 60, 300}}, home},
        {"home and the right are taken: on the left", {540, 120}, {{370, 20, 60, 300}, {520, 20, 60, 300}}, {260, 120}},
        {"no room from home: beside where it stands", {400, 300},
         {{0, 0, 800, 200}, {0, 200, 800, 50}, {380, 260, 40, 60}}, {530, 300}},
        {"nowhere clear: stays where it is", {540, 120}, {{0, 0, 800, 600}}, {540, 120}},
    };
    // In the row without room from home, the place above the first block, centred at 225, runs
    // into the second block, which ends at 250. Around the present spot, below the walker gives
    // 260 - 10 - 15 = 235 and meets that same block, so the right side wins with 420 + 10 + 100 =
    // 530 at the old height of 300.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const engine::Vec2 got = Root::ContinuePopup::FollowedCentre(screen, size, home, c.now, c.standing);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
    }
}

}  // namespace
