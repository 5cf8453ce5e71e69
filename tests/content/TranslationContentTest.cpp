// The shipped language sheets as the game reads them: every language holds every key English
// holds, keeps the markers of the English text, writes its conditional texts in the grammar the
// lookup reads, and only uses glyphs that its language's font holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/DictionarySheet.h"
#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/LanguageConfig.h"
#include "core/StringExtension.h"
#include "boot/CoreComponents.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/Font.h"
#include "engine/scene/SceneLoader.h"

namespace {

namespace fs = std::filesystem;
using Root::CONSTANTS;
using Language = CONSTANTS::SupportedLanguages;

const fs::path kData = GAME_TEST_DATA_DIR;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One language's sheet as the game's sheet reader reads it; the rows point into the text.
struct LanguageSheet {
    std::string text;
    std::unique_ptr<Root::DictionarySheet> sheet;
    bool exists = false;

    const std::string_view* Find(std::string_view key) const { return sheet ? sheet->Find(key) : nullptr; }
};

// The language configuration of the shipped "config" scene, built by the scene loader.
class TranslationContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Root::RegisterCoreComponents();
        world_ = std::make_unique<engine::World>();
        engine::Scene& scene = world_->CreateScene("config");
        // Only the language configuration's object: the rest of the scene needs its bundles.
        const nlohmann::json config = nlohmann::json::parse(ReadText(kData / "scenes" / "config.json"), nullptr, false);
        ASSERT_TRUE(config.is_object());
        nlohmann::json objects = nlohmann::json::array();
        for (const auto& object : config["objects"])
            for (const auto& component : object.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "LanguageConfig") objects.push_back(object);
        ASSERT_EQ(objects.size(), 1u);
        engine::SceneLoader::Build(*world_, scene, nlohmann::json{{"objects", objects}}, "config.json");
        for (const auto& root : scene.RootObjects())
            if (auto* found = root->GetComponent<Root::LanguageConfig>()) config_ = found;
        ASSERT_NE(config_, nullptr);
        ASSERT_FALSE(config_->langDocument.empty());
        ASSERT_FALSE(config_->commonLangDocument.empty());
    }
    static void TearDownTestSuite() {
        config_ = nullptr;
        world_.reset();
    }

    static std::vector<std::string> Documents() { return {config_->langDocument, config_->commonLangDocument}; }

    static std::vector<Language> Languages() {
        std::vector<Language> all;
        for (int i = 0; i < CONSTANTS::SupportedLanguagesCount; ++i) all.push_back(static_cast<Language>(i));
        return all;
    }

    static LanguageSheet Read(const std::string& document, Language language) {
        const std::string name = Root::FUNCTIONS::GetLanguageName(language);
        LanguageSheet out;
        const fs::path file = kData / document / (name + ".json");
        out.exists = fs::is_regular_file(file);
        out.text = ReadText(file);
        out.sheet = std::make_unique<Root::DictionarySheet>(out.text, document + "/" + name);
        return out;
    }

    // Both tables of one language, project first as the lookup reads them.
    static std::map<std::string, std::string> Tables(Language language) {
        std::map<std::string, std::string> all;
        for (const std::string& document : Documents()) {
            const LanguageSheet sheet = Read(document, language);
            for (const auto& [key, text] : sheet.sheet->rows) all.emplace(std::string(key), std::string(text));
        }
        return all;
    }

    static inline std::unique_ptr<engine::World> world_;
    static inline Root::LanguageConfig* config_ = nullptr;
};

TEST_F(TranslationContent, EveryLanguageHasEveryEnglishKeyWithAText) {
    for (const std::string& document : Documents()) {
        const LanguageSheet english = Read(document, Language::en);
        ASSERT_TRUE(english.exists) << document;
        ASSERT_FALSE(english.sheet->rows.empty()) << document;
        for (Language language : Languages()) {
            const LanguageSheet sheet = Read(document, language);
            const std::string where = document + "/" + Root::FUNCTIONS::GetLanguageName(language);
            ASSERT_TRUE(sheet.exists) << where;
            for (const auto& [key, text] : english.sheet->rows) {
                const std::string_view* found = sheet.Find(key);
                EXPECT_TRUE(found && !found->empty()) << where << " lacks " << key;
            }
        }
    }
}

