/*
 * Fills the location panel with a picture and a translated title, which goes to the premium label
 * for an ordinary location and to the mystery label for a mystery one.
 */
#include "screens/ROOT_LocationInfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

void ROOT_LocationInfoPanel::ResetUI() {
    if (engine::Button* chapters = _chaptersButton.Get()) chapters->onClick.RemoveAll();
}

void ROOT_LocationInfoPanel::Init(const std::string& locationTitle, const std::string&, const engine::Sprite& sprite, int, int,
                                  bool mlLocation, bool hideLockedLocationObjects, int, bool) {
    // Removes every listener of the chapters button, so a listener meant for this page must be
    // added after Init.
    ResetUI();
    if (engine::Image* image = _locationImage.Get()) image->sprite = sprite;
    InitializeLables(locationTitle, mlLocation);
    // The flag is inverted: true switches the locked objects off.
    if (engine::GameObject* locked = _lockedLocationObjects.Get()) locked->SetActive(!hideLockedLocationObjects);
}

void ROOT_LocationInfoPanel::InitializeLables(const std::string& locationTitle, bool isMLLocation) {
    // The title arrives as a translation key. Both labels receive the text but opposite enabled
    // values, so a reused panel never shows both.
    const std::string title = ROOT_LangManager::Translate(locationTitle);
    if (engine::Text* plain = _locationNameLabel.Get()) plain->SetEnabled(false);
    if (engine::Text* premium = _locationNamePremiumLabel.Get()) {
        premium->text = title;
        premium->SetEnabled(!isMLLocation);
    }
    if (engine::Text* mystery = _mysteryLocationNameLabel.Get()) {
        mystery->text = title;
        mystery->SetEnabled(isMLLocation);
    }
}

}  // namespace Root
