#pragma once
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "ui/Menu.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

class SkinableButton;

// The title screen: the greeting with the profile's name, the play button that asks the
// application states for the next one, the buttons of the profile, settings, language and
// publisher popups, and the two first-start steps before play: the privacy policy while it
// is not accepted, then a name for an unnamed profile.
class ROOT_MainMenu : public Menu {
public:
    static constexpr float FadeTime = 0.25f;

    engine::Weak<engine::Text> welcomeText;
    engine::Weak<engine::Text> playerName;
    engine::Weak<engine::GameObject> logo;
    engine::Weak<engine::GameObject> plusMinusSwitchIcon;  // optional
    engine::Weak<engine::Button> changeProfileButton;
    engine::Weak<engine::Button> playButton;  // a skinable button in the scene
    engine::Weak<engine::Button> cloudSaveButton;
    engine::Weak<engine::Button> settingsButton;
    engine::Weak<engine::Button> multiplayerButton;
    engine::Weak<engine::Button> languageButton;
    engine::Weak<engine::Button> publisherServicesButton;
    engine::Weak<engine::Button> otherGamesButton;
    engine::Weak<engine::RectTransform> profileRect, startPanelRect;  // layout only

    // Menu set-up, the name line, the controls, and the play button's one action.
    void Init() override;
    // Menu::Enable, then the profile step.
    void Enable() override;
    using Menu::Enable;
    // Binds the popup buttons once and listens for the policy's acceptance.
    void Start() override;
    // The new-profile popup for an unnamed profile once the policy is accepted.
    virtual void HandleProfilePopup();

    // "ui_name" with the profile's name for "[name]" (the default name for a blank profile).
    void UpdateProfile();
    // Shows the controls the consent allows; opens the privacy popup while it is missing.
    void RefreshUI();
    // Curtain out, RefreshUI, curtain in (the privacy popup starts it once closed).
    engine::Routine RefreshWithFade();
    // Starts RefreshWithFade unless one runs.
    void StartRefreshWithFade();
    void OnAllPoliciesAccepted() { HandleProfilePopup(); }
    void OnPlayButtonClicked();

    // Bound by name in the scene.
    // Starts PlayTransition once per showing of the menu.
    void OnClickPlay();
    // The "signToCity" animation of "MainMenuAnimation" (when there is one), then the map.
    engine::Routine PlayTransition();
    void OnClickOpenProfile();
    // The new-profile popup in its create mode, without callback.
    void OnClickNewProfile();
    void OnClickOpenSettings();
    // Away from the first level, every tutorial of the main Tutorials sheet counts as seen.
    void TryToForceLaunchEpisodeZero();

private:
    engine::Weak<engine::Button> boundPlayButton_;
    engine::Subscription playSubscription_;
    engine::Subscription policiesAccepted_;
    engine::RoutineHandle refreshRoutine_;
    bool playTransitionStarted_ = false;
};

}  // namespace Root
