/*
 * Ships one font bundle per language into a temporary world, then switches through the languages
 * and shows the same two translations as a rich text bubble in each. The flow runs from shipped
 * bundle to language config to language manager to the font library that the bubble's text
 * measures with. One world, one canvas and one font library serve the whole loop, so each pass
 * clears the missing glyph count before its bubble and removes the bubble after it. The bundles
 * have to be shipped and the config filled before the managers that use them are created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ROOT_AssetsManager.h"
#include "content/SharedAssetsSupport.h"
#include "core/CONSTANTS.h"
#include "core/LanguageConfig.h"
#include "core/ROOT_ConfigManager.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "ui/ROOT_LanguageManager.h"

using Language = Root::CONSTANTS::SupportedLanguages;

namespace {

// Binary mode keeps font bytes unchanged where text mode would translate line ends. A file that
// can't be opened gives an empty string, not an error.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The translation of key in a language's common sheet export.
std::string Translation(const std::string& language, const std::string& key) {
    // An unreadable sheet arrives here as empty input, which the parser rejects by throwing, so a
    // missing export fails the test instead of passing for a missing key.
    const nlohmann::json sheet =
        nlohmann::json::parse(FileBytes(std::filesystem::path(GAME_TEST_DATA_DIR) / "lang_common" / (language + ".json")));
    // Column 0 holds the key and column 1 the text. Rows with fewer than two cells are skipped
    // before they are indexed, and the first matching row wins.
    for (const auto& row : sheet["values"])
        if (row.size() >= 2 && row[0] == key) return row[1].get<std::string>();
    // An unknown key gives an empty string, which the test turns into a failure before it builds
    // any text.
    return {};
}

// The code names the translation sheet, the family names both the bundle and the configured font,
// and the file is the path the font is read from and shipped under.
struct LanguageFont {
    Language language;
    std::string code, family, file;
};

// Every language's speech bubble, in its own font as its font bundle ships it: rich text is
// drawn without missing glyphs, and the bubble is sized to what the text measures there.
TEST(BubbleLanguages, EveryLanguagesTextSizesItsBubbleInItsOwnFont) {
    const std::vector<LanguageFont> fonts = {
        {Language::en, "en", "DejaVuSans_en", "art/fonts/DejaVuSans_en.ttf"},
        {Language::pl, "pl", "DejaVuSans_pl", "art/fonts/DejaVuSans_pl.ttf"},
        {Language::de, "de", "DejaVuSans_de", "art/fonts/DejaVuSans_de.ttf"},
        {Language::es, "es", "DejaVuSans_es", "art/fonts/DejaVuSans_es.ttf"},
        {Language::fr, "fr", "DejaVuSans_fr", "art/fonts/DejaVuSans_fr.ttf"},
        {Language::it, "it", "DejaVuSans_it", "art/fonts/DejaVuSans_it.ttf"},
        {Language::nl, "nl", "DejaVuSans_nl", "art/fonts/DejaVuSans_nl.ttf"},
        {Language::pt, "pt", "DejaVuSans_pt", "art/fonts/DejaVuSans_pt.ttf"},
        {Language::ru, "ru", "DejaVuSans_ru", "art/fonts/DejaVuSans_ru.ttf"},
        {Language::sv, "sv", "DejaVuSans_sv", "art/fonts/DejaVuSans_sv.ttf"},
        {Language::id, "id", "DejaVuSans_id", "art/fonts/DejaVuSans_id.ttf"},
        {Language::tr, "tr", "DejaVuSans_tr", "art/fonts/DejaVuSans_tr.ttf"},
        {Language::vi, "vi", "DejaVuSans_vi", "art/fonts/DejaVuSans_vi.ttf"},
        {Language::ja, "ja", "NotoSansCJK_ja", "art/fonts/NotoSansCJK_ja.otf"},
        {Language::ko, "ko", "NotoSansCJK_ko", "art/fonts/NotoSansCJK_ko.otf"},
        {Language::zhHans, "zh-Hans", "NotoSansCJK_zh-Hans", "art/fonts/NotoSansCJK_zh-Hans.otf"},
        {Language::zhHant, "zh-Hant", "NotoSansCJK_zh-Hant", "art/fonts/NotoSansCJK_zh-Hant.otf"},
        {Language::th, "th", "Loma_th", "art/fonts/Loma_th.ttf"},
    };
    ASSERT_EQ(fonts.size(), 18u);
    content_test::BundleWorld world("bubble_languages");
    // Bundle names are lower case: the family NotoSansCJK_zh-Hans ships as
    // ab_font_notosanscjk_zh-hans. The family keeps its letter case in the config below.
    for (const LanguageFont& f : fonts)
        content_test::ShipBundle(world, "ab_font_" + Root::StringExtension::ToLowerInvariant(f.family),
                                 {{f.file, "font", FileBytes(std::filesystem::path(GAME_TEST_DATA_DIR) / f.file)}});
    world.MakeManager();
    engine::World& w = world.host.World();
    engine::GameObject* configObject = w.CreateObject("Config");
    auto* config = configObject->AddComponent<Root::ROOT_ConfigManager>();
    auto* languages = configObject->AddComponent<Root::LanguageConfig>();
    for (const LanguageFont& f : fonts) languages->languageFonts.push_back({f.language, f.family});
    config->languageConfig.Reset(languages);
    w.CreateObject("Assets")->AddComponent<Root::ROOT_AssetsManager>();
    auto* manager = w.CreateObject("LanguageManager")->AddComponent<Root::ROOT_LanguageManager>();
    engine::GameObject* canvasObject = w.CreateObject("BubbleCanvas", nullptr, true);
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->GetRectTransform()->SetSizeDelta({1280, 640});
    auto* canvas = canvasObject->AddComponent<Root::BubbleCanvas>();

    auto& library = engine::FontLibrary::Of(engine::World::Current());
    for (const LanguageFont& f : fonts) {
        SCOPED_TRACE(f.code);
        // The switch is run before anything is shown, because the text must be measured with the
        // new language's font and not with the previous one.
        world.Run(manager->SetLanguageAssets(f.language));
        const std::string name = Translation(f.code, "ui_continue");
        const std::string body = Translation(f.code, "ui_download_error_noconnection");
        ASSERT_FALSE(name.empty());
        ASSERT_FALSE(body.empty());
        const std::string text = "<b>" + name + "</b><br><color=#3A3042>" + body + "</color>";
        // The count belongs to the shared library, so without this reset a glyph missing in one
        // language would also fail the languages after it.
        library.ResetMissingGlyphs();
        Root::Bubble* bubble = canvas->ShowBubble(nullptr, text, Root::Bubble::BubbleType::Simple,
                                                  Root::Bubble::TipType::Simple, false, false, nullptr, {0, 0, 0}, true, false);
        engine::Text* t = bubble->TextT();
        const engine::TextLayout& layout = t->CurrentLayout();
        EXPECT_EQ(library.MissingGlyphs(), 0) << library.MissingGlyphsReport();
        ASSERT_FALSE(layout.runs.empty());
        // The first run's font file must contain the configured family, which catches text that
        // was drawn from a fallback or from the previous language's font.
        EXPECT_NE(std::string(layout.runs.front().font.file).find(f.family), std::string::npos) << layout.runs.front().font.file;
        EXPECT_EQ(layout.runs.front().font.style & engine::kFontBold, engine::kFontBold) << "the name is bold";
        // The last run lies inside the color tag, so it carries 3A3042 as channels divided by 255,
        // with full opacity.
        EXPECT_EQ(layout.runs.back().color, (engine::Color{0x3A / 255.0f, 0x30 / 255.0f, 0x42 / 255.0f, 1}));

        // Measured independently with the bubble's own text settings and a width limit of 300, so
        // the checks below compare the bubble with a fresh measurement.
        const engine::RichTextFit fit = engine::FitRichText(text, t->Settings(), 300);
        EXPECT_GE(fit.lines, 2) << "the break tag starts a line";
        EXPECT_LE(fit.size.x, 300);
        EXPECT_EQ(bubble->TextRT()->SizeDelta(), fit.size);
        EXPECT_EQ(bubble->Size(), Root::BubbleLayout::ForText(fit.size, bubble->margins, 0).bubble);
        // The block as laid out in its rectangle is as tall as it was measured.
        EXPECT_FLOAT_EQ(layout.size.y, fit.size.y);
        // Frees the bubble, so the next language starts without one on the canvas.
        bubble->Remove();
    }
    library.SetDefaultFamily("");
}

}  // namespace
