#pragma once
#include <optional>
#include <vector>

#include "core/CONSTANTS.h"
#include "engine/core/Weak.h"
#include "ui/SkinTemplate.h"
#include "ui/SkinTypes.h"

namespace Root {

class Text;
struct TextSkin;

// A text whose font, colour, size, style and effects become text skins; per language the
// language's font with a size and style of its own.
class TextSkinTemplate : public SkinTemplate {
public:
    struct LanguageFontVariant {
        CONSTANTS::SupportedLanguages language = CONSTANTS::SupportedLanguages::en;
        int32_t size = 0;
        int style = 0;
    };

    std::optional<std::vector<TextSkinType>> textSkinTypes;
    engine::Weak<Text> _text;
    bool languageDependent = false;
    bool changeGradient = false;
    bool changeShadowColor = false;
    bool changeOutline = false;
    std::vector<LanguageFontVariant> languageVariants;

    void Init() override;
    void Refresh() override;
    void CaptureInto(ROOT_UIConfig& skin) override;
    void Capture(TextSkin& record) const;
    // The part every text capture takes (buttons and panels take only this): font, colour,
    // size, style and the enabled outline's colour and distance.
    static void CaptureBasic(const Text* text, TextSkin& record);
};

}  // namespace Root
