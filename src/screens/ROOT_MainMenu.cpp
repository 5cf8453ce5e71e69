/*
 * Runs the title screen in three steps. Start wires the buttons, the operations called by name and
 * the hub's events; Init redraws the name and controls and binds the play button; Enable hands
 * input to an open privacy popup and asks an unnamed profile for a name. What is visible hangs on
 * PolicyAccepted, which RefreshUI reads again whenever it runs. Managers and popups are looked up
 * at the moment of use rather than kept, so one that is absent turns a step into a no-op or a log
 * line.
 */
#include "screens/ROOT_MainMenu.h"

#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/IPublishingManager.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/NewProfilePopup.h"
#include "screens/PrivacyPolicyPopup.h"
#include "story/TutorialsSheet.h"
#include "ui/InputManager.h"
#include "ui/MenuBackground.h"
#include "ui/Popup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// A marker value, not text for the player: UpdateProfile swaps it for the translated default name,
// and IsUnnamed compares against it to decide whether to ask for a name.
const std::string kBlankSlotName = "#blank_slot_name";

// Switches the button's whole game object, not just the component. A null is skipped, so callers
// can pass a weak field's Get() straight in even when the scene leaves that field empty.
void SetShown(engine::Button* button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

// Null when there is no config manager or its PublishingManager field is empty. Callers read null
// as "no publishing services", not as an error.
IPublishingManager* Publishing() {
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    return config ? config->PublishingManager.Get() : nullptr;
}

// The UI manager's popup held in that field; a scene without it is reported.
Popup* PopupOf(engine::Weak<Popup> ROOT_UIManager::* field, const char* fieldName) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    Popup* popup = ui ? (ui->*field).Get() : nullptr;
    if (!popup) ROOT_DebugManager::LogWarning(std::string("Main menu: no ") + fieldName + " to open");
    return popup;
}

void OpenPopup(engine::Weak<Popup> ROOT_UIManager::* field, const char* fieldName) {
    if (Popup* popup = PopupOf(field, fieldName)) popup->Open();
}

// Ties a button to a popup field of the UI manager. The owner goes with the subscription, and a
// button the scene lacks is left out.
void BindPopup(engine::Button* button, engine::Weak<Popup> ROOT_UIManager::* field, const char* fieldName,
               const engine::Component* owner) {
    if (!button) return;
    // The lambda keeps the field, not the popup, so the popup is looked up at the click and may
    // appear after Start. The name is kept as a bare pointer, so it must outlive the button; the
    // callers pass string literals.
    button->onClick.Add(owner, [field, fieldName] { OpenPopup(field, fieldName); });
}

// Without publishing services there is no policy to accept (and nothing its acceptance would
// start): the menu must still play.
bool PolicyAccepted() { return !Publishing() || CONSTANTS::PRIVACY_POLICY_ACCEPTED(); }

// A profile without slots does not count as unnamed, so it gets no request for a name.
bool IsUnnamed(const ROOT_PlayerProfile* profile) { return profile && profile->SlotsCount() > 0 && profile->CurrentName() == kBlankSlotName; }

}  // namespace

void ROOT_MainMenu::Start() {
    // Sets the first visibility of the profile controls. RefreshUI repeats it for these three with
    // a fresh reading of the policy.
    const bool accepted = PolicyAccepted();
    SetShown(changeProfileButton.Get(), accepted);
    SetShown(welcomeText.Get(), accepted);
    SetShown(playerName.Get(), accepted);
    // Hidden whatever the policy says; RefreshUI does not touch this button.
    SetShown(cloudSaveButton.Get(), false);
    BindPopup(changeProfileButton.Get(), &ROOT_UIManager::changeProfilePopup, "changeProfilePopup", this);
    BindPopup(settingsButton.Get(), &ROOT_UIManager::settingsPopup, "settingsPopup", this);
    BindPopup(languageButton.Get(), &ROOT_UIManager::languagePopup, "languagePopup", this);
    if (engine::Button* services = publisherServicesButton.Get())
        services->onClick.Add(this, [] {
            if (IPublishingManager* publishing = Publishing()) publishing->HandleServicesButtonClick();
        });
    // The operations the scene's controls and clips call by name.
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    // The strings are the contract with the scene: a method can be renamed freely, but changing
    // its string cuts off the clips and controls that call it.
    receivers.Add(this, "OnClickPlay", [this](const engine::AnimationEvent&) { OnClickPlay(); });
    receivers.Add(this, "OnClickOpenProfile", [this](const engine::AnimationEvent&) { OnClickOpenProfile(); });
    receivers.Add(this, "OnClickNewProfile", [this](const engine::AnimationEvent&) { OnClickNewProfile(); });
    receivers.Add(this, "OnClickOpenSettings", [this](const engine::AnimationEvent&) { OnClickOpenSettings(); });
    receivers.Add(this, "TryToForceLaunchEpisodeZero", [this](const engine::AnimationEvent&) { TryToForceLaunchEpisodeZero(); });
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) {
        policiesAccepted_ = hub->AllPoliciesAccepted.Add(this, [this] { OnAllPoliciesAccepted(); });
        // The name line is written by code, not by a translator: it follows the language itself.
        hub->LanguageChanged.Add(this, [this](CONSTANTS::SupportedLanguages, CONSTANTS::SupportedLanguages) { UpdateProfile(); });
    }
}

