// Outside gameplay, and while a minigame runs, the UI controller interprets the frame itself
// in a fixed order: the back request, the stick and the face buttons for the selection, the
// view's buttons that need no selection, then the pick under the pointer. During gameplay it
// hands the frame to the mechanic's controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/IPlayerController.h"
#include "framework/MechanicsConnector.h"
#include "support/FakeLevelManager.h"
#include "ControllerWorld.h"
#include "ui/ClickCallback.h"
#include "ui/Popup.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace {

using controller_test::ControllerWorld;
using controller_test::FakeAppRoot;
using controller_test::FakeLevelLauncher;
using controller_test::Probe;
using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using Root::ActionButtonEventType;
using Root::ActionButtonType;

// Scripted keys and pointer presses are played through a ControllerWorld frame by frame, and the
// tests check who received them: the app root, the selected probe, the probes that need no
// selection, the click target, the popups or the mechanic's controller. The recorder here notes
// each frame handed to the mechanic, so an empty record proves the UI kept the frames. The fixture
// attaches that recorder and a fake level to the current mechanics model before each test and
// detaches them afterwards. Input is queued on the script first and takes effect only as frames
// are run, so the frame counts must cover the queued steps.
class RecordingController : public Mechanics::IPlayerController {
public:
    // Grows by one entry per call in step with events, so index i in both vectors describes the
    // same frame the mechanic was given.
    std::vector<bool> escapes;
    std::vector<ActionButtonEventType> events;
    void InterpretInput(float, bool escapePressed, ActionButtonEventType eventType, Root::InputPlayer*, engine::Vec3) override {
        escapes.push_back(escapePressed);
        events.push_back(eventType);
    }
    void OnTutorialClickForced(engine::GameObject*, Root::InputPlayer*) override {}
    void OnAutoplayTargetFound(engine::GameObject*, Root::InputPlayer*) override {}
};

// Lets a test switch the minigame on and off between frames through a plain flag, which the
// controller sees through the level manager's virtual call.
class MinigameLevel : public testsupport::FakeLevelManager {
public:
    bool minigame = false;
    bool MinigameIsActive() const override { return minigame; }
};

// A world with an app root, a level launcher, a clickable object under the pointer at the
// screen centre and the example mechanic current with a recording controller.
class UiInterpretation : public ::testing::Test {
protected:
    // Builds the scene, then makes the mechanic current before asking for the current model, since
    // the recorder and the level are attached to that model. The closing frame plays the mouse
    // move, so the pointer already rests on the target when a test body starts.
    void SetUp() override {
        root_ = w_.world.CreateObject("App")->AddComponent<FakeAppRoot>();
        launcher_ = w_.world.CreateObject("Launcher")->AddComponent<FakeLevelLauncher>();
        engine::GameObject* target = w_.world.CreateObject("target");
        target->AddComponent<engine::BoxCollider2D>();
        clicks_ = target->AddComponent<Root::ClickCallback>();
        // Counts events, not whole clicks: a press and its release add one each, so a full click
        // leaves picked_ at 2.
        clicks_->callback.Add([this](engine::GameObject*) { ++picked_; });
        MechanicsConnector::Init();
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE);  // made on first request
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
        model_ = MechanicsConnector::CurrentMechanicsModel();
        ASSERT_NE(model_, nullptr);
        model_->PlayerController = mechanic_;
        // The model gets the address of a fixture member, so it must be cleared before the fixture
        // is destroyed.
        model_->LevelManager.Set(&level_, nullptr);
        w_.Script().MoveMouse({640, 320});
        w_.Frame();
    }
    // The model is reached through static calls and is not owned by the fixture. Dropping the
    // recorder and the level here keeps it from pointing at a destroyed level_, and setting NONE
    // stops the next user from inheriting this mechanic.
    void TearDown() override {
        model_->PlayerController.reset();
        model_->LevelManager.Set(nullptr, nullptr);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
    }

    ControllerWorld w_;
    // The raw component pointers below borrow from objects created in w_'s world and are usable
    // only as long as that world keeps them.
    FakeAppRoot* root_ = nullptr;
    FakeLevelLauncher* launcher_ = nullptr;
    Root::ClickCallback* clicks_ = nullptr;
    int picked_ = 0;
    Mechanics::MechanicsModel* model_ = nullptr;
    std::shared_ptr<RecordingController> mechanic_ = std::make_shared<RecordingController>();
    MinigameLevel level_;
};

