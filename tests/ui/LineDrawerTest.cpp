/*
 * Checks that a line drawer keeps a single line renderer on an object of its own, reuses it for
 * later lines and removes it on request, and that the input manager's debug ray redraws two such
 * lines for a short time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/InputManager.h"
#include "ui/LineDrawer.h"

namespace {

TEST(LineDrawer, DrawsOneLineOnItsOwnObjectAndRemovesIt) {
    engine::World world;
    Root::LineDrawer drawer;
    const engine::Color green{0, 1, 0, 1};
    drawer.DrawLineInGameView({1, 2, 3}, {4, 5, 6}, green);
    engine::LineRenderer* line = drawer.lineRenderer.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetGameObject().Name(), "LineObj");
    EXPECT_FLOAT_EQ(line->startWidth, 0.2f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.2f);
    EXPECT_EQ(line->startColor, green);
    EXPECT_EQ(line->endColor, green);
    ASSERT_EQ(line->points.size(), 2u);
    // The third coordinate is dropped: {1, 2, 3} becomes {1, 2}.
    EXPECT_EQ(line->points[0], (engine::Vec2{1, 2}));
    EXPECT_EQ(line->points[1], (engine::Vec2{4, 5}));

    // A second line reuses the renderer; init does not replace it.
    drawer.init(0.5f);
    drawer.DrawLineInGameView({0, 0, 0}, {1, 1, 0}, green);
    EXPECT_EQ(drawer.lineRenderer.Get(), line);
    // The 0.5 given to init does not reach the line that already exists.
    EXPECT_FLOAT_EQ(line->startWidth, 0.2f);

    // The weak handle is taken before Destroy, as the line pointer is no use afterwards.
    engine::Weak<engine::GameObject> object(line->gameObject());
    drawer.Destroy();
    EXPECT_FALSE(drawer.lineRenderer);
    EXPECT_FALSE(object);
}

TEST(LineDrawer, DebugRayDrawsBothRaysInRedForATenthOfASecond) {
    engine::World world;
    auto* input = world.CreateObject("InputManager")->AddComponent<Root::InputManager>();
    input->lineDrawerA = Root::LineDrawer(0.05f);
    input->lineDrawerB = Root::LineDrawer(0.05f);
    input->StartRoutine(input->DebugRay({0, 0}, {1, 0}, {0, 1}));
    const engine::Color red{1, 0, 0, 1};
    // No frame has passed yet: the routine draws its first lines as soon as it is started.
    ASSERT_NE(input->lineDrawerA.lineRenderer.Get(), nullptr);
    EXPECT_EQ(input->lineDrawerA.lineRenderer->startColor, red);
    EXPECT_EQ(input->lineDrawerA.lineRenderer->points.back(), (engine::Vec2{1, 0}));
    EXPECT_EQ(input->lineDrawerB.lineRenderer->points.back(), (engine::Vec2{0, 1}));
    // Past a tenth of a second of real time it draws no more.
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
    // Emptied by hand, so another draw in the next frame would show up as new points.
    input->lineDrawerA.lineRenderer->points.clear();
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(input->lineDrawerA.lineRenderer->points.empty());
}

}  // namespace
