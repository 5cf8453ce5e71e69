// World values are cached per transform; these read a child first so its cache is warm,
// then change something above it and read again.
#include <functional>

#include <gtest/gtest.h>

#include "TestComponents.h"

using namespace engine;
using namespace enginetest;

namespace {

// The type of the first argument picks the overload, which lets callers pass a bare brace list as
// the wanted value.
void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

// Corners are compared ten times more loosely than 3D positions, 1e-3 against 1e-4.
void ExpectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
}

// Each change touches only the root or the middle object, never the leaf, so the leaf's new values
// can come only from its ancestors. For example, turning the root by 90 degrees swings both unit
// steps along x to y, which takes the leaf from (12,0,6) to (10,2,6).
TEST(TransformCache, ChangesAboveReachAWarmGrandchild) {
    struct Case {
        const char* what;
        std::function<void(Transform& root, Transform& mid)> change;
        Vec3 leafPosition;
        float leafRotation;
        Vec3 leafScale;
    };
    // Root at (10,0,1), mid at (1,0,2) under it, leaf at (1,0,3) under mid: leaf at (12,0,6).
    const Case cases[] = {
        {"nothing", [](Transform&, Transform&) {}, {12, 0, 6}, 0, {1, 1, 1}},
        {"root position", [](Transform& r, Transform&) { r.SetLocalPosition({0, 5, 0}); }, {2, 5, 5}, 0, {1, 1, 1}},
        {"root rotation", [](Transform& r, Transform&) { r.SetLocalRotation(90); }, {10, 2, 6}, 90, {1, 1, 1}},
        {"root scale", [](Transform& r, Transform&) { r.SetLocalScale({3, 2, 1}); }, {16, 0, 6}, 0, {3, 2, 1}},
        {"mid world position", [](Transform&, Transform& m) { m.SetPosition({0, 0, 0}); }, {1, 0, 3}, 0, {1, 1, 1}},
        {"mid world rotation", [](Transform&, Transform& m) { m.SetRotation(-90); }, {11, -1, 6}, -90, {1, 1, 1}},
        {"mid translate", [](Transform&, Transform& m) { m.Translate({0, 1, 0}); }, {12, 1, 6}, 0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world per case keeps one change from adding to the next.
        TestWorld t;
        GameObject* root = t.world.CreateObject("Root");
        GameObject* mid = t.world.CreateObject("Mid", root);
        GameObject* leaf = t.world.CreateObject("Leaf", mid);
        root->GetTransform().SetLocalPosition({10, 0, 1});
        mid->GetTransform().SetLocalPosition({1, 0, 2});
        leaf->GetTransform().SetLocalPosition({1, 0, 3});
        // This read fills the leaf's cache before the change. Without it the later reads would
        // compute from scratch and pass even if a change failed to reach the leaf.
        ExpectNear(leaf->GetTransform().Position(), {12, 0, 6});
        c.change(root->GetTransform(), mid->GetTransform());
        const Transform& lt = leaf->GetTransform();
        ExpectNear(lt.Position(), c.leafPosition);
        // The angle is expected back signed: -90 stays -90, not 270.
        EXPECT_NEAR(lt.Rotation(), c.leafRotation, 1e-4);
        ExpectNear(lt.LossyScale(), c.leafScale);
        // The leaf's own origin must land on its position, which checks point mapping as well as
        // the position read. The mapped point is flat, so z is expected as 0 whatever the leaf's
        // depth.
        ExpectNear(Vec3(lt.TransformPoint({0, 0})), {c.leafPosition.x, c.leafPosition.y, 0});
    }
}

// Moves a child with a leaf under it from a to b, which is turned 90 degrees, then to no parent at
// all. Checking the leaf as well as the child shows that the whole subtree follows, not just the
// object that was moved.
TEST(TransformCache, ReparentingAWarmSubtreeFollowsTheNewParent) {
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "keeping world position" : "keeping local position");
        TestWorld t;
        GameObject* a = t.world.CreateObject("A");
        GameObject* b = t.world.CreateObject("B");
        a->GetTransform().SetLocalPosition({5, 0, 0});
        b->GetTransform().SetLocalPosition({0, 10, 0});
        b->GetTransform().SetLocalRotation(90);
        GameObject* child = t.world.CreateObject("Child", a);
        GameObject* leaf = t.world.CreateObject("Leaf", child);
        child->GetTransform().SetLocalPosition({1, 0, 0});
        leaf->GetTransform().SetLocalPosition({1, 0, 0});
        ExpectNear(leaf->GetTransform().Position(), {7, 0, 0});

        child->SetParent(b, keepWorld);
        // Kept: the child stays at (6,0), so its leaf at (7,0). Not kept: the child sits at
        // (1,0) in b, turned 90 degrees: (0,11), and its leaf one further up at (0,12).
        Vec3 leafWant = keepWorld ? Vec3{7, 0, 0} : Vec3{0, 12, 0};
        // With the world kept, the leaf at (7,0) also shows that the child's rotation was kept:
        // had it taken on b's turn, the leaf would be at (6,1).
        ExpectNear(child->GetTransform().Position(), keepWorld ? Vec3{6, 0, 0} : Vec3{0, 11, 0});
        ExpectNear(leaf->GetTransform().Position(), leafWant);

        // The old parent no longer moves it; the new one does.
        a->GetTransform().SetLocalPosition({100, 100, 0});
        ExpectNear(leaf->GetTransform().Position(), leafWant);
        // b is turned, yet the leaf is expected one up in world y, so the step must not follow b's
        // own axes, which would give (-1,0).
        b->GetTransform().Translate({0, 1, 0});
        ExpectNear(leaf->GetTransform().Position(), leafWant + Vec3{0, 1, 0});

        child->SetParent(nullptr, false);  // to the root: its local values are its world ones
        // The wanted point is derived because the child's local values differ per round. Not kept,
        // they are still (1,0) unturned, so the leaf is at (2,0). Kept, the move under b made them
        // (-10,-6) turned by -90, so the leaf is at (-10,-7).
        ExpectNear(leaf->GetTransform().Position(), Vec3(child->GetTransform().LocalMatrix().Apply({1, 0})));
    }
}

