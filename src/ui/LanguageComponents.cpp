// The language group's components as scene files name them.
#include <nlohmann/json.hpp>

#include "engine/io/JsonFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "ui/LanguageFontHandler.h"
#include "ui/LanguagePopup.h"
#include "ui/LanguageSpriteHandler.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/Translator.h"
#include "ui/UiComponents.h"

namespace engine {

// {"language": 11, "fontSize": 30, "style": 1}: a language's own size and style of a text.
template <>
struct FieldCodec<Root::LanguageFontHandler::FontSizeOverride> {
    static bool Read(const nlohmann::json& j, Root::LanguageFontHandler::FontSizeOverride& v, LoadContext& ctx) {
        // Language and fontSize are required. Without style the entry keeps the value it came
        // with, which is the normal font style for a fresh one.
        if (!j.is_object() || !j.contains("language") || !j.contains("fontSize")) {
            ctx.Error("expects a font size {\"language\": 11, \"fontSize\": 30, \"style\": 0}, got " + JsonFile::Preview(j));
            return false;
        }
        bool ok = FieldCodec<Root::CONSTANTS::SupportedLanguages>::Read(j["language"], v.language, ctx);
        // Read stands to the left of ok so that it runs even after an earlier failure. With a bad
        // language and a bad fontSize, both are still tried, and the result is false.
        ok = FieldCodec<int>::Read(j["fontSize"], v.fontSize, ctx) && ok;
        if (j.contains("style")) ok = FieldCodec<int>::Read(j["style"], v.style, ctx) && ok;
        return ok;
    }
    // Writes the language as its number and always includes style, so a saved entry has every key
    // that Read looks for.
    static nlohmann::json Write(const Root::LanguageFontHandler::FontSizeOverride& v, SaveContext&) {
        return {{"language", static_cast<int>(v.language)}, {"fontSize", v.fontSize}, {"style", v.style}};
    }
};

}  // namespace engine

namespace Root {

void RegisterLanguageComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // One name stands for the whole group, since all are registered together below; a second call
    // therefore changes nothing.
    if (r.Find("ROOT_LangManager")) return;
    r.Register<ROOT_LangManager>("ROOT_LangManager");
    r.Register<ROOT_LanguageManager>("ROOT_LanguageManager");
    // "type" names the component in scene files.
    r.Register<Translator>("Translator").Field("translatorType", &Translator::type);
    // The list holds FontSizeOverride entries, whose JSON form is defined by the codec at the top.
    r.Register<LanguageFontHandler>("LanguageFontHandler").Field("fontSizes", &LanguageFontHandler::fontSizes);
    r.Register<LanguageSpriteHandler>("LanguageSpriteHandler").Field("spriteType", &LanguageSpriteHandler::spriteType);
    // The popup copes with a missing parent or slider, but without the button template it logs an
    // error and makes no buttons.
    r.Register<LanguagePopup>("LanguagePopup")
        .Base<Popup>()
        .Field("languageButtonPrefab", &LanguagePopup::languageButtonPrefab)
        .Field("languageButtonsParent", &LanguagePopup::languageButtonsParent)
        .Field("selectableSlider", &LanguagePopup::selectableSlider);
}

}  // namespace Root
