// The built game's main menu takes its buttons' looks from the game skin: the scene authors
// them grey, the skin templates of the configuration scene make the play button orange and
// the language button green. Without the skin registry in the base scene they stay grey.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using Rgb = testsupport::PngImage::Rgb;

// The colour at (x, y) from the top-left corner of a PNG; {-1, -1, -1} when unreadable.
Rgb PixelOf(const fs::path& png, int x, int y) {
    const testsupport::PngImage image(png);
    if (!image.Loaded() || x >= image.Width() || y >= image.Height()) return {-1, -1, -1};
    return image.At(x, y);
}

::testing::AssertionResult Near(const Rgb& got, const Rgb& want) {
    const int tolerance = 24;
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance && std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want about (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

// A copy of the game data, the skin registry taken out of its base scene when asked.
fs::path CopyData(const fs::path& root, bool withSkinRegistry) {
    const fs::path data = root / "data";
    fs::copy(GAME_TEST_DATA_DIR, data, fs::copy_options::recursive);
    if (!withSkinRegistry) {
        const fs::path base = data / "scenes" / "base.json";
        std::stringstream text;
        text << std::ifstream(base).rdbuf();
        nlohmann::json scene = nlohmann::json::parse(text.str());
        for (auto& object : scene["objects"]) {
            if (object["name"] != "MainManager") continue;
            auto& components = object["components"];
            for (auto it = components.begin(); it != components.end(); ++it)
                if ((*it)["type"] == "ROOT_SkinableManager") {
                    components.erase(it);
                    break;
                }
        }
        std::ofstream(base) << scene.dump(1);
    }
    return data;
}

// A 1024 x 576 screenshot of the main menu, before any input but the fresh save's answers.
fs::path ShootMainMenu(const fs::path& root, const fs::path& data, std::string& output) {
    const fs::path save = root / "save", shot = root / "menu.png", out = root / "output.txt", script = root / "script.txt";
    fs::create_directories(save);
    std::ofstream(script) << testsupport::kFreshSavePreamble;
    const std::string cmd = std::string(GAME_BINARY) + " --headless --frames 600 --width 1024 --height 576 --data " + data.string() +
                            " --save-dir " + save.string() + " --input-script " + script.string() + " --screenshot " + shot.string() +
                            " > " + out.string() + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    output = text.str();
    return shot;
}

// Points inside each button's background, clear of its label and its selection frame.
constexpr int kPlayX = 400, kPlayY = 240;
constexpr int kLanguageX = 400, kLanguageY = 345;

TEST(MainMenuSkin, TheMenuButtonsLookAsTheirSkinsSay) {
    testsupport::TempFolder root("menu-skin");
    std::string output;
    const fs::path shot = ShootMainMenu(root.Path(), CopyData(root.Path(), true), output);
    // The play skin's background is (0.98, 0.75, 0.25), the language skin's (0.45, 0.8, 0.4).
    EXPECT_TRUE(Near(PixelOf(shot, kPlayX, kPlayY), {250, 191, 64})) << output;
    EXPECT_TRUE(Near(PixelOf(shot, kLanguageX, kLanguageY), {115, 204, 102})) << output;
}

TEST(MainMenuSkin, WithoutTheSkinRegistryTheButtonsKeepTheSceneLook) {
    testsupport::TempFolder root("menu-noskin");
    std::string output;
    const fs::path shot = ShootMainMenu(root.Path(), CopyData(root.Path(), false), output);
    EXPECT_TRUE(Near(PixelOf(shot, kPlayX, kPlayY), {128, 128, 128})) << output;
    EXPECT_TRUE(Near(PixelOf(shot, kLanguageX, kLanguageY), {128, 128, 128})) << output;
}

}  // namespace