// Markers are the words in square brackets that callers replace ("[name]", "[level_order]").
std::multiset<std::string> Markers(std::string_view text) {
    static const std::regex marker(R"(\[[A-Za-z_]+\])");
    std::multiset<std::string> out;
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), marker); it != std::sregex_iterator(); ++it) out.insert(it->str());
    return out;
}

TEST_F(TranslationContent, MarkerHelperFindsEachBracketedWord) {
    const std::vector<std::pair<std::string, std::multiset<std::string>>> cases = {
        {"Level [level_order]", {"[level_order]"}},
        {"[name], [name]!", {"[name]", "[name]"}},
        {"[quantity] × [item]", {"[quantity]", "[item]"}},
        {"no marker [] here [two words]", {}},
    };
    for (const auto& [text, markers] : cases) EXPECT_EQ(Markers(text), markers) << text;
}

TEST_F(TranslationContent, EveryTextKeepsTheMarkersOfItsEnglishText) {
    for (const std::string& document : Documents()) {
        const LanguageSheet english = Read(document, Language::en);
        for (Language language : Languages()) {
            const LanguageSheet sheet = Read(document, language);
            const std::string where = document + "/" + Root::FUNCTIONS::GetLanguageName(language);
            for (const auto& [key, text] : english.sheet->rows) {
                if (const std::string_view* found = sheet.Find(key)) {
                    EXPECT_EQ(Markers(*found), Markers(text)) << where << " " << key << ": " << *found;
                }
            }
        }
    }
}

// A conditional text: flag word, "?", key when true, ":", key when false, single spaces.
struct Conditional {
    bool wellFormed = false;
    std::string flag, whenTrue, whenFalse;
};

Conditional ParseConditional(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    words.push_back(word);
    Conditional out;
    if (words.size() != 5 || words[1] != "?" || words[3] != ":") return out;
    static const std::set<std::string> flags = {"FLAG_TAP", "FLAG_PC", "FLAG_MOBILE", "FLAG_PREMIUM_MOBILE", "FLAG_F2P_MOBILE"};
    if (!flags.count(words[0]) || words[2].empty() || words[4].empty()) return out;
    out = {true, words[0], words[2], words[4]};
    return out;
}

