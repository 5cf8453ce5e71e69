#pragma once
#include <vector>

#include "core/CONSTANTS.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class Transform;
class Scrollbar;
}  // namespace engine

namespace Root {

// The player's language menu: one button per offered language; choosing one sets it, waits
// for the language to settle and closes. The back key is ignored while a change is under way.
class LanguagePopup : public Popup {
public:
    // Template object of one language button, its child text taking "lng_<member>".
    engine::Weak<engine::GameObject> languageButtonPrefab;
    engine::Weak<engine::Transform> languageButtonsParent;
    engine::Weak<engine::Scrollbar> selectableSlider;
    CONSTANTS::SupportedLanguages newLanguage = CONSTANTS::SupportedLanguages::en;

    // The distinct configured languages in their order (every language without a
    // configuration list) as buttons; then the popup's own Init.
    void Init() override;
    // Ignored while the translations reload; else opens at the top of the list.
    void Open() override;
    // Ignored while a chosen language settles.
    void Close() override;
    using Popup::Close;
    // Closing with another language chosen sets it.
    void OnClose() override;

    // A click on a language's button.
    void ChooseLanguage(CONSTANTS::SupportedLanguages language);
    // The list scrolled to show the entry; a list of one stays at the top.
    void ChangeScrollBarValue(int index);
    // The languages the popup offers, in order.
    static std::vector<CONSTANTS::SupportedLanguages> OfferedLanguages(const std::vector<CONSTANTS::SupportedLanguages>& configured);

    int LanguageCount() const { return languageCount_; }
    bool IsChangedLanguage() const { return isChangedLanguage_; }
    const std::vector<engine::Weak<engine::GameObject>>& Buttons() const { return buttons_; }

private:
    void CreateButtonForLanguage(CONSTANTS::SupportedLanguages language, int index);
    engine::Routine ChangeLanguageRoutine(CONSTANTS::SupportedLanguages language);

    int languageCount_ = 0;
    bool isChangedLanguage_ = false;
    std::vector<engine::Weak<engine::GameObject>> buttons_;
    engine::RoutineHandle changeRoutine_;
};

}  // namespace Root
