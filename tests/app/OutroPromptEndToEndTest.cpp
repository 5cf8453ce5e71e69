// The workshop's first level won on a 4:3 screen: through its outro the run writes what each
// frame shows, and "Tap to continue" under the dialogue is never written over an actor (at
// 4:3 it stood on Mia's legs). The prompt's box is its words' width, centred in its
// rectangle; an actor's box is its skeleton's posed outline, both from the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const Box& o) const { return std::min(x1, o.x1) - std::max(x0, o.x0) > 1 && std::min(y1, o.y1) - std::max(y0, o.y0) > 1; }
};

Box BoxOf(const nlohmann::json& rect) {
    const float x = rect[0].get<float>(), y = rect[1].get<float>();
    return {x, y, x + rect[2].get<float>(), y + rect[3].get<float>()};
}

constexpr int kLayouts = 16;

TEST(OutroPromptEndToEnd, TapToContinueIsNotWrittenOverAnActorAt4To3) {
    const fs::path folder = fs::temp_directory_path() / ("game-outro-prompt-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "save");
    std::ostringstream script;
    script << "click completeButton\n";
    for (int i = 0; i < kLayouts; ++i) script << "wait 0.5\nlayout outro" << i << ".json\n";
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << script.str();
    const testsupport::GameRun run =
        testsupport::RunGame(folder, "--level 4_1 --frames 2400 --width 800 --height 600 --input-script " + file.string());
    ASSERT_EQ(run.status, 0) << run.output;
    int prompts = 0;
    for (int i = 0; i < kLayouts; ++i) {
        const nlohmann::json layout =
            nlohmann::json::parse(testsupport::FileText(folder / "save" / ("outro" + std::to_string(i) + ".json")), nullptr, false);
        ASSERT_TRUE(layout.is_object()) << i;
        std::vector<Box> actors;
        std::optional<Box> prompt;
        for (const auto& e : layout["entries"]) {
            const std::string path = e["path"].get<std::string>();
            if (e["kind"] == "skeleton") actors.push_back(BoxOf(e["rect"]));
            if (e["kind"] == "ui" && path.ends_with("ClickToContinuePopup/ContinueText")) {
                const Box r = BoxOf(e["rect"]);
                const float mid = (r.x0 + r.x1) / 2, half = e.value("textWidth", r.x1 - r.x0) / 2;
                // The glyphs stand in the middle half of the rectangle's height.
                const float h = (r.y1 - r.y0) / 4;
                prompt = Box{mid - half, r.y0 + h, mid + half, r.y1 - h};
            }
        }
        if (!prompt || actors.empty()) continue;
        ++prompts;
        for (const Box& actor : actors)
            EXPECT_FALSE(prompt->Overlaps(actor)) << "layout " << i << ": the prompt (" << prompt->x0 << ", " << prompt->y0 << ")-("
                                                  << prompt->x1 << ", " << prompt->y1 << ") is over an actor at (" << actor.x0 << ", "
                                                  << actor.y0 << ")-(" << actor.x1 << ", " << actor.y1 << ")";
    }
    EXPECT_GT(prompts, 0) << "no layout had the prompt up with actors on show";
    fs::remove_all(folder);
}

}  // namespace
