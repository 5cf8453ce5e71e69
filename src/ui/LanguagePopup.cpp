/*
 * Builds one button per offered language and switches the game's language when one is pressed. A
 * press starts a routine that sets the language, holds the popup open for a while and then closes
 * it. During that wait isChangedLanguage_ blocks closing and further routines, while newLanguage
 * still records the latest choice for OnClose to apply.
 */
#include "ui/LanguagePopup.h"

#include <algorithm>

#include "core/LanguageConfig.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/InputManager.h"
#include "ui/ROOT_LangManager.h"
#include "ui/SelectableObject.h"

namespace Root {

namespace {

using Language = CONSTANTS::SupportedLanguages;

}  // namespace

// Keeps the configured order and drops repeats, so 2, 5, 2 becomes 2, 5. An empty configuration
// offers every language from 0 up to the count.
std::vector<Language> LanguagePopup::OfferedLanguages(const std::vector<Language>& configured) {
    std::vector<Language> offered;
    for (Language language : configured)
        if (std::find(offered.begin(), offered.end(), language) == offered.end()) offered.push_back(language);
    if (configured.empty())
        for (int i = 0; i < CONSTANTS::SupportedLanguagesCount; ++i) offered.push_back(static_cast<Language>(i));
    return offered;
}

void LanguagePopup::Init() {
    std::vector<Language> configured;
    if (ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>())
        if (const LanguageConfig* languages = config->languageConfig.Get()) configured = languages->SupportedLanguages();
    const std::vector<Language> offered = OfferedLanguages(configured);
    // Buttons are made once, at the first Init.
    if (buttons_.empty())
        for (size_t i = 0; i < offered.size(); ++i) CreateButtonForLanguage(offered[i], static_cast<int>(i));
    languageCount_ = static_cast<int>(offered.size());
    // Runs after the buttons exist, so that collecting the selectables of the object tree can find
    // them.
    Popup::Init();
}

void LanguagePopup::CreateButtonForLanguage(Language language, int index) {
    engine::GameObject* prefab = languageButtonPrefab.Get();
    if (!prefab) {
        ROOT_DebugManager::LogError("LanguagePopup " + gameObject()->Name() + " has no language button template");
        return;
    }
    engine::Transform* parent = languageButtonsParent.Get();
    // Without a configured parent the clone becomes a sibling of the template.
    engine::GameObject* button =
        engine::SceneLoader::Clone(GetWorld(), *prefab, parent ? parent->gameObject() : prefab->Parent());
    if (!button) return;
    button->SetName("LanguageButton_" + ROOT_LangManager::MemberName(language));
    button->SetActive(true);
    if (engine::Text* label = button->GetComponentInChildren<engine::Text>(true)) label->text = "lng_" + ROOT_LangManager::MemberName(language);
    if (engine::Button* click = button->GetComponent<engine::Button>())
        click->onClick.Add(this, [this, language] { ChooseLanguage(language); });
    if (SelectableObject* selectable = button->GetComponentInChildren<SelectableObject>(true)) {
        // A controller moving through the list scrolls it along.
        selectable->onHover.Add(this, [this, index] { ChangeScrollBarValue(index); });
        if (index == 0) OverrideStartSlot(selectable);
    }
    buttons_.emplace_back(button);
}

void LanguagePopup::Open() {
    if (const ROOT_LangManager* lang = Reach<ROOT_LangManager>(); lang && lang->isReloadingLanguage) return;
    Popup::Open();
    // Starts from the current language, so closing without a choice changes nothing.
    newLanguage = CONSTANTS::LANGUAGE();
    if (engine::Scrollbar* bar = selectableSlider.Get()) bar->value = 1;
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

void LanguagePopup::Close() {
    if (isChangedLanguage_) return;
    Popup::Close();
    ReturnToPreviousView();
}

void LanguagePopup::OnClose() {
    Popup::OnClose();
    // Catches a choice made during the wait: press A, then B, and A is set at once while B is set
    // here.
    if (newLanguage != CONSTANTS::LANGUAGE()) CONSTANTS::LANGUAGE(newLanguage);
}

void LanguagePopup::ChooseLanguage(Language language) {
    // Stored before the early return so that a press during the wait still counts, even one that
    // goes back to the language already set.
    newLanguage = language;
    if (language == CONSTANTS::LANGUAGE() || isChangedLanguage_) return;
    changeRoutine_ = StartRoutine(ChangeLanguageRoutine(language));
}

engine::Routine LanguagePopup::ChangeLanguageRoutine(Language language) {
    CONSTANTS::LANGUAGE(language);
    isChangedLanguage_ = true;
    // Lets the new texts and fonts settle before the popup goes.
    float countdown = 3.0f;
    // Counts frames, not seconds: 3.0 in steps of 0.1 is about thirty frames, however long each
    // takes.
    while (countdown > 0) {
        countdown -= 0.1f;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    // Must be cleared first, because Close returns at once while it is set.
    isChangedLanguage_ = false;
    Close();
}

void LanguagePopup::ChangeScrollBarValue(int index) {
    engine::Scrollbar* bar = selectableSlider.Get();
    if (!bar) return;
    // A list of one has nowhere to scroll.
    if (languageCount_ <= 1) {
        bar->value = 1;
        return;
    }
    // The first entry maps to 1 and the last to 0; with five languages, index 1 gives 1 - 1/4 =
    // 0.75.
    bar->value = 1.0f - static_cast<float>(index) / static_cast<float>(languageCount_ - 1);
}

}  // namespace Root
