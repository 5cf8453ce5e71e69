#include "ui/Translator.h"

#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void Translator::Init() {
    if (_initialized) return;
    if (ROOT_EventManager* hub = ROOT_EventManager::Current())
        languageChanged_ = hub->LanguageChanged.Add(
            this, [this](CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) {
                OnLanguageChanged(oldLanguage, newLanguage);
            });
    _textObject.Reset(gameObject()->GetComponent<engine::Text>());
    _initialized = true;
}

void Translator::Start() { Init(); }

void Translator::OnEnable() {
    Init();
    if (type == TranslatorType::Dynamic) Translate(false);
}

void Translator::Translate(bool usePreviousText) {
    engine::Text* text = _textObject.Get();
    std::string key = text ? text->text : std::string();
    if (usePreviousText && _staticTranslated) key = _lastTranslatedText;
    if (!key.empty() && text) {
        std::string result = ROOT_LangManager::Translate(key);
        text->text = result;
        _lastTranslatedText = std::move(key);
        _lastTranslationResult = std::move(result);
    }
    _staticTranslated = true;
}

void Translator::Refresh() {
    Init();
    Translate(false);
}

bool Translator::TextModified() const {
    const engine::Text* text = _textObject.Get();
    return text && text->text != _lastTranslatedText && text->text != _lastTranslationResult;
}

void Translator::Update() {
    const ROOT_UIManager* ui = ROOT_UIManager::Current();
    if (!ui || !ui->Initialized()) return;
    if ((type == TranslatorType::Dynamic || !_staticTranslated) && TextModified()) Translate(false);
}

void Translator::OnLanguageChanged(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) {
    if (oldLanguage != newLanguage) Translate(true);
}

void Translator::OnDestroy() {
    if (!languageChanged_) return;
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->LanguageChanged.Remove(languageChanged_);
    languageChanged_ = {};
}

}  // namespace Root
