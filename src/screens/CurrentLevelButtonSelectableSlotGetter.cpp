/*
 * Picks the selectable slot for the profile's current level from a map's slots, with an unlocked
 * level button as the fallback.
 */
#include "screens/CurrentLevelButtonSelectableSlotGetter.h"

#include <stdexcept>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_NavbarPopup.h"
#include "ui/SelectableMap.h"
#include "ui/SelectableSlot.h"

namespace Root {

namespace {

// Null when the profile or navigation bar is missing or the bar throws out_of_range, which sends
// GetSlot to its fallback.
const ROOT_LevelButton* CurrentLevelButton() {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_NavbarPopup* navbar = Reach<ROOT_NavbarPopup>();
    if (!profile || !navbar) return nullptr;
    try {
        return navbar->GetLevelButton(profile->CurrentLevel());
    } catch (const std::out_of_range&) {
        // The bar has no button for it yet: fall back to the unlocked ones.
        ROOT_DebugManager::LogWarning("No level button for the current level " + profile->CurrentLevel());
        return nullptr;
    }
}

}  // namespace

SelectableSlot* CurrentLevelButtonSelectableSlotGetter::GetSlot(SelectableMap& map) {
    const ROOT_LevelButton* current = CurrentLevelButton();
    SelectableSlot* firstUnlocked = nullptr;
    // Walking backwards lets each unlocked slot overwrite the one before, so the one nearest the
    // start wins. With A unlocked, B locked and C unlocked, C is stored first and then A replaces
    // it.
    for (auto it = map.slots.rbegin(); it != map.slots.rend(); ++it) {
        SelectableSlot* slot = it->Get();
        const ROOT_LevelButton* button = slot ? slot->GetComponent<ROOT_LevelButton>() : nullptr;
        if (!button) continue;
        if (current && button == current) return slot;
        if (button->Unlocked()) firstUnlocked = slot;
    }
    return firstUnlocked;
}

}  // namespace Root
