// A press picks the world object within 0.3 world units of the pointer, the one whose bounds
// are nearest, never one on the slot-proxy layer, and delivers the press to its ClickCallback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControllerWorld.h"
#include "ui/ClickCallback.h"

namespace {

using controller_test::ControllerWorld;
using engine::Vec2;
using Root::ActionButtonEventType;
using Root::ClickCallback;

// The size is the full extent, so a box of size 1 reaches 0.5 to each side of its centre.
engine::BoxCollider2D* Box(engine::World& world, const std::string& name, Vec2 centre, Vec2 size, int layer = 0) {
    engine::GameObject* o = world.CreateObject(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition({centre.x, centre.y, 0});
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    return box;
}

// Expects an index into boxes and not a name, because the order of the list decides ties.
struct BestCase {
    const char* label;
    std::vector<std::pair<Vec2, Vec2>> boxes;  // centre, size; in the order the query gave them
    int expected;                               // index, or -1 for none
};

// Distance is measured to the bounds, not the centre, and must be below 0.3. A box of size 1
// centred at 0.8 starts at 0.3 and is refused; one centred at -0.79 ends 0.29 away and wins. In
// the corner case the corner at (0.15, 0.15) is about 0.21 away and beats the edge at 0.28.
TEST(PointerPicking, TheColliderWithTheNearestBoundsWinsAndTiesKeepTheEarlier) {
    // The pointer is at the origin.
    const std::vector<BestCase> cases = {
        {"inside the second, 0.1 from the first's bounds", {{{0.6f, 0}, {1, 1}}, {{0, 0}, {1, 1}}}, 1},
        {"both contain the pointer: the first listed", {{{0.2f, 0}, {1, 1}}, {{-0.2f, 0}, {1, 1}}}, 0},
        {"both exactly 0.3 away: neither", {{{0.8f, 0}, {1, 1}}, {{-0.8f, 0}, {1, 1}}}, -1},
        {"0.3 away against 0.29 away", {{{0.8f, 0}, {1, 1}}, {{0, -0.79f}, {1, 1}}}, 1},
        {"a corner nearer than an edge", {{{0.65f, 0.65f}, {1, 1}}, {{0, 0.78f}, {1, 1}}}, 0},
    };
    for (const BestCase& c : cases) {
        SCOPED_TRACE(c.label);
        engine::World world;
        std::vector<engine::Collider2D*> colliders;
        for (size_t i = 0; i < c.boxes.size(); ++i)
            colliders.push_back(Box(world, "box " + std::to_string(i), c.boxes[i].first, c.boxes[i].second));
        // The colliders are handed over directly instead of coming from a physics query, so their
        // order is exactly that of the table.
        engine::Collider2D* best = Root::ROOT_PlayerController::GetBestTarget({0, 0, 0}, colliders);
        if (c.expected < 0)
            EXPECT_EQ(best, nullptr);
        else
            EXPECT_EQ(best, colliders[static_cast<size_t>(c.expected)]);
    }
}

struct PickCase {
    const char* label;
    // The test adds 0.5, half the box's width, to get the centre: 0.25 puts it at 0.75, and -0.5
    // puts it right on the pointer.
    float gap;  // from the pointer to the box's left edge
    int layer;
    bool picked;
};

// The gaps 0.25 and 0.35 lie on either side of the 0.3 limit. Layer 12 is refused even directly
// under the pointer, while layer 9 is accepted, so the layer rule is not simply "default layer
// only".
TEST(PointerPicking, OnlyObjectsWithinTheRadiusAndOffTheSlotProxyLayerArePicked) {
    const std::vector<PickCase> cases = {
        {"under the pointer", -0.5f, 0, true},
        {"0.25 away", 0.25f, 0, true},
        {"0.35 away", 0.35f, 0, false},
        {"under the pointer on the slot-proxy layer", -0.5f, 12, false},
        {"under the pointer on the minigame layer", -0.5f, 9, true},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.label);
        ControllerWorld w;
        engine::BoxCollider2D* box = Box(w.world, "target", {c.gap + 0.5f, 0}, {1, 1}, c.layer);
        engine::GameObject* picked = w.controller->GetTargetSceneObject(engine::Vec3{0, 0, 0});
        EXPECT_EQ(picked, c.picked ? box->gameObject() : nullptr);
    }
}

TEST(PointerPicking, ASlotProxyOverAnObjectLeavesThatObjectPicked) {
    ControllerWorld w;
    // The proxy is created first and contains the pointer too, so it ties with the box below at
    // distance 0. It has to be left out before the nearest is chosen; if it were refused only
    // afterwards, it could win and leave nothing picked.
    Box(w.world, "proxy", {0, 0}, {2, 2}, 12);
    engine::BoxCollider2D* below = Box(w.world, "below", {0.2f, 0}, {1, 1});
    EXPECT_EQ(w.controller->GetTargetSceneObject(engine::Vec3{0, 0, 0}), below->gameObject());
}

// Records the events a callback receives.
struct Recorder {
    std::vector<ActionButtonEventType> events;
    // Adds one action for each type. The actions hold a pointer to this recorder, so it must stay
    // alive and in place for as long as the callback can be clicked.
    void Attach(ClickCallback* callback) {
        for (ActionButtonEventType type : {ActionButtonEventType::ButtonDown, ActionButtonEventType::ButtonHold,
                                           ActionButtonEventType::ButtonUp})
            callback->AddAction(type, ClickCallback::MakeAction([this, type] { events.push_back(type); }));
    }
};

TEST(PointerPicking, AMousePressHoldAndReleaseReachTheCallbackUnderThePointer) {
    ControllerWorld w;
    auto* callback = Box(w.world, "target", {0, 0}, {1, 1})->gameObject()->AddComponent<ClickCallback>();
    Recorder recorder;
    recorder.Attach(callback);
    // Screen centre is the world origin.
    w.Script().Press({640, 320}).Wait().Release();
    w.Frame();
    // A mouse press is reported through the event type alone; the button type stays None, since
    // that one is for face buttons.
    EXPECT_EQ(w.controller->ButtonType(), Root::ActionButtonType::None);
    EXPECT_EQ(w.controller->EventType(), ActionButtonEventType::ButtonDown);
    // Three more frames leave room for the hold and the release. The exact list also rules out a
    // repeated or missing event.
    w.Frames(3);
    EXPECT_EQ(recorder.events, (std::vector<ActionButtonEventType>{ActionButtonEventType::ButtonDown, ActionButtonEventType::ButtonHold,
                                                                   ActionButtonEventType::ButtonUp}));
}

// Resting on an object must not count as a hold, so both the per-type actions and the general
// callback are watched.
TEST(PointerPicking, APointerRestingOverACallbackCallsNothing) {
    ControllerWorld w;
    auto* callback = Box(w.world, "target", {0, 0}, {1, 1})->gameObject()->AddComponent<ClickCallback>();
    Recorder recorder;
    recorder.Attach(callback);
    int raised = 0;
    callback->callback.Add([&](engine::GameObject*) { ++raised; });
    w.Script().MoveMouse({640, 320});
    w.Frames(5);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(raised, 0);
}

TEST(PointerPicking, AFaceButtonWinsOverTheMouseInTheSameFrame) {
    ControllerWorld w;
    // Starts the frame first, so that the input fed in below belongs to it.
    w.world.Step(ControllerWorld::kFrame);
    // Both in the same frame, after the frame's reading began.
    engine::Input& in = engine::Input::Of(w.world);
    in.OnMouseMove({640, 320});
    in.OnMouseButton(0, true);
    in.OnKey(engine::Input::KeyCode("Return"), true);
    // Called by hand because another Step would begin a new frame, and the two presses would no
    // longer be fresh in the same one.
    w.controller->GetInput();
    // This tells the two sources apart: the mouse alone would leave the button type at None.
    EXPECT_EQ(w.controller->ButtonType(), Root::ActionButtonType::ButtonDown);
    EXPECT_EQ(w.controller->EventType(), ActionButtonEventType::ButtonDown);
}

TEST(PointerPicking, AGameplayOnlyCallbackTakesPressesOnlyWhileGameplayControlIsAllowed) {
    ControllerWorld w;
    auto* callback = Box(w.world, "target", {0, 0}, {1, 1})->gameObject()->AddComponent<ClickCallback>();
    callback->gameplayOnly = true;
    Recorder recorder;
    recorder.Attach(callback);
    // Sends the event straight to the object, so picking plays no part and only the gameplayOnly
    // rule can stop it.
    w.controller->CallMouseEvent(callback->gameObject(), ActionButtonEventType::ButtonDown);
    EXPECT_TRUE(recorder.events.empty());
    w.manager->controlAllowed = true;
    w.controller->CallMouseEvent(callback->gameObject(), ActionButtonEventType::ButtonDown);
    // Exactly one event: the press refused earlier is dropped, not kept until control is allowed.
    EXPECT_EQ(recorder.events, (std::vector<ActionButtonEventType>{ActionButtonEventType::ButtonDown}));
}

// Clicks twice, because a change made to the list during the first click may only show in the
// second.
TEST(ClickCallback, ClickRaisesTheCallbackThenRunsThatTypesActionsFromACopy) {
    engine::World world;
    auto* callback = world.CreateObject("target")->AddComponent<ClickCallback>();
    std::vector<std::string> calls;
    engine::GameObject* clicked = nullptr;
    callback->callback.Add([&](engine::GameObject* o) {
        clicked = o;
        calls.push_back("callback");
    });
    ClickCallback::Action late = ClickCallback::MakeAction([&] { calls.push_back("late"); });
    // Declared before it is assigned because its own body names it in order to remove itself. The
    // lambda refers to this variable, so it must outlive the clicks.
    ClickCallback::Action first;
    first = ClickCallback::MakeAction([&] {
        calls.push_back("first");
        // Changes made while the list runs count from the next click on.
        callback->RemoveAction(ActionButtonEventType::ButtonDown, first);
        callback->AddAction(ActionButtonEventType::ButtonDown, late);
    });
    callback->AddAction(ActionButtonEventType::ButtonDown, first);
    callback->AddAction(ActionButtonEventType::ButtonDown, ClickCallback::MakeAction([&] { calls.push_back("second"); }));
    callback->AddAction(ActionButtonEventType::ButtonUp, ClickCallback::MakeAction([&] { calls.push_back("up"); }));
    callback->Click(ActionButtonEventType::ButtonDown, {1, 2, 0});
    // The list holds first and second when the click starts. First removes itself and adds late,
    // but the copy being run still goes on to second and does not reach late. The action for
    // ButtonUp is not touched.
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "first", "second"}));
    EXPECT_EQ(clicked, callback->gameObject());
    EXPECT_EQ(callback->eventPosition, (engine::Vec3{1, 2, 0}));
    calls.clear();
    callback->Click(ActionButtonEventType::ButtonDown, {0, 0, 0});
    // The changed list now holds second and late, with the added action at the end. The callback
    // still comes before both.
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "second", "late"}));
}

