#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/ROOT_MainMenu.h"
#include "screens/ScreenComponents.h"
#include "ui/Menu.h"

namespace Root {

void RegisterFrontEndComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<ROOT_MainMenu>("ROOT_MainMenu")
        .Base<Menu>()
        .Field("welcomeText", &ROOT_MainMenu::welcomeText)
        .Field("playerName", &ROOT_MainMenu::playerName)
        .Field("logo", &ROOT_MainMenu::logo)
        .Field("plusMinusSwitchIcon", &ROOT_MainMenu::plusMinusSwitchIcon)
        .Field("changeProfileButton", &ROOT_MainMenu::changeProfileButton)
        .Field("playButton", &ROOT_MainMenu::playButton)
        .Field("cloudSaveButton", &ROOT_MainMenu::cloudSaveButton)
        .Field("settingsButton", &ROOT_MainMenu::settingsButton)
        .Field("multiplayerButton", &ROOT_MainMenu::multiplayerButton)
        .Field("languageButton", &ROOT_MainMenu::languageButton)
        .Field("publisherServicesButton", &ROOT_MainMenu::publisherServicesButton)
        .Field("otherGamesButton", &ROOT_MainMenu::otherGamesButton);
}

}  // namespace Root