TEST_F(TranslationContent, ConditionalTextGrammarAcceptsOnlyFiveWordsOnAKnownFlag) {
    struct Case {
        std::string text;
        bool wellFormed;
    };
    const std::vector<Case> cases = {
        {"FLAG_PC ? ui_a : ui_b", true},          {"FLAG_F2P_MOBILE ? ui_a : ui_b", true},
        {"FLAG_PC ? ui_a", false},                {"FLAG_PC ? ui_a : ui_b extra", false},
        {"FLAG_PC  ? ui_a : ui_b", false},        {"FLAG_PC ! ui_a ; ui_b", false},
        {"FLAG_CONSOLE ? ui_a : ui_b", false},    {"FLAG_PC ? ui_a : ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseConditional(c.text).wellFormed, c.wellFormed) << c.text;
}

// Every conditional text names a known flag and two keys of the same language, and following
// its keys ends at plain texts: no circle, no dangling key.
TEST_F(TranslationContent, ConditionalTextsLeadToTextsOfTheirLanguageInBothCases) {
    const std::set<std::string> allFlags = {"FLAG_TAP", "FLAG_PC", "FLAG_MOBILE", "FLAG_PREMIUM_MOBILE", "FLAG_F2P_MOBILE"};
    for (Language language : Languages()) {
        std::set<std::string> flagsUsed;
        const std::map<std::string, std::string> tables = Tables(language);
        const std::string name = Root::FUNCTIONS::GetLanguageName(language);
        for (const auto& [key, text] : tables) {
            if (text.rfind("FLAG_", 0) != 0) continue;
            // Depth-first over both cases, with the keys on the current road.
            std::vector<std::pair<std::string, std::vector<std::string>>> pending = {{key, {}}};
            while (!pending.empty()) {
                auto [current, road] = pending.back();
                pending.pop_back();
                const auto found = tables.find(current);
                if (found == tables.end()) {
                    ADD_FAILURE() << name << " " << key << ": leads to the missing key " << current;
                    continue;
                }
                if (found->second.rfind("FLAG_", 0) != 0) continue;
                if (std::find(road.begin(), road.end(), current) != road.end()) {
                    ADD_FAILURE() << name << " " << key << ": circle through " << current;
                    continue;
                }
                const Conditional parsed = ParseConditional(found->second);
                if (!parsed.wellFormed) {
                    ADD_FAILURE() << name << " " << current << ": not a conditional text: " << found->second;
                    continue;
                }
                flagsUsed.insert(parsed.flag);
                road.push_back(current);
                pending.push_back({parsed.whenTrue, road});
                pending.push_back({parsed.whenFalse, road});
            }
        }
        // Every platform flag has its texts in every language.
        EXPECT_EQ(flagsUsed, allFlags) << name;
    }
}

// Texts name the default family and are drawn in the current language's font: the first font
// of the bundle "ab_font_" + the name the language configuration gives, or the default face
// when it gives none; a letter it lacks (another language's name in the language list) comes
// from the fallback fonts of "ab_font_fallback". Every glyph of every text must be in one of them.
TEST_F(TranslationContent, EveryTextUsesOnlyGlyphsItsLanguagesFontOrTheFallbacksHold) {
    engine::FontLibrary& fonts = engine::FontLibrary::Of(engine::World::Current());
    // The font library serves the whole test binary: put it back however this test ends.
    struct Restore {
        std::string family = engine::FontLibrary::Of(engine::World::Current()).DefaultFamily();
        ~Restore() {
            engine::FontLibrary::Of(engine::World::Current()).SetDefaultFamily(family);
            engine::FontLibrary::Of(engine::World::Current()).SetFallbackFamilies({});
        }
    } restore;
    engine::Paths::Of(*world_).SetDataFolder(kData);
    std::string fallbackError;
    const std::shared_ptr<engine::AssetBundle> fallback = engine::AssetBundle::LoadFromFile(
        fs::path(CONSTANTS::ASSET_BUNDLES_PATH()) / (CONSTANTS::ASSET_BUNDLE_FONT_PREFIX + "fallback"), &fallbackError);
    ASSERT_NE(fallback, nullptr) << fallbackError;
    std::vector<std::string> fallbackFamilies = fallback->LoadAllFonts();
    ASSERT_EQ(fallbackFamilies.size(), 3u) << "Latin, Thai and CJK";
    fonts.SetFallbackFamilies(fallbackFamilies);
    ASSERT_EQ(fonts.FallbackKeys(24).size(), 3u) << "each fallback opens";
    const std::string_view defaultFile = fonts.Key(engine::FontLibrary::kDefaultFont, 24).file;
    for (Language language : Languages()) {
        const std::string name = Root::FUNCTIONS::GetLanguageName(language);
        const std::string fontName = config_->GetFontNameByLanguage(language);
        std::shared_ptr<engine::AssetBundle> bundle;
        std::string family;
        if (!fontName.empty()) {
            const std::string bundleName = Root::StringExtension::ToLowerInvariant(CONSTANTS::ASSET_BUNDLE_FONT_PREFIX + fontName);
            std::string error;
            bundle = engine::AssetBundle::LoadFromFile(fs::path(CONSTANTS::ASSET_BUNDLES_PATH()) / bundleName, &error);
            ASSERT_NE(bundle, nullptr) << name << ": " << bundleName << ": " << error;
            const std::vector<std::string> families = bundle->LoadAllFonts();
            if (families.empty()) {
                ADD_FAILURE() << name << ": " << bundleName << " holds no font";
                bundle->Unload(true);
                continue;
            }
            family = families.front();
        }
        fonts.SetDefaultFamily(family);
        const engine::FontKey key = fonts.Key(engine::FontLibrary::kDefaultFont, 24);
        // A font that is not found is replaced by the default face: that must not pass unseen.
        if (!fontName.empty()) {
            EXPECT_NE(key.file, defaultFile) << name << ": " << fontName << " did not open";
        }
        for (const std::string& document : Documents()) {
            const LanguageSheet sheet = Read(document, language);
            for (const auto& [textKey, text] : sheet.sheet->rows) {
                // Conditional texts are never drawn: the texts they lead to are.
                if (text.rfind("FLAG_", 0) == 0) continue;
                uint32_t lacking = 0;
                EXPECT_TRUE(fonts.CanDraw(text, &lacking)) << name << " " << textKey << " in " << key.file << " lacks U+" << std::hex
                                                           << lacking << ": " << text;
            }
        }
        if (bundle) bundle->Unload(true);
    }
    fallback->Unload(true);
}

}  // namespace
