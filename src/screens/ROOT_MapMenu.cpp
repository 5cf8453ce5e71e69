/*
 * Wires the buttons over the world map to popups and scene changes, and decides at each showing
 * which of them appear and which carry a badge. Start binds the clicks once, Init needs the UI
 * manager's map manager to be there, and Enable redoes button visibility, badges and the episode
 * title from the profile and the feature switches. Neighbours such as the UI manager and the
 * profile are looked up at the moment of use and may be null. The two buttons that load another
 * scene share a flag that makes further clicks on them do nothing until Enable clears it.
 */
#include "screens/ROOT_MapMenu.h"

#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ResourcesManager.h"
#include "screens/IMapNavbar.h"
#include "screens/ROOT_MapManager.h"
#include "ui/Notification.h"
#include "ui/Popup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// An unassigned or destroyed button is passed over, so optional scene fields need no check by the
// caller.
void SetShown(const engine::Weak<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

// The map registered with the UI manager comes first; when that is missing or is not a
// ROOT_MapManager, the one Reach finds is used instead.
IMapNavbar* MapNavbar() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    auto* map = ui ? dynamic_cast<ROOT_MapManager*>(ui->MapManager.Get()) : nullptr;
    if (!map) map = Reach<ROOT_MapManager>();
    return map ? map->Navbar() : nullptr;
}

}  // namespace

void ROOT_MapMenu::Bind(const engine::Weak<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get()) buttonSubscriptions_.push_back(b->onClick.Add(this, std::move(action)));
}

void ROOT_MapMenu::Start() {
    Menu::Start();
    // A second run would add the handlers again, and one click on achievements would then open the
    // popup and close it at once.
    if (buttonsBound_) return;
    buttonsBound_ = true;
    Bind(mainMenuButton, [] {
        ROOT_UIManager* ui = Reach<ROOT_UIManager>();
        if (Popup* settings = ui ? ui->settingsPopup.Get() : nullptr) settings->Open();
    });
    Bind(_backButton, [this] {
        if (leaving_) return;
        leaving_ = true;
        if (IAppRoot* app = Reach<IAppRoot>()) app->LoadMainMenu();
    });
    Bind(collectiblesButton, [this] {
        // The badge stops before the leaving check, so this happens even when the click itself is
        // then ignored.
        StopNotification(collectiblesButton.Get(), _collectiblesNotification.Get());
        if (leaving_) return;
        leaving_ = true;
        if (IAppRoot* app = Reach<IAppRoot>()) app->LoadCollectibles();
    });
    Bind(achievementsButton, [this] {
        ROOT_UIManager* ui = Reach<ROOT_UIManager>();
        if (Popup* achievements = ui ? ui->achievementsPopup.Get() : nullptr) {
            if (achievements->IsOpen()) achievements->Close();
            else achievements->Open();
        }
        StopNotification(achievementsButton.Get(), _achievementsNotification.Get());
    });
    Bind(_storyJournalButton, [] {
        // The journal opens on no episode, as it does after a replayed cutscene.
        if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->OpenAfterIsCutsceneStandalone();
    });
    Bind(_levelListButton, [] {
        ROOT_UIManager* ui = Reach<ROOT_UIManager>();
        Popup* list = ui ? ui->journalPopup.Get() : nullptr;
        // A second click while it is open would build its rows again under the player's finger.
        if (list && !list->IsOpen()) list->Open();
    });
}

bool ROOT_MapMenu::IsReadyToInit() const {
    const ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return ui && ui->MapManager.Get();
}

void ROOT_MapMenu::Init() {
    Menu::Init();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (Popup* briefing = ui ? ui->briefingPopup.Get() : nullptr) briefing->Init();
    if (IMapNavbar* navbar = MapNavbar()) navbar->Refresh(false);
    SetPlusMinusSwitchIcon();
}

