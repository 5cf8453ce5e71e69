#pragma once
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "ui/Menu.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// The title screen. Least form: the greeting with the profile's name, the play button that
// asks the application states for the next one, and the buttons that open the UI manager's
// profile, settings and language popups. The privacy and first-profile steps come with
// those popups.
class ROOT_MainMenu : public Menu {
public:
    engine::Weak<engine::Text> welcomeText;
    engine::Weak<engine::Text> playerName;
    engine::Weak<engine::GameObject> logo;
    engine::Weak<engine::GameObject> plusMinusSwitchIcon;  // optional
    engine::Weak<engine::Button> changeProfileButton;
    engine::Weak<engine::Button> playButton;
    engine::Weak<engine::Button> cloudSaveButton;
    engine::Weak<engine::Button> settingsButton;
    engine::Weak<engine::Button> multiplayerButton;
    engine::Weak<engine::Button> languageButton;
    engine::Weak<engine::Button> publisherServicesButton;
    engine::Weak<engine::Button> otherGamesButton;

    // Binds the popup buttons once; the name line follows language changes.
    void Start() override;
    // Menu set-up, the name line, the controls, and the play button's one action.
    void Init() override;
    // "ui_name" with the profile's name for "[name]" (the default name for a blank profile).
    void UpdateProfile();
    void RefreshUI();
    void OnPlayButtonClicked();

private:
    engine::Weak<engine::Button> boundPlayButton_;
    engine::Subscription playSubscription_;
};

}  // namespace Root
