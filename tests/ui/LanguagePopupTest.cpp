/*
 * Runs the language popup in a bare world and checks which languages it lists, how hovering
 * scrolls the list and how a choice is applied. SetUp builds the scene but leaves the popup
 * uninitialised, because Init makes the buttons from the configured languages and the tests set
 * those first. Click raises a button's event directly, and Frames steps the world so that the
 * delayed close can take place. The chosen language is static state shared by the tests, so
 * TearDown puts it back to English.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/LanguageConfig.h"
#include "boot/CoreComponents.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/LanguagePopup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/SelectableObject.h"

namespace {

using Root::CONSTANTS;
using Root::LanguagePopup;
using Language = Root::CONSTANTS::SupportedLanguages;

// The language popup as its scene holds it: a hidden button template with a label, the list
// it fills and its scrollbar, beside the translations and the language configuration.
class LanguagePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The button template is cloned with the game's components on it.
        Root::RegisterCoreComponents();
        engine::GameObject* managers = world_.CreateObject("Managers");
        managers->AddComponent<Root::ROOT_EventManager>();
        lang_ = managers->AddComponent<Root::ROOT_LangManager>();
        auto* config = managers->AddComponent<Root::ROOT_ConfigManager>();
        languages_ = managers->AddComponent<Root::LanguageConfig>();
        config->languageConfig.Reset(languages_);
        engine::GameObject* popupObject = world_.CreateObject("LanguagePopup", nullptr, true);
        popup_ = popupObject->AddComponent<LanguagePopup>();
        engine::GameObject* list = world_.CreateObject("List", popupObject, true);
        engine::GameObject* prefab = world_.CreateObject("LanguageButton", list, true);
        prefab->AddComponent<engine::Button>();
        prefab->AddComponent<Root::SelectableObject>();
        world_.CreateObject("Label", prefab, true)->AddComponent<engine::Text>();
        // Inactive, so the template itself does not show up as an entry in the list.
        prefab->SetActive(false);
        scrollbar_ = world_.CreateObject("Scrollbar", popupObject, true)->AddComponent<engine::Scrollbar>();
        popup_->languageButtonPrefab.Reset(prefab);
        popup_->languageButtonsParent.Reset(&list->GetTransform());
        // Kept for the scrolling test, which builds further popups from the same template.
        prefab_ = prefab;
        popup_->selectableSlider.Reset(scrollbar_);
    }
    // The language outlives the world. Without this, a test that ends on ja would hand that
    // language to the next one.
    void TearDown() override { CONSTANTS::LANGUAGE(Language::en); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_.Step(1.0f / 60.0f);
    }
    // Skips pointer and focus handling. An index past the last button throws from at().
    void Click(size_t button) { popup_->Buttons().at(button)->GetComponent<engine::Button>()->onClick.Raise(); }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& button : popup_->Buttons()) labels.push_back(button->GetComponentInChildren<engine::Text>(true)->text);
        return labels;
    }

    engine::World world_;
    Root::ROOT_LangManager* lang_ = nullptr;
    Root::LanguageConfig* languages_ = nullptr;
    LanguagePopup* popup_ = nullptr;
    engine::Scrollbar* scrollbar_ = nullptr;
    engine::GameObject* prefab_ = nullptr;
};

TEST_F(LanguagePopupTest, OffersTheDistinctConfiguredLanguagesOrEveryOne) {
    // Repeated languages are dropped and the first occurrence keeps its place; an empty
    // configuration means every supported language.
    EXPECT_EQ(LanguagePopup::OfferedLanguages({Language::en, Language::de, Language::en}),
              (std::vector<Language>{Language::en, Language::de}));
    EXPECT_EQ(LanguagePopup::OfferedLanguages({}).size(), static_cast<size_t>(CONSTANTS::SupportedLanguagesCount));
    EXPECT_EQ(LanguagePopup::OfferedLanguages({}).back(), Language::tr);

    languages_->supportedLanguages = {Language::en, Language::zhHans, Language::en};
    popup_->Init();
    EXPECT_EQ(popup_->LanguageCount(), 2);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"lng_en", "lng_zhHans"}));
    // Init builds the buttons but does not open the popup.
    EXPECT_FALSE(popup_->IsOpen());
}

// The expected value is 1 - index / (count - 1), with 1 at the top. Entry 1 of 5 gives 1 - 1/4 =
// 0.75, and entry 1 of 2 gives 0. A single entry would divide by zero, so that list has to stay at
// 1.
TEST_F(LanguagePopupTest, HoveringAnEntryScrollsTheListAndAListOfOneStaysAtTheTop) {
    struct Case {
        std::vector<Language> offered;
        int index;
        float value;
    };
    const std::vector<Case> cases = {
        {{Language::en, Language::de}, 1, 0.0f},
        {{Language::en, Language::de}, 0, 1.0f},
        {{Language::en, Language::de, Language::fr, Language::ja, Language::th}, 1, 0.75f},
        {{Language::ja}, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered.size());
        // Each case gets a popup of its own, since Init builds the buttons for the languages
        // configured at that time.
        popup_ = world_.CreateObject("Popup" + std::to_string(c.offered.size()), nullptr, true)->AddComponent<LanguagePopup>();
        popup_->languageButtonPrefab.Reset(prefab_);
        popup_->selectableSlider.Reset(scrollbar_);
        languages_->supportedLanguages = c.offered;
        popup_->Init();
        // No case expects 0.5, so the check fails if the call leaves the scrollbar alone.
        scrollbar_->value = 0.5f;
        popup_->ChangeScrollBarValue(c.index);
        // Catches a NaN or infinity from a list of one with a clearer message than the comparison
        // below.
        EXPECT_TRUE(std::isfinite(scrollbar_->value));
        EXPECT_FLOAT_EQ(scrollbar_->value, c.value);
    }
}

TEST_F(LanguagePopupTest, AControllerHoveringAnEntryScrollsToItAndTheFirstEntryStartsTheView) {
    languages_->supportedLanguages = {Language::en, Language::de, Language::fr};
    popup_->Init();
    auto selectable = [&](size_t i) { return popup_->Buttons().at(i)->GetComponent<Root::SelectableObject>(); };
    EXPECT_EQ(popup_->GetStartSelectableObject(), selectable(0));
    // Hovering has to reach the scrollbar through the button's own selectable. With three entries,
    // index 2 gives 0 and index 1 gives 0.5.
    selectable(2)->OnHover(0);
    EXPECT_FLOAT_EQ(scrollbar_->value, 0.0f);
    selectable(1)->OnHover(0);
    EXPECT_FLOAT_EQ(scrollbar_->value, 0.5f);
}

TEST_F(LanguagePopupTest, ChoosingAnotherLanguageSetsItAndClosesThirtyTwoFramesLater) {
    languages_->supportedLanguages = {Language::en, Language::de, Language::ja};
    popup_->Init();
    popup_->Open();
    ASSERT_TRUE(popup_->IsOpen());
    EXPECT_FLOAT_EQ(scrollbar_->value, 1.0f) << "opens at the top";

    Click(0);  // the current language
    // More than the 32 frames a real change takes, so a close started by mistake would have
    // happened by now.
    Frames(40);
    EXPECT_TRUE(popup_->IsOpen());
    EXPECT_FALSE(popup_->IsChangedLanguage());

    Click(1);
    // The language changes at once on the click; only the closing is delayed.
    EXPECT_EQ(CONSTANTS::LANGUAGE(), Language::de);
    EXPECT_TRUE(popup_->IsChangedLanguage());
    // The back key and a close are ignored while the language settles; another choice waits.
    bool handled = false;
    popup_->Escape(handled);
    popup_->Close();
    // Chosen while the first change is still settling, so ja is remembered and de stays in force
    // until the popup closes.
    Click(2);
    EXPECT_EQ(CONSTANTS::LANGUAGE(), Language::de);
    // Together with the single frame after it this makes 32, which pins the close to that exact
    // frame.
    Frames(31);
    EXPECT_TRUE(popup_->IsOpen());
    Frames(1);
    EXPECT_FALSE(popup_->IsOpen());
    EXPECT_FALSE(popup_->IsChangedLanguage());
    EXPECT_EQ(CONSTANTS::LANGUAGE(), Language::ja) << "the later choice applies as the popup closes";
}

TEST_F(LanguagePopupTest, OpeningWhileTheTranslationsReloadIsIgnored) {
    // No languages are configured here, so the popup offers all of them.
    popup_->Init();
    lang_->isReloadingLanguage = true;
    popup_->Open();
    // The refused call is not kept for later: once reloading is over, the popup needs a new Open.
    EXPECT_FALSE(popup_->IsOpen());
    lang_->isReloadingLanguage = false;
    popup_->Open();
    EXPECT_TRUE(popup_->IsOpen());
    // Closing with the language unchanged sets nothing.
    int changes = 0;
    auto& changed = Root::Reach<Root::ROOT_EventManager>()->LanguageChanged;
    // The handler refers to the local counter, so it is removed before the test ends. TearDown
    // sets the language afterwards and could otherwise call it when the counter is gone.
    const engine::Subscription counting = changed.Add([&](Language, Language) { ++changes; });
    popup_->Close();
    changed.Remove(counting);
    EXPECT_FALSE(popup_->IsOpen());
    EXPECT_EQ(changes, 0);
}

}  // namespace
