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
    auto& fonts = FontLibrary::Of(engine::World::Current());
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
    auto& fonts = FontLibrary::Of(engine::World::Current());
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

// Restores the library's fallbacks when a test ends, passed or not.
struct FallbackFamilies {
    explicit FallbackFamilies(std::vector<std::string> families) { FontLibrary::Of(engine::World::Current()).SetFallbackFamilies(std::move(families)); }
    ~FallbackFamilies() { FontLibrary::Of(engine::World::Current()).SetFallbackFamilies({}); }
};

// The file stem a run is drawn with.
std::string Face(const engine::TextRun& run) {
    const std::string file(run.font.file);
    const size_t slash = file.find_last_of('/');
    return file.substr(slash == std::string::npos ? 0 : slash + 1);
}

TEST(FontCoverage, LettersTheFaceLacksAreDrawnByTheFirstFallbackThatHoldsThem) {
    engine::World world;  // fonts are looked for in its data folder
    auto& fonts = FontLibrary::Of(engine::World::Current());
    // Thai in Loma, Han in the system's fallback; a family that names no font is skipped.
    const FallbackFamilies fallbacks({"NoSuchFont", "Loma", "DroidSansFallbackFull"});
    ASSERT_EQ(fonts.FallbackKeys(24).size(), 2u);
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, std::string>> runs;  // text, face
    };
    const std::vector<Case> cases = {
        {"Hello", {{"Hello", "DejaVuSans.ttf"}}},
        {"Борис", {{"Борис", "DejaVuSans.ttf"}}},  // DejaVu holds Cyrillic itself
        {"Hi 李!", {{"Hi", "DejaVuSans.ttf"}, {"李", "DroidSansFallbackFull.ttf"}, {"!", "DejaVuSans.ttf"}}},
        {"ไทย", {{"ไทย", "Loma.ttf"}}},
        {"Борис 李 ไทย", {{"Борис", "DejaVuSans.ttf"}, {"李", "DroidSansFallbackFull.ttf"}, {"ไทย", "Loma.ttf"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fonts.ResetMissingGlyphs();
        const engine::TextLayout layout = engine::LayOutText(c.text, engine::TextSettings{}, 0);
        EXPECT_EQ(fonts.MissingGlyphs(), 0) << fonts.MissingGlyphsReport();
        std::vector<std::pair<std::string, std::string>> runs;
        float x = 0;
        for (const engine::TextRun& run : layout.runs) {
            // Runs follow one another on the line, a space's width apart at most.
            EXPECT_GE(run.position.x + 0.01f, x);
            x = run.position.x + run.size.x;
            std::string text = *run.text;
            while (!text.empty() && text.back() == ' ') text.pop_back();
            // A space between two fallback stretches is the text's own face's.
            if (!text.empty()) runs.emplace_back(text, Face(run));
        }
        EXPECT_EQ(runs, c.runs);
        EXPECT_FLOAT_EQ(layout.size.x, x);
    }
    // The Thai fallback shapes in its script even when the text's first letters are Latin.
    const engine::TextLayout mixed = engine::LayOutText("Hi ไทย", engine::TextSettings{}, 0);
    ASSERT_EQ(mixed.runs.size(), 2u);
    EXPECT_EQ(mixed.runs[1].font.script, FontLibrary::ScriptTag("Thai"));
    fonts.ResetMissingGlyphs();
}

TEST(FontCoverage, WithoutFallbacksTheFaceAloneDrawsAndLacksAreCounted) {
    engine::World world;
    auto& fonts = FontLibrary::Of(engine::World::Current());
    const FallbackFamilies none({});
    fonts.ResetMissingGlyphs();
    const engine::TextLayout layout = engine::LayOutText("Hi 李", engine::TextSettings{}, 0);
    for (const engine::TextRun& run : layout.runs) EXPECT_EQ(Face(run), "DejaVuSans.ttf");
    EXPECT_EQ(fonts.MissingGlyphs(), 1);
    fonts.ResetMissingGlyphs();
}

TEST(FontCoverage, OnlyTextEveryCharacterOfWhichAFaceHoldsCanBeDrawn) {
    engine::World world;
    auto& fonts = FontLibrary::Of(engine::World::Current());
    const FallbackFamilies fallbacks({"Loma", "DroidSansFallbackFull"});
    struct Case {
        std::string text;
        bool drawn;
        uint32_t lacking;
    };
    const std::vector<Case> cases = {
        {"Mia", true, 0}, {"Борис 李 ไทย", true, 0}, {"Zoë Ñúñez", true, 0}, {"", true, 0},
        {"a\xE2\x80\x8B" "b", true, 0},  // a zero width space draws nothing and needs no glyph
        {"Bob \xF0\x90\xA4\x80", false, 0x10900},  // a Phoenician letter none of the faces holds
        {"\xEA\xA6\x84x", false, 0xA984},  // Javanese
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        uint32_t lacking = 0;
        EXPECT_EQ(fonts.CanDraw(c.text, &lacking), c.drawn);
        EXPECT_EQ(lacking, c.lacking);
    }
    // Without the fallbacks the default face alone decides.
    fonts.SetFallbackFamilies({});
    EXPECT_TRUE(fonts.CanDraw("Борис"));
    EXPECT_FALSE(fonts.CanDraw("李"));
}

}  // namespace
