// The assets manager's shared artwork: the language's sprites and font, the level
// miniatures and the loading character, each from a bundle of its own.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/ROOT_AssetBundlesManager.h"
#include "content/ROOT_AssetsManager.h"
#include "core/CONSTANTS.h"
#include "core/ILanguageFont.h"
#include "core/LanguageConfig.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/render/BundleSprites.h"
#include "engine/render/Sprite.h"

namespace Root {

namespace {

using BundlePtr = ROOT_AssetsManager::BundlePtr;

// Names made from configuration text are joined to the bundle folders: one holding a path
// separator or ".." is refused before anything is asked of the disk.
bool IsSafeName(const std::string& bundleName) {
    if (ROOT_AssetBundlesManager::IsSafeBundleName(bundleName)) return true;
    ROOT_DebugManager::LogError("Refused the bundle name " + bundleName + ": it may not hold a path");
    return false;
}

// The bundle, or none, in holder: through the bundle manager's cache, none without a manager.
engine::Routine RequestBundle(std::string bundleName, Ref<BundlePtr>& holder) {
    holder.Value = nullptr;
    ROOT_AssetBundlesManager* manager = Reach<ROOT_AssetBundlesManager>();
    if (!manager) {
        ROOT_DebugManager::LogWarning("No bundle manager to open " + bundleName);
        co_return;
    }
    co_await manager->RequestAssetBundle(bundleName, holder);
}

// One use of the bundle less, through the bundle manager when there is one.
void Release(const BundlePtr& bundle) {
    if (ROOT_AssetBundlesManager* manager = Reach<ROOT_AssetBundlesManager>()) manager->UnloadAssetBundle(bundle);
    else if (bundle) ROOT_AssetBundlesManager::UnloadAssetBundleWithoutUsingCache(bundle);
}

// The previous bundle goes unless it is still the current one; unused assets go in any case.
// The previous one is forgotten once released, so a second call releases nothing more.
void ReleasePrevious(BundlePtr& previous, const BundlePtr& current) {
    if (previous && previous != current) Release(previous);
    previous = nullptr;
    engine::AssetBundle::UnloadUnusedAssets();
}

}  // namespace

engine::Routine ROOT_AssetsManager::GetLanguageSpritesCoroutine(
    std::string languageName, std::function<void(std::optional<std::vector<engine::Sprite>>)> setter) {
    engine::Weak<ROOT_AssetsManager> self(this);
    const std::string bundleName = CONSTANTS::ASSET_BUNDLE_LANGUAGE_PREFIX + StringExtension::ToLowerInvariant(languageName);
    _previousLanguageAssetBundle = _languageAssetBundle;
    Ref<BundlePtr> holder;
    if (IsSafeName(bundleName)) co_await RequestBundle(bundleName, holder);
    std::optional<std::vector<engine::Sprite>> sprites;
    if (self) {
        _languageAssetBundle = holder.Value;
        if (_languageAssetBundle) sprites = engine::LoadAllSprites(*_languageAssetBundle);
    }
    if (setter) setter(std::move(sprites));
}

engine::Routine ROOT_AssetsManager::GetLanguageFontCoroutine(CONSTANTS::SupportedLanguages language,
                                                             std::function<void(std::optional<std::string>)> setter) {
    engine::Weak<ROOT_AssetsManager> self(this);
    std::string fontName;
    if (ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>())
        if (const LanguageConfig* languages = config->languageConfig.Get()) fontName = languages->GetFontNameByLanguage(language);
    _previousFontAssetBundle = _fontAssetBundle;
    if (fontName.empty()) {
        _fontAssetBundle = nullptr;
        if (setter) setter(std::nullopt);
        co_return;
    }
    const std::string bundleName = StringExtension::ToLowerInvariant(CONSTANTS::ASSET_BUNDLE_FONT_PREFIX + fontName);
    if (_fontAssetBundle && _fontAssetBundle->Name() == bundleName) {
        // The font is open already: the language manager keeps using the one it has.
        std::optional<std::string> current;
        if (const ILanguageFont* languageFont = Reach<ILanguageFont>()) current = languageFont->LanguageFont();
        if (setter) setter(std::move(current));
        co_return;
    }
    Ref<BundlePtr> holder;
    if (IsSafeName(bundleName)) co_await RequestBundle(bundleName, holder);
    std::optional<std::string> font;
    if (self) {
        _fontAssetBundle = holder.Value;
        if (_fontAssetBundle && _fontAssetBundle != _previousFontAssetBundle) {
            const std::vector<std::string> fonts = _fontAssetBundle->LoadAllFonts();
            if (!fonts.empty()) font = fonts.front();
        }
    }
    if (setter) setter(std::move(font));
}

engine::Routine ROOT_AssetsManager::GetFallbackFontsCoroutine(std::function<void(std::vector<std::string>)> setter) {
    engine::Weak<ROOT_AssetsManager> self(this);
    std::vector<std::string> fonts;
    if (!_fallbackFontAssetBundle) {
        Ref<BundlePtr> holder;
        co_await RequestBundle(CONSTANTS::ASSET_BUNDLE_FONT_PREFIX + "fallback", holder);
        if (self) _fallbackFontAssetBundle = holder.Value;
    }
    if (self && _fallbackFontAssetBundle) {
        fonts = _fallbackFontAssetBundle->LoadAllFonts();
        // Their names give the order they are tried in.
        std::sort(fonts.begin(), fonts.end());
    }
    if (setter) setter(std::move(fonts));
}

void ROOT_AssetsManager::UnloadLanguageAssetBundle() { ReleasePrevious(_previousLanguageAssetBundle, _languageAssetBundle); }

void ROOT_AssetsManager::UnloadFontAssetBundle() { ReleasePrevious(_previousFontAssetBundle, _fontAssetBundle); }

engine::Routine ROOT_AssetsManager::LoadLevelMiniaturesCoroutine(
    std::function<void(std::optional<std::vector<engine::Sprite>>)> setter) {
    engine::Weak<ROOT_AssetsManager> self(this);
    Ref<BundlePtr> holder;
    co_await RequestBundle(CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + "miniatures", holder);
    std::optional<std::vector<engine::Sprite>> sprites;
    if (self) {
        _miniaturesAssetBundle = holder.Value;
        if (_miniaturesAssetBundle) sprites = engine::LoadAllSprites(*_miniaturesAssetBundle);
    }
    if (setter) setter(std::move(sprites));
}

void ROOT_AssetsManager::UnloadLevelMiniaturesAssetBundle() {
    // A none bundle is the manager's to report; forgetting it keeps a second call from
    // releasing the same use twice.
    Release(_miniaturesAssetBundle);
    _miniaturesAssetBundle = nullptr;
}

engine::Routine ROOT_AssetsManager::GetLoadingCharacterPrefab(std::function<void(ActorTemplate)> setter) {
    // The bundle is never released: the character shows on every loading screen of the run.
    Ref<BundlePtr> holder;
    co_await RequestBundle(CONSTANTS::ASSET_BUNDLE_LOADING_NAME, holder);
    if (!holder.Value) co_return;
    engine::ObjectTemplate character = holder.Value->LoadTemplate("loadingCharacter");
    // An empty template when the bundle has no such asset.
    if (setter) setter(std::move(character));
}

}  // namespace Root
