/*
 * Describes the settings popup, the profile popups, the confirmation popup and the save-choice
 * screens to the shared component registry. Each type gets one chained entry: Register ties the
 * class to a string name, Base names the parent class where one is given, and Field pairs a string
 * key with a pointer to a member. The code only records these descriptions; it creates no popup
 * and reads no field. It runs as one group of RegisterScreenComponents.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/AreYouSurePopup.h"
#include "screens/ChangeProfilePopup.h"
#include "screens/HowToPlayPanel.h"
#include "screens/NewProfilePopup.h"
#include "screens/ROOT_SaveChoicePopup.h"
#include "screens/ROOT_SaveInfoPanel.h"
#include "screens/ROOT_SettingsPopup.h"
#include "screens/ScreenComponents.h"
#include "ui/Popup.h"
#include "ui/ROOT_ButtonBlocker.h"

namespace Root {

void RegisterSettingsComponents() {
    // Must stay a reference: the entries have to land in the one registry that Global() hands out,
    // not in a local copy that ends with this function.
    auto& r = engine::ComponentRegistry::Global();
    using S = ROOT_SettingsPopup;
    // The compiler checks the member pointer but not the quoted key. Renaming a member therefore
    // breaks the build until the pointer is updated, while a mistyped key compiles and registers
    // the field under the wrong name. A member added to the class is unknown to the registry until
    // it gets its own Field line here.
    r.Register<S>("ROOT_SettingsPopup")
        .Base<Popup>()
        .Field("pauseContent", &S::pauseContent)
        .Field("settingsContent", &S::settingsContent)
        .Field("howToPlayPanel", &S::howToPlayPanel)
        .Field("howToPlaySlider", &S::howToPlaySlider)
        .Field("musicSlider", &S::musicSlider)
        .Field("soundSlider", &S::soundSlider)
        .Field("fullscreenToggle", &S::fullscreenToggle)
        .Field("showHintToggle", &S::showHintToggle)
        .Field("showTutorialsToggle", &S::showTutorialsToggle)
        .Field("difficultyToggles", &S::difficultyToggles)
        .Field("difficultyContent", &S::difficultyContent)
        .Field("continueButton", &S::continueButton)
        .Field("mapButton", &S::mapButton)
        .Field("mainMenuButton", &S::mainMenuButton)
        .Field("restartButton", &S::restartButton)
        .Field("quitButton", &S::quitButton)
        .Field("howToPlayButton", &S::howToPlayButton)
        .Field("settingsButton", &S::settingsButton)
        .Field("languageButton", &S::languageButton)
        .Field("isLanguageButtonAllowed", &S::isLanguageButtonAllowed)
        .Field("supportButton", &S::supportButton)
        .Field("facebookPageButton", &S::facebookPageButton)
        .Field("creditsButton", &S::creditsButton)
        .Field("moreStoriesButton", &S::moreStoriesButton)
        .Field("cloudButton", &S::cloudButton)
        .Field("saveButton", &S::saveButton)
        .Field("copyUserIdButton", &S::copyUserIdButton)
        .Field("userIdText", &S::userIdText)
        .Field("userIdPanel", &S::userIdPanel)
        .Field("playerIDText", &S::playerIDText)
        .Field("cloudButtonText", &S::cloudButtonText)
        .Field("cloudInfoText", &S::cloudInfoText)
        .Field("versionLabel", &S::versionLabel)
        .Field("versionLabelOnPopup", &S::versionLabelOnPopup)
        .Field("premiumSettingsObject", &S::premiumSettingsObject)
        .Field("buttonBlocker", &S::buttonBlocker)
        .Field("titleText", &S::titleText);

    // The key "accepButtonText" matches its member letter for letter. Key and member can be
    // renamed separately, but a changed key no longer matches anything stored under the old
    // spelling.
    r.Register<NewProfilePopup>("NewProfilePopup")
        .Base<Popup>()
        .Field("nameInput", &NewProfilePopup::nameInput)
        .Field("acceptButton", &NewProfilePopup::acceptButton)
        .Field("backButton", &NewProfilePopup::backButton)
        .Field("accepButtonText", &NewProfilePopup::accepButtonText)
        .Field("tipText", &NewProfilePopup::tipText)
        .Field("minCharacters", &NewProfilePopup::minCharacters)
        .Field("maxCharacters", &NewProfilePopup::maxCharacters);

    r.Register<ChangeProfilePopup>("ChangeProfilePopup")
        .Base<Popup>()
        .Field("profilesLayout", &ChangeProfilePopup::profilesLayout)
        .Field("newProfileButton", &ChangeProfilePopup::newProfileButton)
        .Field("deleteProfileButton", &ChangeProfilePopup::deleteProfileButton)
        .Field("okButton", &ChangeProfilePopup::okButton);

    // Yes and no are told apart by the key alone. If both members have the same type, swapping
    // their pointers still compiles and silently exchanges the two answers.
    r.Register<AreYouSurePopup>("AreYouSurePopup")
        .Base<Popup>()
        .Field("titleLabel", &AreYouSurePopup::titleLabel)
        .Field("profileLabel", &AreYouSurePopup::profileLabel)
        .Field("yesButton", &AreYouSurePopup::yesButton)
        .Field("noButton", &AreYouSurePopup::noButton);

    // The one entry of this group without Base<Popup>(): it is registered as a plain component,
    // not as a popup.
    r.Register<ROOT_SaveInfoPanel>("ROOT_SaveInfoPanel")
        .Field("levelText", &ROOT_SaveInfoPanel::levelText)
        .Field("premiumCurrencyImage", &ROOT_SaveInfoPanel::premiumCurrencyImage)
        .Field("premiumCurrencyText", &ROOT_SaveInfoPanel::premiumCurrencyText);

    // Device and cloud each bring a button and an info panel; keep each key with the member of its
    // own side, or a choice would be shown with the other save's details.
    r.Register<ROOT_SaveChoicePopup>("ROOT_SaveChoicePopup")
        .Base<Popup>()
        .Field("deviceButton", &ROOT_SaveChoicePopup::deviceButton)
        .Field("cloudButton", &ROOT_SaveChoicePopup::cloudButton)
        .Field("deviceSaveInfoPanel", &ROOT_SaveChoicePopup::deviceSaveInfoPanel)
        .Field("cloudSaveInfoPanel", &ROOT_SaveChoicePopup::cloudSaveInfoPanel);
}

}  // namespace Root
