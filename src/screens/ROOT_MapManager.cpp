#include "screens/ROOT_MapManager.h"

#include <algorithm>

#include "core/FindCached.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/IMapBriefing.h"
#include "screens/IMapNavbar.h"
#include "screens/ROOT_LocationMarker.h"

namespace Root {

ROOT_MapManager::ROOT_MapManager() = default;
ROOT_MapManager::~ROOT_MapManager() = default;

ROOT_MapManager* ROOT_MapManager::Current() {
    static FindSlot<ROOT_MapManager> slot;
    return FindCached(slot);
}

ROOT_LocationMarker* ROOT_MapManager::SelectedLocationMarker() const { return selectedLocationMarker_.Get(); }
ROOT_LocationMarker* ROOT_MapManager::NextLocationMarker() const { return _nextLocationMarker.Get(); }

ROOT_LocationMarker* ROOT_MapManager::GetLocationByLevelBySheet(const std::string& levelName, int offset) const {
    const ROOT_PlayerProfile* profile = ROOT_PlayerProfile::Current();
    if (!profile) return nullptr;
    const std::string level = profile->GetOffsetLevel(levelName, offset);
    if (level.empty()) return nullptr;
    return GetLocationMarkerByLocationName(ROOT_PlayerProfile::GetLocationNameFromLevelName(level));
}

ROOT_LocationMarker* ROOT_MapManager::GetLocationMarkerByLocationName(const std::string& locationName) const {
    for (const auto& entry : locationMarkers) {
        ROOT_LocationMarker* marker = entry.Get();
        if (marker && std::find(marker->locations.begin(), marker->locations.end(), locationName) != marker->locations.end())
            return marker;
    }
    return nullptr;
}

}  // namespace Root