// Separates two reasons for a click doing nothing: the callback is switched off, or the event type
// has no list.
TEST(ClickCallback, AnUninteractableCallbackIgnoresClicksAndOtherTypesHaveNoList) {
    engine::World world;
    auto* callback = world.CreateObject("target")->AddComponent<ClickCallback>();
    int runs = 0;
    callback->AddAction(ActionButtonEventType::ButtonHold, ClickCallback::MakeAction([&] { ++runs; }));
    // Adding under None is accepted without an error but stores nothing, as the empty list below
    // shows.
    callback->AddAction(ActionButtonEventType::None, ClickCallback::MakeAction([&] { ++runs; }));
    EXPECT_TRUE(callback->GetActions(ActionButtonEventType::None).empty());
    EXPECT_EQ(callback->GetActions(ActionButtonEventType::ButtonHold).size(), 1u);
    callback->IsInteractable = false;
    callback->Click(ActionButtonEventType::ButtonHold, {3, 3, 0});
    EXPECT_EQ(runs, 0);
    // A refused click leaves the position alone too: it is still the default and not (3, 3, 0).
    EXPECT_EQ(callback->eventPosition, (engine::Vec3{}));
    // Switched back on so that the next click can fail only because of its type.
    callback->IsInteractable = true;
    callback->Click(ActionButtonEventType::None, {3, 3, 0});
    EXPECT_EQ(runs, 0);
    // Checked on the ButtonHold list, which is known to have held one action before.
    callback->ClearAllActions();
    EXPECT_TRUE(callback->GetActions(ActionButtonEventType::ButtonHold).empty());
}

}  // namespace
