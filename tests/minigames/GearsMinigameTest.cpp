// The gears minigame through the player's pointer: gears dragged onto targets, the play pad
// judging the train, jams, locks, restarts, a second launch and autoplay.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/Gear.h"
#include "minigames/MinigameGears.h"
#include "minigames/PuzzlePointerWorld.h"
#include "ui/ClickCallback.h"

namespace minigame_test {
namespace {

using Root::Gear;
using Root::RotationState;

constexpr float kHub = 0.3f;
// Equal gears of radius 1 mesh from 1.3 (the hub) up to 2 apart; the side gear is smaller.
constexpr engine::Vec2 kStart{-3, 0}, kFirst{-1.2f, 0}, kSecond{0.4f, 0}, kFinish{2.0f, 0};
constexpr engine::Vec2 kFirstHome{-2.5f, -2.6f}, kSecondHome{1.5f, -2.6f};
// Above the start and the first target: the three make a triangle of side 1.8.
constexpr engine::Vec2 kApex{-2.1f, 1.5588f};

class GearsTest : public PuzzlePointerWorld {
protected:
    void SetUp() override {
        PuzzlePointerWorld::SetUp();
        engine::GameObject* object = world->CreateObject("Gears");
        gears = object->AddComponent<Root::MinigameGears>();
        gears->gearsRotationAngle = 90;
        gears->scaleToIncrease = 1;
        gears->finishDelay = 0.5f;
        // Gears before targets: a gear on its target takes the press that both would take.
        start = MakeGear("Start", kStart, 1);
        first = MakeGear("First", kFirstHome, 1);
        second = MakeGear("Second", kSecondHome, 0.8f);
        finish = MakeGear("Finish", kFinish, 1);
        gears->startingGear.Reset(start);
        gears->finishingGear.Reset(finish);
        gears->startingGearTargetPosition = Target("StartTarget", kStart, start);
        gears->finishingGearTargetPosition = Target("FinishTarget", kFinish, finish);
        gears->gearTargetPositions = {Target("FirstTarget", kFirst, first), Target("SecondTarget", kSecond, second)};
        gears->gears = {engine::Weak<Gear>(start), engine::Weak<Gear>(first), engine::Weak<Gear>(second),
                        engine::Weak<Gear>(finish)};
        object->SetActive(false);
        Times(30, 20, 10, 100);
        reward->ConnectMinigame(*gears);
        gears->onGearRotateEvent.Add([this] { ++rotateEvents; });
    }

    Gear* MakeGear(const std::string& name, engine::Vec2 at, float radius, bool hubFirst = false) {
        engine::GameObject* o = world->CreateObject(name, &gears->GetGameObject(), true);
        o->SetLayer(kMinigameLayer);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->AddComponent<engine::SpriteRenderer>();
        const float radii[2] = {hubFirst ? kHub : radius, hubFirst ? radius : kHub};
        for (float r : radii) o->AddComponent<engine::CircleCollider2D>()->radius = r;
        o->AddComponent<Root::ClickCallback>();
        return o->AddComponent<Gear>();
    }

    Root::TargetPosition Target(const std::string& name, engine::Vec2 at, Gear* belongs) {
        engine::GameObject* o = world->CreateObject(name, &gears->GetGameObject(), true);
        o->SetLayer(kMinigameLayer);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
        Root::TargetPosition t;
        t.targetTransorm.Reset(&o->GetTransform());
        t.targetGear.Reset(belongs);
        return t;
    }

    static engine::Vec2 At(const Gear* g) { return g->GetTransform().Position().xy(); }
    static bool Near(engine::Vec2 a, engine::Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }
    static bool Grey(const Gear* g) { return g->GetGameObject().GetComponent<engine::SpriteRenderer>()->color == Gear::lockedColorRGBA; }

