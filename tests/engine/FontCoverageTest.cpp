#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextLayout.h"

using engine::FontLibrary;

namespace {

TEST(FontCoverage, ScriptsThatShapingChangesAreTaggedOnTheirText) {
    engine::World world;  // fonts are looked for in its data folder
    const uint32_t thai = FontLibrary::ScriptTag("Thai"), latin = FontLibrary::ScriptTag("Latn");
    const std::vector<std::pair<std::string, uint32_t>> cases = {
        {"ภาษาไทย", thai}, {"Score: ภาษา", thai}, {"Phố Câu Chuyện", latin}, {"Tiếng Việt", latin},
        {"e\xCC\x81", latin},  // e and a combining acute
        {"Hello", 0}, {"Привет", 0}, {"日本語", 0}, {"12:30", 0}, {"", 0}, {"\xFF\xFE broken", 0},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FontLibrary::GuessScript(text), expected) << text;
    // The laid-out runs carry it to the face they are drawn with.
    const engine::TextLayout layout = engine::LayOutText("ภาษาไทย", engine::TextSettings{}, 0);
    ASSERT_FALSE(layout.runs.empty());
    EXPECT_EQ(layout.runs[0].font.script, thai);
}

TEST(FontCoverage, GlyphsTheFaceLacksAreCountedAndEachReportedOnce) {
    engine::World world;  // fonts are looked for in its data folder
    auto& fonts = FontLibrary::Global();
    const engine::FontKey dejaVu = fonts.Key(FontLibrary::kDefaultFont, 20);
    struct Case {
        std::string text;
        int missing;
    };
    const std::vector<Case> cases = {
        {"Hello, world!", 0}, {"Привет — «мир»", 0}, {"日本", 2}, {"a\tb\nc\xE2\x80\x8B", 0},  // tab, new line, zero width space
        {"ภาษา 日", 5},
    };
    fonts.ResetMissingGlyphs();
    long long total = 0;
    engine::LogCapture capture;
    for (const Case& c : cases) {
        EXPECT_EQ(fonts.CountMissingGlyphs(dejaVu, c.text), c.missing) << c.text;
        total += c.missing;
    }
    EXPECT_EQ(fonts.MissingGlyphs(), total);
    EXPECT_TRUE(capture.Contains("U+65E5")) << "日 is named";
    EXPECT_NE(fonts.MissingGlyphsReport().find("Missing glyphs: " + std::to_string(total)), std::string::npos)
        << fonts.MissingGlyphsReport();
    fonts.ResetMissingGlyphs();
    EXPECT_EQ(fonts.MissingGlyphs(), 0);
    EXPECT_EQ(fonts.MissingGlyphsReport(), "Missing glyphs: 0");
    // Laying text out counts what its runs lack.
    engine::LayOutText("日本", engine::TextSettings{}, 0);
    EXPECT_EQ(fonts.MissingGlyphs(), 2);
    fonts.ResetMissingGlyphs();
}

TEST(FontCoverage, ADefaultFamilyLaysKeptTextsOutAgainInIt) {
    engine::World world;  // fonts are looked for in its data folder
    auto& fonts = FontLibrary::Global();
    engine::TextBlock block;
    engine::TextSettings settings;  // the default font
    engine::TextSettings explicitFont;
    explicitFont.font = "DejaVuSansMono";
    engine::TextBlock explicitBlock;
    const engine::StampedString menu("Menu");
    const std::string sans(block.Layout(menu, settings, 0).runs.at(0).font.file);
    const std::string mono(explicitBlock.Layout(menu, explicitFont, 0).runs.at(0).font.file);
    EXPECT_NE(sans.find("DejaVuSans.ttf"), std::string::npos) << sans;

    const uint64_t generation = fonts.Generation();
    fonts.SetDefaultFamily("DejaVuSerif");
    EXPECT_NE(fonts.Generation(), generation);
    const std::string serif(block.Layout(menu, settings, 0).runs.at(0).font.file);
    EXPECT_NE(serif.find("DejaVuSerif.ttf"), std::string::npos) << "the kept layout was made again: " << serif;
    EXPECT_EQ(std::string(explicitBlock.Layout(menu, explicitFont, 0).runs.at(0).font.file), mono) << "a named font stays";

    fonts.SetDefaultFamily(FontLibrary::kDefaultFont);
    EXPECT_EQ(fonts.DefaultFamily(), "");
    EXPECT_EQ(std::string(block.Layout(menu, settings, 0).runs.at(0).font.file), sans);
}

}  // namespace
