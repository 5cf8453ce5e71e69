// The workshop's first level won at three screen shapes: through its outro the run writes what
// every tenth of a second shows, and "Tap to continue" under the dialogue is never written
// over an actor. At 4:3 it stood on Mia's legs; at 16:9 and 20:9 it touched her while it
// opened, as it was placed from the popup's opening scale. The prompt's box is its words'
// width, centred in its rectangle; an actor's box is its skeleton's posed outline, both from
// the layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/GameRun.h"
#include "support/LayoutBoxes.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LayoutBox;

constexpr int kLayouts = 80;
constexpr float kStep = 0.1f;

struct Screen {
    int width, height;
};

class OutroPromptEndToEnd : public ::testing::TestWithParam<Screen> {};

TEST_P(OutroPromptEndToEnd, TapToContinueIsNeverWrittenOverAnActor) {
    const Screen screen = GetParam();
    const fs::path folder = fs::temp_directory_path() /
                            ("game-outro-prompt-" + std::to_string(screen.width) + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "save");
    std::ostringstream script;
    script << "click completeButton\n";
    for (int i = 0; i < kLayouts; ++i) script << "wait " << kStep << "\nlayout outro" << i << ".json\n";
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << script.str();
    const testsupport::GameRun run = testsupport::RunGame(folder, "--level 4_1 --frames 2400 --width " + std::to_string(screen.width) +
                                                                      " --height " + std::to_string(screen.height) +
                                                                      " --input-script " + file.string());
    ASSERT_EQ(run.status, 0) << run.output;
    int prompts = 0;
    for (int i = 0; i < kLayouts; ++i) {
        const nlohmann::json layout =
            nlohmann::json::parse(testsupport::FileText(folder / "save" / ("outro" + std::to_string(i) + ".json")), nullptr, false);
        ASSERT_TRUE(layout.is_object()) << i;
        std::vector<LayoutBox> actors;
        std::optional<LayoutBox> prompt;
        for (const auto& e : layout["entries"]) {
            const std::string path = e["path"].get<std::string>();
            if (e["kind"] == "skeleton") actors.push_back(testsupport::LayoutBoxOf(e["rect"]));
            if (e["kind"] == "ui" && path.ends_with("ClickToContinuePopup/ContinueText")) {
                const LayoutBox words = testsupport::LayoutWordsOf(e);
                // The glyphs stand in the middle half of the rectangle's height.
                const float h = (words.y1 - words.y0) / 4;
                prompt = LayoutBox{words.x0, words.y0 + h, words.x1, words.y1 - h};
            }
        }
        if (!prompt || actors.empty()) continue;
        ++prompts;
        for (const LayoutBox& actor : actors)
            EXPECT_FALSE(prompt->Overlaps(actor)) << "at " << kStep * (i + 1) << " s the prompt " << *prompt << " is over an actor at " << actor;
    }
    EXPECT_GT(prompts, 0) << "no layout had the prompt up with actors on show";
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Screens, OutroPromptEndToEnd,
                         ::testing::Values(Screen{800, 600}, Screen{1280, 720}, Screen{2400, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return "At" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
