/*
 * Finds the slot whose location marker belongs to the profile's current level, searching from the
 * end of the map's list, and gives null when there is none.
 */
#include "screens/CurrentLocationMarkerSelectableSlotGetter.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_LocationMarker.h"
#include "screens/ROOT_MapManager.h"
#include "ui/SelectableMap.h"
#include "ui/SelectableSlot.h"

namespace Root {

SelectableSlot* CurrentLocationMarkerSelectableSlotGetter::GetSlot(SelectableMap& map) {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_MapManager* mapManager = Reach<ROOT_MapManager>();
    if (!profile || !mapManager) return nullptr;
    const ROOT_LocationMarker* current = mapManager->GetLocationByLevelBySheet(profile->CurrentLevel(), 0);
    // Needed before the loop: a slot without a marker would otherwise compare equal to a null
    // current and be returned.
    if (!current) return nullptr;
    for (auto it = map.slots.rbegin(); it != map.slots.rend(); ++it) {
        SelectableSlot* slot = it->Get();
        if (slot && slot->GetComponent<ROOT_LocationMarker>() == current) return slot;
    }
    return nullptr;
}

}  // namespace Root
