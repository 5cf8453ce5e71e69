/*
 * Picks the start language and swaps fonts and sprites whenever the language changes. Init
 * subscribes to the change event before it sets the language; the event then leads through
 * OnLanguageChanged to a routine that loads the font and sprites, updates the registered handlers
 * and releases the old bundles. PrepareLanguageFont can run ahead of the event and leaves its
 * language in preparedFont_, so that the routine does not load the same font twice. Handlers are
 * held weakly and dead ones are dropped at the next swap. The owns flags record which font library
 * settings OnDestroy has to undo.
 */
#include "ui/ROOT_LanguageManager.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "content/ROOT_AssetsManager.h"
#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/LanguageConfig.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "ui/LanguageFontHandler.h"
#include "ui/LanguageSpriteHandler.h"

namespace Root {

namespace {

using Language = CONSTANTS::SupportedLanguages;

// Null when there is no config manager or it has no language config; callers test for both with
// one check.
LanguageConfig* Config() {
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    return config ? config->languageConfig.Get() : nullptr;
}

bool IsFile(const std::filesystem::path& path) {
    // With an error code the test does not throw on a file system error; such a path counts as no
    // file.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

Language ROOT_LanguageManager::ChooseStartLanguage(Language defaultLanguage, const std::string& stored,
                                                   const std::function<bool(Language)>& sheetExists) {
    if (stored.empty()) {
        // Sheets are checked just for a first start: a stored language is taken below even if its
        // sheet is gone. An empty function skips the check and gives the default.
        if (sheetExists && !sheetExists(defaultLanguage)) {
            for (int i = 0; i < CONSTANTS::SupportedLanguagesCount; ++i)
                if (sheetExists(static_cast<Language>(i))) return static_cast<Language>(i);
        }
        return defaultLanguage;
    }
    for (int i = 0; i < CONSTANTS::SupportedLanguagesCount; ++i)
        if (FUNCTIONS::GetLanguageName(static_cast<Language>(i)) == stored) return static_cast<Language>(i);
    ROOT_DebugManager::PromptWarning("The stored language \"" + stored + "\" is no language of the game; using " +
                                         FUNCTIONS::GetLanguageName(defaultLanguage),
                                     false);
    return defaultLanguage;
}

bool ROOT_LanguageManager::ExistLangSheetForLanguage(Language language) const {
    const std::string name = FUNCTIONS::GetLanguageName(language);
    if (CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES()) {
        // Bundles are named in lower case ("ab_language_zh-hans"), as the sprite loader asks for them.
        const auto path = engine::Paths::JoinInside(CONSTANTS::ASSET_BUNDLES_PATH(),
                                                    CONSTANTS::ASSET_BUNDLE_LANGUAGE_PREFIX + StringExtension::ToLowerInvariant(name));
        return path && IsFile(*path);
    }
    const LanguageConfig* config = Config();
    if (!config) return false;
    const std::filesystem::path data = engine::Paths::Of(engine::World::Current()).DataFolder();
    const auto project = engine::Paths::JoinInside(data, config->langDocument + "/" + name + ".json");
    const auto common = engine::Paths::JoinInside(data, config->commonLangDocument + "/" + name + ".json");
    // Both sheets are needed: a language with just the project's file counts as absent, as does
    // one whose path could not be built.
    return project && common && IsFile(*project) && IsFile(*common);
}

void ROOT_LanguageManager::Init() {
    // Guards against a second subscription when Init runs again. The flag is set only once a hub
    // was found, so a later Init can still subscribe.
    if (!subscribed_) {
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) {
            hub->LanguageChanged.Add(this, [this](Language oldLanguage, Language newLanguage) { OnLanguageChanged(oldLanguage, newLanguage); });
            subscribed_ = true;
        }
    }
    const LanguageConfig* config = Config();
    const Language defaultLanguage = config ? config->DefaultLanguage() : Language::en;
    const std::string stored = engine::SettingsStore::Of(GetWorld()).GetString(CONSTANTS::LANGUAGE_KEY, "");
    // Comes after the subscription, so that a change announced from here on finds this manager
    // listening.
    SetLanguage(ChooseStartLanguage(defaultLanguage, stored, [this](Language language) { return ExistLangSheetForLanguage(language); }));
    // Beside the language's font, not before it: the start-up waits for no more than it did.
    if (!fallbackAsked_) {
        // Set before the result is known: a later Init does not ask again, even if the loading
        // found no assets manager.
        fallbackAsked_ = true;
        StartRoutine(LoadFallbackFonts());
    }
    initialized_ = true;
}

engine::Routine ROOT_LanguageManager::LoadFallbackFonts() {
    ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>();
    if (!assets) co_return;
    // The manager can be destroyed during the wait below. The fonts therefore arrive in a local of
    // the routine, and members are touched only after self has been tested.
    engine::Weak<ROOT_LanguageManager> self(this);
    std::vector<std::string> fallbacks;
    co_await assets->GetFallbackFontsCoroutine([&fallbacks](std::vector<std::string> fonts) { fallbacks = std::move(fonts); });
    if (!self) co_return;
    fallbackFonts_ = std::move(fallbacks);
    // Texts on show lay themselves out again with them.
    engine::FontLibrary::Of(engine::World::Current()).SetFallbackFamilies(fallbackFonts_);
    ownsFallbacks_ = !fallbackFonts_.empty();
}

// Loads no assets itself: they follow when LanguageChanged comes back to OnLanguageChanged.
void ROOT_LanguageManager::SetLanguage(Language language) { CONSTANTS::LANGUAGE(language); }

void ROOT_LanguageManager::OnLanguageChanged(Language, Language newLanguage) { StartSettingLanguageAssets(newLanguage); }

void ROOT_LanguageManager::StartSettingLanguageAssets(Language language) {
    // A newer language wins over one still loading.
    if (loading_.IsRunning()) StopRoutine(loading_);
    loading_ = StartRoutine(SetLanguageAssets(language));
}

engine::Routine ROOT_LanguageManager::GetLanguageFont(Language language) {
    ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>();
    if (!assets) {
        // Without an assets manager the previous language's font must not linger; empty means the
        // default font.
        languageFont_.clear();
        co_return;
    }
    // Stays without a value if the callback passes none or is not called, which ends in the
    // default font as well.
    std::optional<std::string> font;
    co_await assets->GetLanguageFontCoroutine(language, [&font](std::optional<std::string> f) { font = std::move(f); });
    // No font entry, or no font in its bundle: texts keep their own font.
    languageFont_ = font.value_or("");
}

engine::Routine ROOT_LanguageManager::GetLanguageSprites(std::string languageName) {
    ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>();
    if (!assets) {
        languageSprites.clear();
        co_return;
    }
    std::optional<std::vector<engine::Sprite>> sprites;
    co_await assets->GetLanguageSpritesCoroutine(std::move(languageName),
                                                 [&sprites](std::optional<std::vector<engine::Sprite>> s) { sprites = std::move(s); });
    // A language without sprites empties the list, so that lookups do not return the previous
    // language's pictures.
    languageSprites = sprites ? std::move(*sprites) : std::vector<engine::Sprite>{};
}

engine::Routine ROOT_LanguageManager::PrepareLanguageFont(Language language) {
    engine::Weak<ROOT_LanguageManager> self(this);
    co_await GetLanguageFont(language);
    if (!self) co_return;
    // Noted once the font is in. SetLanguageAssets for the same language then skips its own font
    // request; for another language it still makes one.
    preparedFont_ = language;
    ChangeLanguageFont(language);
}

engine::Routine ROOT_LanguageManager::SetLanguageAssets(Language language) {
    // Asking again for a prepared font would forget the bundle it replaced before its release.
    if (preparedFont_ != language) co_await GetLanguageFont(language);
    // Good for one swap: left set, a later return to the same language would skip loading and keep
    // the font of the language in between.
    preparedFont_.reset();
    co_await GetLanguageSprites(FUNCTIONS::GetLanguageName(language));
    // languageSprites is already filled here, so listeners of the event raised after this frame
    // can look up the new pictures, a frame before the registered handlers change theirs.
    co_await engine::NextFrame{};
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnLanguageSpritesLoaded();
    co_await engine::NextFrame{};
    ChangeLanguageSprites();
    ChangeLanguageFont(language);
    // The previous language's bundles go only now that nothing shows them any more.
    if (ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>()) {
        assets->UnloadLanguageAssetBundle();
        assets->UnloadFontAssetBundle();
    }
}

void ROOT_LanguageManager::RegisterSpriteHandler(LanguageSpriteHandler* handler) {
    if (!handler) return;
    // A handler registered twice would change its sprite twice in each swap, so a known one is
    // ignored.
    for (const auto& kept : spriteHandlers_)
        if (kept == handler) return;
    spriteHandlers_.emplace_back(handler);
}

void ROOT_LanguageManager::RegisterFontHandler(LanguageFontHandler* handler) {
    if (!handler) return;
    for (const auto& kept : fontHandlers_)
        if (kept == handler) return;
    fontHandlers_.emplace_back(handler);
}

void ROOT_LanguageManager::AddFontHandler(engine::Text* text) {
    if (!text) return;
    engine::GameObject* object = text->gameObject();
    // An existing handler is reused, so calling this again for the same text does not add another,
    // and Init is run just on one that has not had it.
    LanguageFontHandler* handler = object->GetComponent<LanguageFontHandler>();
    if (!handler) handler = object->AddComponent<LanguageFontHandler>();
    if (!handler->Initialized()) handler->Init();
}

void ROOT_LanguageManager::ChangeLanguageSprites() {
    std::erase_if(spriteHandlers_, [](const engine::Weak<LanguageSpriteHandler>& handler) { return !handler; });
    // A copy: a handler may register another while it changes.
    const auto handlers = spriteHandlers_;
    // Tested again in the loop because a handler called earlier may have destroyed this one since
    // the list was cleaned.
    for (const auto& handler : handlers)
        if (handler) handler->ChangeSprite();
}

void ROOT_LanguageManager::ChangeLanguageFont(Language language) {
    // Texts in the default font follow the language without a handler of their own: scenes
    // loaded later get it too.
    engine::FontLibrary::Of(engine::World::Current()).SetDefaultFamily(languageFont_);
    // An empty family has already handed the default back, which leaves OnDestroy nothing to undo.
    ownsDefaultFamily_ = !languageFont_.empty();
    std::erase_if(fontHandlers_, [](const engine::Weak<LanguageFontHandler>& handler) { return !handler; });
    const auto handlers = fontHandlers_;
    for (const auto& handler : handlers)
        if (handler) handler->ChangeFont(language);
}

std::string ROOT_LanguageManager::LanguageSpriteTypeToSpriteName(LanguageSpriteType type, const std::string& languageName) {
    switch (type) {
        case LanguageSpriteType::Logo: return "logo_" + languageName;
        case LanguageSpriteType::LastCustomer: return "last_customer_" + languageName;
        case LanguageSpriteType::LevelComplete: return "level_complete_" + languageName;
        case LanguageSpriteType::LevelCompleteGlow: return "level_complete_glow_" + languageName;
    }
    // Reached just by a value outside the enum, such as one cast from an integer.
    return "";
}

engine::Sprite ROOT_LanguageManager::GetSpriteByName(const std::string& name) const {
    const std::string wanted = StringExtension::ToLowerInvariant(name);
    // The first match wins. A texture "ui/Logo_EN.png" has the stem "Logo_EN" and answers to
    // "logo_en"; folder and extension do not count.
    for (const engine::Sprite& sprite : languageSprites)
        if (StringExtension::ToLowerInvariant(std::filesystem::path(sprite.texture.str()).stem().string()) == wanted) return sprite;
    return {};
}

engine::Sprite ROOT_LanguageManager::GetSpriteByType(LanguageSpriteType type, Language language) const {
    return GetSpriteByName(LanguageSpriteTypeToSpriteName(type, FUNCTIONS::GetLanguageName(language)));
}

void ROOT_LanguageManager::OnDestroy() {
    // The next run of scenes starts in the engine's own default font.
    if (ownsDefaultFamily_) engine::FontLibrary::Of(engine::World::Current()).SetDefaultFamily("");
    if (ownsFallbacks_) engine::FontLibrary::Of(engine::World::Current()).SetFallbackFamilies({});
}

std::vector<Language> SupportedLanguagesExtention::GetFlags(Language modKey) {
    std::vector<Language> flags;
    int remainder = static_cast<int>(modKey);
    // With 18 languages, 20 (binary 10100) gives 16 first, as 17 needs bit 1, and then the
    // remaining 4. A value that is itself a member, such as 5, comes back alone, not as 4 and 1.
    // For 49, 17 is taken, and the 32 left over fits no member and ends the loop.
    while (remainder != 0) {
        bool took = false;
        // Stops above 0: every remainder holds the value 0, and taking it would clear no bit, so
        // the outer loop would not end.
        for (int value = CONSTANTS::SupportedLanguagesCount - 1; value > 0; --value) {
            if ((remainder & value) != value) continue;
            flags.push_back(static_cast<Language>(value));
            if (remainder == value) return flags;
            remainder &= ~value;
            took = true;
            break;
        }
        // Bits no member holds are left out.
        if (!took) break;
    }
    return flags;
}

}  // namespace Root
