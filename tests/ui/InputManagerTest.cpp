/*
 * Drives the input manager inside a small engine world and checks which view has the controllers,
 * which slot is selected and what lies on the view stack. MakeView builds and initialises views,
 * SetView stacks the view being left and saves its selection, and ReturnToPreviousView goes back
 * and restores it; Slot, Selected and Stack read the outcome. Later tests cover stick directions,
 * the tutorial blocker, presses that land on UI elements and typing into a text field. The fixture
 * makes a new world for each test that uses it, so no stack or selection carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/TimelineEvent.h"
#include "engine/UiTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/ui/Canvas.h"
#include "ui/InputField.h"
#include "ui/InputManager.h"
#include "ui/InputView.h"
#include "ui/Menu.h"
#include "ui/Popup.h"
#include "ui/ROOT_PlayerUIController.h"
#include "ui/SelectableObject.h"

namespace {

using Root::AxisDirection;
using Root::InputManager;
using Root::InputView;
using Root::SelectableObject;

// A view whose players all act: the base view activates player 0 only.
class EveryPlayerView : public InputView {
public:
    void OnViewActivate() override {
        // With no manager to reach, activation does nothing.
        if (InputManager* input = Root::Reach<InputManager>()) input->ActivateAll();
    }
};

// A manager started from the game's input map, and views built as screens build them: a view
// object with its selectables as children.
class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to be set before Init runs, because the input map is read from the game's
        // data.
        engine::Paths::Of(world_).SetDataFolder(GAME_TEST_DATA_DIR);
        input_ = world_.CreateObject("InputManager")->AddComponent<InputManager>();
        input_->Init();
    }

    // The selectables are made children of the view before Init runs, so that they are there when
    // the view collects them. No start slot is set here: a view built this way selects nothing on
    // its first activation unless the test gives it one.
    template <class View = InputView>
    View* MakeView(const std::string& name, int selectables) {
        engine::GameObject* object = world_.CreateObject(name);
        auto* view = object->AddComponent<View>();
        for (int i = 0; i < selectables; ++i)
            world_.CreateObject(name + "_" + std::to_string(i), object)->AddComponent<SelectableObject>();
        view->Init();
        return view;
    }
    // The index follows the order in which MakeView created the children. It must be below the
    // number of collected selectables, since operator[] checks no range.
    static SelectableObject* Slot(InputView* view, int index) {
        return view->GetAllSelectableObjects()[static_cast<size_t>(index)].Get();
    }
    // The player number is used as an index into the controller list, so that player's controller
    // must already exist; player 1 needs AddPlayerController first.
    SelectableObject* Selected(int player = 0) const {
        return input_->GetAllControllers()[static_cast<size_t>(player)]->CurSelectedObject();
    }
    // Lists the entries from oldest to newest. The current view is not among them, as CurrentView
    // holds it apart. A nullptr at the front is the empty start: the first SetView pushes what was
    // current, even though that was no view.
    std::vector<InputView*> Stack() const {
        std::vector<InputView*> out;
        for (const auto& entry : input_->_viewStack) out.push_back(entry.Get());
        return out;
    }

    // Holds every object the fixture creates, so input_ and the pointers MakeView returns are
    // valid only as long as it lives, and the fixture deletes none of them itself.
    engine::World world_;
    InputManager* input_ = nullptr;
};

// One controller, for player 0; it acts once a view lets it.
TEST_F(InputManagerTest, StartsWithOneControllerForPlayerZero) {
    ASSERT_TRUE(input_->Initialized());
    // ASSERT rather than EXPECT: the next line reads element 0, which must not happen on an empty
    // list.
    ASSERT_EQ(input_->GetAllControllers().size(), 1u);
    EXPECT_EQ(input_->GetAllControllers()[0]->PlayerId(), 0);
    EXPECT_EQ(input_->CurrentView.Get(), nullptr);
    InputView* menu = MakeView("Menu", 1);
    input_->SetView(menu);
    EXPECT_EQ(input_->GetActiveControllers().size(), 1u);
    // Changing Control has no effect until the view is activated. The hook is called directly
    // because setting the view that is already current would change nothing.
    menu->Control = Root::ControlType::None;
    menu->OnViewActivate();
    EXPECT_TRUE(input_->GetActiveControllers().empty());
}

TEST_F(InputManagerTest, ViewCollectsItsSelectablesInHierarchyOrderInactiveOnesIncluded) {
    engine::GameObject* object = world_.CreateObject("View");
    auto* view = object->AddComponent<InputView>();
    // A selectable on the view's own object counts too, and comes before those of its children.
    auto* own = object->AddComponent<SelectableObject>();
    engine::GameObject* hidden = world_.CreateObject("Hidden", object);
    auto* inner = world_.CreateObject("Inner", hidden)->AddComponent<SelectableObject>();
    auto* last = world_.CreateObject("Last", object)->AddComponent<SelectableObject>();
    // Deactivated before Init, so the collecting itself has to look into inactive objects. Inner
    // is not switched off itself; it is inactive through its parent.
    hidden->SetActive(false);
    view->Init();
    ASSERT_EQ(view->GetAllSelectableObjects().size(), 3u);
    EXPECT_EQ(Slot(view, 0), own);
    EXPECT_EQ(Slot(view, 1), inner);
    EXPECT_EQ(Slot(view, 2), last);
    // The inactive one is listed but not the default.
    view->RemoveSlotFromView(own);
    // With own removed, inner is first in the list, but it is inactive, so the choice moves on to
    // last.
    EXPECT_EQ(view->GetDefaultSelectableObject(), last);
}

// A view made current selects its start slot; returning to it gives back what the player
// had selected there, not the start slot.
TEST_F(InputManagerTest, ReturningRestoresTheSelectionThePlayerLeftNotTheStartSlot) {
    InputView* menu = MakeView("Menu", 3);
    InputView* popup = MakeView("Popup", 2);
    // The start slots are 0 and 1 while the player leaves the menu on slot 2, so a restored
    // selection cannot be mistaken for a start slot.
    menu->OverrideStartSlot(Slot(menu, 0));
    popup->OverrideStartSlot(Slot(popup, 1));

    input_->SetView(menu);
    EXPECT_EQ(Selected(), Slot(menu, 0));
    input_->SetSelectableObject(0, Slot(menu, 2));
    ASSERT_EQ(Selected(), Slot(menu, 2));

    input_->SetView(popup);
    EXPECT_EQ(input_->CurrentView.Get(), popup);
    EXPECT_EQ(Selected(), Slot(popup, 1));
    // Leaving a view writes each player's selection into that view, indexed by player; this is
    // what the return below reads.
    EXPECT_EQ(menu->LastSelectableObjects()[0].Get(), Slot(menu, 2));

    input_->ReturnToPreviousView();
    EXPECT_EQ(input_->CurrentView.Get(), menu);
    EXPECT_EQ(Selected(), Slot(menu, 2));
    // The view left is not pushed: only the empty start remains under the menu.
    EXPECT_EQ(Stack(), std::vector<InputView*>{nullptr});
}

// A level's gameplay takes the view and goes with its scene; a popup opened over it must
// return to the live menu under it, not stay current for want of a previous view.
TEST_F(InputManagerTest, ReturningSkipsAViewDestroyedUnderTheCurrentOne) {
    InputView* menu = MakeView("Menu", 1);
    InputView* gameplay = MakeView("Gameplay", 1);
    InputView* popup = MakeView("Popup", 1);
    input_->SetView(menu);
    input_->SetView(gameplay);
    input_->SetView(popup);
    // The stack is empty start, menu, gameplay at this point. The return has to drop the dead top
    // entry and go on to the menu, which leaves only the empty start.
    world_.Destroy(&gameplay->GetGameObject());

    input_->ReturnToPreviousView();
    EXPECT_EQ(input_->CurrentView.Get(), menu);
    EXPECT_EQ(Stack(), std::vector<InputView*>{nullptr});
}

// A popup that closes while a newer one is over it (the name question opens as the privacy
// popup closes) is forgotten: the newer one returns to the menu, not to the closed one.
TEST_F(InputManagerTest, AForgottenViewUnderANewerOneIsNotReturnedTo) {
    InputView* menu = MakeView("Menu", 1);
    InputView* first = MakeView("First", 1);
    InputView* second = MakeView("Second", 1);
    input_->SetView(menu);
    input_->SetView(first);
    input_->SetView(second);
    // Takes an entry out of the middle of the history: empty start, menu, first becomes empty
    // start, menu.
    input_->ForgetView(first);
    EXPECT_EQ(input_->CurrentView.Get(), second) << "the current view stays while one under it leaves";
    EXPECT_EQ(Stack(), (std::vector<InputView*>{nullptr, menu}));

    // Goes through the view's own method, which passes the return on because second is the current
    // view.
    second->ReturnToPreviousView();
    EXPECT_EQ(input_->CurrentView.Get(), menu);
    EXPECT_EQ(Stack(), std::vector<InputView*>{nullptr});
    input_->ForgetView(menu);
    EXPECT_EQ(input_->CurrentView.Get(), menu) << "the current view is not forgotten";
}

TEST_F(InputManagerTest, EachPlayerGetsBackItsOwnSelection) {
    // Adds the controller for player 1; SetUp leaves only player 0's.
    input_->AddPlayerController();
    ASSERT_EQ(input_->GetAllControllers().size(), 2u);
    // The base view would activate player 0 alone, and the check for two active controllers below
    // would fail.
    auto* board = MakeView<EveryPlayerView>("Board", 4);
    board->Control = Root::ControlType::Multiplayer;
    InputView* popup = MakeView("Popup", 1);
    popup->OverrideStartSlot(Slot(popup, 0));

    input_->SetView(board);
    ASSERT_EQ(input_->GetActiveControllers().size(), 2u);
    // The two players get different slots, so a mix-up between their memories would show.
    input_->SetSelectableObject(0, Slot(board, 1));
    input_->SetSelectableObject(1, Slot(board, 3));

    // The popup is a plain view that activates player 0 only, yet both players' selections have to
    // be saved on the board as it is left.
    input_->SetView(popup);
    EXPECT_EQ(board->LastSelectableObjects()[0].Get(), Slot(board, 1));
    EXPECT_EQ(board->LastSelectableObjects()[1].Get(), Slot(board, 3));

    input_->ReturnToPreviousView();
    EXPECT_EQ(Selected(0), Slot(board, 1));
    EXPECT_EQ(Selected(1), Slot(board, 3));
}

TEST_F(InputManagerTest, ViewWithNeitherMemoryNorStartSlotClearsTheSelection) {
    InputView* menu = MakeView("Menu", 2);
    InputView* bare = MakeView("Bare", 2);
    menu->OverrideStartSlot(Slot(menu, 1));
    input_->SetView(menu);
    ASSERT_EQ(Selected(), Slot(menu, 1));
    // bare has two selectables but was never visited and has no start slot. The selection must
    // become null instead of staying on a slot of the menu, which is no longer current.
    input_->SetView(bare);
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(InputManagerTest, SettingTheCurrentViewAgainChangesNothing) {
    InputView* menu = MakeView("Menu", 2);
    menu->OverrideStartSlot(Slot(menu, 0));
    input_->SetView(menu);
    // Moves off the start slot, so that a second activation would be noticed by the selection
    // jumping back to slot 0.
    input_->SetSelectableObject(0, Slot(menu, 1));
    const std::vector<InputView*> before = Stack();

    input_->SetView(menu);
    EXPECT_EQ(Selected(), Slot(menu, 1));
    EXPECT_EQ(Stack(), before);
    // The memory is written only when a view is left, and the menu never was, so it is still empty
    // although a slot is selected.
    EXPECT_EQ(menu->LastSelectableObjects()[0].Get(), nullptr);
}

// Setting the view that lies on top of the stack activates it and leaves it there; a later
// return activates it once more and only then removes it.
TEST_F(InputManagerTest, SettingTheViewOnTopOfTheStackKeepsItThere) {
    InputView* menu = MakeView("Menu", 2);
    InputView* popup = MakeView("Popup", 1);
    input_->SetView(menu);
    // The menu has no start slot, so the selection checked later can come only from its memory.
    input_->SetSelectableObject(0, Slot(menu, 1));
    input_->SetView(popup);
    ASSERT_EQ(Stack(), (std::vector<InputView*>{nullptr, menu}));

    // The popup is current and the menu is the top entry. Setting the menu neither pushes the
    // popup nor pops the menu, so the menu is now both current and on the stack.
    input_->SetView(menu);
    EXPECT_EQ(input_->CurrentView.Get(), menu);
    EXPECT_EQ(Selected(), Slot(menu, 1));
    EXPECT_EQ(Stack(), (std::vector<InputView*>{nullptr, menu}));

    // Returns from the menu to its own entry: the current view stays the same while the stack
    // shrinks by one.
    input_->ReturnToPreviousView();
    EXPECT_EQ(input_->CurrentView.Get(), menu);
    EXPECT_EQ(Stack(), std::vector<InputView*>{nullptr});
}

// One run of the limit test: how many views are set in a row, and what the stack must hold
// afterwards.
struct StackCase {
    int pushes;
    // Views by push order (1 = first view pushed), 0 for the empty start.
    std::vector<int> stack;
    // Whether the first view's saved selection must have been cleared. It is not checked for a
    // single push, where the first view has not been left yet.
    bool firstViewForgotten;
};

// Joins the fixture with the parameter source, so the test body can use MakeView and Stack as well
// as GetParam.
class ViewStackLimit : public InputManagerTest, public ::testing::WithParamInterface<StackCase> {};

// Each SetView pushes the view before it, so n pushes leave n entries before trimming, counting
// the empty start. With 5 pushes the entries are 0, 1, 2, 3, 4; the oldest is dropped and 1, 2, 3,
// 4 stay. With 6, view 1 is dropped as well, and with it the slot it remembered.
TEST_P(ViewStackLimit, KeepsTheFourNewestViewsAndClearsWhatTheOldestRemembered) {
    const StackCase& c = GetParam();
    // Index 0 holds nullptr, so the numbers in StackCase::stack can be used as indices directly, 0
    // being the empty start.
    std::vector<InputView*> views{nullptr};
    for (int i = 1; i <= c.pushes; ++i) {
        InputView* view = MakeView("View" + std::to_string(i), 1);
        // Without a start slot nothing would be selected, and a view would have nothing to
        // remember when it is left.
        view->OverrideStartSlot(Slot(view, 0));
        views.push_back(view);
        input_->SetView(view);
    }
    std::vector<InputView*> expected;
    for (int index : c.stack) expected.push_back(views[static_cast<size_t>(index)]);
    EXPECT_EQ(Stack(), expected);
    EXPECT_LE(input_->_viewStack.size(), static_cast<size_t>(InputManager::kMaxViewStack));
    // After one push the first view is still current and its memory is empty for that reason
    // alone, which would look like a forgotten one.
    if (c.pushes >= 2) {
        const SelectableObject* remembered = views[1]->LastSelectableObjects()[0].Get();
        EXPECT_EQ(remembered == nullptr, c.firstViewForgotten);
    }
}

// The cases sit around the limit: below it, exactly four entries, then one and two pushes beyond.
// At five only the empty start falls out, so the first view keeps its memory; at six that view
// itself goes.
INSTANTIATE_TEST_SUITE_P(Pushes, ViewStackLimit,
                         ::testing::Values(StackCase{1, {0}, false}, StackCase{2, {0, 1}, false},
                                           StackCase{4, {0, 1, 2, 3}, false},
                                           StackCase{5, {1, 2, 3, 4}, false},
                                           StackCase{6, {2, 3, 4, 5}, true}));

TEST_F(InputManagerTest, ReturningWithNothingLeftKeepsTheCurrentView) {
    // No view at all yet.
    input_->ReturnToPreviousView();
    // With an empty stack the call has to leave everything as it was, without reading a top entry.
    EXPECT_EQ(input_->CurrentView.Get(), nullptr);

    InputView* menu = MakeView("Menu", 2);
    InputView* popup = MakeView("Popup", 1);
    input_->SetView(menu);
    input_->SetSelectableObject(0, Slot(menu, 1));
    // Only the empty start lies under the first view.
    input_->ReturnToPreviousView();
    EXPECT_EQ(input_->CurrentView.Get(), menu);
    EXPECT_EQ(Selected(), Slot(menu, 1));

    input_->SetView(popup);
    // The first return goes to the menu. The second finds only the empty start, which is no view
    // to go to, so the menu stays current and the empty start stays on the stack.
    input_->ReturnToPreviousView();
    input_->ReturnToPreviousView();
    EXPECT_EQ(input_->CurrentView.Get(), menu);
    EXPECT_EQ(Stack(), std::vector<InputView*>{nullptr});
}

TEST_F(InputManagerTest, ViewReturnsOnlyWhenItIsTheCurrentOne) {
    InputView* menu = MakeView("Menu", 1);
    InputView* popup = MakeView("Popup", 1);
    input_->SetView(menu);
    input_->SetView(popup);
    // The menu lies under the popup, so its request is ignored. Without that rule a covered view
    // could close the one above it.
    menu->ReturnToPreviousView();
    EXPECT_EQ(input_->CurrentView.Get(), popup);
    popup->ReturnToPreviousView();
    EXPECT_EQ(input_->CurrentView.Get(), menu);
}

// A UI button that took the press keeps it from the controllers for that frame only.
// A menu shown again while a popup above it has the controllers (the main menu after a profile
// changed under the profiles popup) goes under the popup: the keys stay on the popup's buttons
// instead of walking the menu's hidden ones, and the popup's close hands them to the menu.
TEST_F(InputManagerTest, AMenuShownAgainUnderAnOpenPopupGoesUnderItUntilThePopupCloses) {
    auto* menu = MakeView<Root::Menu>("Menu", 2);
    // The menu has its start slot, so once it regains the controllers there is a known slot to
    // expect.
    menu->StartSlot.Reset(Slot(menu, 0));
    menu->Enable();
    ASSERT_EQ(input_->CurrentView.Get(), menu);
    world_.CreateObject("Popup")->AddComponent<engine::Canvas>();
    auto* popup = world_.FindByName("Popup")->AddComponent<Root::Popup>();
    // Added before the popup's Init, as in MakeView, so that the popup collects it.
    world_.CreateObject("Popup_0", &popup->GetGameObject())->AddComponent<SelectableObject>();
    popup->Init();
    popup->StartSlot.Reset(Slot(popup, 0));
    popup->Open();
    input_->SetView(popup);
    ASSERT_EQ(Selected(), Slot(popup, 0));

    // The menu is enabled while the popup is open and current; it may only queue beneath it, with
    // the popup's selection untouched.
    menu->Enable();
    EXPECT_EQ(input_->CurrentView.Get(), popup) << "the menu took the keys from the popup over it";
    EXPECT_EQ(Selected(), Slot(popup, 0));
    menu->Enable();  // again: the menu is kept once under the popup
    // Closing has to hand the controllers to the menu by itself; the test makes no return call.
    popup->Close();
    EXPECT_EQ(input_->CurrentView.Get(), menu);
    EXPECT_EQ(Selected(), Slot(menu, 0));

    // With the popup gone (or closing) a menu shown again takes the controllers as before.
    input_->SetView(popup);
    popup->Open();
    popup->Close();
    // The popup was closed just before, so it no longer holds the menu back, and enabling the menu
    // makes it current at once.
    menu->Enable();
    EXPECT_EQ(input_->CurrentView.Get(), menu);
}

TEST_F(InputManagerTest, PressTakenByTheUiSkipsTheControllersForOneFrame) {
    input_->SetView(MakeView("Menu", 1));
    const Root::ROOT_PlayerUIController& controller = *input_->GetAllControllers()[0];
    // The key goes down in the first frame and stays down through the waiting frames, so the
    // second step still finds it pressed.
    engine::Input::Of(world_).Script().KeyDown("Return").Wait(3);
    // The flag is raised even when no object is named as the one that took the press.
    input_->SetInputServedUI(nullptr);
    ASSERT_TRUE(input_->InputServedUI());
    // This frame uses up the flag: the controllers are skipped once and the flag is down again
    // afterwards.
    world_.Step(1.0f / 60.0f);
    EXPECT_FALSE(input_->InputServedUI());
    EXPECT_EQ(controller.EventType(), Root::ActionButtonEventType::None);
    world_.Step(1.0f / 60.0f);
    EXPECT_EQ(controller.ButtonType(), Root::ActionButtonType::ButtonDown);
    // The controller reports a hold and not a new press, because the frame in which the key went
    // down was the skipped one. The press that the UI took is therefore not acted on a second
    // time.
    EXPECT_EQ(controller.EventType(), Root::ActionButtonEventType::ButtonHold);
}

// --- Stick to direction ---

// The stick vector at an angle from up, counter-clockwise positive.
engine::Vec2 AtAngle(double degrees, double length = 1) {
    const double r = degrees * std::numbers::pi / 180.0;
    return {static_cast<float>(-std::sin(r) * length), static_cast<float>(std::cos(r) * length)};
}

// An angle in degrees, measured as in AtAngle, and the direction it must give.
struct AngleCase {
    float angle;
    AxisDirection expected;
};

class SectorEdges : public InputManagerTest, public ::testing::WithParamInterface<AngleCase> {};

// Each edge: just above it, on it (the lower sector takes it) and just below it.
TEST_P(SectorEdges, MapsAnglesAroundEachEdgeToTheirSector) {
    const AngleCase& c = GetParam();
    EXPECT_EQ(input_->AngleToDirection(c.angle), c.expected) << c.angle;
    // Goes the longer way through a stick vector, so the angle worked out from x and y has to
    // agree with AtAngle in sign and zero point, and the edge angles must keep their sector
    // despite float rounding.
    EXPECT_EQ(input_->GetAxisDirection(AtAngle(c.angle)), c.expected) << c.angle;
}

// The eight sectors are 45 degrees wide here, with edges at 22.5, 67.5, 112.5 and 157.5 on both
// sides. NW, for example, takes angles above 22.5 up to and including 67.5. S is split by the
// wrap, so it appears at both 180 and -180.
INSTANTIATE_TEST_SUITE_P(
    DefaultZone, SectorEdges,
    ::testing::Values(AngleCase{180, AxisDirection::S}, AngleCase{158, AxisDirection::S},
                      AngleCase{157.5f, AxisDirection::SW}, AngleCase{157, AxisDirection::SW},
                      AngleCase{113, AxisDirection::SW}, AngleCase{112.5f, AxisDirection::W},
                      AngleCase{112, AxisDirection::W}, AngleCase{68, AxisDirection::W},
                      AngleCase{67.5f, AxisDirection::NW}, AngleCase{67, AxisDirection::NW},
                      AngleCase{23, AxisDirection::NW}, AngleCase{22.5f, AxisDirection::N},
                      AngleCase{22, AxisDirection::N}, AngleCase{0, AxisDirection::N},
                      AngleCase{-22, AxisDirection::N}, AngleCase{-22.5f, AxisDirection::NE},
                      AngleCase{-23, AxisDirection::NE}, AngleCase{-67, AxisDirection::NE},
                      AngleCase{-67.5f, AxisDirection::E}, AngleCase{-68, AxisDirection::E},
                      AngleCase{-112, AxisDirection::E}, AngleCase{-112.5f, AxisDirection::SE},
                      AngleCase{-113, AxisDirection::SE}, AngleCase{-157, AxisDirection::SE},
                      AngleCase{-157.5f, AxisDirection::S}, AngleCase{-158, AxisDirection::S},
                      AngleCase{-180, AxisDirection::S}));

TEST_F(InputManagerTest, NarrowerDiagonalZoneWidensTheStraightSectors) {
    // Diagonals stay centred on 45 and 135 degrees but span only 30, so NW runs from 30 to 60 and
    // N from -30 to 30. The straight sectors grow to 60 degrees. The cases stay one degree away
    // from the edges.
    input_->_diagonalAxisZoneSize = 30;
    const std::vector<AngleCase> cases{{151, AxisDirection::S},   {149, AxisDirection::SW}, {119, AxisDirection::W},
                                       {61, AxisDirection::W},    {59, AxisDirection::NW},  {31, AxisDirection::NW},
                                       {29, AxisDirection::N},    {-29, AxisDirection::N},  {-31, AxisDirection::NE},
                                       {-61, AxisDirection::E},   {-149, AxisDirection::SE}, {-151, AxisDirection::S}};
    for (const AngleCase& c : cases) EXPECT_EQ(input_->AngleToDirection(c.angle), c.expected) << c.angle;
}

TEST_F(InputManagerTest, StickVectorsAtOrInsideTheDeadZoneGiveNoDirection) {
    struct Case {
        engine::Vec2 axis;
        AxisDirection expected;
    };
    // The length of the vector is compared, not a single axis. A length of 0.25 is still dead and
    // 0.26 already counts. Vectors longer than 1, such as (1, -1), are accepted and only their
    // angle matters.
    const std::vector<Case> cases{
        {{0, 0}, AxisDirection::None},       {{0, 0.25f}, AxisDirection::None},  {AtAngle(-90, 0.25), AxisDirection::None},
        {{0, 0.26f}, AxisDirection::N},      {{0, 1}, AxisDirection::N},         {{-1, 0}, AxisDirection::W},
        {{1, -1}, AxisDirection::SE},        {{1, 0}, AxisDirection::E},         {{0, -1}, AxisDirection::S},
        {{-0.5f, 0.5f}, AxisDirection::NW},  {AtAngle(22.5), AxisDirection::N},
    };
    for (const Case& c : cases)
        EXPECT_EQ(input_->GetAxisDirection(c.axis), c.expected) << c.axis.x << ", " << c.axis.y;
    // The zone is read on each call. A push of 0.4 would count as N under the default zone but
    // falls inside this wider one.
    input_->axisDeadZone = 0.5f;
    EXPECT_EQ(input_->GetAxisDirection({0, 0.4f}), AxisDirection::None);
}

TEST(InputDirections, NextTurnsClockwiseAndPreviousBackBothWrapping) {
    using D = AxisDirection;
    // None maps to itself both ways, so turning never brings a direction into being. The wrap
    // shows at N and NW: next of NW is N, and previous of N is NW.
    const std::vector<std::array<D, 3>> cases{
        // direction, next, previous
        {D::None, D::None, D::None}, {D::N, D::NE, D::NW}, {D::NE, D::E, D::N},  {D::E, D::SE, D::NE},
        {D::SE, D::S, D::E},         {D::S, D::SW, D::SE}, {D::SW, D::W, D::S}, {D::W, D::NW, D::SW},
        {D::NW, D::N, D::W},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputManager::GetNextDirection(c[0]), c[1]) << static_cast<int>(c[0]);
        EXPECT_EQ(InputManager::GetPreviousDirection(c[0]), c[2]) << static_cast<int>(c[0]);
    }
}

// --- Tutorial blocker ---

class WaitingTutorialEvent : public Root::TimelineEvent {
public:
    bool TryPrepareForPlay() override { return true; }
    // Playing does nothing and never finishes the event, so Finished can become true only through
    // the manager.
    void Play() override {}
    void NotPlay() override {}
};

TEST_F(InputManagerTest, ForcingTheTutorialClickFinishesTheEventAndNamesItsTarget) {
    // The manager is not handed this hub; it has to find it in the world when the click is forced.
    auto* hub = world_.CreateObject("Events")->AddComponent<Root::ROOT_EventManager>();
    std::vector<engine::GameObject*> forced;
    hub->TutorialClickForced.Add([&](engine::GameObject* target) { forced.push_back(target); });
    auto* event = world_.CreateObject("Timeline")->AddComponent<WaitingTutorialEvent>();
    engine::GameObject* target = world_.CreateObject("Target");

    // Nothing waits: nothing happens.
    input_->ForceTutorialClick();
    EXPECT_TRUE(forced.empty());

    // Setting the blocker also switches the block on; no separate call is needed.
    input_->SetTutorialBlocker(event, target);
    EXPECT_TRUE(input_->TutorialBlockActive());
    // One forced click finishes the waiting event, announces the target and releases the block, in
    // that the stored event and object are gone afterwards.
    input_->ForceTutorialClick();
    EXPECT_TRUE(event->Finished);
    EXPECT_EQ(forced, std::vector<engine::GameObject*>{target});
    EXPECT_FALSE(input_->TutorialBlockActive());
    // Both variables start out non-null, so the nullptr checks below prove that GetTutorialBlocker
    // writes them even when nothing is stored.
    Root::TimelineEvent* storedEvent = event;
    engine::GameObject* storedObject = target;
    input_->GetTutorialBlocker(storedEvent, storedObject);
    EXPECT_EQ(storedEvent, nullptr);
    EXPECT_EQ(storedObject, nullptr);
}

TEST_F(InputManagerTest, ClearingForgetsTheBlockerButKeepsTheTutorialAction) {
    auto* event = world_.CreateObject("Timeline")->AddComponent<WaitingTutorialEvent>();
    engine::GameObject* target = world_.CreateObject("Target");
    int ran = 0;
    // The two overloads fill different parts of the blocker: this one stores an action with the
    // target, the next an event with the target. The second call does not remove the action.
    input_->SetTutorialBlocker(target, [&] { ++ran; });
    input_->SetTutorialBlocker(event, target);
    input_->TutorialBlockActive(true);

    // Clears the block and the stored object, while the action survives and can still be fetched.
    input_->Clear();
    EXPECT_FALSE(input_->TutorialBlockActive());
    std::function<void()> action;
    engine::GameObject* object = target;
    input_->GetTutorialBlocker(action, object);
    EXPECT_EQ(object, nullptr);
    // Calling an empty std::function throws, so the test stops here if the action was lost.
    ASSERT_TRUE(action);
    action();
    EXPECT_EQ(ran, 1);
    // Clearing is not a forced click: the event is dropped without being finished.
    EXPECT_FALSE(event->Finished);
}

// --- Presses meant for the UI ---

struct PressCase {
    const char* label;
    std::function<void(engine::ScriptedInput&)> script;
    // Frames played before asking; the last one is the frame asked about.
    int frames;
    // The kind of input asked about, a press or a release. It can differ from what the script
    // does, which is how the mismatched cases are made.
    Root::InputMode mode;
    // False only when the asked-for input happened on the UI in that frame. True does not mean
    // that a press took place, as the last case shows.
    bool valid;
};

// Uses a UI world with real elements instead of the fixture above, since the answer depends on
// what lies under the pointer.
class PressOverUi : public ::testing::TestWithParam<PressCase> {};

// A button fills the screen's centre (640, 320); (100, 100) is outside every UI element.
TEST_P(PressOverUi, PressesAndReleasesOnTheUiAreNotForTheBoards) {
    const PressCase& c = GetParam();
    enginetest::UiWorld ui;
    ui.Picture("Button", {0, 0}, {300, 200});
    auto* input = ui.world.CreateObject("InputManager")->AddComponent<InputManager>();
    engine::RenderSystem::Of(ui.world).Build();
    c.script(ui.Script());
    ui.Step(c.frames);
    EXPECT_EQ(input->IsObjectInputValid(c.mode), c.valid) << c.label;
}

using Mode = Root::InputMode;
// The frame count picks the moment. A mouse press is new only in frame 1, so in frame 2 the held
// button blocks nothing. A release comes in frame 2, after the press. The touch lasting 4 frames
// is still down in frame 3 and so is not a release.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressOverUi,
    ::testing::Values(
        PressCase{"mouse down on the UI", [](engine::ScriptedInput& s) { s.Press({640, 320}); }, 1, Mode::DOWN, false},
        PressCase{"mouse down outside the UI", [](engine::ScriptedInput& s) { s.Press({100, 100}); }, 1, Mode::DOWN, true},
        PressCase{"mouse held on the UI is no new press",
                  [](engine::ScriptedInput& s) { s.Press({640, 320}).Wait(); }, 2, Mode::DOWN, true},
        PressCase{"mouse up on the UI", [](engine::ScriptedInput& s) { s.Press({640, 320}).Release(); }, 2, Mode::UP, false},
        PressCase{"mouse down on the UI asked as a release",
                  [](engine::ScriptedInput& s) { s.Press({640, 320}); }, 1, Mode::UP, true},
        PressCase{"touch began on the UI", [](engine::ScriptedInput& s) { s.Touch(0, {640, 320}, {640, 320}, 4); }, 1,
                  Mode::DOWN, false},
        PressCase{"touch began outside the UI", [](engine::ScriptedInput& s) { s.Touch(0, {100, 100}, {100, 100}, 4); },
                  1, Mode::DOWN, true},
        PressCase{"touch held on the UI asked as a release",
                  [](engine::ScriptedInput& s) { s.Touch(0, {640, 320}, {640, 320}, 4); }, 3, Mode::UP, true},
        PressCase{"touch ended on the UI", [](engine::ScriptedInput& s) { s.Tap(0, {640, 320}); }, 2, Mode::UP, false},
        PressCase{"nothing pressed", [](engine::ScriptedInput& s) { s.Wait(); }, 1, Mode::DOWN, true}));

// Three things are needed at once: a text field kept in activeInputField, focus on it, and an
// active object. Each step below takes one of them away.
TEST_F(InputManagerTest, ATextFieldTakesTypingOnlyWhileItIsKeptLiveAndFocused) {
    EXPECT_FALSE(input_->TextFieldTakesTyping());
    auto* field = world_.CreateObject("NameField", nullptr, true)->AddComponent<Root::InputField>();
    input_->activeInputField.Reset(field);
    EXPECT_FALSE(input_->TextFieldTakesTyping());  // kept, but not focused
    field->ActivateInputField();
    EXPECT_TRUE(input_->TextFieldTakesTyping());
    field->DeactivateInputField();
    EXPECT_FALSE(input_->TextFieldTakesTyping());
    // Focus is given back first, so that switching the object off is the only thing that can
    // change the answer.
    field->ActivateInputField();
    field->GetGameObject().SetActive(false);
    EXPECT_FALSE(input_->TextFieldTakesTyping());
    // Something kept there that is no text field takes no typing.
    input_->activeInputField.Reset(world_.CreateObject("NotAField")->AddComponent<SelectableObject>());
    // The reference can hold other selectables too, so the kind of object has to be checked before
    // it is asked about focus.
    EXPECT_FALSE(input_->TextFieldTakesTyping());
}

}  // namespace
