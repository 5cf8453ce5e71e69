#include "ui/Translator.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void Translator::Init() {
    if (_initialized) return;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>())
        languageChanged_ = hub->LanguageChanged.Add(
            this, [this](CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) {
                OnLanguageChanged(oldLanguage, newLanguage);
            });
    _textObject.Reset(gameObject()->GetComponent<engine::Text>());
    _richTextObject.Reset(gameObject()->GetComponent<engine::TextRenderer>());
    _initialized = true;
}

void Translator::Start() { Init(); }

void Translator::OnEnable() {
    Init();
    // Before the UI is up the tables may not be loaded: a key translated then would come back
    // as itself and pass for its own translation. Update translates it once the UI is up.
    const ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (type == TranslatorType::Dynamic && ui && ui->Initialized()) Translate(false);
}

const engine::StampedString* Translator::ShownField() const {
    if (const engine::Text* text = _textObject.Get()) return &text->text;
    if (const engine::TextRenderer* rich = _richTextObject.Get()) return &rich->text;
    return nullptr;
}

const std::string* Translator::ShownText() const {
    const engine::StampedString* field = ShownField();
    return field ? &field->str() : nullptr;
}

void Translator::Translate(bool usePreviousText) {
    checked_ = false;  // what counts as modified changes with the keys kept below
    const std::string* shown = ShownText();
    std::string key = shown ? *shown : std::string();
    if (usePreviousText && _staticTranslated) key = _lastTranslatedText;
    if (!key.empty() && shown) {
        std::string result = ROOT_LangManager::Translate(key);
        if (engine::Text* text = _textObject.Get()) text->text = result;
        else if (engine::TextRenderer* rich = _richTextObject.Get()) rich->text = result;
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
    const std::string* shown = ShownText();
    // The last key written again (a popup setting its title at every opening) is modified too.
    return shown && *shown != _lastTranslationResult;
}

void Translator::Update() {
    // A static key, once translated, follows only language changes: nothing is left to do
    // each frame, so it leaves the world's update list for good.
    if (type != TranslatorType::Dynamic && _staticTranslated) return engine::Component::Update();
    // A text that was found unchanged once stays so until its stamp moves: no lookup a frame.
    const engine::StampedString* shown = ShownField();
    const uint64_t stamp = shown ? shown->Stamp() : 0;
    if (checked_ && checkedField_ == shown && checkedStamp_ == stamp) return;
    const ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui || !ui->Initialized()) return;
    checked_ = true;
    checkedField_ = shown;
    checkedStamp_ = stamp;
    if (TextModified()) Translate(false);
}

void Translator::OnLanguageChanged(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) {
    if (oldLanguage != newLanguage) Translate(true);
}

void Translator::OnDestroy() {
    if (!languageChanged_) return;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->LanguageChanged.Remove(languageChanged_);
    languageChanged_ = {};
}

}  // namespace Root