TEST_F(UiInterpretation, TheBackKeyOutsideGameplayGoesToTheAppRoot) {
    w_.Script().Key("Escape");
    // Running on past the key press shows that one press gives one call, not one per frame. The
    // mechanic is current here too, yet gameplay has not started, so its record stays empty.
    w_.Frames(3);
    EXPECT_EQ(root_->Count("EscapeContent"), 1);
    EXPECT_TRUE(mechanic_->escapes.empty());
}

TEST_F(UiInterpretation, TheBackKeyWhileTheButtonBlockerIsShownDoesNothing) {
    // No popup or UI manager exists in this world, so the shown blocker alone decides that the key
    // is swallowed.
    auto* blocker = w_.world.CreateObject("Blocker")->AddComponent<Root::ROOT_ButtonBlocker>();
    blocker->blockerShown = true;
    w_.Script().Key("Escape");
    w_.Frames(3);
    EXPECT_EQ(root_->Count("EscapeContent"), 0);
}

// The settings popup shows the blocker under itself and stands on the layer above it: the
// back key is the popup's. A tutorial's blocker with no popup above it keeps the key.
TEST_F(UiInterpretation, TheBackKeyReachesAPopupStandingAboveTheButtonBlocker) {
    auto* blocker = w_.world.CreateObject("Blocker")->AddComponent<Root::ROOT_ButtonBlocker>();
    blocker->blockerShown = true;
    auto* ui = w_.world.CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
    engine::GameObject* overlay = w_.world.CreateObject("Overlay");
    // The reference object is a child of Overlay. The popup of the last case is created as its
    // sibling, not inside it, and that is enough to count as above the blocker; Popups is a
    // separate root.
    ui->buttonsAboveButtonBlockerParent.Reset(w_.world.CreateObject("AboveBlocker", overlay));
    engine::GameObject* popups = w_.world.CreateObject("Popups");
    struct Case {
        const char* label;
        engine::GameObject* parent;  // where the newest open popup stands; null: none open
        int escapes;
    };
    for (const Case& c : {Case{"no popup", nullptr, 0}, Case{"a popup under the blocker", popups, 0},
                          Case{"a popup above the blocker", overlay, 1}}) {
        SCOPED_TRACE(c.label);
        // The cases share one world and one app root, so the record is emptied to make each count
        // start from zero.
        root_->calls.clear();
        Root::Popup* popup = nullptr;
        if (c.parent) {
            popup = w_.world.CreateObject("Popup", c.parent)->AddComponent<Root::Popup>();
            ui->RegisterPopupOpen(popup);
        }
        w_.Script().Key("Escape");
        w_.Frames(3);
        EXPECT_EQ(root_->Count("EscapeContent"), c.escapes);
        // The popup object stays in the world, so it has to be unregistered or it would still
        // count as open in the next case.
        if (popup) ui->RegisterPopupClose(popup);
    }
}

// A pausing popup over gameplay (the pause menu) is walked and left as a menu is.
TEST_F(UiInterpretation, DuringGameplayAPausingPopupTakesTheFrameFromTheMechanic) {
    auto* ui = w_.world.CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
    auto* pause = w_.world.CreateObject("SettingsPopup")->AddComponent<Root::Popup>();
    // Open() is called on the popup itself, so the manager must already know it as the settings
    // popup; the assertion below confirms it counts as pausing before any key is sent.
    ui->settingsPopup.Reset(pause);
    launcher_->gameplayStarted = true;
    pause->Open();
    ASSERT_TRUE(ui->IsAnyPausingPopupOpen());
    w_.Script().Key("Escape");
    w_.Frames(3);
    EXPECT_EQ(root_->Count("EscapeContent"), 1);
    EXPECT_TRUE(mechanic_->escapes.empty());
    pause->Close(true);
    w_.Script().Key("Escape");
    w_.Frames(3);
    // The record is not cleared between the two presses, so a total still at 1 means the second
    // Escape did not reach the app root.
    EXPECT_EQ(root_->Count("EscapeContent"), 1);
    EXPECT_FALSE(mechanic_->escapes.empty()) << "the mechanic has the frame again";
}

// Pairs the minigame flag with who should interpret the frame; gameplay has started in both cases,
// so the flag is the only difference.
struct GameplayCase {
    const char* label;
    bool minigame;
    bool uiInterprets;
};