// Only the parent is changed, and the corners are read two levels below it. With the size at
// 400x200 the parent spans -200 to 200 in x, the child -190 to 190, and its right half 0 to 190.
TEST(TransformCache, RectParentChangesReachWarmChildCorners) {
    struct Case {
        const char* what;
        std::function<void(RectTransform& parent)> change;
        Vec2 bottomLeft, topRight;  // of the grandchild, in world units
    };
    // Parent 200x100 centred on the origin; child stretched over it with a 10 margin;
    // grandchild the child's right half.
    const Case cases[] = {
        {"nothing", [](RectTransform&) {}, {0, -40}, {90, 40}},
        {"size", [](RectTransform& p) { p.SetSizeDelta({400, 200}); }, {0, -90}, {190, 90}},
        {"anchored position", [](RectTransform& p) { p.SetAnchoredPosition({10, 20}); }, {10, -20}, {100, 60}},
        {"pivot", [](RectTransform& p) { p.SetPivot({0, 0}); }, {100, 10}, {190, 90}},
        {"offset max", [](RectTransform& p) { p.SetOffsetMax({300, 50}); }, {100, -40}, {290, 40}},
        {"size along x", [](RectTransform& p) { p.SetSizeWithCurrentAnchors(0, 100); }, {0, -40}, {40, 40}},
        {"scale", [](RectTransform& p) { p.SetLocalScale({2, 2, 1}); }, {0, -80}, {180, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld t;
        GameObject* parent = t.world.CreateObject("Parent", nullptr, true);
        RectTransform* prt = parent->GetRectTransform();
        prt->SetSizeDelta({200, 100});
        RectTransform* child = t.world.CreateObject("Child", parent, true)->GetRectTransform();
        child->SetAnchorMin({0, 0});
        child->SetAnchorMax({1, 1});
        // With the anchors at the parent's corners, the size delta is the difference from the
        // parent's size: 200x100 becomes 180x80, a margin of 10 on each side.
        child->SetSizeDelta({-20, -20});
        RectTransform* half = t.world.CreateObject("Half", &child->GetGameObject(), true)->GetRectTransform();
        half->SetAnchorMin({0.5f, 0});
        half->SetAnchorMax({1, 1});
        half->SetSizeDelta({0, 0});
        auto before = half->WorldCorners();
        // Reading the corners here warms the chain before the parent changes; it also confirms the
        // starting layout.
        ExpectNear(before[0], {0, -40});
        c.change(*prt);
        auto corners = half->WorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right, so the two together fix the
        // unrotated rectangle.
        ExpectNear(corners[0], c.bottomLeft);
        ExpectNear(corners[2], c.topRight);
        // Sizes are in local units, before scale: in the scale case the parent still reports
        // 200x100 and the child 180x80, although the corners double.
        ExpectNear(child->Size() + Vec2{20, 20}, prt->Size());
    }
}

}  // namespace