    // The player's drag of a gear from where it stands to a point.
    void Carry(Gear* g, engine::Vec2 to) { DragBetween(At(g), to); }
    void PressPlay() { Press(popup->PlayButton); }
    void PressRestart() { Press(popup->RestartButton); }

    Root::MinigameGears* gears = nullptr;
    Gear *start = nullptr, *first = nullptr, *second = nullptr, *finish = nullptr;
    int rotateEvents = 0;
};

TEST_F(GearsTest, DropsLandLockOrFlyBack) {
    struct Case {
        const char* what;
        engine::Vec2 to;             // where the first gear is dropped
        bool secondOnFirstTarget;    // the first target is taken by the wrong gear first
        engine::Vec2 landsAt;
        bool locked;
    } cases[] = {
        {"on its own target", kFirst, false, kFirst, true},
        {"within reach of it", {kFirst.x + 0.45f, kFirst.y - 0.45f}, false, kFirst, true},
        {"too far on x", {kFirst.x + 0.6f, kFirst.y}, false, kFirstHome, false},
        {"too far on y", {kFirst.x, kFirst.y + 0.6f}, false, kFirstHome, false},
        {"on another gear's target", kSecond, false, kSecond, false},
        {"on a taken target", kFirst, true, kFirstHome, false},
    };
    for (const Case& c : cases) {
        Play(*gears);
        if (c.secondOnFirstTarget) {
            Carry(second, kFirst);
            ASSERT_TRUE(Near(At(second), kFirst)) << c.what;
            ASSERT_FALSE(second->gearIsLocked) << c.what;
        }
        Carry(first, c.to);
        EXPECT_TRUE(Near(At(first), c.landsAt)) << c.what;
        EXPECT_EQ(first->gearIsLocked, c.locked) << c.what;
        EXPECT_EQ(Grey(first), c.locked) << c.what;
        EXPECT_FALSE(gears->isGear) << c.what;
        gears->OnMinigameFinish(true);
    }
}

TEST_F(GearsTest, AGearOnAWrongTargetStaysMovableAndALockedOneDoesNot) {
    Play(*gears);
    Carry(first, kSecond);
    Carry(first, kFirst);  // picked up again from the wrong target
    EXPECT_TRUE(Near(At(first), kFirst));
    EXPECT_FALSE(gears->gearTargetPositions[1].HasGear());
    EXPECT_TRUE(first->gearIsLocked);
    Carry(first, kFirstHome);
    EXPECT_TRUE(Near(At(first), kFirst));
    // The fixed gears do not move either.
    Carry(start, {-3, -2});
    EXPECT_TRUE(Near(At(start), kStart));
}

TEST_F(GearsTest, AGearWhoseTeethWouldReachAnotherHubIsRefused) {
    // A target so near the start that the first gear's outer circle reaches its hub.
    gears->gearTargetPositions.push_back(Target("Crowded", {kStart.x + 1.25f, kStart.y}, first));
    Play(*gears);
    Carry(first, {kStart.x + 1.25f, kStart.y});
    EXPECT_TRUE(Near(At(first), kFirstHome));
    EXPECT_FALSE(first->isPlaced);
    EXPECT_FALSE(gears->gearTargetPositions.back().HasGear());
}

TEST_F(GearsTest, AWholeTrainTurnsEachGearAgainstItsDriverAndWins) {
    Play(*gears);
    Carry(first, kFirst);
    Carry(second, kSecond);
    PressPlay();
    EXPECT_TRUE(gears->engineStarted);
    EXPECT_EQ(rotateEvents, 1);
    EXPECT_EQ(start->rotationState, RotationState::RightRotation);
    EXPECT_EQ(first->rotationState, RotationState::LeftRotation);
    EXPECT_EQ(second->rotationState, RotationState::RightRotation);
    EXPECT_EQ(finish->rotationState, RotationState::LeftRotation);
    // The run greys nothing: locked gears turn in their own colour.
    EXPECT_FALSE(Grey(first));
    const float startAngle = start->GetTransform().Rotation(), secondAngle = second->GetTransform().Rotation();
    Step(16);
    EXPECT_NEAR(start->GetTransform().Rotation() - startAngle, -90 * 0.25f, 0.01f);
    // The smaller gear turns faster, by the ratio of the middle radii.
    EXPECT_NEAR(second->GetTransform().Rotation() - secondAngle, -90 * 0.75f / 0.55f * 0.25f, 0.01f);
    PressRestart();  // ignored while the train runs
    EXPECT_TRUE(Near(At(first), kFirst));
    StepSeconds(0.5f);
    EXPECT_TRUE(gears->finished);
    EXPECT_FALSE(gears->Interrupted());
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(GearsTest, AnOddLoopJamsWobblesAndLeavesNothingDriven) {
    // The finishing gear sits at the triangle's apex: start, first and finish mesh pairwise.
    gears->finishingGearTargetPosition.targetTransorm->SetPosition({kApex.x, kApex.y, 0});
    finish->GetTransform().SetPosition({kApex.x, kApex.y, 0});
    gears->gears = {engine::Weak<Gear>(start), engine::Weak<Gear>(first), engine::Weak<Gear>(finish)};
    Play(*gears);
    Carry(first, kFirst);
    const float angle = start->GetTransform().Rotation();
    PressPlay();
    EXPECT_FALSE(gears->engineStarted);
    for (Gear* g : {start, first, finish}) {
        EXPECT_FALSE(g->isActive) << g->GetGameObject().Name();
        EXPECT_EQ(g->rotationState, RotationState::NotRotating) << g->GetGameObject().Name();
    }
    Step(22);  // the wobble's first half turns the start back by its speed
    EXPECT_LT(start->GetTransform().Rotation(), angle - 20);
    StepSeconds(1.2f);
    EXPECT_NEAR(start->GetTransform().Rotation(), angle, 1e-3f);
    // Moved out of the loop, the first gear no longer counts: the start and finish alone
    // leave it undriven, so no win comes from the jammed play's marks.
    Carry(first, kFirstHome);
    PressPlay();
    EXPECT_FALSE(gears->engineStarted);
    EXPECT_FALSE(first->isActive);
    StepSeconds(2);
    EXPECT_FALSE(gears->finished);
}

TEST_F(GearsTest, AnUnreachedGearMeansNoWinAndAWobble) {
    Play(*gears);
    Carry(first, kFirst);
    PressPlay();
    EXPECT_FALSE(gears->engineStarted);
    EXPECT_EQ(rotateEvents, 0);
    Step(22);
    EXPECT_NE(first->GetTransform().Rotation(), 0);
    StepSeconds(1.2f);
    EXPECT_NEAR(first->GetTransform().Rotation(), 0, 1e-3f);
    // Completed afterwards, the same arrangement wins.
    Carry(second, kSecond);
    PressPlay();
    EXPECT_TRUE(gears->engineStarted);
}

TEST_F(GearsTest, RestartSendsEveryGearHomeUnlockedAndKeepsTheFixedOnesSeated) {
    Play(*gears);
    Carry(first, kFirst);
    Carry(second, kFirst);  // taken: flies back
    Carry(second, kSecond);
    PressRestart();
    EXPECT_TRUE(Near(At(first), kFirstHome));
    EXPECT_TRUE(Near(At(second), kSecondHome));
    EXPECT_FALSE(first->gearIsLocked);
    EXPECT_FALSE(Grey(first));
    EXPECT_FALSE(gears->gearTargetPositions[0].HasGear());
    EXPECT_EQ(gears->startingGearTargetPosition.GetGear(), start);
    EXPECT_EQ(gears->finishingGearTargetPosition.GetGear(), finish);
}

TEST_F(GearsTest, ASecondLaunchStartsFromTheFirstLayoutAndAddsNoSecondMiddleCollider) {
    for (int run = 0; run < 2; ++run) {
        outcomes.clear();
        Play(*gears);
        EXPECT_TRUE(Near(At(first), kFirstHome)) << run;
        EXPECT_FALSE(first->gearIsLocked) << run;
        EXPECT_EQ(start->GetGameObject().GetComponents<engine::CircleCollider2D>().size(), 2u) << run;
        for (Gear* g : {first, second, finish})
            EXPECT_EQ(g->GetGameObject().GetComponents<engine::CircleCollider2D>().size(), 3u) << run;
        EXPECT_FLOAT_EQ(first->gearAngle, 90) << run;
        Carry(first, kFirst);
        Carry(second, kSecond);
        PressPlay();
        StepSeconds(0.6f);
        EXPECT_TRUE(gears->finished) << run;
        EXPECT_EQ(outcomes, std::vector<std::string>{"success"}) << run;
    }
}

TEST_F(GearsTest, AutoplayPlacesEveryGearAndWinsAndBlocksThePlayPadMeanwhile) {
    Play(*gears);
    Carry(second, kFirst);  // a wrong gear in the way
    gears->ShowMinigameResultAndFinish();
    PressPlay();
    EXPECT_FALSE(gears->engineStarted);
    StepSeconds(0.3f);
    EXPECT_FALSE(gears->engineStarted);
    StepSeconds(0.2f);
    EXPECT_TRUE(gears->engineStarted);
    EXPECT_TRUE(Near(At(first), kFirst));
    EXPECT_TRUE(Near(At(second), kSecond));
    StepSeconds(0.6f);
    EXPECT_TRUE(gears->finished);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(GearsTest, ACarriedGearGrowsAwayFromTheTargetsAndShowsItsSizeNearOne) {
    gears->ChangeObjScaleInGame = true;
    gears->scaleToIncrease = 1.25f;
    int clicks = 0;
    gears->onClickEvent.Add([this, &clicks](engine::GameObject* o) { clicks += o == &gears->GetGameObject(); });
    Play(*gears);
    // The play and restart pads are up for arranging.
    EXPECT_TRUE(popup->PlayButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->RestartButton->GetGameObject().ActiveSelf());
    engine::Input& pointer = engine::Input::Of(*world);
    pointer.Script().Press(Pixel(kFirstHome)).MoveMouse(Pixel({-2.2f, -2.2f})).Wait();
    Step(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 1.25f);
    // Moved on in small steps, the pointer keeps over the gear it carries.
    for (int i = 1; i <= 6; ++i)
        pointer.Script().MoveMouse(Pixel(engine::Vec2::Lerp({-2.2f, -2.2f}, {kFirst.x + 0.4f, kFirst.y + 0.3f}, i / 6.0f)));
    pointer.Script().Wait();
    Step(8);
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 1);
    // Let go where the pointer has outrun the gear: it is dropped all the same, where it was.
    pointer.Script().MoveMouse(Pixel({3, -1})).Release();
    Step(3);
    EXPECT_FALSE(gears->isGear);
    EXPECT_TRUE(Near(At(first), kFirst));
    EXPECT_TRUE(first->gearIsLocked);
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 1);
    // The fixed gears are not picked: no click, no growth.
    Carry(start, {-3, -2});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(start->GetTransform().LocalScale().x, 1);
}

TEST_F(GearsTest, TheHubIsTheSmallerAuthoredCircleInEitherOrder) {
    for (bool hubFirst : {false, true}) {
        Gear* g = MakeGear(hubFirst ? "HubFirst" : "HubLast", {4, 3}, 0.9f, hubFirst);
        g->SetGearHighestColliderRadius();
        EXPECT_FLOAT_EQ(g->colliderRadius, 0.9f) << hubFirst;
        EXPECT_FLOAT_EQ(g->minColliderRadius, kHub) << hubFirst;
    }
}

}  // namespace
}  // namespace minigame_test
