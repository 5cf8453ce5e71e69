#include "mechanics/merge/MRG_ScreenComponents.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Notification.h"
#include "mechanics/gameplay/BaseIngameMenu.h"
#include "mechanics/merge/MRG_BriefingManager.h"
#include "mechanics/merge/MRG_CoinCounter.h"
#include "mechanics/merge/MRG_DiaryButton.h"
#include "mechanics/merge/MRG_HudObjective.h"
#include "mechanics/merge/MRG_ObjectiveDescription.h"
#include "mechanics/merge/MRG_HUD.h"
#include "mechanics/merge/MRG_IngameMenu.h"
#include "mechanics/merge/MRG_ItemDescription.h"
#include "mechanics/merge/MRG_LevelButton.h"
#include "mechanics/merge/MRG_UIManager.h"
#include "screens/AwardIcon.h"
#include "screens/ScreenComponents.h"

namespace Merge {

void RegisterScreenComponents() {
    // The HUD's bases first: a type takes its base's fields when it is registered.
    Root::RegisterHudComponents();
    auto& r = engine::ComponentRegistry::Global();
    if (r.Find("MRG_HUD")) return;
    r.Register<MRG_ItemDescription>("MRG_ItemDescription")
        .Field("DescriptionText", &MRG_ItemDescription::DescriptionText)
        .Field("ArrowButton", &MRG_ItemDescription::ArrowButton)
        .Field("RemoveButton", &MRG_ItemDescription::RemoveButton)
        .Field("Animator", &MRG_ItemDescription::Animator);
    r.Register<MRG_DiaryButton>("MRG_DiaryButton")
        .Field("DiaryButton", &MRG_DiaryButton::DiaryButton)
        .Field("DiaryButtonNotification", &MRG_DiaryButton::DiaryButtonNotification);
    r.Register<MRG_HUD>("MRG_HUD")
        .Base<Root::ROOT_ScoreBased_HUD>()
        .Field("levelId", &MRG_HUD::levelId)
        .Field("hintButton", &MRG_HUD::hintButton)
        .Field("shopButton", &MRG_HUD::shopButton)
        .Field("_itemDescription", &MRG_HUD::_itemDescription)
        .Field("SettingsButton", &MRG_HUD::SettingsButton)
        .Field("MainHudObjective", &MRG_HUD::MainHudObjective)
        .Field("SideHudObjective1", &MRG_HUD::SideHudObjective1)
        .Field("SideHudObjective2", &MRG_HUD::SideHudObjective2)
        .Field("SideHudObjective3", &MRG_HUD::SideHudObjective3)
        .Field("_objectiveDescription", &MRG_HUD::_objectiveDescription)
        .Field("MRG_DiaryButton", &MRG_HUD::DiaryButton)
        .Field("CoinCounter", &MRG_HUD::CoinCounter);
    r.Register<MRG_IngameMenu>("MRG_IngameMenu").Base<Mechanics::BaseIngameMenu>();
    r.Register<MRG_UIManager>("MRG_UIManager")
        .Field("_levelButton", static_cast<engine::Weak<engine::GameObject> MRG_UIManager::*>(&MRG_UIManager::_levelButton))
        .Field("_mrgIngameMenu", &MRG_UIManager::_mrgIngameMenu);
    r.Register<MRG_LevelButton>("MRG_LevelButton").Base<Root::ROOT_LevelButton>().Field("bonuses", &MRG_LevelButton::bonuses);
    r.Register<MRG_BriefingManager>("MRG_BriefingManager");
}

}  // namespace Merge
