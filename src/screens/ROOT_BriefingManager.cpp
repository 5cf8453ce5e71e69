/*
 * Runs one opening of the level briefing from start to finish. OpenBriefingForLevel clears the
 * popup, finds the level's mechanic from its saved record, lets that mechanic's own briefing
 * manager fill the popup, arms the play button, adds the score panel and only then opens the
 * popup. Steps that take a mechanics key resolve it afresh through MechanicBriefing and do nothing
 * when that gives null. The popup and the current score panel are held weakly, so code here asks
 * Popup() or Get() each time and checks for null. The close action handed to the popup leads back
 * here and on to the same mechanic.
 */
#include "screens/ROOT_BriefingManager.h"

#include <utility>

#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "framework/IBriefingManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "progress/LevelData.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_BriefingPopup.h"
#include "screens/ScorePanel.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

// The cast leaves briefingPopup null when there is no UI manager, when it has no popup, or when
// its popup is of another type.
void ROOT_BriefingManager::Init() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    briefingPopup = ui ? dynamic_cast<ROOT_BriefingPopup*>(ui->briefingPopup.Get()) : nullptr;
}

// Repeats Init while the weak reference is empty, so a popup that appears late, or replaces a
// destroyed one, is picked up on the next call. Can still return null.
ROOT_BriefingPopup* ROOT_BriefingManager::Popup() {
    if (!briefingPopup.Get()) Init();
    return briefingPopup.Get();
}

// Being const, this doesn't go through Popup() and so never searches: until a popup has been found
// the answer is false.
bool ROOT_BriefingManager::isBriefingPopupOpen() const {
    const ROOT_BriefingPopup* popup = briefingPopup.Get();
    return popup && popup->isOpen;
}

Mechanics::IBriefingManager* ROOT_BriefingManager::MechanicBriefing(Mechanics::MechanicsEnum mechanicsKey) {
    if (mechanicsKey == Mechanics::MechanicsEnum::NONE) return nullptr;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(mechanicsKey);
    return model ? model->BriefingManager.Get() : nullptr;
}

// The order matters: clearing comes first because the following steps add icons and a panel to the
// popup, and it also runs when no mechanic is found, so that case opens without the previous
// level's rewards. The callbacks are copied into the steps because several of them need the same
// one.
void ROOT_BriefingManager::OpenBriefingForLevel(const std::string& levelID, Difficulty difficulty,
                                                std::function<void()> onClickCallback,
                                                std::function<void()> onBackCallback) {
    ROOT_BriefingPopup* popup = Popup();
    if (!popup) {
        ROOT_DebugManager::LogError("Couldn't open the briefing because there is no briefing popup!");
        return;
    }
    ClearBriefingPopupUI();
    const Mechanics::MechanicsEnum key = GetMechanicTypeByLevelID(levelID);
    std::function<void()> closeAction;
    if (key != Mechanics::MechanicsEnum::NONE) {
        PrepareBriefingData(key, levelID);
        ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
        // Main rewards and the score panel use the root record, bonus and additional rewards the
        // whole pair. Without a profile or saved data both pointers are null and are passed on as
        // null.
        const LevelData* pair = profile ? profile->GetAllLevelData(levelID) : nullptr;
        const ROOT_LevelData* record = pair ? &pair->RootData() : nullptr;
        PrepareAndSpawnMainRewards(key, record, difficulty, levelID);
        PrepareBonusRewards(key, pair, difficulty, levelID);
        PrepareAdditionalRewards(key, pair, difficulty, levelID);
        InitPlayButton(onClickCallback, levelID);
        PrepareExternalPanel(record, levelID);
        // Comes after InitPlayButton, so whatever the mechanic does to the popup here is applied
        // on top of the default play button.
        PreparePopupUI(key, levelID, difficulty, onClickCallback, onBackCallback);
        // The popup keeps this action until a later opening replaces it, which may be longer than
        // this manager lives; the weak self turns a late call into a no-op. The key is captured by
        // value so the closing reaches the mechanic that was opened.
        closeAction = [self = engine::Weak<ROOT_BriefingManager>(this), key] {
            if (ROOT_BriefingManager* manager = self.Get()) manager->OnBriefingClosedAction(key);
        };
    } else {
        ROOT_DebugManager::LogError("Couldn't prepare popup ui because no mechanic was presented!");
        // Nothing of an earlier level's opening may stay armed: its play button would start
        // that level from this one's briefing.
        popup->InitPlayButton({});
        // Has to be cleared by hand: popup->Open ignores an empty close callback and would keep
        // the earlier level's action.
        popup->_onCloseAction = {};
    }
    popup->Open(levelID, onClickCallback, onBackCallback, closeAction);
    // Runs after Open, so the mechanic is told once the popup has been asked to open. The event
    // below is raised with or without a mechanic.
    if (key != Mechanics::MechanicsEnum::NONE) OnBriefingOpenAction(key, levelID);
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnBriefingPopupOpen(levelID);
}

