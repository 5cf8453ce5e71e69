#include <gtest/gtest.h>

#include "SelectableTestWorld.h"
#include "ui/FlyingSelectionFrame.h"
#include "ui/SelectableObject.h"
#include "ui/SkinableImage.h"

namespace {

using Root::FlyingSelectionFrame;
using Root::SelectableObject;
using engine::Vec2;
using engine::Vec3;

// A frame on the canvas and targets around it. The game clock stands still throughout: the
// frame flies in real time.
struct FrameWorld : uitest::SelectableWorld {
    FlyingSelectionFrame* frame = nullptr;
    Root::SkinableImage* image = nullptr;
    engine::RectTransform* rect = nullptr;

    FrameWorld() {
        world.GetTime().SetTimeScale(0);
        Step();  // the canvas takes its place on the screen
        engine::GameObject* o = Box("SelectionFrame", {0, 0}, {10, 10});
        image = o->AddComponent<Root::SkinableImage>();
        frame = o->AddComponent<FlyingSelectionFrame>();
        rect = o->GetRectTransform();
    }
    // A UI selectable at an offset from the frame's start, framed by its own rectangle.
    SelectableObject* UiTarget(Vec2 offset, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, Vec3 scale = {1, 1, 1}) {
        engine::GameObject* o = Box("Button", offset, size);
        o->GetRectTransform()->SetPivot(pivot);
        o->GetRectTransform()->SetLocalScale(scale);
        auto* s = o->AddComponent<SelectableObject>();
        s->FrameTargetRect.Reset(o->GetRectTransform());
        return s;
    }
    Vec2 Pos() const { return rect->Position().xy(); }
    double Seconds(int frames) const { return frames / 60.0; }
};

void ExpectAt(Vec2 got, Vec2 want, float tolerance, const char* what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
}

TEST(SelectionFrameLook, HiddenOnWakeShownByATargetTintedOnRequest) {
    FrameWorld w;
    EXPECT_FALSE(w.image->Enabled());
    w.frame->gameObject()->SetActive(false);
    w.frame->Init();
    EXPECT_TRUE(w.frame->gameObject()->ActiveSelf());
    EXPECT_FALSE(w.image->Enabled());  // Init shows the object, not the image

    w.frame->Color({0.2f, 0.6f, 1, 1});
    EXPECT_EQ(w.image->color, (engine::Color{0.2f, 0.6f, 1, 1}));
    w.frame->SetTarget(w.UiTarget({120, 0}, {100, 40}));
    EXPECT_TRUE(w.image->Enabled());
    w.frame->TurnFrameOff();
    EXPECT_FALSE(w.image->Enabled());
    EXPECT_TRUE(w.frame->gameObject()->ActiveSelf());
    w.frame->TurnFrameOn();
    EXPECT_TRUE(w.image->Enabled());
}

// The frame's image swapped for another (a skin's): the new one is what shows and takes the tint.
TEST(SelectionFrameLook, AReplacedImageIsTheOneShownAndTinted) {
    FrameWorld w;
    w.frame->SetTarget(w.UiTarget({120, 0}, {100, 40}));
    w.Step();
    ASSERT_TRUE(w.frame->IsShown());
    w.world.Destroy(w.image);
    w.Step();
    EXPECT_FALSE(w.frame->IsShown()) << "no image left to show";
    auto* fresh = w.frame->gameObject()->AddComponent<Root::SkinableImage>();
    w.Step();
    EXPECT_TRUE(fresh->Enabled());
    EXPECT_TRUE(w.frame->IsShown());
    w.frame->Color({0.1f, 0.2f, 0.3f, 1});
    EXPECT_EQ(fresh->color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    w.frame->TurnFrameOff();
    EXPECT_FALSE(fresh->Enabled());
}

// 120 units at 60 units a second: two seconds of real time with the game clock at 0, then
// exactly the button's place, scale, size and pivot.
TEST(SelectionFrameFlight, ReachesAUiTargetInDistanceOverSpeedOfRealTime) {
    FrameWorld w;
    const Vec2 start = w.Pos();
    SelectableObject* button = w.UiTarget({120, 0}, {100, 40}, {0, 1}, {1.5f, 1.5f, 1});
    engine::RectTransform* target = button->FrameTargetRect.Get();
    w.frame->SetTarget(button);
    w.Step();  // the flight starts after this frame's updates
    EXPECT_TRUE(w.frame->IsFlying());

    w.Step(60);
    ExpectAt(w.Pos(), start + Vec2{60, 0}, 1.5f, "half way after one second");
    EXPECT_NEAR(w.rect->LocalScale().x, 1.25f, 0.02f);
    EXPECT_NEAR(w.rect->Size().x, 55, 1.5f);  // from 10 wide to 100

    w.Step(58);
    EXPECT_TRUE(w.frame->IsFlying());
    EXPECT_LT(w.Pos().x, target->Position().x);

    w.Step(3);
    EXPECT_FALSE(w.frame->IsFlying());
    ExpectAt(w.Pos(), target->Position().xy(), 1e-3f, "arrived");
    EXPECT_EQ(w.rect->LocalScale(), target->LocalScale());
    EXPECT_EQ(w.rect->Pivot(), target->Pivot());
    ExpectAt(w.rect->Size(), {100, 40}, 1e-3f, "size");
    EXPECT_DOUBLE_EQ(w.world.GetTime().GameTime(), 0.0);
}

// A button inside a panel drawn at half size (a level's HUD on a canvas scaled otherwise than
// the frame's): the frame ends at the size the button is drawn, not at its own units.
TEST(SelectionFrameFlight, ATargetUnderAScaledParentIsFramedAtTheSizeItIsDrawn) {
    FrameWorld w;
    engine::GameObject* panel = w.Box("Hud", {40, 0}, {400, 200});
    panel->GetRectTransform()->SetLocalScale({0.5f, 0.5f, 1});
    engine::GameObject* o = w.Box("Button", {0, 0}, {200, 60}, panel);
    auto* button = o->AddComponent<SelectableObject>();
    button->FrameTargetRect.Reset(o->GetRectTransform());
    w.frame->SetTarget(button);
    w.Step(60);
    ASSERT_FALSE(w.frame->IsFlying());
    ExpectAt(w.Pos(), o->GetRectTransform()->Position().xy(), 1e-3f, "on the button");
    const auto drawn = o->GetRectTransform()->WorldCorners();
    const auto framed = w.rect->WorldCorners();
    ExpectAt(framed[0], drawn[0], 1e-3f, "lower left corner");
    ExpectAt(framed[2], drawn[2], 1e-3f, "upper right corner");
}

TEST(SelectionFrameFlight, ANewTargetMidFlightStartsFromWhereTheFrameIs) {
    FrameWorld w;
    const Vec2 start = w.Pos();
    w.frame->SetTarget(w.UiTarget({120, 0}, {40, 40}));
    w.Step(61);
    const Vec2 midway = w.Pos();
    ExpectAt(midway, start + Vec2{60, 0}, 1.5f, "half way");

    // 80 units from the middle of the first flight: 4/3 s, not the 100 units from the start.
    SelectableObject* second = w.UiTarget({midway.x - start.x, 80}, {40, 40});
    w.frame->SetTarget(second);
    w.Step();
    ExpectAt(w.Pos(), midway, 1.5f, "no jump when the target changes");
    w.Step(60);
    EXPECT_TRUE(w.frame->IsFlying());
    EXPECT_NEAR(w.Pos().y, start.y + 60, 1.5f);
    w.Step(22);
    EXPECT_FALSE(w.frame->IsFlying());
    ExpectAt(w.Pos(), second->FrameTargetRect->Position().xy(), 1e-3f, "at the second target");
}

TEST(SelectionFrameFlight, FollowsAUiTargetThatMoves) {
    FrameWorld w;
    SelectableObject* button = w.UiTarget({30, 0}, {40, 40});
    w.frame->SetTarget(button);
    w.Step(40);
    ASSERT_FALSE(w.frame->IsFlying());
    const Vec2 before = w.Pos();

    button->FrameTargetRect->SetAnchoredPosition({60, 0});
    w.Step();
    EXPECT_TRUE(w.frame->IsFlying());
    w.Step(35);
    EXPECT_FALSE(w.frame->IsFlying());
    ExpectAt(w.Pos(), before + Vec2{30, 0}, 1e-3f, "moved with it");
    w.Step(10);
    EXPECT_FALSE(w.frame->IsFlying());  // a still target starts no new flight
}

// World targets are measured by their collider: 100 canvas units a world unit.
TEST(SelectionFrameFlight, FitsAndFollowsAWorldTargetsCollider) {
    FrameWorld w;
    w.rect->SetPivot({0, 0});
    engine::GameObject* root = w.world.CreateObject("WorldFrame", nullptr, true);
    w.rect->GetGameObject().SetParent(root, true);
    w.rect->SetPosition({0, 0, 0});
    engine::GameObject* body = w.Body("Oven", {3, 0}, {1.5f, 0.8f});
    auto* oven = body->AddComponent<SelectableObject>();

    w.frame->SetTarget(oven);
    EXPECT_EQ(w.rect->Pivot(), (Vec2{0.5f, 0.5f}));
    w.Step(2);
    EXPECT_GT(w.Pos().x, 0.5f);
    EXPECT_LT(w.Pos().x, 2.5f);
    w.Step(4);
    ExpectAt(w.Pos(), {3, 0}, 1e-3f, "on the oven");
    ExpectAt(w.rect->SizeDelta(), {150, 80}, 1e-2f, "collider size in canvas units");

    // It moves; the frame keeps up at its speed without a new selection.
    body->GetTransform().SetPosition({3, 2, 0});
    w.Step();
    EXPECT_LT(w.Pos().y, 2.0f);
    w.Step(6);
    ExpectAt(w.Pos(), {3, 2}, 1e-3f, "followed the oven");
}

TEST(SelectionFrameFlight, ATargetWithNeitherRectNorColliderSendsTheFrameToTheOrigin) {
    FrameWorld w;
    engine::GameObject* root = w.world.CreateObject("WorldFrame", nullptr, true);
    w.rect->GetGameObject().SetParent(root, true);
    w.rect->SetPosition({2, 1, 0});
    engine::GameObject* ghost = w.world.CreateObject("Ghost");
    ghost->GetTransform().SetPosition({5, 5, 0});
    w.frame->SetTarget(ghost->AddComponent<SelectableObject>());
    w.Step(10);
    ExpectAt(w.Pos(), {0, 0}, 1e-3f, "origin");
    ExpectAt(w.rect->SizeDelta(), {0, 0}, 1e-3f, "no size");
}

TEST(SelectionFrameFlight, HidingDoesNotStopAFlightAndTheTargetStays) {
    FrameWorld w;
    SelectableObject* button = w.UiTarget({60, 0}, {40, 40});
    w.frame->SetTarget(button);
    w.Step(2);
    w.frame->TurnFrameOff();
    EXPECT_TRUE(w.frame->IsFlying());
    w.Step(70);
    ExpectAt(w.Pos(), button->FrameTargetRect->Position().xy(), 1e-3f, "arrived while hidden");
    EXPECT_EQ(w.frame->Target(), button);
    w.frame->Reset();  // kept for the input manager; changes nothing
    EXPECT_EQ(w.frame->Target(), button);
}

}  // namespace
