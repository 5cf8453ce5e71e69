// The sample's how-to-play hints: opened from the main menu's settings, the panel holds one
// row per hint of the configuration, each with its picture and its translated text; and every
// hint's text is written in each of the eighteen languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRoad.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/HowToPlayPanel.h"
#include "screens/ROOT_SettingsPopup.h"

namespace {

namespace fs = std::filesystem;

// GAME_TEST_DATA_DIR is a macro set outside this source; the scene, the language sheets and the
// hints' pictures are looked up under it.
const fs::path kData = GAME_TEST_DATA_DIR;

// The configuration's hints as the data holds them: text key and picture.
std::vector<std::pair<std::string, std::string>> SampleHints() {
    std::ifstream in(kData / "scenes" / "config.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value instead of a
    // throw, and the list comes back empty. The callers' size checks then turn that into a
    // failure.
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::pair<std::string, std::string>> hints;
    if (scene.is_discarded()) return hints;
    for (const auto& object : scene["objects"])
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "ROOT_MainConfig")
                for (const auto& hint : component.value("howToPlayHints", nlohmann::json::array()))
                    hints.emplace_back(hint.value("text", ""), hint.value("sprite", ""));
    return hints;
}

TEST(HowToPlayHints, EveryHintHasItsPictureAndItsTextInEveryLanguage) {
    // The count is fixed here because the loops below would pass without checking anything on an
    // empty list. A hint added to or taken from the configuration has to change this number too.
    const auto hints = SampleHints();
    // The café's three, the workshop's two and the orchard's two; the arena has none yet.
    ASSERT_EQ(hints.size(), 7u);
    // These are the stems of the files in lang_project, so "zh-Hant" is read from zh-Hant.json.
    const std::vector<std::string> languages = {"en", "pl", "de", "es", "fr", "it", "nl", "pt", "ru", "sv", "id", "ja",
                                                "ko", "th", "vi", "zh-Hant", "zh-Hans", "tr"};
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        std::ifstream in(kData / "lang_project" / (language + ".json"));
        const nlohmann::json sheet = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(sheet.is_discarded());
        std::map<std::string, std::string> texts;
        // A row holds the key first and the text second. Shorter rows are skipped, and if a key
        // comes twice the later text wins.
        for (const auto& row : sheet["values"])
            if (row.size() >= 2) texts[row[0].get<std::string>()] = row[1].get<std::string>();
        for (const auto& [key, picture] : hints) {
            SCOPED_TRACE(key);
            // This has to come before the lookups below, since operator[] on a map would add an
            // absent key with an empty text.
            ASSERT_TRUE(texts.contains(key));
            EXPECT_FALSE(texts[key].empty());
            // A text equal to its own key counts as not translated.
            EXPECT_NE(texts[key], key);
        }
    }
    // The pictures are the same in every language, so they are checked once; their paths are
    // relative to the data folder.
    for (const auto& [key, picture] : hints) EXPECT_TRUE(fs::is_regular_file(kData / picture)) << picture;
}

class HowToPlayPanelInGame : public game_road::GameRoad {};

TEST_F(HowToPlayPanelInGame, TheMainMenusSettingsShowARowPerHintWithItsPictureAndText) {
    // A fatal failure inside a helper only leaves that helper, so the wrapper is needed to stop
    // the test here as well.
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu());
    ASSERT_TRUE(UntilTheCurtainIsUp());
    const Root::ROOT_ConfigManager* config = Root::Reach<Root::ROOT_ConfigManager>();
    ASSERT_TRUE(config && config->MainConfig.Get());
    const std::vector<Root::HowToPlayHint>& hints = config->MainConfig->howToPlayHints;
    // Compares what the running game loaded with what the file holds, so a hint dropped on loading
    // is noticed.
    ASSERT_EQ(hints.size(), SampleHints().size());

    auto* settings = PopupOf<Root::ROOT_SettingsPopup>(Ui().settingsPopup);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_TRUE(StepUntil([&] { return settings->IsOpen(); }));
    ASSERT_TRUE(Click("HowToPlayButton"));
    ASSERT_TRUE(StepUntil([&] { return settings->howToPlayPanel->GetGameObject().ActiveInHierarchy(); }));
    Steps(30);

    engine::GameObject* rows = settings->howToPlayPanel->_hintsParent.Get();
    ASSERT_NE(rows, nullptr);
    std::vector<engine::GameObject*> shown;
    // Only direct children that are switched on count as rows, which leaves out the hidden
    // template.
    for (size_t i = 0; i < rows->ChildCount(); ++i)
        if (rows->Child(i)->ActiveSelf()) shown.push_back(rows->Child(i));
    ASSERT_EQ(shown.size(), hints.size()) << "one row per hint, the template hidden";
    // Rows are matched to hints by index, so this also requires them to stand in the
    // configuration's order.
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(hints[i].Text());
        const auto* image = shown[i]->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->Enabled());
        EXPECT_EQ(image->sprite, hints[i].Sprite());
        // The name can match while the picture itself cannot be found, so the sprite is resolved
        // too.
        EXPECT_FALSE(engine::ResolveSprite(image->sprite).placeholder) << "the picture is missing";
        const auto* text = shown[i]->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->Enabled());
        EXPECT_FALSE(text->text.empty());
        EXPECT_NE(text->text, hints[i].Text()) << "shown untranslated";
    }
}

}  // namespace
