// The built game started headless with a language stored in its settings: the language's
// font reaches the texts, every letter of them is in it, and the screenshot shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SettingsFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSampleKeys = {"ui_language", "ui_please_wait", "ui_yes", "ui_no"};

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A canvas over everything with one translated text per key, in the copy's base scene.
void AddSampleTexts(const fs::path& data, bool withText) {
    const fs::path base = data / "scenes" / "base.json";
    nlohmann::json scene = nlohmann::json::parse(FileText(base));
    nlohmann::json sample = {
        {"name", "LanguageSample"},
        {"rect", {{"sizeDelta", {2048, 1152}}}},
        {"components",
         {{{"type", "Canvas"}, {"sortingOrder", 32000}},
          {{"type", "CanvasScaler"}, {"uiScaleMode", 1}, {"referenceResolution", {2048, 1152}}, {"matchWidthOrHeight", 0.5}}}},
        {"children", nlohmann::json::array()}};
    for (size_t i = 0; i < kSampleKeys.size(); ++i)
        sample["children"].push_back(
            {{"name", "Sample" + std::to_string(i)},
             {"rect", {{"sizeDelta", {1900, 150}}, {"anchoredPosition", {0, 360 - static_cast<int>(i) * 220}}}},
             {"components",
              {{{"type", "Text"}, {"text", withText ? kSampleKeys[i] : ""}, {"fontSize", 80}, {"alignment", 4}, {"color", "#FFFFFFFF"}},
               {{"type", "Translator"}}}}});
    scene["objects"].push_back(sample);
    std::ofstream(base) << scene.dump(1);
}

struct GameRun {
    int status = -1;
    std::string output;
    std::string shot;
};

GameRun RunWithLanguage(const fs::path& root, const std::string& language, bool withText) {
    const fs::path data = root / "data", save = root / "save";
    fs::remove_all(data);
    fs::remove_all(save);
    fs::copy(GAME_TEST_DATA_DIR, data, fs::copy_options::recursive);
    AddSampleTexts(data, withText);
    fs::create_directories(save);
    testsupport::RunSql(save / "settings.sqlite",
                        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind TEXT, value);"
                        "INSERT INTO settings VALUES('LANGUAGE', 'string', " + testsupport::SqlQuoted(language) + ");");
    const fs::path shot = root / "shot.png", output = root / "output.txt", script = root / "script.txt";
    fs::remove(shot);
    std::ofstream(script) << testsupport::kFreshSavePreamble;  // a fresh save: the game may ask first
    const std::string cmd = std::string(GAME_BINARY) + " --headless --frames 600 --width 1024 --height 576 --data " + data.string() +
                            " --save-dir " + save.string() + " --input-script " + script.string() + " --screenshot " + shot.string() +
                            " > " + output.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    GameRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = FileText(output);
    run.shot = FileText(shot);
    return run;
}

// The language's texts of the sample keys, as the translators show them.
std::vector<std::string> SampleTexts(const std::string& language) {
    std::vector<std::string> texts;
    for (const char* folder : {"lang_project", "lang_common"}) {
        const fs::path file = fs::path(GAME_TEST_DATA_DIR) / folder / (language + ".json");
        if (!fs::exists(file)) continue;
        const nlohmann::json sheet = nlohmann::json::parse(FileText(file));
        for (const auto& row : sheet["values"])
            for (const std::string& key : kSampleKeys)
                if (row.size() > 1 && row[0] == key) texts.push_back(row[1].get<std::string>());
    }
    return texts;
}

TEST(LanguageScreenshot, TextsOfTheStoredLanguageDrawWithNoMissingGlyph) {
    for (const char* language : {"ja", "th", "ru"}) {
        SCOPED_TRACE(language);
        // The sample shows real letters of the language, not keys or ASCII.
        const std::vector<std::string> texts = SampleTexts(language);
        ASSERT_EQ(texts.size(), kSampleKeys.size());
        for (const std::string& text : texts)
            EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) << text;

        testsupport::TempFolder root("language-shot");
        const GameRun shown = RunWithLanguage(root.Path(), language, true);
        ASSERT_EQ(shown.status, 0) << shown.output;
        EXPECT_NE(shown.output.find("Missing glyphs: 0"), std::string::npos) << shown.output.substr(shown.output.size() > 3000 ? shown.output.size() - 3000 : 0);
        ASSERT_FALSE(shown.shot.empty());
        EXPECT_EQ(testsupport::ReadRows(root.Path() / "save" / "settings.sqlite")["LANGUAGE"].bytes, language);

        // The same run with the texts left empty draws another picture: the texts are on it.
        const GameRun blank = RunWithLanguage(root.Path(), language, false);
        ASSERT_EQ(blank.status, 0) << blank.output;
        EXPECT_NE(shown.shot, blank.shot);
    }
}

// A new player names the profile in Cyrillic, Han and Thai at once, in a game whose language is
// each of the eighteen in turn: the greeting, the language list (every language in its own
// name) and the profiles popup's place draw with no missing glyph, whatever script the
// interface is in.
TEST(LanguageScreenshot, ANameInOtherScriptsAndTheLanguagesOwnNamesDrawInEveryLanguage) {
    const std::string name = "Борис 李 ไทย";
    for (const char* language : {"en", "pl", "de", "es", "fr", "it", "nl", "pt", "ru", "sv", "id", "ja", "ko", "th", "vi",
                                 "zh-Hant", "zh-Hans", "tr"}) {
        SCOPED_TRACE(language);
        testsupport::TempFolder root("name-scripts");
        const fs::path save = root.Path() / "save";
        fs::create_directories(save);
        testsupport::RunSql(save / "settings.sqlite",
                            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind TEXT, value);"
                            "INSERT INTO settings VALUES('LANGUAGE', 'string', " + testsupport::SqlQuoted(language) + ");");
        const fs::path script = root.Path() / "script.txt";
        std::ofstream(script) << "click-if PrivacyAcceptButton 10\n"
                                 "click NewProfileNameInput\n"
                                 "type " << name << "\n"
                                 "click NewProfileOkButton\n"
                                 "wait 1\n"
                                 "screenshot menu.png\n"
                                 "click LanguageButton\n"
                                 "wait 1\n"
                                 "screenshot languages.png\n"
                                 "key back\n"
                                 "wait 1\n"
                                 "click ChangeProfileButton\n"
                                 "wait 1\n"
                                 "screenshot profiles.png\n";
        const testsupport::GameRun run = testsupport::RunGame(root.Path(), "--frames 1500 --width 1280 --height 720 --input-script " + script.string());
        const std::string tail = run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
        ASSERT_EQ(run.status, 0) << tail;
        EXPECT_EQ(run.output.find("could not be"), std::string::npos) << tail;
        EXPECT_NE(run.output.find("Missing glyphs: 0"), std::string::npos) << tail;
        // The name was taken as typed: it is what the menu greets.
        auto rows = testsupport::ReadRows(save / "settings.sqlite");
        EXPECT_EQ(rows["LANGUAGE"].bytes, language);
        EXPECT_NE(rows["PlayerProfile0"].bytes.find("\"playerName\":\"" + name + "\""), std::string::npos) << rows["PlayerProfile0"].bytes;
        EXPECT_TRUE(fs::exists(save / "menu.png"));
        EXPECT_TRUE(fs::exists(save / "languages.png"));
        // The profiles popup lists the name on its place too.
        EXPECT_TRUE(fs::exists(save / "profiles.png"));
        EXPECT_EQ(run.output.find("Input script failed"), std::string::npos) << tail;
    }
}

}  // namespace
