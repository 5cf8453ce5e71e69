/*
 * Names the interface sounds that SoundConfig finds clips for; the values start at 1, so a marker
 * left at zero matches none of these names.
 */
#pragma once

namespace Root {

// Values are stored in scene data: never renumber.
enum class UISoundMarker {
    buttonClick = 1,
    buttonHover = 2,
    popupShow = 3,
    popupHide = 4,
    bubblePopUp = 5,
    summaryStar1 = 6,
    summaryStar2 = 7,
    summaryStar3 = 8,
    summaryDiamond = 9,
    summaryCritter = 10,
    summaryCoin = 11,
    levelButtonUnlock = 12,
    sideObjectivePopupToggle = 13,
    navbarPopupStar = 14,
    navbarPopupCritter = 15,
    navbarPopupDiamond = 16,
    lastCustomer = 17,
    summaryLevelComplete = 18,
};

}  // namespace Root
