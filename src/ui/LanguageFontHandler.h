#pragma once
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Font.h"

namespace engine {
class Text;
}

namespace Root {

class SkinableText;

// Keeps the text widget on its object in the current language's font, with a size and style
// of its own per language where one is set; a skinable text takes both from its skin instead.
class LanguageFontHandler : public engine::Component {
public:
    // A language's own size and style for this text.
    struct FontSizeOverride {
        CONSTANTS::SupportedLanguages language = CONSTANTS::SupportedLanguages::en;
        int fontSize = 24;
        int style = engine::kFontNormal;
    };
    std::vector<FontSizeOverride> fontSizes;

    // Once the language configuration exists: Init.
    void Start() override;
    // Remembers the text's own font, size and style, registers with the language manager and
    // takes the current language's font.
    void Init();
    bool Initialized() const { return initialized_; }
    void ChangeFont(CONSTANTS::SupportedLanguages language);
    // The first override's size or style for the language; else the text's own.
    int GetFontSize(CONSTANTS::SupportedLanguages language) const;
    int GetFontStyle(CONSTANTS::SupportedLanguages language) const;
    CONSTANTS::SupportedLanguages CurrentLanguage() const { return currentLanguage_; }
    const std::string& OriginalFont() const { return originalFont_; }

private:
    engine::Weak<SkinableText> skinableText_;
    engine::Weak<engine::Text> text_;
    CONSTANTS::SupportedLanguages currentLanguage_ = CONSTANTS::SupportedLanguages::en;
    std::string originalFont_;
    int originalFontSize_ = 24;
    int originalFontStyle_ = engine::kFontNormal;
    bool initialized_ = false;
};

}  // namespace Root