void ROOT_MainMenu::Enable() {
    Menu::Enable();
    // Menu::Enable made the menu the input view after Init opened the privacy popup: the
    // controllers belong to the popup while it asks.
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    Popup* privacy = ui ? ui->privacyPolicyPopup.Get() : nullptr;
    // A popup that is already closing is passed over, so the menu keeps the input view that
    // Menu::Enable gave it.
    if (privacy && privacy->IsOpen() && !privacy->IsClosing())
        if (InputManager* input = Reach<InputManager>()) input->SetView(privacy);
    HandleProfilePopup();
}

void ROOT_MainMenu::Init() {
    Menu::Init();
    // Reopens the latch that OnClickPlay closes; without this, that path would work for a single
    // showing of the menu.
    playTransitionStarted_ = false;
    UpdateProfile();
    RefreshUI();
    // Menus initialise every time they are shown: one play action however often.
    if (engine::Button* bound = boundPlayButton_.Get()) bound->onClick.Remove(playSubscription_);
    boundPlayButton_.Reset();
    if (engine::Button* play = playButton.Get()) {
        playSubscription_ = play->onClick.Add(this, [this] { OnPlayButtonClicked(); });
        boundPlayButton_.Reset(play);
    }
}

void ROOT_MainMenu::UpdateProfile() {
    engine::Text* line = playerName.Get();
    if (!line) return;
    // A missing profile is treated like a blank slot, so both end in the default name. If
    // "ui_name" read "Hi, [name]" and the profile were called Ann, the line would show "Hi, Ann".
    std::string name = Reach<ROOT_PlayerProfile>() ? Reach<ROOT_PlayerProfile>()->CurrentName() : kBlankSlotName;
    if (name == kBlankSlotName) name = ROOT_LangManager::Translate("default_player_name");
    line->text = ROOT_LangManager::ReplaceInText(ROOT_LangManager::Translate("ui_name"), "[name]", name);
}

void ROOT_MainMenu::RefreshUI() {
    // Read once, so the controls below and the decision to open the popup agree within one
    // refresh.
    const bool accepted = PolicyAccepted();
    IPublishingManager* publishing = Publishing();
    SetShown(playButton.Get(), accepted);
    SetShown(changeProfileButton.Get(), accepted);
    SetShown(welcomeText.Get(), accepted);
    SetShown(playerName.Get(), accepted);
    // Does not depend on the policy: the language can be changed before accepting it. Without
    // publishing services the button is shown.
    SetShown(languageButton.Get(), publishing ? publishing->AllowLanguageButton() : true);
    // Needs both the accepted policy and a publishing manager. With no manager PolicyAccepted is
    // true, yet this button stays hidden.
    SetShown(publisherServicesButton.Get(), accepted && publishing && publishing->ShowServicesButton());
    // The icon is optional. Where the scene has one, it is hidden together with the multiplayer
    // button; where it has none, that button keeps its state.
    if (plusMinusSwitchIcon.Get()) {
        plusMinusSwitchIcon.Get()->SetActive(false);
        SetShown(multiplayerButton.Get(), false);
    }
    if (engine::GameObject* shownLogo = logo.Get()) shownLogo->SetActive(true);
    if (accepted) return;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The cast is needed because opening with the publisher's link buttons is an operation of
    // PrivacyPolicyPopup, while the UI manager's field holds a plain Popup.
    auto* privacy = ui ? dynamic_cast<PrivacyPolicyPopup*>(ui->privacyPolicyPopup.Get()) : nullptr;
    if (!privacy) {
        ROOT_DebugManager::LogError("Main menu: the policy is not accepted and there is no privacy policy popup");
        return;
    }
    // A refresh can come while the popup is still asking, and it must not open twice. One that is
    // closing counts as closed and is opened again, since the policy is still not accepted.
    if (privacy->IsOpen() && !privacy->IsClosing()) return;
    privacy->Open(publishing ? publishing->GetPrivacyPolicyPopupParams() : std::vector<LinkButtonParams>{});
}

void ROOT_MainMenu::HandleProfilePopup() {
    // The policy comes first: until it is accepted, the name popup must not compete with the
    // privacy popup.
    if (!PolicyAccepted() || !IsUnnamed(Reach<ROOT_PlayerProfile>())) return;
    Popup* popup = PopupOf(&ROOT_UIManager::newProfilePopup, "newProfilePopup");
    // Enable and the policy's acceptance may both ask in one frame: one opening.
    if (!popup || (popup->IsOpen() && !popup->IsClosing())) return;
    if (auto* newProfile = dynamic_cast<NewProfilePopup*>(popup)) newProfile->Open(true);
    else popup->Open();
}

void ROOT_MainMenu::StartRefreshWithFade() {
    // A request made during a running fade is dropped; the running routine does the refresh.
    if (refreshRoutine_.IsRunning()) return;
    refreshRoutine_ = StartRoutine(RefreshWithFade());
}

