#include "screens/ROOT_MainMenu.h"

#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/StateManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/Popup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

const std::string kBlankSlotName = "#blank_slot_name";

void SetShown(engine::Button* button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

// Opens the UI manager's popup held in that field; a scene without it is reported.
void BindPopup(engine::Button* button, engine::Weak<Popup> ROOT_UIManager::* field, const char* fieldName,
               const engine::Component* owner) {
    if (!button) return;
    button->onClick.Add(owner, [field, fieldName] {
        ROOT_UIManager* ui = ROOT_UIManager::Current();
        Popup* popup = ui ? (ui->*field).Get() : nullptr;
        if (!popup) {
            ROOT_DebugManager::LogWarning(std::string("Main menu: no ") + fieldName + " to open");
            return;
        }
        popup->Open();
    });
}

}  // namespace

void ROOT_MainMenu::Start() {
    SetShown(cloudSaveButton.Get(), false);
    BindPopup(changeProfileButton.Get(), &ROOT_UIManager::changeProfilePopup, "changeProfilePopup", this);
    BindPopup(settingsButton.Get(), &ROOT_UIManager::settingsPopup, "settingsPopup", this);
    BindPopup(languageButton.Get(), &ROOT_UIManager::languagePopup, "languagePopup", this);
    // The name line is written by code, not by a translator: it follows the language itself.
    if (ROOT_EventManager* hub = ROOT_EventManager::Current())
        hub->LanguageChanged.Add(this, [this](CONSTANTS::SupportedLanguages, CONSTANTS::SupportedLanguages) { UpdateProfile(); });
}

void ROOT_MainMenu::Init() {
    Menu::Init();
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
    std::string name = ROOT_PlayerProfile::Current() ? ROOT_PlayerProfile::Current()->CurrentName() : kBlankSlotName;
    if (name == kBlankSlotName) name = ROOT_LangManager::Translate("default_player_name");
    line->text = ROOT_LangManager::ReplaceInText(ROOT_LangManager::Translate("ui_name"), "[name]", name);
}

void ROOT_MainMenu::RefreshUI() {
    if (plusMinusSwitchIcon.Get()) {
        plusMinusSwitchIcon.Get()->SetActive(false);
        SetShown(multiplayerButton.Get(), false);
    }
    if (engine::GameObject* shownLogo = logo.Get()) shownLogo->SetActive(true);
}

void ROOT_MainMenu::OnPlayButtonClicked() {
    IAppRoot* app = IAppRoot::Current();
    if (StateManager* machine = app ? app->MainStateMachine() : nullptr) machine->OnTransition();
}

}  // namespace Root
