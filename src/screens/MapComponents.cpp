#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "screens/CurrentLocationMarkerSelectableSlotSelector.h"
#include "screens/ROOT_LocationMarker.h"
#include "screens/ROOT_MapManager.h"
#include "screens/ScreenComponents.h"

namespace Root {

void RegisterMapComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<ROOT_LocationMarker>("ROOT_LocationMarker").Field("locations", &ROOT_LocationMarker::locations);
    r.Register<ROOT_MapManager>("ROOT_MapManager").Field("locationMarkers", &ROOT_MapManager::locationMarkers);
    r.Register<CurrentLocationMarkerSelectableSlotSelector>("CurrentLocationMarkerSelectableSlotSelector")
        .Base<SelectableSlotSelector>();
}

}  // namespace Root
