/*
 * Checks the stick-driven cursor together with the modules that turn it into UI events, and the
 * applet that reacts to controllers being unplugged. A shared world wires an input manager, both
 * pointer modules and a cursor; switching the cursor on or off decides which module is enabled.
 * The tests then move the cursor by hand, step the world so that it looks for a receiver, or play
 * scripted keys through the reticle module and count what reaches a UI object. The applet tests
 * need no cursor and use the plain UI world.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ROOT_CameraManager.h"
#include "engine/UiTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputMap.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "ui/ControllerCursor.h"
#include "ui/CursorReceiver.h"
#include "ui/InputManager.h"
#include "ui/PlayerControllerApplet.h"
#include "ui/ReticleCursorInputModule.h"

namespace {

using Root::ControllerCursor;
using Root::CursorReceiver;
using Root::InputManager;
using Root::ReticleCursorInputModule;

// Sixty of these frames make one second, which the distances expected in the movement test rely
// on.
constexpr float kFrame = 1.0f / 60.0f;

// The input manager with both UI pointer modules and a free cursor, as the base scene holds them.
struct CursorWorld {
    enginetest::UiWorld ui;
    InputManager* input = nullptr;
    ControllerCursor* cursor = nullptr;
    engine::StandaloneInputModule* standalone = nullptr;
    ReticleCursorInputModule* reticle = nullptr;

    // The UI world already holds an event system with the standalone module, so that one is looked
    // up while the reticle module is added beside it. The references are set by hand here: the
    // input manager needs both modules and the cursor to switch between them, and the reticle
    // module needs a cursor object, since it removes itself when it has none.
    CursorWorld() {
        engine::World& world = ui.world;
        input = world.CreateObject("InputManager")->AddComponent<InputManager>();
        engine::GameObject* events = world.FindObjectOfType<engine::EventSystem>()->gameObject();
        standalone = events->GetComponent<engine::StandaloneInputModule>();
        reticle = events->AddComponent<ReticleCursorInputModule>();
        reticle->eventSystem.Reset(events->GetComponent<engine::EventSystem>());
        cursor = world.CreateObject("Cursor")->AddComponent<ControllerCursor>();
        reticle->cursorObjects.emplace_back(cursor->gameObject());
        input->standaloneInputModule.Reset(standalone);
        input->reticleCursorInputModule.Reset(reticle);
        input->controllerCursor.Reset(cursor);
    }
};

TEST(ControllerCursor, EitherTheOrdinaryPointerOrTheCursorDrivesTheUi) {
    CursorWorld w;
    // The third pass switches the cursor on again after it was off, so both directions of the
    // change are covered. It also leaves the cursor on, which is why the toggle after the loop
    // must turn it off.
    for (bool on : {true, false, true}) {
        w.cursor->SetActive(on);
        EXPECT_EQ(w.cursor->IsActive(), on);
        EXPECT_EQ(w.reticle->Enabled(), on);
        EXPECT_EQ(w.standalone->Enabled(), !on);
        EXPECT_EQ(w.cursor->GetGameObject().ActiveSelf(), on);
    }
    w.cursor->ToggleActive();
    EXPECT_FALSE(w.cursor->IsActive());
    EXPECT_TRUE(w.standalone->Enabled());
}

TEST(ControllerCursor, StartUpSwitchesTheCursorOff) {
    CursorWorld w;
    // Switched on first so that Init has something to undo; otherwise the checks could pass on the
    // starting state alone.
    w.cursor->SetActive(true);
    w.input->Init();
    EXPECT_FALSE(w.cursor->IsActive());
    EXPECT_TRUE(w.standalone->Enabled());
    EXPECT_FALSE(w.reticle->Enabled());
}

// The cursor moves while the game clock stands still: a second of full stick is five units.
TEST(ControllerCursor, MovesOnUnscaledTimeThenStaysInsideTheGameplayCamera) {
    CursorWorld w;
    engine::World& world = w.ui.world;
    // With a time scale of 0 scaled time does not advance, so a cursor that moved by it would stay
    // at the origin.
    world.GetTime().SetTimeScale(0);
    for (int i = 0; i < 60; ++i) {
        world.Step(kFrame);
        w.cursor->Move({1, 0});
    }
    // Sixty moves of 5 / 60 units are added up in floating point, hence a tolerance instead of an
    // exact comparison.
    EXPECT_NEAR(w.cursor->GetTransform().Position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(w.cursor->GetTransform().Position().y, 0.0f, 1e-6f);

    // A gameplay camera 4 units high and 6 wide around the origin holds it at its edge.
    auto* cameras = world.CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>();
    auto* camera = world.CreateObject("GameplayCamera")->AddComponent<engine::Camera>();
    // The orthographic size is half the height: 2 gives edges at y = 2 and y = -2, and the aspect
    // of 1.5 puts the side edges at x = 3 and x = -3.
    camera->orthographicSize = 2;
    cameras->CurrentAspect = 1.5f;
    cameras->gameplayCamera.Reset(camera);
    w.cursor->GetTransform().SetPosition({0, 0, -1});
    for (int i = 0; i < 60; ++i) {
        world.Step(kFrame);
        // A second of diagonal stick is enough to pass both edges, so the cursor must end in the
        // corner at (3, 2). Its depth of -1 is not part of the limit and stays.
        w.cursor->Move({1, 1});
    }
    const engine::Vec3 at = w.cursor->GetTransform().Position();
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_NEAR(at.y, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, -1.0f);
}

TEST(ControllerCursor, PlacedOnTheOriginKeepsItsDepth) {
    CursorWorld w;
    w.cursor->GetTransform().SetPosition({2, 3, -4});
    w.cursor->ResetCursorPosition();
    const engine::Vec3 at = w.cursor->GetTransform().Position();
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
    EXPECT_EQ(at.z, -4);
}

struct ReceiverCase {
    float distance;
    bool under;
};

class ReceiverRange : public ::testing::TestWithParam<ReceiverCase> {};

TEST_P(ReceiverRange, ReceiverWithinTheInteractionRangeIsUnderTheCursor) {
    const ReceiverCase& c = GetParam();
    CursorWorld w;
    engine::World& world = w.ui.world;
    w.cursor->SetActive(true);
    engine::GameObject* target = world.CreateObject("Station");
    target->AddComponent<engine::CircleCollider2D>();
    target->AddComponent<CursorReceiver>();
    // Depth plays no part in the distance.
    w.cursor->GetTransform().SetPosition({c.distance, 0, -5});
    // The receiver is looked for while the world steps, so the cursor has to be placed before
    // this. The station stays at the origin, which makes the cursor's x the distance; if the depth
    // of -5 counted, even the case with distance 0 would be out of range.
    world.Step(kFrame);
    EXPECT_EQ(w.cursor->GetReceiver(), c.under ? target : nullptr) << c.distance;
}

// The values close in on the limit from both sides: 0.3 itself still counts as under the cursor,
// 0.31 does not.
INSTANTIATE_TEST_SUITE_P(Distances, ReceiverRange,
                         ::testing::Values(ReceiverCase{0, true}, ReceiverCase{0.29f, true}, ReceiverCase{0.3f, true},
                                           ReceiverCase{0.31f, false}, ReceiverCase{2, false}));

TEST(ControllerCursor, ReceiverThatLeavesOrTurnsOffIsDropped) {
    CursorWorld w;
    engine::World& world = w.ui.world;
    w.cursor->SetActive(true);
    engine::GameObject* target = world.CreateObject("Station");
    auto* collider = target->AddComponent<engine::CircleCollider2D>();
    target->AddComponent<CursorReceiver>();
    world.Step(kFrame);
    // An assertion that stops the test, because dropping a receiver proves nothing unless it was
    // held first.
    ASSERT_EQ(w.cursor->GetReceiver(), target);

    // No step follows before the check: a receiver whose collider is off must vanish from
    // GetReceiver at once. Getting it back does take a step, as the lines below show.
    collider->SetEnabled(false);
    EXPECT_EQ(w.cursor->GetReceiver(), nullptr);
    collider->SetEnabled(true);
    world.Step(kFrame);
    ASSERT_EQ(w.cursor->GetReceiver(), target);
    // One unit away is well past the range of 0.3, so the next step must let the receiver go.
    w.cursor->GetTransform().SetPosition({1, 0, 0});
    world.Step(kFrame);
    EXPECT_EQ(w.cursor->GetReceiver(), nullptr);
}

// --- Reticle module ---

// Counts what reaches a UI object through the cursor.
class PressCounter : public engine::Component, public engine::PointerDownHandler, public engine::SubmitHandler {
public:
    int downs = 0, submits = 0;
    void OnPointerDown(engine::PointerEventData&) override { ++downs; }
    void OnSubmit(engine::BaseEventData&) override { ++submits; }
};

// Adds a pressable picture under the cursor and a key for the submit button. The base constructor
// has run by then, so the UI world and the cursor it wires can be used here.
struct ReticleWorld : CursorWorld {
    PressCounter* target = nullptr;

    ReticleWorld() {
        engine::World& world = ui.world;
        // Player 0 gets the keyboard, and the Return key stands for JoystickButton0, so scripted
        // key presses reach the reticle module as its submit button.
        nlohmann::json map = {{"players", {{{"id", 0}, {"name", "Player0"}, {"keyboard", true}}}},
                              {"actions", {{"JoystickButton0", {{{"key", "Return"}}}}}}};
        engine::InputMap::Of(world).LoadJson(map, "test map");
        target = ui.Picture("Target", {0, 0}, {200, 100})->GetGameObject().AddComponent<PressCounter>();
        // No camera: the cursor's world point is its screen point, the canvas centre.
        cursor->GetTransform().SetPosition({640, 320, 0});
        cursor->SetActive(true);
        engine::RenderSystem::Of(world).Build();
    }
};

class ReticlePress : public ::testing::TestWithParam<int> {};

// However long the submit button is held, a press is one pointer-down and its release one submit.
TEST_P(ReticlePress, OnePointerDownPerPressHoweverLongItIsHeld) {
    const int heldFrames = GetParam();
    ReticleWorld w;
    // The counters are never reset, so after press number 2 both must read 2. A module that did
    // not notice the first release would miss the second press, and one that repeated while held
    // would overshoot, most clearly at 40 frames.
    for (int press = 1; press <= 2; ++press) {
        // The two frames after the release give the module time to send the submit before the
        // counters are read.
        w.ui.Script().KeyDown("Return").Wait(heldFrames).KeyUp("Return").Wait(2);
        w.ui.Play();
        EXPECT_EQ(w.target->downs, press) << heldFrames << " frames held";
        EXPECT_EQ(w.target->submits, press) << heldFrames << " frames held";
    }
}

INSTANTIATE_TEST_SUITE_P(HeldFrames, ReticlePress, ::testing::Values(1, 5, 40));

TEST(ReticleCursorInputModule, PressesInQuickSuccessionCountAsOneMultipleClick) {
    ReticleWorld w;
    // The presses are three frames apart, close enough to be joined into one count of 2; the wait
    // of 40 frames further down is long enough to break the series.
    w.ui.Script().Key("Return").Wait(3).Key("Return");
    w.ui.Play();
    const engine::PointerEventData* pointer = w.reticle->Pointer(0);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->clickCount, 2);
    // After the timeout the count starts over.
    w.ui.Script().Wait(40).Key("Return");
    w.ui.Play();
    EXPECT_EQ(w.reticle->Pointer(0)->clickCount, 1);
}

TEST(ReticleCursorInputModule, WithoutCursorObjectsItRemovesItself) {
    enginetest::UiWorld ui;
    engine::GameObject* holder = ui.world.CreateObject("Reticle");
    auto* module = holder->AddComponent<ReticleCursorInputModule>();
    // The weak reference turns empty when the component is destroyed, so it can be tested after
    // the step, when the raw pointer may no longer be used.
    engine::Weak<ReticleCursorInputModule> kept(module);
    ui.Step();
    EXPECT_FALSE(kept);
}

// --- Controller applet ---

TEST(PlayerControllerApplet, DisconnectsWithinTheRoutineAreTakenOnce) {
    enginetest::UiWorld ui;
    engine::World& world = ui.world;
    auto* applet = world.CreateObject("Applet")->AddComponent<Root::PlayerControllerApplet>();
    // The instance is set as soon as the component is added, before the world has stepped.
    ASSERT_EQ(Root::PlayerControllerApplet::Instance(), applet);
    // A second one does not take over.
    engine::GameObject* other = world.CreateObject("Applet2");
    other->AddComponent<Root::PlayerControllerApplet>();
    EXPECT_EQ(Root::PlayerControllerApplet::Instance(), applet);

    ui.Script().ConnectController(0).Wait().DisconnectController(0);
    while (!ui.Script().Done()) ui.Step();
    EXPECT_TRUE(applet->controllerAppletRunning);
    // A second disconnect 0.1 s later does not start the routine again: it ends 0.2 s after
    // the first.
    ui.Script().ConnectController(0).Wait(4).DisconnectController(0);
    while (!ui.Script().Done()) ui.Step();
    EXPECT_TRUE(applet->controllerAppletRunning);
    // These nine frames must end after the routine timed from the first disconnect but before one
    // timed from the second. A longer wait would let a restarted routine finish too, and the test
    // could no longer tell the two apart.
    ui.Step(9);
    EXPECT_FALSE(applet->controllerAppletRunning);
    EXPECT_EQ(applet->minNumberOfPlayers, 0);
    EXPECT_EQ(applet->maxNumberOfPlayers, 1);
}

}  // namespace