void ROOT_MapMenu::Enable() {
    leaving_ = false;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    SetShown(achievementsButton,
             Reach<Switches>().achievements && profile && !profile->GetUnlockedAchievements(false).Empty());
    ActivateObjects();
    SetShown(_levelListButton, Reach<Switches>().DebugMode());
    if (engine::GameObject* adds = multiplayerAdds.Get()) adds->SetActive(false);
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ui) {
        // Closes what an earlier showing may have left open, before the menu itself is enabled.
        if (Popup* journal = ui->journalPopup.Get()) journal->Close(true);
        if (Popup* briefing = ui->briefingPopup.Get()) briefing->Close(true);
    }
    Menu::Enable();
    HandleNotifications();
    // Outside a level the current episode is set to the last unlocked one. This has to come before
    // UpdateEpisodeLabels, which reads that episode for the title. During a level the episode
    // stays as it is.
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!launcher || !launcher->IsDuringLevel()) RefreshCurrentEpisode();
    UpdateEpisodeLabels();
    if (ui) ui->HideCurrencyCanvas();
}

void ROOT_MapMenu::Disable(std::function<void()> onFinish) {
    Menu::Disable(std::move(onFinish));
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->HideCurrencyCanvas();
}

// With the switch on, a missing profile or a missing record for the required level counts as a
// yes; a record that exists must be completed.
bool ROOT_MapMenu::CollectiblesOffered() const {
    if (!Reach<Switches>().collectibles) return false;
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_LevelData* record = profile ? profile->GetLevelData(Reach<Switches>().collectiblesRequiredLevel) : nullptr;
    return !record || record->completed;
}

void ROOT_MapMenu::ActivateObjects() { SetShown(collectiblesButton, CollectiblesOffered()); }

void ROOT_MapMenu::DisableAllButtons() { SetShown(collectiblesButton, false); }

void ROOT_MapMenu::HandleNotifications() {
    HandleAchievementNotification();
    HandleCollectiblesNotification();
}

void ROOT_MapMenu::HandleAchievementNotification() {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!Reach<Switches>().achievements || !profile || profile->GetUnlockedAchievements(true).Empty()) return;
    // Story achievements have a screen of their own: only the others count here.
    const bool unseen = profile->GetUnlockedAchievements(false).Size() > profile->GetSeenAchievements(false).Size();
    // With 5 unlocked and 3 seen the flag is true; with 5 and 5 the handler is still called, with
    // false.
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) {
        engine::Button* button = achievementsButton.Get();
        ui->HandleButtonNotification(button ? button->gameObject() : nullptr, _achievementsNotification.Get(), unseen);
    }
}

void ROOT_MapMenu::HandleCollectiblesNotification() {
    if (!CollectiblesOffered()) return;
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    ROOT_ResourcesManager* resources = Reach<ROOT_ResourcesManager>();
    // Holding exactly the price is enough: 100 in hand against a cheapest price of 100 sets the
    // flag. A missing resources manager counts as 0.
    const int premium = resources ? resources->GetResourceValueByName("premium_currency") : 0;
    const bool affordable = profile && premium >= profile->GetCheapestCollectiblePrice();
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) {
        engine::Button* button = collectiblesButton.Get();
        ui->HandleButtonNotification(button ? button->gameObject() : nullptr, _collectiblesNotification.Get(), affordable);
    }
}

void ROOT_MapMenu::UpdateEpisodeLabels() {
    engine::Text* title = episodeTitleText.Get();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!title || !profile) return;
    // The number is joined on before translating, so for episode 3 the text looked up is the whole
    // phrase "Episode 3".
    title->text =
        ROOT_LangManager::Translate("Episode " + std::to_string(ROOT_PlayerProfile::GetEpisodeNumberFromName(profile->CurrentEpisode())));
}

void ROOT_MapMenu::RefreshCurrentEpisode() {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>())
        profile->CurrentEpisode(profile->LastUnlockedEpisodeName());
}

void ROOT_MapMenu::StopNotification(engine::Button* button, Notification* notification) {
    if (!notification && button) notification = button->GetComponent<Notification>();
    if (notification) notification->StopNotification();
}

// Looks at no state: the icon is hidden whenever this runs, which Init does as its last step.
void ROOT_MapMenu::SetPlusMinusSwitchIcon() {
    if (engine::GameObject* icon = plusMinusSwitchIcon.Get()) icon->SetActive(false);
}

}  // namespace Root