TEST_F(UiInterpretation, DuringGameplayTheMechanicsControllerGetsTheFrameUnlessAMinigameRuns) {
    for (const GameplayCase& c : {GameplayCase{"gameplay", false, false}, GameplayCase{"a minigame in gameplay", true, true}}) {
        SCOPED_TRACE(c.label);
        launcher_->gameplayStarted = true;
        level_.minigame = c.minigame;
        // The pick count and both records carry over from the previous case unless reset here.
        root_->calls.clear();
        picked_ = 0;
        mechanic_->escapes.clear();
        // Escape takes frames 0 and 1, the press frame 2 and the release frame 3, four in all.
        // That is why the mechanic's escape flags read true, false, false, false and its pointer
        // events sit at indices 2 and 3.
        w_.Script().Key("Escape").Press({640, 320}).Release();
        w_.Frames(4);
        EXPECT_EQ(root_->Count("EscapeContent"), c.uiInterprets ? 1 : 0);
        EXPECT_EQ(picked_ > 0, c.uiInterprets);
        if (c.uiInterprets) {
            EXPECT_TRUE(mechanic_->escapes.empty());
        } else {
            // The escape flag of each frame, the press and release as events.
            EXPECT_EQ(mechanic_->escapes, (std::vector<bool>{true, false, false, false}));
            EXPECT_EQ(mechanic_->events[2], ActionButtonEventType::ButtonDown);
            EXPECT_EQ(mechanic_->events[3], ActionButtonEventType::ButtonUp);
        }
    }
}

TEST_F(UiInterpretation, AFaceButtonTheSelectionHandlesEndsTheFrame) {
    Probe* selected = w_.Add("selected", {-2, 0});
    selected->handlesButtons = {ActionButtonType::ButtonRight};
    Probe* hint = w_.Add("hint", {2, 0});
    hint->DontRequireSelect = true;
    w_.controller->SetSelectableObject(selected);
    w_.Script().Key("B");
    w_.Frames(2);
    // The B key arrives as ButtonRight, offered once on the frame it goes down and once on the
    // frame it comes up. The selection handles both, so neither the hint nor the target under the
    // resting pointer hears of it.
    EXPECT_EQ(selected->buttonsOffered, (std::vector<ActionButtonType>{ActionButtonType::ButtonRight, ActionButtonType::ButtonRight}));
    EXPECT_TRUE(hint->buttonsOffered.empty());
    EXPECT_EQ(picked_, 0);
}

TEST_F(UiInterpretation, AFaceButtonTheSelectionLeavesGoesToEveryButtonThatNeedsNoSelectionThenToThePick) {
    Probe* selected = w_.Add("selected", {-2, 0});
    Probe* hintA = w_.Add("hint A", {2, 0});
    Probe* hintB = w_.Add("hint B", {2, 2});
    hintA->DontRequireSelect = true;
    hintB->DontRequireSelect = true;
    // Hint A handles the button, yet hint B is still offered it and the pick still happens. Only
    // handling by the selection ends the frame.
    hintA->handlesButtons = {ActionButtonType::ButtonUp};
    w_.controller->SetSelectableObject(selected);
    // Just the key going down is queued and one frame is run, so each probe is offered the button
    // exactly once and the pick counts 1 instead of 2.
    w_.Script().KeyDown("Y");
    w_.Frame();
    EXPECT_EQ(selected->buttonsOffered, (std::vector<ActionButtonType>{ActionButtonType::ButtonUp}));
    EXPECT_EQ(hintA->buttonsOffered, (std::vector<ActionButtonType>{ActionButtonType::ButtonUp}));
    EXPECT_EQ(hintB->buttonsOffered, (std::vector<ActionButtonType>{ActionButtonType::ButtonUp}));
    // The event belongs to the face button; the pick under the pointer still gets it.
    EXPECT_EQ(picked_, 1);
}

TEST_F(UiInterpretation, AnOpenPopupThatBlocksGameplayInputStopsThePick) {
    auto* ui = w_.world.CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
    auto* popup = w_.world.CreateObject("Popup")->AddComponent<Root::Popup>();
    ui->RegisterPopupOpen(popup);
    // The same popup stays registered for both passes and only its flag changes, so being open is
    // not enough to stop the pick.
    for (const bool blocking : {true, false}) {
        SCOPED_TRACE(blocking ? "blocking" : "not blocking");
        popup->blockGameplayControl = blocking;
        picked_ = 0;
        w_.Script().Press({640, 320}).Release();
        w_.Frames(2);
        // When nothing blocks, the press and the release each reach the target, giving 2.
        EXPECT_EQ(picked_, blocking ? 0 : 2);
    }
}

