/*
 * Enters the component classes of the navigation bar in the global component registry: the bar's
 * popup, its level buttons, the level menu's rows and the selector for the current level's button.
 * As with the map's components, one call makes the entries, and it has to come before any lookup
 * of these names. Strings stand beside member pointers, so a class or field is found by its text.
 */
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/AwardIcon.h"
#include "screens/CurrentLevelButtonSelectableSlotSelector.h"
#include "screens/ROOT_COMMON_LevelMenuRow.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_LocationInfoPanel.h"
#include "screens/ROOT_NavbarPopup.h"
#include "screens/ScreenComponents.h"
#include "ui/Popup.h"
#include "ui/SkinableImage.h"

namespace Root {

void RegisterNavbarComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // Members are not picked up by themselves: one added to the class has no entry under it until
    // a Field line is written here.
    r.Register<ROOT_LevelButton>("ROOT_LevelButton")
        .Field("_levelName", &ROOT_LevelButton::_levelName)
        .Field("_button", &ROOT_LevelButton::_button)
        .Field("_animator", &ROOT_LevelButton::_animator)
        .Field("_layoutElement", &ROOT_LevelButton::_layoutElement)
        .Field("_stars", &ROOT_LevelButton::_stars)
        .Field("_starsBackgrounds", &ROOT_LevelButton::_starsBackgrounds)
        .Field("levelNumberLabel", &ROOT_LevelButton::levelNumberLabel)
        .Field("_decreaseValue", &ROOT_LevelButton::_decreaseValue);
    // The strings follow the members' exact spelling, such as the small i in _locationinfoPanel. A
    // differently spelled string would still compile, but would register the field under another
    // name.
    r.Register<ROOT_NavbarPopup>("ROOT_NavbarPopup")
        .Base<Popup>()
        .Field("_locationinfoPanel", &ROOT_NavbarPopup::_locationinfoPanel)
        .Field("_activeLvlButtonIncreaseScaleValue", &ROOT_NavbarPopup::_activeLvlButtonIncreaseScaleValue)
        .Field("_lockedLvlButtonDecreaseScaleValue", &ROOT_NavbarPopup::_lockedLvlButtonDecreaseScaleValue)
        .Field("scrollSnap", &ROOT_NavbarPopup::scrollSnap)
        .Field("mlLevelButtonPrefab", &ROOT_NavbarPopup::mlLevelButtonPrefab)
        .Field("pagePrefab", &ROOT_NavbarPopup::pagePrefab)
        .Field("levelButtonsLayout", &ROOT_NavbarPopup::levelButtonsLayout)
        .Field("_buttonsPanel", &ROOT_NavbarPopup::_buttonsPanel)
        .Field("onBoosterUnlockInputBlock", &ROOT_NavbarPopup::onBoosterUnlockInputBlock);
    r.Register<ROOT_COMMON_LevelMenuRow>("ROOT_COMMON_LevelMenuRow")
        .Field("introButton", &ROOT_COMMON_LevelMenuRow::introButton)
        .Field("playButton", &ROOT_COMMON_LevelMenuRow::playButton)
        .Field("outroButton", &ROOT_COMMON_LevelMenuRow::outroButton)
        .Field("levelLabel", &ROOT_COMMON_LevelMenuRow::levelLabel)
        .Field("debugLevelLabel", &ROOT_COMMON_LevelMenuRow::debugLevelLabel)
        .Field("_buttonsParent", &ROOT_COMMON_LevelMenuRow::_buttonsParent);
    // The entry adds only a name to the base selector; no field of its own is listed.
    r.Register<CurrentLevelButtonSelectableSlotSelector>("CurrentLevelButtonSelectableSlotSelector")
        .Base<SelectableSlotSelector>();
}

}  // namespace Root
