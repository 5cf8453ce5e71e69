#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// A renderer keeps its sprite's resolution until the texture or rect changes: each step
// changes the sprite in place and the bounds must follow, whether the step needs a new
// resolution (texture, rect) or only new arithmetic on the kept one (pivot, pixels per unit).
struct Step {
    const char* what;
    std::function<void(Sprite&)> change;
    Rect bounds;
};

TEST(SpriteResolution, BoundsFollowEveryChangeOfTheSprite) {
    World world;
    Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
    auto* r = world.CreateObject("s")->AddComponent<SpriteRenderer>();
    // star.png is 64x64 pixels, knob.png 48x48.
    const Step steps[] = {
        {"first texture", [](Sprite& s) { s.texture = "art/ui/star.png"; }, {-0.32f, -0.32f, 0.64f, 0.64f}},
        {"other texture", [](Sprite& s) { s.texture = "art/ui/knob.png"; }, {-0.24f, -0.24f, 0.48f, 0.48f}},
        {"rect inside", [](Sprite& s) { s.rect = {0, 0, 10, 20}; }, {-0.05f, -0.1f, 0.1f, 0.2f}},
        {"pivot only", [](Sprite& s) { s.pivot = {0, 1}; }, {0, -0.2f, 0.1f, 0.2f}},
        {"pixels per unit only", [](Sprite& s) { s.pixelsPerUnit = 10; }, {0, -2, 1, 2}},
        {"whole image again", [](Sprite& s) { s.rect = {}; }, {0, -4.8f, 4.8f, 4.8f}},
        {"name taken from another sprite", [](Sprite& s) { s.texture = engine::Sprite{"art/ui/star.png"}.texture; }, {0, -6.4f, 6.4f, 6.4f}},
        {"same name written again", [](Sprite& s) { s.texture = std::string("art/ui/") + "star.png"; }, {0, -6.4f, 6.4f, 6.4f}},
        {"back to the other name", [](Sprite& s) { s.texture = "art/ui/knob.png"; }, {0, -4.8f, 4.8f, 4.8f}},
        {"no texture", [](Sprite& s) { s.texture.clear(); }, {-0.5f, -0.5f, 1, 1}},
        {"texture once more", [](Sprite& s) { s.texture = "art/ui/star.png"; }, {0, -6.4f, 6.4f, 6.4f}},
        {"whole sprite assigned", [](Sprite& s) { s = engine::Sprite{"art/ui/knob.png", {0, 0, 24, 24}, {0, 0}}; }, {0, 0, 0.24f, 0.24f}},
    };
    for (const Step& step : steps) {
        step.change(r->sprite);
        const Rect b = r->LocalBounds();
        EXPECT_NEAR(b.x, step.bounds.x, 1e-5f) << step.what;
        EXPECT_NEAR(b.y, step.bounds.y, 1e-5f) << step.what;
        EXPECT_NEAR(b.width, step.bounds.width, 1e-5f) << step.what;
        EXPECT_NEAR(b.height, step.bounds.height, 1e-5f) << step.what;
    }
}

}  // namespace
