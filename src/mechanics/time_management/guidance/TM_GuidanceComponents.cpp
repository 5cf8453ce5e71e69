#include "mechanics/time_management/guidance/TM_GuidanceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "engine/ui/Image.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "engine/ui/Layout.h"
#include "mechanics/time_management/guidance/TM_BriefingManager.h"
#include "mechanics/time_management/guidance/TM_BriefingPopup.h"
#include "mechanics/time_management/guidance/TM_ConfirmationPopupUIHandler.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "screens/BriefingBonus.h"
#include "ui/Popup.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/guidance/TM_LevelMenuRow.h"
#include "mechanics/time_management/guidance/TM_StoryJournalPopup.h"
#include "mechanics/time_management/guidance/TM_TutorialManager.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"

namespace TimeManagement {

void RegisterGuidanceComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<TM_LevelMenuRow>("TM_LevelMenuRow").Base<Root::ROOT_COMMON_LevelMenuRow>();
    r.Register<TM_StoryJournalPopup>("TM_StoryJournalPopup").Base<Root::ROOT_COMMON_StoryJournalPopup>();
    // The managers the registry finds.
    r.Register<TM_HintManager>("TM_HintManager");
    r.Register<TM_TutorialManager>("TM_TutorialManager");
    // HUD, in-game menu, UI manager and briefing.
    r.Register<TM_UIManager>("TM_UIManager")
        .Field("_levelButton", static_cast<engine::Weak<engine::GameObject> TM_UIManager::*>(&TM_UIManager::_levelButton));
    r.Register<TM_HUD>("TM_HUD")
        .Base<Root::ROOT_ScoreBased_HUD>()
        .Field("inventory", &TM_HUD::inventory)
        .Field("critterRawImage", &TM_HUD::critterRawImage);
    r.Register<TM_IngameMenu>("TM_IngameMenu")
        .Base<Mechanics::BaseIngameMenu>()
        .Field("dayEndPopup", &TM_IngameMenu::dayEndPopup)
        .Field("minigameFinishPopup", &TM_IngameMenu::minigameFinishPopup)
        .Field("CritterSet", &TM_IngameMenu::CritterSet);
    r.Register<TM_ConfirmationPopupUIHandler>("TM_ConfirmationPopupUIHandler");
    r.Register<TM_BriefingManager>("TM_BriefingManager").Field("levelPreview", &TM_BriefingManager::levelPreview);
    r.Register<TM_BriefingPopup>("TM_BriefingPopup")
        .Base<Root::ROOT_BriefingPopup>()
        .Field("critter", &TM_BriefingPopup::critter)
        .Field("diamond", &TM_BriefingPopup::diamond)
        .Field("diamondML", &TM_BriefingPopup::diamondML)
        .Field("minigamePreview", &TM_BriefingPopup::minigamePreview)
        .Field("_bonusesLayoutGroup", &TM_BriefingPopup::_bonusesLayoutGroup);
}

}  // namespace TimeManagement