engine::Routine ROOT_MainMenu::RefreshWithFade() {
    // The controls change behind the curtain: fade out for 0.25 s, refresh, hold for another 0.25
    // s, then fade in, which therefore starts about 0.5 s after the call.
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ui) ui->FadeOut(FadeTime, 1);
    co_await engine::WaitRealSeconds{FadeTime};
    // The UI manager may have gone during the wait, so it is fetched again after each one. The
    // refresh goes to the menu it holds now, which need not be this object.
    ui = Reach<ROOT_UIManager>();
    if (auto* menu = ui ? dynamic_cast<ROOT_MainMenu*>(ui->mainMenu.Get()) : nullptr) menu->RefreshUI();
    co_await engine::WaitRealSeconds{FadeTime};
    if ((ui = Reach<ROOT_UIManager>())) ui->FadeIn(FadeTime);
}

// The button's own path: it asks the state machine for the next state, without the sign animation
// that OnClickPlay runs.
void ROOT_MainMenu::OnPlayButtonClicked() {
    IAppRoot* app = Reach<IAppRoot>();
    if (StateManager* machine = app ? app->MainStateMachine() : nullptr) machine->OnTransition();
}

void ROOT_MainMenu::OnClickPlay() {
    // Further calls are ignored until Init clears the latch, so the transition and the map load
    // are not started twice.
    if (playTransitionStarted_) return;
    playTransitionStarted_ = true;
    StartRoutine(PlayTransition());
}

engine::Routine ROOT_MainMenu::PlayTransition() {
    // Stays 0 when the skeleton or its "signToCity" clip is missing, so the wait below adds no
    // clip time. Without the "MainMenuAnimation" object the controls stay as they are and the map
    // loads at once.
    float duration = 0;
    if (engine::GameObject* animation = GetWorld().FindByName("MainMenuAnimation", false)) {
        engine::SkeletonAnimation* skeleton = animation->GetComponentInChildren<engine::SkeletonAnimation>();
        if (skeleton && skeleton->HasAnimation("signToCity"))
            if (auto entry = skeleton->SetAnimation(0, "signToCity", false)) duration = entry->Duration();
        SetShown(playButton.Get(), false);
        SetShown(changeProfileButton.Get(), false);
        SetShown(welcomeText.Get(), false);
        SetShown(playerName.Get(), false);
        if (engine::GameObject* shownLogo = logo.Get()) shownLogo->SetActive(false);
        SetShown(languageButton.Get(), false);
        SetShown(publisherServicesButton.Get(), false);
        SetShown(otherGamesButton.Get(), false);
        if (ROOT_UIManager* ui = Reach<ROOT_UIManager>())
            for (MenuBackground* background : ui->Backgrounds())
                if (engine::Animator* animator = background ? background->transitionAnimator.Get() : nullptr) {
                    // One background is enough: the first with a transition animator gets the
                    // trigger, and the loop ends there.
                    animator->SetTrigger("transition_trigger");
                    break;
                }
        co_await engine::WaitRealSeconds{duration};
    }
    if (IAppRoot* app = Reach<IAppRoot>()) app->LoadMap();
}

void ROOT_MainMenu::OnClickOpenProfile() { OpenPopup(&ROOT_UIManager::changeProfilePopup, "changeProfilePopup"); }
void ROOT_MainMenu::OnClickNewProfile() {
    // The player asked for a new profile, so the popup opens in CREATE mode, unlike the
    // first-start request in HandleProfilePopup. A popup of another class gets the plain Open.
    Popup* popup = PopupOf(&ROOT_UIManager::newProfilePopup, "newProfilePopup");
    if (auto* newProfile = dynamic_cast<NewProfilePopup*>(popup)) newProfile->Open(ProfilePopupType::CREATE, nullptr);
    else if (popup) popup->Open();
}
void ROOT_MainMenu::OnClickOpenSettings() { OpenPopup(&ROOT_UIManager::settingsPopup, "settingsPopup"); }

void ROOT_MainMenu::TryToForceLaunchEpisodeZero() {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    IAppRoot* app = Reach<IAppRoot>();
    if (!profile || !app) return;
    // Before the hierarchy is built there is no first level: only an empty current one matches.
    const ROOT_LevelsHierarchy* hierarchy = app->Hierarchy();
    // A profile standing on the first level keeps its tutorials. On another level, the ids of all
    // rows in the tutorials sheet are handed to the profile as seen.
    if (profile->CurrentLevel() == (hierarchy ? hierarchy->FirstLevelName() : std::string())) return;
    const ROOT_MainSpreadSheet* sheets = app ? app->MainSpreadSheet() : nullptr;
    // With no sheet text there is nothing to parse, and the profile is left untouched.
    if (!sheets || sheets->TutorialsSheetText().empty()) return;
    const TutorialsSheet tutorials(sheets->TutorialsSheetText(), sheets->TutorialsSheetName());
    std::vector<std::string> ids;
    for (const auto& [id, row] : tutorials.rows) ids.push_back(id);
    profile->SetSeenChainOfUITutorials(ids);
}

}  // namespace Root