TEST_F(UiInterpretation, AnyPressClosesTheClickToContinuePopupsInGameplayOrOutOfIt) {
    auto* ui = w_.world.CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
    for (const bool gameplay : {false, true}) {
        SCOPED_TRACE(gameplay ? "gameplay" : "menus");
        launcher_->gameplayStarted = gameplay;
        // Each pass needs a fresh popup because the previous one has been closed by the press.
        auto* popup = w_.world.CreateObject("Tap to continue")->AddComponent<Root::Popup>();
        popup->blockGameplayControl = false;
        ui->clickToContinuePopup.Reset(popup);
        popup->Open();
        w_.Frames(2);
        ASSERT_TRUE(popup->IsOpen());
        // The move and the three waits fill the four frames below, so the popup is seen to survive
        // pointer movement and idle time alone.
        w_.Script().MoveMouse({10, 10}).Wait(3);
        w_.Frames(4);
        EXPECT_TRUE(popup->IsOpen());  // no press, no close
        w_.Script().Press({10, 10}).Release();
        // The press lands away from the target and still closes the popup. Thirty frames leave
        // room for a close that takes time, so the test does not fix how fast it is.
        w_.Frames(30);
        EXPECT_FALSE(popup->IsOpen());
    }
}

TEST_F(UiInterpretation, AClickEndsControllerNavigation) {
    Probe* selected = w_.Add("selected", {-2, 0});
    w_.controller->SetSelectableObject(selected);
    w_.Script().Press({100, 100}).Release();
    w_.Frames(2);
    EXPECT_EQ(w_.Selected(), "");
    // The first click cleared the selection, so it is set again. With useController off the same
    // click leaves it in place, which shows the clearing depends on that flag.
    w_.config->useController = false;
    w_.controller->SetSelectableObject(selected);
    w_.Script().Press({100, 100}).Release();
    w_.Frames(2);
    EXPECT_EQ(w_.Selected(), "selected");
}

// The face buttons read frame by frame from the map the controller's player has, and from
// the new bindings once the map is loaded again (the controls rebound).
TEST(FaceButtons, ReadFrameByFrameAndFollowRebinding) {
    ControllerWorld w;
    struct Frame {
        const char* what;
        ActionButtonType type;
        ActionButtonEventType event;
    };
    // Runs one frame per table entry and compares the state right after it, so a table needs as
    // many entries as its script has steps.
    auto play = [&](const std::vector<Frame>& frames) {
        for (const Frame& f : frames) {
            SCOPED_TRACE(f.what);
            w.Frame();
            EXPECT_EQ(w.controller->ButtonType(), f.type);
            EXPECT_EQ(w.controller->EventType(), f.event);
        }
    };
    // Six steps match the six entries: the wait after Return down gives the hold frame, and the
    // last wait gives the frame with no button. ButtonUp appears both as a type, the button bound
    // to Action Up, and as an event, the release; on a release frame the type is still reported.
    w.Script().KeyDown("Return").Wait().KeyUp("Return").KeyDown("Y").KeyUp("Y").Wait();
    play({{"Return down", ActionButtonType::ButtonDown, ActionButtonEventType::ButtonDown},
          {"Return held", ActionButtonType::ButtonDown, ActionButtonEventType::ButtonHold},
          {"Return up", ActionButtonType::ButtonDown, ActionButtonEventType::ButtonUp},
          {"Y down", ActionButtonType::ButtonUp, ActionButtonEventType::ButtonDown},
          {"Y up", ActionButtonType::ButtonUp, ActionButtonEventType::ButtonUp},
          {"nothing", ActionButtonType::None, ActionButtonEventType::None}});

    engine::InputMap& map = engine::InputMap::Of(w.world);
    // Return moves from Action Down to Action Up and X takes over Action Down, so the same Return
    // key must now report the opposite type. Y is left without a binding.
    map.LoadJson(nlohmann::json::parse(R"({"players": [{"id": 0, "name": "Player0", "keyboard": true}],
        "actions": {"Action Down": [{"key": "X"}], "Action Up": [{"key": "Return"}], "Action Right": [], "Action Left": [],
                    "Escape": [{"key": "Escape"}]},
        "axes": {"Move Horizontal": {"bindings": []}, "Move Vertical": {"bindings": []}}})"),
                 "rebound");
    Root::InputPlayer rebound(*map.GetPlayer(0));  // a load makes its players anew
    // The controller is given the address of a local, so rebound has to stay in scope until the
    // frames below have been played.
    w.controller->Init(&rebound);
    w.Script().KeyDown("Return").KeyUp("Return").KeyDown("X").KeyUp("X");
    play({{"Return now means up", ActionButtonType::ButtonUp, ActionButtonEventType::ButtonDown},
          {"released", ActionButtonType::ButtonUp, ActionButtonEventType::ButtonUp},
          {"X means down", ActionButtonType::ButtonDown, ActionButtonEventType::ButtonDown},
          {"X up", ActionButtonType::ButtonDown, ActionButtonEventType::ButtonUp}});
}

}  // namespace
