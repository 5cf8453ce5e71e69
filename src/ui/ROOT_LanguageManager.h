#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ILanguageFont.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Text;
}

namespace Root {

class LanguageFontHandler;
class LanguageSpriteHandler;

// The language manager: chooses the start language, and each time a language is set asks
// the content bundles for its sprites (pictures that carry text) and its font, applies them
// to the registered handlers and to every text drawn in the default font, and only then lets
// the previous language's bundles go.
class ROOT_LanguageManager : public engine::Component, public ILanguageFont {
public:
    enum class LanguageSpriteType { Logo = 0, LastCustomer = 1, LevelComplete = 2, LevelCompleteGlow = 3 };

    // The sprites of the current language; empty until they arrived.
    std::vector<engine::Sprite> languageSprites;

    // Chooses the start language (ChooseStartLanguage), sets it (stored, translations
    // reloaded) and follows LanguageChanged with the language's assets.
    virtual void Init();
    bool Initialized() const { return initialized_; }

    // The start language: with nothing stored and no sheet for the default, the first
    // language in value order that has one (else the default); otherwise the stored name's
    // language. A stored name that names no language is reported and gives the default.
    static CONSTANTS::SupportedLanguages ChooseStartLanguage(CONSTANTS::SupportedLanguages defaultLanguage, const std::string& stored,
                                                             const std::function<bool(CONSTANTS::SupportedLanguages)>& sheetExists);
    // With bundles: the language bundle "ab_language_<name>" in the bundle folder; without:
    // the language's sheet in both language spreadsheets' folders.
    bool ExistLangSheetForLanguage(CONSTANTS::SupportedLanguages language) const;
    // The language setter: stores the name and reloads the translations.
    void SetLanguage(CONSTANTS::SupportedLanguages language);

    // The font family the current language's texts use; empty for the default font.
    std::string LanguageFont() const override { return languageFont_; }
    const std::vector<engine::Sprite>& LanguageSprites() const { return languageSprites; }

    // The language's font, then its sprites; one frame; LanguageSpritesLoaded; one frame;
    // the handlers follow; the previous language's bundles go.
    engine::Routine SetLanguageAssets(CONSTANTS::SupportedLanguages language);
    bool IsLoadingLanguageAssets() const { return loading_.IsRunning(); }
    engine::Routine GetLanguageFont(CONSTANTS::SupportedLanguages language);
    // The language's font loaded and applied ahead of the language change's announcement, so
    // no text shows its new letters in a font that lacks them; the asset swap that follows
    // takes that font as it is.
    engine::Routine PrepareLanguageFont(CONSTANTS::SupportedLanguages language);
    engine::Routine GetLanguageSprites(std::string languageName);

    // Handlers follow every swap from their first Init on; destroyed ones drop out.
    void RegisterSpriteHandler(LanguageSpriteHandler* handler);
    void RegisterFontHandler(LanguageFontHandler* handler);
    // A plain text follows the language's font: gives it a font handler.
    void AddFontHandler(engine::Text* text);
    void ChangeLanguageSprites();
    // Every text naming the default font takes the language's font (and is laid out again);
    // then each registered font handler follows.
    void ChangeLanguageFont(CONSTANTS::SupportedLanguages language);

    static std::string LanguageSpriteTypeToSpriteName(LanguageSpriteType type, const std::string& languageName);
    // The sprite of that name (its file's stem), ignoring case; empty when none.
    engine::Sprite GetSpriteByName(const std::string& name) const;
    engine::Sprite GetSpriteByType(LanguageSpriteType type, CONSTANTS::SupportedLanguages language) const;

    void OnDestroy() override;

private:
    void OnLanguageChanged(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage);
    void StartSettingLanguageAssets(CONSTANTS::SupportedLanguages language);
    // The fonts of the other scripts, once; they apply as soon as they are in.
    engine::Routine LoadFallbackFonts();

    bool initialized_ = false;
    bool subscribed_ = false;
    // The default font was handed to the language's font by this manager.
    bool ownsDefaultFamily_ = false;
    std::string languageFont_;
    // The fonts of the other scripts (a name in another script), asked for once; they stay
    // beside every language's font.
    std::vector<std::string> fallbackFonts_;
    bool fallbackAsked_ = false;
    bool ownsFallbacks_ = false;
    std::optional<CONSTANTS::SupportedLanguages> preparedFont_;
    std::vector<engine::Weak<LanguageSpriteHandler>> spriteHandlers_;
    std::vector<engine::Weak<LanguageFontHandler>> fontHandlers_;
    engine::RoutineHandle loading_;
};

// Splits a value into the members whose bits it holds, largest first; 0 gives none.
struct SupportedLanguagesExtention {
    static std::vector<CONSTANTS::SupportedLanguages> GetFlags(CONSTANTS::SupportedLanguages modKey);
};

}  // namespace Root
