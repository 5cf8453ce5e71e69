/*
 * Enters the world map's component classes in the global component registry, through one function
 * that has to run before anything looks them up there. Each entry ties a class to a string name
 * and each listed field's string to a pointer to that member, so both can be found by name.
 * Classes built on a shared menu, popup, background or selector type name that base in the same
 * chain.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/CurrentLocationMarkerSelectableSlotSelector.h"
#include "screens/LevelPopup.h"
#include "screens/MapBackground.h"
#include "screens/ROOT_LocationInfoPanel.h"
#include "screens/ROOT_LocationMarker.h"
#include "screens/ROOT_MapManager.h"
#include "screens/ROOT_MapMenu.h"
#include "screens/ScreenComponents.h"
#include "engine/ui/Layout.h"
#include "ui/Notification.h"

namespace Root {

void RegisterMapComponents() {
    // Held by reference, so the entries go into the shared registry and not into a local copy that
    // ends with this function.
    auto& r = engine::ComponentRegistry::Global();
    // The compiler checks the member pointers but not the strings. Renaming a member stops the
    // build here until its pointer is updated, while its string stays as it was, so data that uses
    // the old string needs no change unless the string is changed too.
    r.Register<ROOT_LocationMarker>("ROOT_LocationMarker")
        .Field("locations", &ROOT_LocationMarker::locations)
        .Field("locationPreviewSprite", &ROOT_LocationMarker::locationPreviewSprite)
        .Field("state", &ROOT_LocationMarker::state)
        .Field("_levelName", &ROOT_LocationMarker::_levelName)
        .Field("lockImageButton", &ROOT_LocationMarker::lockImageButton)
        .Field("unlockedImage", &ROOT_LocationMarker::unlockedImage)
        .Field("MLIcon", &ROOT_LocationMarker::MLIcon)
        .Field("unlockPopupOffset", &ROOT_LocationMarker::unlockPopupOffset);
    r.Register<ROOT_LocationInfoPanel>("ROOT_LocationInfoPanel")
        .Field("_locationNameLabel", &ROOT_LocationInfoPanel::_locationNameLabel)
        .Field("_locationNamePremiumLabel", &ROOT_LocationInfoPanel::_locationNamePremiumLabel)
        .Field("_locationImage", &ROOT_LocationInfoPanel::_locationImage)
        .Field("_mysteryLocationNameLabel", &ROOT_LocationInfoPanel::_mysteryLocationNameLabel)
        .Field("_lockedLocationObjects", &ROOT_LocationInfoPanel::_lockedLocationObjects)
        .Field("_chaptersButton", &ROOT_LocationInfoPanel::_chaptersButton);
    r.Register<ROOT_MapManager>("ROOT_MapManager")
        .Field("_mapBackground", &ROOT_MapManager::_mapBackground)
        .Field("newLocationLabelTemplate", &ROOT_MapManager::newLocationLabelTemplate)
        .Field("chapters", &ROOT_MapManager::chapters)
        .Field("chapterBackgrounds", &ROOT_MapManager::chapterBackgrounds);
    // Only the base is named. The public mapSize has no entry of its own here, so this
    // registration leaves it at its in-class default of 2048 by 1152.
    r.Register<MapBackground>("MapBackground").Base<MenuBackground>();
    r.Register<ROOT_MapMenu>("ROOT_MapMenu")
        .Base<Menu>()
        .Field("achievementsButton", &ROOT_MapMenu::achievementsButton)
        .Field("mainMenuButton", &ROOT_MapMenu::mainMenuButton)
        .Field("collectiblesButton", &ROOT_MapMenu::collectiblesButton)
        .Field("_backButton", &ROOT_MapMenu::_backButton)
        .Field("_chapterTitlePanelButton", &ROOT_MapMenu::_chapterTitlePanelButton)
        .Field("_storyJournalButton", &ROOT_MapMenu::_storyJournalButton)
        .Field("_levelListButton", &ROOT_MapMenu::_levelListButton)
        .Field("collectiblesMenu", &ROOT_MapMenu::collectiblesMenu)
        .Field("multiplayerAdds", &ROOT_MapMenu::multiplayerAdds)
        .Field("plusMinusSwitchIcon", &ROOT_MapMenu::plusMinusSwitchIcon)
        .Field("episodeTitleText", &ROOT_MapMenu::episodeTitleText)
        .Field("_achievementsNotification", &ROOT_MapMenu::_achievementsNotification)
        .Field("_collectiblesNotification", &ROOT_MapMenu::_collectiblesNotification)
        .Field("_chapterNotification", &ROOT_MapMenu::_chapterNotification)
        .Field("buttonsGroup", &ROOT_MapMenu::buttonsGroup)
        .Field("_tutorialObjectsParent", &ROOT_MapMenu::_tutorialObjectsParent);
    r.Register<LevelPopup>("LevelPopup")
        .Base<ScrollRectPopup>()
        .Field("layoutGroup", &LevelPopup::layoutGroup)
        .Field("rowTemplate", &LevelPopup::rowTemplate);
    // No fields are listed for this selector, so its entry is just the name and the base.
    r.Register<CurrentLocationMarkerSelectableSlotSelector>("CurrentLocationMarkerSelectableSlotSelector")
        .Base<SelectableSlotSelector>();
}

}  // namespace Root