// The level ID is not used here; it is there for overrides of this virtual step.
void ROOT_BriefingManager::InitPlayButton(std::function<void()> onClickCallback, const std::string&) {
    if (ROOT_BriefingPopup* popup = Popup()) popup->InitPlayButton(std::move(onClickCallback));
}

Mechanics::MechanicsEnum ROOT_BriefingManager::GetMechanicTypeByLevelID(const std::string& levelID) {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_LevelData* record = profile ? profile->GetLevelData(levelID) : nullptr;
    if (!record) {
        ROOT_DebugManager::LogError("Couldn't get Mechanics type because LevelData is null!");
        return Mechanics::MechanicsEnum::NONE;
    }
    return Mechanics::MechanicsConnector::GetMechanicType(record->levelType);
}

// Needs both the template and the popup's MainLayout; if either is missing no copy is made and the
// error path ends the step, leaving the rest of the opening to go on.
void ROOT_BriefingManager::PrepareExternalPanel(const ROOT_LevelData* rootLevelData, const std::string& levelID) {
    ROOT_BriefingPopup* popup = Popup();
    ScorePanel* panelTemplate = externalBriefingScorePanel.Get();
    engine::GameObject* layout = popup ? popup->MainLayout.Get() : nullptr;
    engine::GameObject* copy =
        panelTemplate && layout ? engine::SceneLoader::Clone(GetWorld(), panelTemplate->GetGameObject(), layout) : nullptr;
    ScorePanel* panel = copy ? copy->GetComponent<ScorePanel>() : nullptr;
    if (!panel) {
        // A copy without a ScorePanel would stay under the layout with nothing pointing to it, as
        // currentExternalPanel is set only on success.
        if (copy) GetWorld().Destroy(copy);
        ROOT_DebugManager::LogError("Couldn't retrieve score panel");
        return;
    }
    // Makes the copy visible even if the template is kept inactive in the scene.
    copy->SetActive(true);
    currentExternalPanel = panel;
    // The translation key is the prefix plus the level ID: "level7" would look up
    // "ui_briefing_content_level7". A level without a record shows a score of 0.
    panel->SetLevelDescriptionText(ROOT_LangManager::Translate("ui_briefing_content_" + levelID));
    panel->SetLevelScoreText(std::to_string(rootLevelData ? rootLevelData->bestScore : 0));
}

// A missing config manager, a UIConfig of another type and an unknown name all end in the same
// error and the dummy entry. The result is a reference, and the dummy is a member of this
// component, so don't keep it beyond the component's life.
const LevelRewardUIData& ROOT_BriefingManager::GetRewardUIDataByName(const std::string& name) const {
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    const auto* ui = config ? dynamic_cast<const ROOT_UIConfig*>(config->UIConfig.Get()) : nullptr;
    if (ui)
        for (const LevelRewardUIData& entry : ui->LevelRewardUIs())
            if (entry.ID() == name) return entry;
    ROOT_DebugManager::LogError("Couldn't find LevelRewardUIData with the name - " + name +
                                ". Check if its added to UIConfig of the project.");
    return _defaultDummyUIData;
}

// Destroys the panel's whole game object, not just the component. With no panel, or one already
// gone, only the reference is reset, so repeated calls do no harm.
void ROOT_BriefingManager::ClearExternalPanel() {
    if (ExternalPanel* panel = currentExternalPanel.Get()) GetWorld().Destroy(panel->gameObject());
    currentExternalPanel = nullptr;
}

