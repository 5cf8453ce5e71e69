/*
 * Runs the Extensions helpers on small inputs and compares the results with values worked out by
 * hand. Helpers on plain values are called directly, while those that touch scene objects work on
 * a World built inside the test. The clamp cases form a parameter table run through one test body;
 * other tests loop over local case structs or check single calls.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

using Root::Extensions;

// One row of the clamp table. Start and expected are centre positions, and percent is the share of
// the box's size that may stick out of the range.
struct ClampCase {
    const char* label;
    float rotation;
    engine::Vec2 size;  // sprite size in world units; zero: no sprite renderer
    engine::Vec2 start;
    float percent;
    engine::Vec2 expected;
};

class ClampTest : public ::testing::TestWithParam<ClampCase> {};

// Range x 0..10, y 0..4.
TEST_P(ClampTest, KeepsTheTurnedBoxInsideTheRange) {
    const ClampCase& c = GetParam();
    engine::World world;
    engine::GameObject* go = world.CreateObject("Object");
    if (c.size.x > 0) go->AddComponent<engine::SpriteRenderer>()->size = c.size;
    go->GetTransform().SetRotation(c.rotation);
    // The depth of 7 is there to show that the clamp moves x and y and leaves z as it was.
    go->GetTransform().SetPosition({c.start.x, c.start.y, 7});
    Extensions::ClampToBoundaries(go->GetTransform(), {0, 10, 0, 4}, c.percent);
    const engine::Vec3 p = go->GetTransform().Position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.label;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.label;
    EXPECT_FLOAT_EQ(p.z, 7) << c.label;
}

// The 2x1 box has half extents 1 and 0.5, so its centre may lie in 1..9 and 0.5..3.5. A percent of
// 0.5 widens these limits by half the size to 0..10 and 0..4, and a percent of 1 to -1..11 and
// -0.5..4.5. A box 20 wide makes the x limits cross, lower 10 and upper 0: a start of -1 is below
// the lower one and lands on 10, while 12 is not below it and lands on 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampTest,
    ::testing::Values(ClampCase{"point outside", 0, {0, 0}, {-3, 9}, 0, {0, 4}},
                      ClampCase{"box inside stays", 0, {2, 1}, {5, 2}, 0, {5, 2}},
                      ClampCase{"box pushed in", 0, {2, 1}, {0, 0}, 0, {1, 0.5f}},
                      ClampCase{"half outside reaches the edge", 0, {2, 1}, {-5, 9}, 0.5f, {0, 4}},
                      ClampCase{"percent above one counts as one", 0, {2, 1}, {-5, -5}, 3, {-1, -0.5f}},
                      // Turned a quarter, the 2x1 box stands 1 wide and 2 high.
                      ClampCase{"quarter turn swaps the extents", 90, {2, 1}, {0, 0}, 0, {0.5f, 1}},
                      ClampCase{"turned the other way", -90, {2, 1}, {0, 0}, 0, {0.5f, 1}},
                      ClampCase{"larger than the range below", 0, {20, 1}, {-1, 2}, 0, {10, 2}},
                      ClampCase{"larger than the range, not below", 0, {20, 1}, {12, 2}, 0, {0, 2}}));

TEST(ClampBoundaries, EmptyRangeChangesNothing) {
    engine::World world;
    engine::GameObject* go = world.CreateObject("Object");
    go->GetTransform().SetPosition({50, 50, 0});
    // The ranges have no width, a negative width and no height. The last still has a valid x span
    // of 0..10, so x staying at 50 shows that one empty axis stops the clamp on the other as well.
    for (Extensions::Range r : {Extensions::Range{1, 1, 0, 4}, Extensions::Range{2, 1, 0, 4}, Extensions::Range{0, 10, 3, 3}}) {
        Extensions::ClampToBoundaries(go->GetTransform(), r, 0);
        EXPECT_FLOAT_EQ(go->GetTransform().Position().x, 50);
    }
}

TEST(VectorHelpers, RotateAndProject) {
    struct Case {
        engine::Vec2 v;
        float degrees;
        engine::Vec2 expected;
    };
    // Positive degrees turn counterclockwise: (1, 0) turned by 90 becomes (0, 1).
    for (const Case& c : {Case{{1, 0}, 90, {0, 1}}, Case{{1, 0}, 180, {-1, 0}}, Case{{0, 2}, -90, {2, 0}}, Case{{3, 4}, 0, {3, 4}}}) {
        const engine::Vec2 r = Extensions::Rotate(c.v, c.degrees);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5) << c.degrees;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5) << c.degrees;
    }
    // At 0 degrees the first extent counts in full, at 90 degrees the second.
    EXPECT_NEAR(Extensions::GetProjectionLength(2, 3, 0), 2, 1e-5);
    EXPECT_NEAR(Extensions::GetProjectionLength(2, 3, 90), 3, 1e-5);
    EXPECT_EQ(Extensions::ToVector2({{1, 2, 3}, {4, 5, 6}}), (std::vector<engine::Vec2>{{1, 2}, {4, 5}}));
}

TEST(RangeHelpers, CollisionCrossSectionAndCorners) {
    const Extensions::Range r{0, 10, 0, 4};
    struct Case {
        engine::Vec2 p;
        bool inside;
    };
    for (const Case& c : {Case{{0, 0}, true}, Case{{10, 4}, true}, Case{{5, 2}, true}, Case{{10.01f, 2}, false}, Case{{5, -0.1f}, false}})
        EXPECT_EQ(Extensions::CheckCollision(r, c.p), c.inside) << c.p.x << "," << c.p.y;
    // The overlap takes the larger low and the smaller high on each axis: x from max(0, 5) to
    // min(10, 20), y from max(0, -3) to min(4, 2).
    EXPECT_EQ(Extensions::CrossSection(r, {5, 20, -3, 2}), (Extensions::Range{5, 10, 0, 2}));
    // Centre (1, 1) and half size (2, 1) give the corners in a fixed order: right top, left top,
    // right bottom, left bottom.
    const auto corners = Extensions::GetCorners({1, 1}, {4, 2});
    EXPECT_EQ(corners[0], (engine::Vec2{3, 2}));
    EXPECT_EQ(corners[1], (engine::Vec2{-1, 2}));
    EXPECT_EQ(corners[2], (engine::Vec2{3, 0}));
    EXPECT_EQ(corners[3], (engine::Vec2{-1, 0}));
}

TEST(CollectionHelpers, KeysRandomAndLast) {
    engine::World world;  // the random picks draw from its generator
    const std::vector<std::pair<std::string, int>> ordered = {{"b", 1}, {"a", 2}};
    // The index follows the order of the list, not of the keys, so "b" comes before "a" here.
    EXPECT_EQ(Extensions::IndexOfKey(ordered, std::string("b")), 0);
    EXPECT_EQ(Extensions::IndexOfKey(ordered, std::string("a")), 1);
    EXPECT_EQ(Extensions::IndexOfKey(ordered, std::string("z")), -1);

    const std::map<std::string, int> m1{{"a", 1}, {"b", 2}};
    EXPECT_TRUE(Extensions::Compare(m1, std::map<std::string, int>{{"b", 2}, {"a", 1}}));
    EXPECT_FALSE(Extensions::Compare(m1, std::map<std::string, int>{{"a", 1}, {"b", 3}}));
    EXPECT_FALSE(Extensions::Compare(m1, std::map<std::string, int>{{"a", 1}, {"c", 2}}));
    EXPECT_FALSE(Extensions::Compare(m1, std::map<std::string, int>{{"a", 1}}));

    // Each successful pop must also remove its element, since the loop ends only when the list is
    // empty. The order is random, hence the sort before comparing.
    std::vector<int> list{4, 5, 6};
    std::vector<int> popped;
    int value = 0;
    while (Extensions::TryToPopRandom(list, value)) popped.push_back(value);
    std::sort(popped.begin(), popped.end());
    EXPECT_EQ(popped, (std::vector<int>{4, 5, 6}));
    EXPECT_FALSE(Extensions::TryToPopRandom(list, value));
    EXPECT_EQ(Extensions::Last(std::vector<int>{1, 2, 9}), 9);
    const std::vector<int> one{7};
    EXPECT_EQ(Extensions::GetRandom(one), 7);
}

TEST(SceneHelpers, FindByNameSearchesChildrenBeforeGrandchildren) {
    engine::World world;
    // The deep Target is made first and hangs under the area's first child, so a depth-first
    // search would return it instead of the direct one.
    engine::GameObject* area = world.CreateObject("Area");
    engine::GameObject* a = world.CreateObject("A", area);
    world.CreateObject("Target", a)->SetTag("deep");
    world.CreateObject("Target", area)->SetTag("direct");
    world.CreateObject("Leaf", a);
    ASSERT_NE(Extensions::FindObjectByName(*area, "Target"), nullptr);
    EXPECT_EQ(Extensions::FindObjectByName(*area, "Target")->Tag(), "direct");
    EXPECT_EQ(Extensions::FindObjectByName(*area, "Leaf")->Parent(), a);
    EXPECT_EQ(Extensions::FindObjectByName(*area, "Area"), nullptr);  // the area itself is not tested
    EXPECT_EQ(Extensions::FindObjectByName(*area, "None"), nullptr);

    Extensions::ClearAllChildrens(*area);
    world.Step(0.016f);
    EXPECT_EQ(area->ChildCount(), 0u);
}

// The copy sits on other anchors under another parent (same scale), so only world values can agree.
TEST(RectHelpers, MatchOtherCoversTheOtherRectangle) {
    engine::World world;
    engine::GameObject* canvas = world.CreateObject("Canvas", nullptr, true);
    auto& canvasRect = static_cast<engine::RectTransform&>(canvas->GetTransform());
    canvasRect.SetSizeDelta({800, 600});
    engine::GameObject* panel = world.CreateObject("Panel", canvas, true);
    auto& panelRect = static_cast<engine::RectTransform&>(panel->GetTransform());
    panelRect.SetAnchoredPosition({-200, 100});
    auto& target = static_cast<engine::RectTransform&>(world.CreateObject("Target", panel, true)->GetTransform());
    target.SetAnchoredPosition({30, -10});
    target.SetSizeDelta({80, 40});
    target.SetPivot({0, 1});
    target.SetLocalScale({1.5f, 0.5f, 1});
    auto& frame = static_cast<engine::RectTransform&>(world.CreateObject("Frame", canvas, true)->GetTransform());
    frame.SetAnchorMin({0, 0});
    frame.SetAnchorMax({1, 0});  // stretched across: its width comes from the parent

    Extensions::MatchOther(frame, target);

    EXPECT_EQ(frame.Pivot(), target.Pivot());
    EXPECT_EQ(frame.LocalScale(), target.LocalScale());
    // The size is measured before scaling. With the copied scale of 1.5 and 0.5, both rectangles
    // cover 120 by 20 in the world, which the corner checks below confirm together with the
    // position.
    EXPECT_FLOAT_EQ(frame.Size().x, 80);
    EXPECT_FLOAT_EQ(frame.Size().y, 40);
    const auto want = target.WorldCorners();
    const auto got = frame.WorldCorners();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << "corner " << i;
    }
}

}  // namespace
