#include "mechanics/time_management/guidance/TM_GuidanceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/time_management/guidance/TM_LevelMenuRow.h"
#include "mechanics/time_management/guidance/TM_StoryJournalPopup.h"

namespace TimeManagement {

void RegisterGuidanceComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<TM_LevelMenuRow>("TM_LevelMenuRow").Base<Root::ROOT_COMMON_LevelMenuRow>();
    r.Register<TM_StoryJournalPopup>("TM_StoryJournalPopup").Base<Root::ROOT_COMMON_StoryJournalPopup>();
}

}  // namespace TimeManagement