// The score panel belongs to this manager and is removed even when there is no popup. The bonus
// row, additional row and level preview are switched off here and stay hidden until something in
// the new opening turns them on.
void ROOT_BriefingManager::ClearBriefingPopupUI() {
    ClearExternalPanel();
    ROOT_BriefingPopup* popup = Popup();
    if (!popup) return;
    popup->ClearUI();
    popup->ToggleBonusRewardParent(false);
    popup->ToggleAdditionalRewardParent(false);
    popup->ToggleLevelPreview(false);
}

// First contact with the mechanic in an opening, before any reward step, so it can set up what
// those steps rely on.
void ROOT_BriefingManager::PrepareBriefingData(Mechanics::MechanicsEnum mechanicsKey, const std::string& levelID) {
    if (Mechanics::IBriefingManager* mechanic = MechanicBriefing(mechanicsKey)) mechanic->PrepareMechanicBriefingData(levelID);
}

// Needs both the mechanic and the popup, since the popup is passed by reference. The callbacks are
// taken by value and moved on, so the caller's copies stay usable.
void ROOT_BriefingManager::PreparePopupUI(Mechanics::MechanicsEnum mechanicsKey, const std::string& levelID,
                                          Difficulty difficulty, std::function<void()> onClickCallback,
                                          std::function<void()> onBackCallback) {
    Mechanics::IBriefingManager* mechanic = MechanicBriefing(mechanicsKey);
    ROOT_BriefingPopup* popup = Popup();
    if (mechanic && popup)
        mechanic->PreparePopupUI(*popup, levelID, difficulty, std::move(onClickCallback), std::move(onBackCallback));
}

// For callers without callbacks: passes empty functions, which must be tested before they are
// called.
void ROOT_BriefingManager::PreparePopupUI(Mechanics::MechanicsEnum mechanicsKey, const std::string& levelID,
                                          Difficulty difficulty) {
    PreparePopupUI(mechanicsKey, levelID, difficulty, {}, {});
}

// Same guard as the other reward steps, but it takes the root record where the bonus and
// additional steps take the full LevelData. Either may be null.
void ROOT_BriefingManager::PrepareAndSpawnMainRewards(Mechanics::MechanicsEnum mechanicsKey,
                                                      const ROOT_LevelData* levelData, Difficulty difficulty,
                                                      const std::string& levelID) {
    Mechanics::IBriefingManager* mechanic = MechanicBriefing(mechanicsKey);
    ROOT_BriefingPopup* popup = Popup();
    if (mechanic && popup) mechanic->PrepareAndSpawnMainRewards(levelData, *popup, difficulty, levelID);
}

void ROOT_BriefingManager::PrepareBonusRewards(Mechanics::MechanicsEnum mechanicsKey, const LevelData* levelData,
                                               Difficulty difficulty, const std::string& levelID) {
    Mechanics::IBriefingManager* mechanic = MechanicBriefing(mechanicsKey);
    ROOT_BriefingPopup* popup = Popup();
    if (mechanic && popup) mechanic->PrepareAndSpawnBonusRewards(levelData, *popup, difficulty, levelID);
}

void ROOT_BriefingManager::PrepareAdditionalRewards(Mechanics::MechanicsEnum mechanicsKey, const LevelData* levelData,
                                                    Difficulty difficulty, const std::string& levelID) {
    Mechanics::IBriefingManager* mechanic = MechanicBriefing(mechanicsKey);
    ROOT_BriefingPopup* popup = Popup();
    if (mechanic && popup) mechanic->PrepareAndSpawnAdditionalRewards(levelData, *popup, difficulty, levelID);
}

void ROOT_BriefingManager::OnBriefingOpenAction(Mechanics::MechanicsEnum mechanicsKey, const std::string& levelID) {
    if (Mechanics::IBriefingManager* mechanic = MechanicBriefing(mechanicsKey)) mechanic->OnBriefingOpenAction(levelID);
}

// Reached through the close action built in OpenBriefingForLevel. No level ID is passed, so a
// mechanic that needs it must remember it from the opening.
void ROOT_BriefingManager::OnBriefingClosedAction(Mechanics::MechanicsEnum mechanicsKey) {
    if (Mechanics::IBriefingManager* mechanic = MechanicBriefing(mechanicsKey)) mechanic->OnBriefingClosedAction();
}

}  // namespace Root
