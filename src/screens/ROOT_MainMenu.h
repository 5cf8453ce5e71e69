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
    void Enable() override { Menu::Enable(); }  // TODO(frontend)
    using Menu::Enable;
    // Binds the popup buttons once and listens for the policy's acceptance.
    void Start() override;
    // The new-profile popup for an unnamed profile once the policy is accepted.
    virtual void HandleProfilePopup() {}  // TODO(frontend)

    // "ui_name" with the profile's name for "[name]" (the default name for a blank profile).
    void UpdateProfile();
    // Shows the controls the consent allows; opens the privacy popup while it is missing.
    void RefreshUI();
    // Curtain out, RefreshUI, curtain in (the privacy popup starts it once closed).
    engine::Routine RefreshWithFade() { co_return; }  // TODO(frontend)
    void StartRefreshWithFade() {}  // TODO(frontend)
    void OnAllPoliciesAccepted() {}  // TODO(frontend)
    void OnPlayButtonClicked();

    // Bound by name in the scene.
    void OnClickPlay() {}  // TODO(frontend)
    engine::Routine PlayTransition() { co_return; }  // TODO(frontend)
    void OnClickOpenProfile() {}  // TODO(frontend)
    void OnClickNewProfile() {}  // TODO(frontend)
    void OnClickOpenSettings() {}  // TODO(frontend)
    void TryToForceLaunchEpisodeZero() {}  // TODO(frontend)

private:
    engine::Weak<engine::Button> boundPlayButton_;
    engine::Subscription playSubscription_;
    engine::Subscription policiesAccepted_;
    engine::RoutineHandle refreshRoutine_;
    engine::RoutineHandle playTransition_;
};

}  // namespace Root
