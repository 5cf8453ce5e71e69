/*
 * Checks the font lookup by language, first on a list filled in by hand and then on one that the
 * scene loader reads from JSON. Both tests ask through GetFontNameByLanguage, where an empty
 * string means that the language has no entry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/LanguageConfig.h"
#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace {

using Language = Root::CONSTANTS::SupportedLanguages;
using Root::LanguageConfig;

TEST(LanguageConfigTest, FontOfALanguageIsItsFirstEntryAndEmptyWithoutOne) {
    engine::World world;
    auto* config = world.CreateObject("LanguageConfig")->AddComponent<LanguageConfig>();
    // Japanese stands twice with another entry between, so the lookup has to stop at the first
    // match and not keep the last.
    config->languageFonts = {{Language::ja, "JapaneseFirst"}, {Language::ko, "Korean"}, {Language::ja, "JapaneseSecond"}};
    const std::vector<std::pair<Language, std::string>> cases = {
        {Language::ja, "JapaneseFirst"}, {Language::ko, "Korean"}, {Language::en, ""}, {Language::zhHant, ""}};
    for (const auto& [language, font] : cases) EXPECT_EQ(config->GetFontNameByLanguage(language), font) << static_cast<int>(language);
    config->languageFonts.clear();
    EXPECT_EQ(config->GetFontNameByLanguage(Language::ja), "");
}

TEST(LanguageConfigTest, SceneNamesTheLanguagesOfTheFontListAndAnUnknownOneIsReported) {
    // The document names the component by a type string, so the types are registered before the
    // scene is built.
    Root::RegisterCoreComponents();
    engine::World world;
    engine::Scene& scene = world.CreateScene("config");
    const nlohmann::json doc = nlohmann::json::parse(R"({"objects": [{"name": "LanguageConfig", "components": [
        {"type": "LanguageConfig", "languageFonts": [
            {"language": "zh-Hant", "fontName": "DroidSansFallback"},
            {"language": "klingon", "fontName": "Nope"},
            {"language": "ko", "fontName": "DroidSansFallback"}]}]}]})");
    // Has to exist before the build, since the report on the unknown language is logged while the
    // scene loads.
    engine::LogCapture capture;
    engine::SceneLoader::Build(world, scene, doc, "config.json");
    engine::GameObject* object = scene.FindRoot("LanguageConfig");
    ASSERT_NE(object, nullptr);
    const auto* config = object->GetComponent<LanguageConfig>();
    ASSERT_NE(config, nullptr);
    // The entries before and after the unknown one both arrive: a bad entry costs itself, not the
    // rest of the list.
    EXPECT_EQ(config->GetFontNameByLanguage(Language::zhHant), "DroidSansFallback");
    EXPECT_EQ(config->GetFontNameByLanguage(Language::ko), "DroidSansFallback");
    EXPECT_TRUE(capture.Contains("unknown language \"klingon\""));
}

}  // namespace
