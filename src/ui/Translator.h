#pragma once
#include <cstdint>
#include <string>

#include "core/CONSTANTS.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"

namespace engine {
class StampedString;
class Text;
class TextRenderer;
}

namespace Root {

// Translates the text widget on its object, whose content is a key: a Static translator the
// key it finds once, a Dynamic one also every key code writes into the widget later; both
// translate the remembered key again after every language change. The UI text widget comes
// first; without one, the world's rich text (a TextRenderer) on the object is translated.
class Translator : public engine::Component {
public:
    enum class TranslatorType { Static = 0, Dynamic = 1 };
    TranslatorType type = TranslatorType::Static;

    // Once: listens to LanguageChanged and finds the text widget.
    void Init();
    bool Initialized() const { return _initialized; }
    // Translates the widget's text, or with usePreviousText the key translated last.
    void Translate(bool usePreviousText);
    // Init, then translate the widget's current text.
    void Refresh();
    void OnLanguageChanged(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage);

    const std::string& LastTranslatedText() const { return _lastTranslatedText; }
    const std::string& LastTranslationResult() const { return _lastTranslationResult; }

    void Start() override;
    void OnEnable() override;
    // Translates a text that code changed, once the UI manager is initialised.
    void Update() override;
    void OnDestroy() override;

private:
    // The widget no longer shows the last translation.
    bool TextModified() const;
    // The text of the UI widget, else of the world text; empty without either.
    const std::string* ShownText() const;
    const engine::StampedString* ShownField() const;

    bool _staticTranslated = false;
    std::string _lastTranslatedText;
    std::string _lastTranslationResult;
    engine::Weak<engine::Text> _textObject;
    engine::Weak<engine::TextRenderer> _richTextObject;
    bool _initialized = false;
    // The field and stamp Update last found unmodified, while checked_.
    bool checked_ = false;
    const engine::StampedString* checkedField_ = nullptr;
    uint64_t checkedStamp_ = 0;
    engine::Subscription languageChanged_;
};

}  // namespace Root
