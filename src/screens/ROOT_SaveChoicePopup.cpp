/*
 * Asks the player to choose between two saves and runs the callback of the chosen one. Init
 * prepares the panels once the popup base is initialised; Open stores the callbacks, binds the
 * buttons and has OpenPanels fill both panels.
 */
#include "screens/ROOT_SaveChoicePopup.h"

#include <algorithm>

#include "core/Reach.h"
#include "engine/ui/Selectable.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_Slot.h"
#include "screens/ROOT_SaveInfoPanel.h"

namespace Root {

void ROOT_SaveChoicePopup::Init() {
    Popup::Init();
    InitializePanels();
}

void ROOT_SaveChoicePopup::InitializePanels() {
    if (ROOT_SaveInfoPanel* panel = deviceSaveInfoPanel.Get()) panel->Init();
    if (ROOT_SaveInfoPanel* panel = cloudSaveInfoPanel.Get()) panel->Init();
}

void ROOT_SaveChoicePopup::Open(const ROOT_Slot* deviceSaveData, const ROOT_Slot* cloudSaveData,
                                std::function<void()> onDeviceChosen, std::function<void()> onCloudChosen) {
    Popup::Open();
    onDeviceChosen_ = std::move(onDeviceChosen);
    onCloudChosen_ = std::move(onCloudChosen);
    // Bound once only, since a second Add would run a callback twice per click. The handlers read
    // the members at click time, so a later Open just swaps the callbacks.
    if (!buttonsBound_) {
        buttonsBound_ = true;
        if (engine::Button* button = deviceButton.Get()) button->onClick.Add(this, [this] {
            if (onDeviceChosen_) onDeviceChosen_();
        });
        if (engine::Button* button = cloudButton.Get()) button->onClick.Add(this, [this] {
            if (onCloudChosen_) onCloudChosen_();
        });
    }
    OpenPanels(deviceSaveData, cloudSaveData);
}

void ROOT_SaveChoicePopup::OpenPanels(const ROOT_Slot* deviceSaveData, const ROOT_Slot* cloudSaveData) {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const std::string current = profile ? profile->CurrentLevel() : std::string();
    // Shows 0 without a profile or current level, and raises a negative result of GetLevelNumber
    // to 0.
    const int levelNumber = profile && !current.empty() ? std::max(profile->GetLevelNumber(current), 0) : 0;
    if (ROOT_SaveInfoPanel* panel = deviceSaveInfoPanel.Get())
        panel->Set(levelNumber, deviceSaveData ? deviceSaveData->premiumCurrency : 0);
    if (ROOT_SaveInfoPanel* panel = cloudSaveInfoPanel.Get())
        panel->Set(levelNumber, cloudSaveData ? cloudSaveData->premiumCurrency : 0);
}

}  // namespace Root
