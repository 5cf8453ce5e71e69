/*
 * Exercises movement at two levels: a single move from point to point, and a walk that strings
 * such moves together along the graph. The walker reads its target's guides, starts a move to the
 * next node and, on arrival, either takes the next edge or reports success. Time advances only
 * through the Frame() helpers, which step the world first and then update the components by hand.
 * Counters filled by the callbacks show that a walk ends in success or failure once, and that a
 * halted one ends in neither. The last tests cover the blinking of a path target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PathFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "story/Actor.h"
#include "story/PathWalker.h"
#include "story/ROOT_Movement.h"

using Root::Node;
using Root::NodeGraph;
using Root::PathWalker;
using Root::ROOT_Movement;
using Dir = Root::Node::Dir;
using engine::Vec3;

namespace {

// Compares each component within 0.0001, as positions summed over several frames need not be
// exact.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class MovementTest : public storytest::PathFixture {
protected:
    // Makes a fresh object at the given place, with nothing but the movement on it.
    ROOT_Movement* Mover(Vec3 at, const std::string& name = "mover") {
        engine::GameObject* object = world->CreateObject(name);
        object->GetTransform().SetPosition(at);
        auto* movement = object->AddComponent<ROOT_Movement>();
        return movement;
    }
    // One frame of dt seconds, stepping the movement as its owner does.
    void Frame(ROOT_Movement* movement, float dt) {
        // The world goes first so that the update sees a new frame. Further updates within the
        // same frame move nothing.
        world->Step(dt);
        movement->OnUpdate();
    }
};

TEST_F(MovementTest, TheFirstLegRunsAlongTheLargerDifference) {
    ROOT_Movement* movement = Mover({0, 0, 0});
    struct Case {
        Vec3 target;
        Dir expected;
    } const cases[] = {
        {{3, -3, 0}, Dir::S}, {{3.1f, -3, 0}, Dir::E}, {{-4, 1, 0}, Dir::W}, {{0, 2, 0}, Dir::N}, {{0, 0, 0}, Dir::S},
    };
    for (const Case& c : cases) EXPECT_EQ(movement->GetDir(c.target), c.expected) << c.target.x << "," << c.target.y;
}

TEST_F(MovementTest, AnLShapedMoveSnapsItsCornerAndFinishesDirect) {
    ROOT_Movement* movement = Mover({0, 0, 0});
    // With frames of half a second, a speed of 2 makes each full step 1 unit long.
    movement->storySpeed = 2;
    int arrivals = 0;
    movement->GoTo({2, 3.5f, 3.5f}, Dir::N, [&] { ++arrivals; }, false, true, true, "walk");
    // The step of frame 4 is longer than the 0.5 left to the north, so y snaps to 3.5 and the step
    // ends at the corner. Depth follows y on the northward leg but stays at 3 in that frame and
    // reaches 3.5 in the next. Frame 6 stands on the target, and frame 7 finishes the move.
    const std::vector<Vec3> expected = {
        {0, 1, 1}, {0, 2, 2}, {0, 3, 3}, {0, 3.5f, 3}, {1, 3.5f, 3.5f}, {2, 3.5f, 3.5f}, {2, 3.5f, 3.5f},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        Frame(movement, 0.5f);
        ExpectNear(movement->GetTransform().Position(), expected[i], "frame " + std::to_string(i + 1));
        // The corner frame: the move turns east, and from here the last leg counts as direct.
        if (i == 3) {
            EXPECT_EQ(movement->Dir(), Dir::E);
            EXPECT_TRUE(movement->Direct());
        }
        // Reaching the position is not yet arriving; the callback comes a frame later and only
        // once.
        EXPECT_EQ(arrivals, i + 1 == expected.size() ? 1 : 0) << "frame " << i + 1;
    }
    EXPECT_FALSE(movement->IsMoving);
}

TEST_F(MovementTest, AMoveWithinToleranceOfOneStepFinishesInsteadOfTurning) {
    ROOT_Movement* movement = Mover({0, 0, 0});
    int arrivals = 0;
    // After one step of 1 north, 0.03 east is left: near enough to end there.
    movement->GoTo({0.03f, 1.02f, 1.02f}, Dir::N, [&] { ++arrivals; }, false, true, true, "walk(spd=2)");
    Frame(movement, 0.5f);
    EXPECT_EQ(arrivals, 0);
    // Only 0.02 north and 0.03 east remain, so this frame places the mover on the target. Turning
    // east for the rest would have taken further frames.
    Frame(movement, 0.5f);
    EXPECT_EQ(arrivals, 1);
    ExpectNear(movement->GetTransform().Position(), {0.03f, 1.02f, 1.02f}, "placed on the target");
}

TEST_F(MovementTest, ADirectMoveIsAStraightLineFromTheFirstFrame) {
    ROOT_Movement* movement = Mover({0, 0, 0});
    // The direction passed is north, yet the path is the straight line. It is 5 long (3-4-5), so
    // one second at 2.5 covers half of it.
    movement->GoTo({3, 4, 0}, Dir::N, nullptr, true, true, true, "walk(spd=2.5)");
    EXPECT_FLOAT_EQ(movement->CurrentSpeed(), 2.5f);
    Frame(movement, 1);
    ExpectNear(movement->GetTransform().Position(), {1.5f, 2, 0}, "half way along the diagonal");
}

TEST_F(MovementTest, OnlyTheFirstStepOfAFrameMoves) {
    ROOT_Movement* movement = Mover({0, 0, 0});
    movement->GoTo({0, 10, 10}, Dir::N, nullptr, false, true, true, "walk");
    Frame(movement, 0.5f);
    // A second update in the same frame. If it moved too, the mover would stand at 2 and not at 1.
    movement->OnUpdate();
    ExpectNear(movement->GetTransform().Position(), {0, 1, 1}, "one step");
}

TEST_F(MovementTest, StoryAndGameplaySpeeds) {
    struct Case {
        const char* animation;
        bool story;
        float speed;
    } const cases[] = {
        {"walk", true, 2}, {"walk(spd=3)", true, 3}, {"walk(spd=fast)", true, 2}, {"walk(spd=3)", false, 5},
    };
    for (const Case& c : cases) {
        ROOT_Movement* movement = Mover({0, 0, 0});
        movement->gameplaySpeed = 5;
        movement->GoTo({0, 5, 5}, Dir::N, nullptr, false, c.story, true, c.animation);
        EXPECT_FLOAT_EQ(movement->CurrentSpeed(), c.speed) << c.animation << " story " << c.story;
    }
}

TEST_F(MovementTest, AttachedObjectsFollowUntilTheyMoveOnTheirOwn) {
    ROOT_Movement* master = Mover({0, 0, 0}, "master");
    ROOT_Movement* slave = Mover({5, 0, 0}, "slave");
    // The attachment has two sides that must agree: the master's list of transforms, and the
    // slave's reference back to the master.
    master->attachedTransforms.emplace_back(&slave->GetTransform());
    slave->masterMovement.Reset(master);
    master->GoTo({0, 10, 10}, Dir::N, nullptr, false, true, true, "walk");
    Frame(master, 0.5f);
    // The slave is moved by the master's step of (0, 1, 1) and keeps its own offset of 5.
    ExpectNear(slave->GetTransform().Position(), {5, 1, 1}, "carried");
    // A move of its own must undo both sides of the attachment at once.
    slave->GoTo({5, -10, 0}, Dir::S, nullptr, false, true, true, "walk");
    EXPECT_TRUE(master->attachedTransforms.empty());
    EXPECT_EQ(slave->masterMovement.Get(), nullptr);
    world->Step(0.5f);
    // Only the master is updated here, so a change in the slave's position could come from nothing
    // but a leftover attachment.
    master->OnUpdate();
    ExpectNear(slave->GetTransform().Position(), {5, 1, 1}, "left behind");
}

TEST_F(MovementTest, TheActorFacesEachLegWestMirroringEast) {
    ROOT_Movement* movement = Mover({0, 0, 0});
    auto* actor = movement->GetGameObject().AddComponent<Root::Actor>();
    world->Step(0.01f);
    // This form of GoTo takes no direction and chooses one itself: 3 west outweighs 2 north.
    movement->GoTo({-3, 2, 2}, nullptr, true, "walk");
    EXPECT_EQ(movement->Dir(), Dir::W);
    EXPECT_TRUE(actor->Flipped());
    // Three steps of 1 west, the turn north, and the next frame shows the unmirrored skeleton.
    for (int i = 0; i < 4; ++i) Frame(movement, 0.5f);
    EXPECT_EQ(movement->Dir(), Dir::N);
    // In the frame of the turn the direction is already north, while the actor still shows the
    // mirrored picture.
    EXPECT_TRUE(actor->Flipped());
    Frame(movement, 0.5f);
    EXPECT_FALSE(actor->Flipped());
}

TEST_F(MovementTest, StopEndsTheMoveWithoutCallingBack) {
    ROOT_Movement* movement = Mover({0, 0, 0});
    int arrivals = 0;
    movement->GoTo({0, 1, 1}, Dir::N, [&] { ++arrivals; }, false, true, true, "walk");
    // Stopped before its first frame, the move must neither shift the object nor report an arrival
    // later.
    movement->Stop();
    for (int i = 0; i < 3; ++i) Frame(movement, 0.5f);
    EXPECT_EQ(arrivals, 0);
    ExpectNear(movement->GetTransform().Position(), {0, 0, 0}, "stayed");
}

// --- Walking along the graph ---

class PathWalkerTest : public storytest::PathFixture {
protected:
    // A corridor A(0,0) - B(2,0) - C(2,3), with D(4,0) east of B; two Flexible nodes F1(4,2), F2(6,4) off D.
    void SetUp() override {
        PathFixture::SetUp();
        graph = Graph();
        AddNode(graph, "A", 0, 0);
        AddNode(graph, "B", 2, 0);
        AddNode(graph, "C", 2, 3);
        AddNode(graph, "D", 4, 0, Node::Type::Flexible);
        AddNode(graph, "F", 6, 2, Node::Type::Flexible);
        Link("A", Dir::E, "B");
        Link("B", Dir::N, "C");
        Link("B", Dir::E, "D");
        // F lies diagonally from D although the link is called north. A link's direction names the
        // exit taken, not the exact line between the nodes.
        Link("D", Dir::N, "F");
        for (const char* name : {"A", "C", "D", "F"}) targets[name] = Target(name);
        // Comes after the nodes, links and targets: it collects the links and gives each target on
        // the graph its tree.
        graph->Init();
        engine::GameObject* object = world->CreateObject("mia");
        movement = object->AddComponent<ROOT_Movement>();
        walker = object->AddComponent<PathWalker>();
        world->Step(0.01f);  // starts them
        // Records the hub's announcements apart from the callbacks, so tests can check both ways
        // of reporting an arrival.
        hub->PathWalkerReachedTarget.Add([this](PathWalker* w, Root::ROOT_PathTarget* t) { reached.emplace_back(w, t); });
    }
    // Giving the same node twice means standing on it. The position is set as well, so that node
    // and place agree.
    void PlaceOn(const std::string& node) {
        walker->SetNodes(nodes.at(node), nodes.at(node));
        walker->GetTransform().SetPosition(nodes.at(node)->GetTransform().Position());
    }
    // The walker is updated before the movement, so a move it starts can take its first step in
    // the same frame. At speed 2 a default frame covers 0.5.
    void Frame(float dt = 0.25f) {
        world->Step(dt);
        walker->OnUpdate();
        movement->OnUpdate();
    }
    void WalkTo(const std::string& target, const std::string& animation = "") {
        // Both callbacks only count, so a test can also notice one that comes twice.
        walker->WalkTo(targets.at(target), [this] { ++successes; }, [this] { ++failures; }, true, animation);
    }

    NodeGraph* graph = nullptr;
    std::map<std::string, Root::ROOT_PathTarget*> targets;
    ROOT_Movement* movement = nullptr;
    PathWalker* walker = nullptr;
    // Counts since the start of the test, unless a test resets them itself.
    int successes = 0, failures = 0;
    std::vector<std::pair<PathWalker*, Root::ROOT_PathTarget*>> reached;
};

TEST_F(PathWalkerTest, AWalkFollowsTheGuidesNodeByNodeToItsTarget) {
    PlaceOn("A");
    WalkTo("C");
    std::vector<std::string> passed;
    // The route is 2 + 3 = 5 long, about ten frames of 0.5. The limit of 40 keeps a walk that
    // never arrives from hanging the test.
    for (int i = 0; i < 40 && successes == 0; ++i) {
        Frame();
        // The walker stands on a node only inside the arrival call: the next edge starts at once.
        if (Node* at = walker->Previous(); at && (passed.empty() || passed.back() != at->GetGameObject().Name()))
            passed.push_back(at->GetGameObject().Name());
    }
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(passed, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(walker->Current(), nodes["C"]);
    ExpectNear(walker->GetTransform().Position(), {2, 3, 3}, "on C");
    // The hub reports the final target once and says nothing of passing B.
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].second, targets["C"]);
    EXPECT_EQ(walker->GetCurrentTarget(), nullptr);
}

TEST_F(PathWalkerTest, AWalkToTheNodeItStandsOnArrivesWithoutMoving) {
    PlaceOn("C");
    WalkTo("C");
    // No path is needed, yet success and the hub's announcement still come.
    Frame();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(reached.size(), 1u);
    EXPECT_FALSE(movement->IsMoving);
    ExpectNear(walker->GetTransform().Position(), {2, 3, 3}, "stayed");
}

TEST_F(PathWalkerTest, TwoFlexibleNodesAreCrossedInAStraightLine) {
    PlaceOn("D");
    WalkTo("F");
    Frame(0.5f);
    // Both nodes are Flexible, which is what allows the direct move.
    EXPECT_TRUE(movement->Direct());
    // Speed 2 along the diagonal (2, 2): one unit along it after half a second.
    const Vec3 at = walker->GetTransform().Position();
    // Starting from x = 4 and y = 0, equal progress on both axes proves the diagonal. An L-shaped
    // walk would have advanced on one axis first.
    EXPECT_NEAR(at.x - 4, at.y, 1e-4f);
    EXPECT_GT(at.x, 4.0f);
}

TEST_F(PathWalkerTest, AnyOtherPairOfNodesIsWalkedAlongTheAxes) {
    PlaceOn("B");
    WalkTo("D");
    Frame(0.5f);
    // D is Flexible but B is not, and one of the two is not enough.
    EXPECT_FALSE(movement->Direct());
    ExpectNear(walker->GetTransform().Position(), {3, 0, 0}, "one unit east");
}

TEST_F(PathWalkerTest, WalksThatCannotStartFailAtOnce) {
    NodeGraph* other = Graph("other");
    AddNode(other, "Z", 9, 9);
    targets["Z"] = Target("Z");
    auto* nodeless = world->CreateObject("nowhere")->AddComponent<Root::ROOT_PathTarget>();
    // Each case brings the walker into its starting state before it asks for the walk, so none
    // depends on the one before.
    struct Case {
        const char* name;
        std::function<void()> walk;
    } const cases[] = {
        {"off the graph", [&] { walker->SetNodes(nullptr, nullptr); WalkTo("C"); }},
        {"target on another graph", [&] { PlaceOn("A"); WalkTo("Z"); }},
        {"target without a node", [&] { PlaceOn("A"); walker->WalkTo(nodeless, [&] { ++successes; }, [&] { ++failures; }, true, ""); }},
        {"no target", [&] { PlaceOn("A"); walker->WalkTo(nullptr, [&] { ++successes; }, [&] { ++failures; }, true, ""); }},
    };
    for (const Case& c : cases) {
        failures = successes = 0;
        c.walk();
        // Checked before any frame has run: the failure is reported from within WalkTo(). The
        // frame that follows shows that nothing starts late.
        EXPECT_EQ(failures, 1) << c.name;
        EXPECT_EQ(walker->GetCurrentTarget(), nullptr) << c.name;
        Frame();
        EXPECT_EQ(successes, 0) << c.name;
        EXPECT_FALSE(movement->IsMoving) << c.name;
    }
}

TEST_F(PathWalkerTest, ANodeWithoutAGuideFailsTheWalkAndTheWalkerStays) {
    // C is cut off from A's side: its tree has no guide for the walker's node.
    nodes["B"]->SetNeighbour(Dir::W, nullptr);
    // Needed again because trees are cached. Without it the target would keep a tree that still
    // sends B west.
    graph->Init();
    PlaceOn("B");
    WalkTo("A");
    Frame();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    // Failing leaves the walker on its node, ready for another walk.
    EXPECT_EQ(walker->Current(), nodes["B"]);
    EXPECT_EQ(walker->GetCurrentTarget(), nullptr);
    Frame();
    EXPECT_FALSE(movement->IsMoving);
}

TEST_F(PathWalkerTest, ATargetWithoutGuidesFailsTheWalk) {
    // Clears what Init() handed out, so the target has a node but nothing that leads to it.
    targets["C"]->SetGuides(nullptr);
    PlaceOn("A");
    WalkTo("C");
    Frame();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(walker->Current(), nodes["A"]);
}

TEST_F(PathWalkerTest, AWalkAskedForAfterAHaltInMidEdgeMovesOnAndArrives) {
    PlaceOn("A");
    WalkTo("C");
    Frame();
    // A null current node marks the walker as being on an edge, the state this test needs before
    // it halts.
    ASSERT_EQ(walker->Current(), nullptr);  // between A and B
    walker->Halt();
    const Vec3 haltedAt = walker->GetTransform().Position();
    Frame();
    ExpectNear(walker->GetTransform().Position(), haltedAt, "halted");
    // Halting drops the walk without success or failure, so the one success counted later belongs
    // to the second walk.
    EXPECT_EQ(successes + failures, 0);
    WalkTo("C");
    for (int i = 0; i < 40 && successes == 0; ++i) Frame();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(walker->Current(), nodes["C"]);
    ExpectNear(walker->GetTransform().Position(), {2, 3, 3}, "on C");
}

TEST_F(PathWalkerTest, HaltAndSetNodesNeverCallBack) {
    PlaceOn("A");
    WalkTo("C");
    Frame();
    walker->Halt();
    // Placing the walker anew while a walk has been dropped must not revive its callbacks during
    // the ten frames below.
    walker->SetNodes(nodes["B"], nodes["B"]);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(successes + failures, 0);
    EXPECT_TRUE(walker->ReachedTarget());
}

TEST_F(PathWalkerTest, TheWalkAnimationFallsBackOnTheTargetsOwn) {
    struct Case {
        std::string given, targetDefault, expected;
    } const cases[] = {
        {"(spd=3)", "walk", "walk(spd=3)"},
        {"", "walk", "walk"},
        {"", "run", "run"},
        {"limp(spd=1)", "run", "limp(spd=1)"},
    };
    for (const Case& c : cases) {
        PlaceOn("A");
        targets["C"]->defaultAnimation = c.targetDefault;
        WalkTo("C", c.given);
        EXPECT_EQ(walker->AnimationName(), c.expected) << c.given << " / " << c.targetDefault;
    }
}

// --- Blinking ---

TEST_F(PathWalkerTest, BlinkPhaseIsASmoothPingPong) {
    struct Case {
        float t, h;
    } const cases[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}, {2, 0}, {0.25f, 0.15625f}};
    for (const Case& c : cases) EXPECT_NEAR(Root::ROOT_PathTarget::BlinkPhase(c.t), c.h, 1e-5f) << c.t;
}

TEST_F(PathWalkerTest, ABlinkDimsSpritesToHalfAtItsPeakAndRestoresThem) {
    Root::ROOT_PathTarget* target = targets["A"];
    // The sprite sits on a child of the target, so blinking has to reach further than the target's
    // own object.
    auto* sprite = world->CreateObject("lamp", target->gameObject())->AddComponent<engine::SpriteRenderer>();
    const engine::Color original{0.2f, 0.4f, 0.6f, 0.8f};
    sprite->color = original;
    world->Step(1.0f / 6);  // the blink's first step counts the frame it starts in
    target->StartBlinking();
    // If this call saved the colours again, it would store the blink's white as the original and
    // the last check would fail.
    target->StartBlinking();  // a second start while blinking does nothing
    // The tint starts from white, but the sprite keeps its own alpha throughout.
    EXPECT_EQ(sprite->color, (engine::Color{1, 1, 1, 0.8f}));
    // Speed 3: a sixth of a second is half a phase unit, so the peak comes two frames in.
    world->Step(1.0f / 6);
    // The brightness is 1 - 0.5 * phase: phase 0.5 gives 0.75, and the peak at phase 1 gives 0.5.
    EXPECT_NEAR(sprite->color.r, 0.75f, 1e-4f);
    world->Step(1.0f / 6);
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->color.g, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.8f);
    target->StopBlinking();
    world->Step(1.0f / 6);
    EXPECT_EQ(sprite->color, original);
    EXPECT_FALSE(target->IsBlinking());
}

}  // namespace
