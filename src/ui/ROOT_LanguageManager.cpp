#include "ui/ROOT_LanguageManager.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "content/ROOT_AssetsManager.h"
#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/FindCached.h"
#include "core/ROOT_EventManager.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"

namespace Root {

ROOT_LanguageManager* ROOT_LanguageManager::Current() {
    static FindSlot<ROOT_LanguageManager> slot;
    return FindCached(slot);
}

void ROOT_LanguageManager::Init() {
    if (!subscribed_) {
        if (ROOT_EventManager* hub = ROOT_EventManager::Current()) {
            hub->LanguageChanged.Add(this, [this](CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) {
                OnLanguageChanged(oldLanguage, newLanguage);
            });
            subscribed_ = true;
        }
    }
    // An unknown or missing name falls back to the configured default.
    const std::string stored = engine::SettingsStore::Of(GetWorld()).GetString(CONSTANTS::LANGUAGE_KEY, "");
    CONSTANTS::LANGUAGE(FUNCTIONS::GetLanguageByName(stored));
    StartLoadingLanguageAssets(CONSTANTS::LANGUAGE());
    initialized_ = true;
}

void ROOT_LanguageManager::OnLanguageChanged(CONSTANTS::SupportedLanguages, CONSTANTS::SupportedLanguages newLanguage) {
    StartLoadingLanguageAssets(newLanguage);
}

void ROOT_LanguageManager::StartLoadingLanguageAssets(CONSTANTS::SupportedLanguages language) {
    // A newer language wins over one still loading.
    if (loading_.IsRunning()) StopRoutine(loading_);
    loading_ = StartRoutine(LoadLanguageAssets(language));
}

engine::Routine ROOT_LanguageManager::LoadLanguageAssets(CONSTANTS::SupportedLanguages language) {
    ROOT_AssetsManager* assets = ROOT_AssetsManager::Current();
    if (!assets) co_return;
    engine::Weak<ROOT_AssetsManager> keptAssets(assets);
    std::optional<std::vector<engine::Sprite>> sprites;
    std::optional<std::string> font;
    std::function<void(std::optional<std::vector<engine::Sprite>>)> spritesSetter =
        [&sprites](std::optional<std::vector<engine::Sprite>> s) { sprites = std::move(s); };
    std::function<void(std::optional<std::string>)> fontSetter = [&font](std::optional<std::string> f) { font = std::move(f); };
    co_await assets->GetLanguageSpritesCoroutine(FUNCTIONS::GetLanguageName(language), spritesSetter);
    if (!keptAssets) co_return;
    co_await keptAssets->GetLanguageFontCoroutine(language, fontSetter);
    languageSprites_ = sprites ? std::move(*sprites) : std::vector<engine::Sprite>{};
    ApplyFont(font.value_or(""));
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnLanguageSpritesLoaded();
    // The previous language's bundles go only now that nothing shows them any more.
    if (ROOT_AssetsManager* kept = keptAssets.Get()) {
        kept->UnloadLanguageAssetBundle();
        kept->UnloadFontAssetBundle();
    }
}

void ROOT_LanguageManager::ApplyFont(const std::string& font) {
    languageFont_ = font;
    std::erase_if(fontHandlers_, [](const engine::Weak<engine::Text>& text) { return !text; });
    for (const engine::Weak<engine::Text>& text : fontHandlers_)
        text->font = font.empty() ? engine::FontLibrary::kDefaultFont : font;
}

void ROOT_LanguageManager::AddFontHandler(engine::Text* text) {
    if (!text) return;
    for (const engine::Weak<engine::Text>& kept : fontHandlers_)
        if (kept == text) return;
    fontHandlers_.emplace_back(text);
    text->font = languageFont_.empty() ? engine::FontLibrary::kDefaultFont : languageFont_;
}

engine::Sprite ROOT_LanguageManager::GetLanguageSprite(const std::string& name) const {
    for (const engine::Sprite& sprite : languageSprites_)
        if (std::filesystem::path(sprite.texture).stem().string() == name) return sprite;
    return {};
}

}  // namespace Root
