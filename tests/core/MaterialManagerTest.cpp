/*
 * Checks the manager's colour materials at two levels: their stored state, and the pixels they
 * produce. The first tests compare pointers to see when a material is shared and when it is new.
 * The last one draws the same red shape over a white square with and without a material, through
 * an off-screen renderer, and reads pixels back from a saved screenshot.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/ROOT_MaterialManager.h"
#include "engine/app/WindowRenderer.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "support/PngImage.h"

using Root::ROOT_MaterialManager;

namespace {

// Holds the accessor and not its result, so a test can ask repeatedly and in a world of its own.
struct Case {
    const char* name;
    ROOT_MaterialManager::MaterialPtr (*get)();
    engine::Color color;
};

const Case kColours[] = {
    {"BLACK", &ROOT_MaterialManager::BLACK, {0, 0, 0, 1}},   {"GREY", &ROOT_MaterialManager::GREY, {0.5f, 0.5f, 0.5f, 1}},
    {"WHITE", &ROOT_MaterialManager::WHITE, {1, 1, 1, 1}},   {"RED", &ROOT_MaterialManager::RED, {1, 0, 0, 1}},
    {"GREEN", &ROOT_MaterialManager::GREEN, {0, 1, 0, 1}},   {"BLUE", &ROOT_MaterialManager::BLUE, {0, 0, 1, 1}},
};

TEST(MaterialManager, EachColourIsMadeOnceWithItsColourAndTheOverlayState) {
    engine::World world;
    for (const Case& c : kColours) {
        SCOPED_TRACE(c.name);
        const auto first = c.get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(c.get().get(), first.get()) << "asked twice, the same material";
        EXPECT_EQ(first->color, c.color);
        EXPECT_EQ(first->GetShader().Name(), engine::Shader::kPlainColour);
        // Replace goes with the factors checked next: source times One plus destination times Zero
        // leaves just the source colour, whatever its alpha.
        EXPECT_EQ(first->Blend(), engine::DrawBlend::Replace);
        EXPECT_EQ(first->GetInt(engine::Material::kSrcBlend), static_cast<int>(engine::BlendFactor::One));
        EXPECT_EQ(first->GetInt(engine::Material::kDstBlend), static_cast<int>(engine::BlendFactor::Zero));
        // The overlay has to pass the depth test wherever it lies, or something drawn earlier
        // could cut into it.
        EXPECT_EQ(first->GetInt(engine::Material::kDepthTest), static_cast<int>(engine::DepthTest::Always));
    }
    // Six colours, six materials.
    for (size_t i = 0; i < std::size(kColours); ++i)
        for (size_t j = i + 1; j < std::size(kColours); ++j) EXPECT_NE(kColours[i].get(), kColours[j].get());
}

TEST(MaterialManager, AnotherWorldMakesItsOwnMaterials) {
    ROOT_MaterialManager::MaterialPtr first;
    {
        engine::World world;
        // The pointer is kept outside the block, so the old material stays alive after its world.
        // Its address cannot be reused, and the comparison below is a real one.
        first = ROOT_MaterialManager::RED();
    }
    engine::World world;
    EXPECT_NE(ROOT_MaterialManager::RED(), first);
}

TEST(MaterialManager, InitMaterialMakesANewMaterialEachTime) {
    engine::World world;
    const auto a = ROOT_MaterialManager::InitMaterial({0.2f, 0.4f, 0.6f, 0.5f});
    const auto b = ROOT_MaterialManager::InitMaterial({0.2f, 0.4f, 0.6f, 0.5f});
    // Equal colours do not lead to a shared material here, unlike the named colours.
    EXPECT_NE(a, b);
    EXPECT_NE(a, ROOT_MaterialManager::RED());
    EXPECT_EQ(a->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

// A white square with a half-transparent red triangle over its left half, drawn off-screen:
// with the material the triangle's pixels are pure red, without it they are the blend.
testsupport::PngImage DrawOverSprite(std::shared_ptr<const engine::Material> material) {
    engine::World world;
    engine::GameObject* cameraObject = world.CreateObject("Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 1;  // 100 pixels a unit on 200 rows
    camera->backgroundColor = engine::Color::Black();
    auto* sprite = world.CreateObject("Square")->AddComponent<engine::SpriteRenderer>();
    // Two units a side at 100 pixels a unit: the square fills the whole 200 by 200 picture.
    sprite->size = {2, 2};
    sprite->color = engine::Color::White();
    auto* overlay = world.CreateObject("Overlay")->AddComponent<engine::MeshRenderer>();
    // Drawn after the sprite, so that there is something underneath to replace or to blend with.
    overlay->sortingOrder = 1;
    // A rectangle from x -1 to 0, made of two triangles that share a diagonal. On screen it covers
    // columns 0 to 99.
    overlay->vertices = {{-1, -1}, {-1, 1}, {0, 1}, {0, -1}};
    overlay->triangles = {0, 1, 2, 0, 2, 3};
    overlay->colors.assign(4, engine::Color{1, 0, 0, 0.25f});
    overlay->material = std::move(material);
    engine::WindowRenderer renderer;
    // Without a renderer the result is an image that did not load, which the caller's ASSERT on
    // Loaded turns into a failure.
    if (!renderer.Open(200, 200, "materials", engine::WindowRenderer::Mode::Offscreen)) return testsupport::PngImage("");
    world.Step(1.0f / 60.0f);
    renderer.Present(world);
    // The process id keeps test processes that run side by side from writing the same file.
    const auto file = std::filesystem::temp_directory_path() / ("materials_" + std::to_string(getpid()) + ".png");
    renderer.SaveScreenshot(file.string());
    // Loaded before the file is removed, since the pixels are read by the caller afterwards.
    testsupport::PngImage shot(file);
    std::filesystem::remove(file);
    return shot;
}

TEST(MaterialManager, AMaterialHidesTheSpriteBelowWhateverItsAlpha) {
    engine::World world;
    const auto material = ROOT_MaterialManager::InitMaterial({1, 1, 1, 0.5f});  // the triangles' own red, alpha 0.25 * 0.5
    const testsupport::PngImage covered = DrawOverSprite(material);
    ASSERT_TRUE(covered.Loaded());
    // Column 50 lies in the overlay's half and column 150 in the bare half of the sprite.
    const auto left = covered.At(50, 100), right = covered.At(150, 100);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.g, 0) << "nothing of the white sprite shows through";
    EXPECT_EQ(left.b, 0);
    EXPECT_EQ(right.r + right.g + right.b, 3 * 255) << "the sprite beside the overlay is untouched";

    // The same triangles blended by their alpha let the sprite show: the material makes the difference.
    const testsupport::PngImage blended = DrawOverSprite(nullptr);
    ASSERT_TRUE(blended.Loaded());
    // Red at alpha 0.25 over white leaves 0.75 of the white's green, about 191 of 255. The limit
    // of 150 allows for rounding and is still far from the 0 of the covered picture.
    EXPECT_GT(blended.At(50, 100).g, 150);
}

}  // namespace
