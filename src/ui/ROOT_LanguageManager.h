#pragma once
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

// The language manager: chooses and sets the language, and each time a language is set
// asks the content bundles for its sprites (pictures that carry text) and its font, applies
// them, and only then lets the previous language's bundles go.
class ROOT_LanguageManager : public engine::Component, public ILanguageFont {
public:
    // The stored "LANGUAGE" member, else the configured default; setting it stores it and
    // starts the reload of the language sheets. Subscribes to LanguageChanged.
    virtual void Init();
    bool Initialized() const { return initialized_; }
    // The language manager of the loaded scenes; null when none.
    static ROOT_LanguageManager* Current();

    // The font the UI uses for the current language; empty for the default font.
    std::string LanguageFont() const override { return languageFont_; }
    const std::vector<engine::Sprite>& LanguageSprites() const { return languageSprites_; }
    // The language sprite of that name (file name without extension); empty when none.
    engine::Sprite GetLanguageSprite(const std::string& name) const;

    // Texts that take the language's font, now and as it changes (destroyed ones drop out).
    void AddFontHandler(engine::Text* text);

    // Asks for the language's sprites and font, applies them (texts, LanguageSpritesLoaded),
    // then releases the previous language's bundles.
    engine::Routine LoadLanguageAssets(CONSTANTS::SupportedLanguages language);
    bool IsLoadingLanguageAssets() const { return loading_.IsRunning(); }

private:
    void OnLanguageChanged(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage);
    void StartLoadingLanguageAssets(CONSTANTS::SupportedLanguages language);
    void ApplyFont(const std::string& font);

    bool initialized_ = false;
    std::string languageFont_;
    std::vector<engine::Sprite> languageSprites_;
    std::vector<engine::Weak<engine::Text>> fontHandlers_;
    engine::RoutineHandle loading_;
    bool subscribed_ = false;
};

}  // namespace Root
