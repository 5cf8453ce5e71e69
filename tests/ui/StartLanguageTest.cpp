/*
 * Runs the language manager's Init once per table row, each time in a fresh world filled with a
 * settings store, bundle files, a platform and a device language. The picked language, the name
 * left in the store and the warning log are then compared with the row. Two smaller tests call the
 * static helpers directly: the mapping from a device locale to a language, and the splitting of a
 * number into language members.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/ContentTestSupport.h"
#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/LanguageConfig.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/StringExtension.h"
#include "engine/core/World.h"
#include "engine/io/Platform.h"
#include "engine/io/SettingsStore.h"
#include "ui/ROOT_LanguageManager.h"

namespace {

using Root::CONSTANTS;
using Language = Root::CONSTANTS::SupportedLanguages;
using Kind = engine::Platform::Kind;

// Serves as both the offered list and the shipped list in rows that test neither limit.
const std::vector<Language> kAll = {Language::en, Language::pl, Language::de, Language::es, Language::fr, Language::it,
                                    Language::nl, Language::pt, Language::ru, Language::sv, Language::id, Language::ja,
                                    Language::ko, Language::th, Language::vi, Language::zhHant, Language::zhHans, Language::tr};

// One start of the game: what is stored, what the device says, what is offered and shipped, and
// the outcome. The expected language is checked twice, as the current language and as the name in
// the store.
struct StartCase {
    std::string name;
    std::string stored;                // "" when nothing is stored
    Kind platform;
    std::string deviceLanguage;
    std::vector<Language> offered;     // the configuration's supported languages
    std::vector<Language> withSheets;  // languages whose bundle ships
    Language expected;
    bool reported;
};

// The language manager's Init against a configuration, a settings store and the shipped
// language bundles.
TEST(StartLanguage, StoredNameThenTheDevicesLanguageThenTheDefault) {
    // A stored name must match the name form "zh-Hans", not the member spelling zhHans. A wrong
    // name is reported and the choice goes on as if none were stored: "klingon" gives de on a
    // phone set to "de", but en on a desktop, where the device language is ignored. If the default
    // en has no sheet, a shipped language takes its place: with ru and pl shipped it is pl,
    // although ru comes first in the row. With no sheets at all en stays, without a warning.
    const std::vector<StartCase> cases = {
        {"stored valid", "ru", Kind::Desktop, "", kAll, kAll, Language::ru, false},
        {"stored with its script", "zh-Hans", Kind::Android, "ja", kAll, kAll, Language::zhHans, false},
        {"stored member spelling is no name", "zhHans", Kind::Desktop, "", kAll, kAll, Language::en, true},
        {"stored unknown, default from the phone", "klingon", Kind::Android, "de", kAll, kAll, Language::de, true},
        {"stored unknown", "klingon", Kind::Desktop, "de", kAll, kAll, Language::en, true},
        {"none, phone in German", "", Kind::Android, "de-DE", kAll, kAll, Language::de, false},
        {"none, phone in Taiwan Chinese", "", Kind::IOS, "zh-TW", kAll, kAll, Language::zhHant, false},
        {"none, phone in generic Chinese", "", Kind::Android, "zh", kAll, kAll, Language::en, false},
        {"none, phone in German not offered", "", Kind::Android, "de", {Language::en, Language::ru}, kAll, Language::en, false},
        {"none, desktop ignores the device", "", Kind::Desktop, "de", kAll, kAll, Language::en, false},
        {"none, default without sheet", "", Kind::Desktop, "", kAll, {Language::ru, Language::pl}, Language::pl, false},
        {"none, no sheet at all", "", Kind::Desktop, "", kAll, {}, Language::en, false},
        {"none, default without sheet, only Chinese", "", Kind::Desktop, "", kAll, {Language::zhHans}, Language::zhHans, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        content_test::ScratchData data(world, "start_language");
        // The bundle's name ends in the lower-cased language name. Its content is a dummy, so
        // these rows depend on the file being there, not on what it holds.
        for (Language language : c.withSheets)
            data.Write(CONSTANTS::ASSET_BUNDLES_DIR + "/" + CONSTANTS::ASSET_BUNDLE_LANGUAGE_PREFIX +
                           Root::StringExtension::ToLowerInvariant(Root::FUNCTIONS::GetLanguageName(language)),
                       "bundle");
        engine::Platform::OverrideKind(world, c.platform);
        engine::Platform::OverrideSystemLanguage(world, c.deviceLanguage);
        // Cleared for each row, so that a warning from an earlier start can't count for this one.
        Root::ROOT_DebugManager::warningLog().clear();
        {
            world.CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
            engine::GameObject* configObject = world.CreateObject("Config");
            auto* config = configObject->AddComponent<Root::ROOT_ConfigManager>();
            auto* languages = configObject->AddComponent<Root::LanguageConfig>();
            languages->supportedLanguages = c.offered;
            config->languageConfig.Reset(languages);
            // An empty entry leaves the key unwritten instead of storing an empty name.
            if (!c.stored.empty()) engine::SettingsStore::Of(world).SetString(CONSTANTS::LANGUAGE_KEY, c.stored);
            auto* manager = world.CreateObject("LanguageManager")->AddComponent<Root::ROOT_LanguageManager>();
            manager->Init();
            EXPECT_TRUE(manager->Initialized());
            EXPECT_EQ(CONSTANTS::LANGUAGE(), c.expected) << Root::FUNCTIONS::GetLanguageName(CONSTANTS::LANGUAGE());
            // The store ends up with the chosen name even if it held something else: after
            // "klingon" on a desktop it holds the name of en.
            EXPECT_EQ(engine::SettingsStore::Of(world).GetString(CONSTANTS::LANGUAGE_KEY), Root::FUNCTIONS::GetLanguageName(c.expected));
            EXPECT_EQ(!Root::ROOT_DebugManager::warningLog().empty(), c.reported);
        }
    }
}

// Hyphen and underscore both separate the region, and casing is ignored ("TH"). "in" is the old
// code for Indonesian. Chinese needs a script or region to decide: zh_CN is simplified, zh-HK
// traditional, and plain "zh" gives no value, as an unsupported language does.
TEST(StartLanguage, DeviceLocalesTheGameMaps) {
    const std::vector<std::pair<std::string, std::optional<Language>>> cases = {
        {"nl", Language::nl},       {"en-GB", Language::en},      {"pt_BR", Language::pt},     {"in", Language::id},
        {"zh-Hans-CN", Language::zhHans}, {"zh_CN", Language::zhHans}, {"zh-Hant", Language::zhHant}, {"zh-HK", Language::zhHant},
        {"zh", std::nullopt},       {"uk", std::nullopt},         {"", std::nullopt},          {"TH", Language::th},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(Root::LanguageConfig::FromDeviceLanguage(locale), language) << locale;
}

// The members are consecutive numbers, not bits, so a sum is taken apart by subtracting the
// largest member that fits. The value 0 (en) leaves nothing to subtract and gives an empty list.
TEST(StartLanguage, LanguageFlagsSplitLargestFirst) {
    using Root::SupportedLanguagesExtention;
    EXPECT_TRUE(SupportedLanguagesExtention::GetFlags(Language::en).empty());
    EXPECT_EQ(SupportedLanguagesExtention::GetFlags(Language::pl), std::vector<Language>{Language::pl});
    // 17 (tr) holds 16 (zhHans) and 1 (pl); 15 (zhHant) is a member itself.
    EXPECT_EQ(SupportedLanguagesExtention::GetFlags(Language::tr), std::vector<Language>{Language::tr});
    // 19 - 17 (tr) leaves 2 (de). Splitting by bits would give 16, 2 and 1 instead.
    EXPECT_EQ(SupportedLanguagesExtention::GetFlags(static_cast<Language>(19)), (std::vector<Language>{Language::tr, Language::de}));
    // 31 - 17 (tr) leaves 14 (vi), a member itself, so the split ends there.
    EXPECT_EQ(SupportedLanguagesExtention::GetFlags(static_cast<Language>(31)), (std::vector<Language>{Language::tr, Language::vi}));
}

}  // namespace
