/*
 * Covers what a SelectableObject does on its own: where it says it is and how large, when it
 * counts as active and as a target for navigation, and how hovering, selecting and deselecting
 * move the event system's selection. Geometry and activity run as tables of cases, each with a
 * fresh world. Selection is tested with a small subclass that returns an engine button as its
 * widget and, for contrast, with the plain class that has none. Hovering selects the widget right
 * away, while Select does so on the next step.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "SelectableTestWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Selectable.h"
#include "ui/InputEnums.h"
#include "ui/SelectableObject.h"

namespace {

using Root::ActionButtonEventType;
using Root::ActionButtonType;
using Root::AxisDirection;
using Root::SelectableObject;
using engine::Vec2;
using engine::Vec3;

// A selectable that drives an engine button, as the widget kinds do.
class WidgetSelectable : public SelectableObject {
public:
    engine::Selectable* Selectable() const override { return widget.Get(); }
    engine::Weak<engine::Selectable> widget;
};

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

struct GeometryCase {
    const char* label;
    bool rect;      // a UI rectangle 80x40 at canvas offset (30, 20), pivot (0, 0)
    bool collider;  // a box collider 2x1 with offset (0.5, 0)
    Vec2 center;
    // Empty when the object has neither a rectangle nor a collider to take corners from.
    std::optional<std::vector<Vec2>> corners;
    Vec3 position, size;
};

class SelectableGeometry : public ::testing::TestWithParam<GeometryCase> {};

// The object sits at world (5, 3) when it is not on the canvas; rectangle values are
// relative to the canvas centre.
TEST_P(SelectableGeometry, CentreCornersPositionAndSizeComeFromRectThenCollider) {
    const GeometryCase& c = GetParam();
    uitest::SelectableWorld w;
    engine::GameObject* o = nullptr;
    if (c.rect) {
        o = w.Box("Target", {30, 20}, {80, 40});
        // With the pivot at the lower left, the rectangle grows up and right from (30, 20): it
        // ends at (110, 60) and its centre is (70, 40).
        o->GetRectTransform()->SetPivot({0, 0});
    } else {
        o = w.world.CreateObject("Target");
        o->GetTransform().SetPosition({5, 3, 0});
    }
    if (c.collider) {
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->size = {2, 1};
        // The offset shifts the box centre: 5 + 0.5 = 5.5 in the world case, 30 + 0.5 = 30.5 on
        // the canvas.
        box->offset = {0.5f, 0};
    }
    auto* s = o->AddComponent<SelectableObject>();
    if (c.rect) s->FrameTargetRect.Reset(o->GetRectTransform());

    // Zero for world cases, whose table values are already absolute.
    const Vec2 origin = c.rect ? w.canvas->GetTransform().Position().xy() : Vec2{};
    ExpectNear(s->GetCenter(), origin + c.center, "centre");
    const auto corners = s->GetCorners();
    ASSERT_EQ(corners.has_value(), c.corners.has_value());
    if (corners) {
        // The order of the corners counts and differs by source: a rectangle goes lower left,
        // upper left, upper right, lower right; a collider goes upper right, upper left, lower
        // right, lower left.
        for (size_t i = 0; i < 4; ++i) ExpectNear((*corners)[i], origin + (*c.corners)[i], "corner");
    }
    // GetPosition works from the collider alone: a rectangle without one gives plain zero, not the
    // canvas origin. GetSize prefers the collider, so with both it is 2 by 1, and falls back to
    // the rectangle's 80 by 40.
    ExpectNear(s->GetPosition().xy(), c.collider ? origin + c.position.xy() : Vec2{}, "position");
    ExpectNear(s->GetSize().xy(), c.size.xy(), "size");
}

// With both, the rectangle places the frame and the search; the collider still measures a world frame.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SelectableGeometry,
    ::testing::Values(
        GeometryCase{"UiRect", true, false, {70, 40},
                     std::vector<Vec2>{{30, 20}, {30, 60}, {110, 60}, {110, 20}}, {0, 0, 0}, {80, 40, 0}},
        GeometryCase{"WorldCollider", false, true, {5.5f, 3},
                     std::vector<Vec2>{{6.5f, 3.5f}, {4.5f, 3.5f}, {6.5f, 2.5f}, {4.5f, 2.5f}}, {5.5f, 3, 0}, {2, 1, 0}},
        GeometryCase{"RectAndCollider", true, true, {70, 40},
                     std::vector<Vec2>{{30, 20}, {30, 60}, {110, 60}, {110, 20}}, {30.5f, 20, 0}, {2, 1, 0}},
        GeometryCase{"Neither", false, false, {5, 3}, std::nullopt, {0, 0, 0}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

struct ActiveCase {
    const char* label;
    bool autoSelect, dontRequireSelect, componentEnabled, objectActive;
    int renderer;  // 0 none, 1 a sprite inside the camera's view, 2 a sprite outside it
    bool active, canBeSelected;
};

class SelectableActive : public ::testing::TestWithParam<ActiveCase> {};

TEST_P(SelectableActive, ActiveAndSelectableByNavigation) {
    const ActiveCase& c = GetParam();
    uitest::SelectableWorld w;
    engine::GameObject* o = w.world.CreateObject("Target");
    if (c.renderer) {
        o->AddComponent<engine::SpriteRenderer>();
        // x = 2 is in the camera's view and x = 40 is beyond it. Without a renderer no such test
        // applies, and the object can count as active wherever it is.
        o->GetTransform().SetPosition(c.renderer == 1 ? Vec3{2, 1, 0} : Vec3{40, 1, 0});
    }
    auto* s = o->AddComponent<SelectableObject>();
    s->AutoSelect = c.autoSelect;
    s->DontRequireSelect = c.dontRequireSelect;
    s->SetEnabled(c.componentEnabled);
    o->SetActive(c.objectActive);

    EXPECT_EQ(s->IsActive(), c.active);
    // The two results part ways for AutoSelect and DontRequireSelect: such objects are active, but
    // navigation passes them over.
    EXPECT_EQ(s->CanBeSelected(), c.canBeSelected);
    // CheckIfActive follows the game object's flag alone, so it stays true for a disabled
    // component or a sprite out of view.
    EXPECT_EQ(s->CheckIfActive(), c.objectActive);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SelectableActive,
    ::testing::Values(ActiveCase{"Plain", false, false, true, true, 0, true, true},
                      ActiveCase{"AutoSelect", true, false, true, true, 0, true, false},
                      ActiveCase{"DontRequireSelect", false, true, true, true, 0, true, false},
                      ActiveCase{"Disabled", false, false, false, true, 0, false, false},
                      ActiveCase{"InactiveObject", false, false, true, false, 0, false, false},
                      ActiveCase{"SeenByTheCamera", false, false, true, true, 1, true, true},
                      ActiveCase{"OutsideTheCamera", false, false, true, true, 2, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SelectableBase, HandlesNoEventsAndGivesItselfForEveryButtonButTheBottomOne) {
    uitest::SelectableWorld w;
    auto* s = w.world.CreateObject("Target")->AddComponent<SelectableObject>();
    // The bottom button is left out of the loop because it gives null instead of the object, as
    // checked below.
    for (auto button : {ActionButtonType::None, ActionButtonType::ButtonRight, ActionButtonType::ButtonLeft,
                        ActionButtonType::ButtonUp}) {
        EXPECT_EQ(s->GetInteractionSceneObject(button), s->gameObject()) << static_cast<int>(button);
        EXPECT_FALSE(s->TryHandleButtonEvent(button, ActionButtonEventType::ButtonDown));
    }
    EXPECT_EQ(s->GetInteractionSceneObject(ActionButtonType::ButtonDown), nullptr);
    EXPECT_FALSE(s->TryHandleDirection(AxisDirection::E, AxisDirection::None, ActionButtonEventType::None));
    EXPECT_TRUE(s->CanBeHovered());
    EXPECT_FALSE(s->IsHidden());
    // Hide works by switching the game object off.
    s->Hide();
    EXPECT_FALSE(s->gameObject()->ActiveSelf());
}

class SelectableWidget : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* o = w.Box("Play", {0, 0}, {100, 50});
        button = o->AddComponent<engine::Button>();
        s = o->AddComponent<WidgetSelectable>();
        s->widget.Reset(button);
        s->onHover.Add([this] { ++hovers; });
    }
    uitest::SelectableWorld w;
    engine::Button* button = nullptr;
    WidgetSelectable* s = nullptr;
    int hovers = 0;
};

TEST_F(SelectableWidget, HoverRaisesTheEventAndSelectsTheWidgetAtOnce) {
    s->OnHover(0);
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(w.events->CurrentSelected(), s->gameObject());
    EXPECT_TRUE(s->IsSelected());
}

TEST_F(SelectableWidget, SelectFromCodeWaitsOneFrame) {
    s->Select(0);
    s->Select(0);  // a second call replaces the pending one
    EXPECT_EQ(w.events->CurrentSelected(), nullptr);
    w.Step();
    EXPECT_EQ(w.events->CurrentSelected(), s->gameObject());
    // Select from code raises no hover event, in contrast to OnHover.
    EXPECT_EQ(hovers, 0);
}

TEST_F(SelectableWidget, DeselectClearsOnlyItsOwnSelection) {
    engine::GameObject* other = w.Box("Other", {200, 0}, {100, 50});
    other->AddComponent<engine::Button>();
    // Another object holds the selection, so the deselect must leave it alone; clearing it here
    // would drop a selection that isn't its own.
    w.events->SetSelectedGameObject(other);
    s->OnDeselect(0);
    EXPECT_EQ(w.events->CurrentSelected(), other);

    s->OnHover(0);
    s->OnDeselect(0);
    EXPECT_EQ(w.events->CurrentSelected(), nullptr);
}

TEST(SelectableBase, WithoutAWidgetHoverOnlyRaisesTheEvent) {
    uitest::SelectableWorld w;
    engine::GameObject* other = w.Box("Other", {200, 0}, {100, 50});
    // Selected beforehand, so that any change of the selection by the hover or the Select would
    // show.
    w.events->SetSelectedGameObject(other);
    auto* s = w.Box("Target", {0, 0}, {10, 10})->AddComponent<SelectableObject>();
    int hovers = 0;
    s->onHover.Add([&] { ++hovers; });
    s->OnHover(0);
    s->Select(0);
    // The step gives a delayed Select time to act before the selection is read.
    w.Step();
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(w.events->CurrentSelected(), other);
}

}  // namespace
