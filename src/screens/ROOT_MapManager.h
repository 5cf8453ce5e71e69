#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class ROOT_LocationMarker;

// The world map. Least form: its location markers and the lookups from a level or location
// to its marker; the map's scrolling, states and transitions come with the map screens.
class ROOT_MapManager : public engine::Component {
public:
    static ROOT_MapManager* Current();

    std::vector<engine::Weak<ROOT_LocationMarker>> locationMarkers;

    // The marker holding the location of the level `offset` places from levelName in the
    // profile's story; null when there is no such level or marker.
    ROOT_LocationMarker* GetLocationByLevelBySheet(const std::string& levelName, int offset) const;
    ROOT_LocationMarker* GetLocationMarkerByLocationName(const std::string& locationName) const;
};

}  // namespace Root
