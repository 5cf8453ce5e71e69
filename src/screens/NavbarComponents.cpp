#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "screens/CurrentLevelButtonSelectableSlotSelector.h"
#include "screens/ROOT_COMMON_LevelMenuRow.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ScreenComponents.h"

namespace Root {

void RegisterNavbarComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<ROOT_LevelButton>("ROOT_LevelButton")
        .Field("_levelName", &ROOT_LevelButton::_levelName)
        .Field("_button", &ROOT_LevelButton::_button);
    r.Register<CurrentLevelButtonSelectableSlotSelector>("CurrentLevelButtonSelectableSlotSelector")
        .Base<SelectableSlotSelector>();
}

}  // namespace Root
