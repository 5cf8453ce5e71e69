#include "mechanics/time_management/guidance/TM_GuidanceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/guidance/TM_LevelMenuRow.h"
#include "mechanics/time_management/guidance/TM_StoryJournalPopup.h"

namespace TimeManagement {

void RegisterGuidanceComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<TM_LevelMenuRow>("TM_LevelMenuRow").Base<Root::ROOT_COMMON_LevelMenuRow>();
    r.Register<TM_StoryJournalPopup>("TM_StoryJournalPopup").Base<Root::ROOT_COMMON_StoryJournalPopup>();

    // core: the HUD and in-game menu the gameplay core talks to.
    r.Register<TM_HUD>("TM_HUD").Base<Root::ROOT_ScoreBased_HUD>().Field("critterRawImage", &TM_HUD::critterRawImage);
    r.Register<TM_IngameMenu>("TM_IngameMenu").Base<Mechanics::BaseIngameMenu>().Field("CritterSet", &TM_IngameMenu::CritterSet);
}

}  // namespace TimeManagement
