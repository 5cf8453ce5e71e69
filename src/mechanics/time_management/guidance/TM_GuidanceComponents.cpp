#include "mechanics/time_management/guidance/TM_GuidanceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "engine/ui/Image.h"
#include "screens/AwardIcon.h"
#include "ui/SkinableImage.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/guidance/TM_LevelButton.h"
#include "mechanics/time_management/guidance/TM_LevelMenuRow.h"
#include "mechanics/time_management/guidance/achievements/MechanicAchievementComponents.h"
#include "mechanics/time_management/guidance/TM_StoryJournalPopup.h"
#include "mechanics/time_management/guidance/TM_TutorialManager.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"

namespace TimeManagement {

void RegisterGuidanceComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<TM_StoryJournalPopup>("TM_StoryJournalPopup").Base<Root::ROOT_COMMON_StoryJournalPopup>();
    // The managers the registry finds.
    r.Register<TM_UIManager>("TM_UIManager")
        .Field("_levelButton", static_cast<engine::Weak<engine::GameObject> TM_UIManager::*>(&TM_UIManager::_levelButton));
    r.Register<TM_HintManager>("TM_HintManager");
    r.Register<TM_TutorialManager>("TM_TutorialManager");
    // The HUD and in-game menu the gameplay core talks to.
    r.Register<TM_HUD>("TM_HUD").Base<Root::ROOT_ScoreBased_HUD>().Field("critterRawImage", &TM_HUD::critterRawImage);
    r.Register<TM_IngameMenu>("TM_IngameMenu").Base<Mechanics::BaseIngameMenu>().Field("CritterSet", &TM_IngameMenu::CritterSet);
    // Achievements, level buttons and level list rows.
    RegisterMechanicAchievements();
    r.Register<TM_LevelButton>("TM_LevelButton")
        .Base<Root::ROOT_LevelButton>()
        .Field("_critterIcon", &TM_LevelButton::_critterIcon)
        .Field("_objectiveIcon", &TM_LevelButton::_objectiveIcon)
        .Field("_critterBackground", &TM_LevelButton::_critterBackground)
        .Field("_objectiveBackground", &TM_LevelButton::_objectiveBackground)
        .Field("_MLIcon", &TM_LevelButton::_MLIcon);
    r.Register<TM_LevelMenuRow>("TM_LevelMenuRow")
        .Base<Root::ROOT_COMMON_LevelMenuRow>()
        .Field("star1", &TM_LevelMenuRow::star1)
        .Field("star2", &TM_LevelMenuRow::star2)
        .Field("star3", &TM_LevelMenuRow::star3)
        .Field("racoon", &TM_LevelMenuRow::racoon)
        .Field("diamond", &TM_LevelMenuRow::diamond);
}

}  // namespace TimeManagement
