/*
 * Enters the popup base, the menus, their backgrounds and the UI manager in the global component
 * registry. Each type gets a text name, and each listed field pairs a text key with a member
 * pointer, so code that knows only the names can reach the members. Derived types name their base
 * and list just the fields they add. Nothing is created or opened here.
 */
#include "core/ROOT_CameraManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ControllerHintSetField.h"
#include "ui/DownloadManagerPopup.h"
#include "ui/LoadingDim.h"
#include "ui/LoadingMenu.h"
#include "ui/Menu.h"
#include "ui/MenuBackground.h"
#include "ui/Popup.h"
#include "ui/InputView.h"
#include "ui/ROOT_BackButtonMenu.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_CurrencyCanvas.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_UIManager.h"
#include "ui/UiComponents.h"

namespace Root {

void RegisterPopupComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // Popup is the first name registered below, so finding it stands for the whole set and a
    // second call changes nothing. A type added to this function belongs after this check, and
    // Popup has to stay registered here for the check to work.
    if (r.Find("Popup")) return;
    // The keys repeat the member names exactly, including the spelling of _retrunBtn; a key
    // changed on its own still compiles but no longer answers to the old name. isOpen has no key
    // because it is running state, set by Open and cleared by Init or the end of a close.
    // Popup::Start wires closeButton and _retrunBtn only once, so both need their values before it
    // runs. A field that nothing sets keeps its header default, such as true for pauseGame and
    // false for isDebug.
    r.Register<Popup>("Popup")
        .Base<InputView>()
        .Field("showPopupDim", &Popup::showPopupDim)
        .Field("pauseGame", &Popup::pauseGame)
        .Field("header", &Popup::header)
        .Field("systemMessageText", &Popup::systemMessageText)
        .Field("blockGameplayControl", &Popup::blockGameplayControl)
        .Field("playGenericPopupSound", &Popup::playGenericPopupSound)
        .Field("closeButton", &Popup::closeButton)
        .Field("_retrunBtn", &Popup::_retrunBtn)
        .Field("objectsToActivateOnSwitch", &Popup::objectsToActivateOnSwitch)
        .Field("isDebug", &Popup::isDebug);
    // Menu comes before ROOT_BackButtonMenu, which names it as its base; keep bases ahead of the
    // types built on them.
    r.Register<Menu>("Menu").Base<InputView>().Field("_isInitCamera", &Menu::_isInitCamera);
    // Only backButton is new here; _isInitCamera is listed with Menu and is not repeated.
    r.Register<ROOT_BackButtonMenu>("ROOT_BackButtonMenu").Base<Menu>().Field("backButton", &ROOT_BackButtonMenu::backButton);
    r.Register<MenuBackground>("MenuBackground").Field("transitionAnimator", &MenuBackground::transitionAnimator);
    // It lists no field of its own: transitionAnimator belongs to the MenuBackground entry. The
    // separate name still lets the derived type be told apart from its base.
    r.Register<MainMenuBackground>("MainMenuBackground").Base<MenuBackground>();
    // A new menu or popup member in ROOT_UIManager needs its own line in this chain, or it cannot
    // be reached by name. The compiler checks the member pointer but not the text beside it, so a
    // mistyped key shows up only at run time. Case counts as well: UICanvasScaler and
    // PurchasePopup start with a capital, unlike most of their neighbours.
    r.Register<ROOT_UIManager>("ROOT_UIManager")
        .Field("cameraManager", &ROOT_UIManager::cameraManager)
        .Field("_controllerHintSets", &ROOT_UIManager::_controllerHintSets)
        .Field("curtain", &ROOT_UIManager::curtain)
        .Field("UICanvasScaler", &ROOT_UIManager::UICanvasScaler)
        .Field("mainMenu", &ROOT_UIManager::mainMenu)
        .Field("mapMenu", &ROOT_UIManager::mapMenu)
        .Field("loadingMenu", &ROOT_UIManager::loadingMenu)
        .Field("gamePlayMenu", &ROOT_UIManager::gamePlayMenu)
        .Field("scoreLabelCanvas", &ROOT_UIManager::scoreLabelCanvas)
        .Field("collectiblesMenu", &ROOT_UIManager::collectiblesMenu)
        .Field("storyAchievementsMenu", &ROOT_UIManager::storyAchievementsMenu)
        .Field("briefingPopup", &ROOT_UIManager::briefingPopup)
        .Field("summaryPopup", &ROOT_UIManager::summaryPopup)
        .Field("settingsPopup", &ROOT_UIManager::settingsPopup)
        .Field("journalPopup", &ROOT_UIManager::journalPopup)
        .Field("changeProfilePopup", &ROOT_UIManager::changeProfilePopup)
        .Field("newProfilePopup", &ROOT_UIManager::newProfilePopup)
        .Field("confirmationPopup", &ROOT_UIManager::confirmationPopup)
        .Field("paymentPopup", &ROOT_UIManager::paymentPopup)
        .Field("navbarPopup", &ROOT_UIManager::navbarPopup)
        .Field("PurchasePopup", &ROOT_UIManager::PurchasePopup)
        .Field("achievementsPopup", &ROOT_UIManager::achievementsPopup)
        .Field("achievementsMessagePopup", &ROOT_UIManager::achievementsMessagePopup)
        .Field("rewardPopup", &ROOT_UIManager::rewardPopup)
        .Field("timelineRewardPopup", &ROOT_UIManager::timelineRewardPopup)
        .Field("previousGameInfoPopup", &ROOT_UIManager::previousGameInfoPopup)
        .Field("saveChoicePopup", &ROOT_UIManager::saveChoicePopup)
        .Field("codePopup", &ROOT_UIManager::codePopup)
        .Field("minigamePopup1024x768", &ROOT_UIManager::minigamePopup1024x768)
        .Field("minigameTutorialPopup", &ROOT_UIManager::minigameTutorialPopup)
        .Field("clickToContinuePopup", &ROOT_UIManager::clickToContinuePopup)
        .Field("clickToContinueTutorialPopup", &ROOT_UIManager::clickToContinueTutorialPopup)
        .Field("storyTextPopup", &ROOT_UIManager::storyTextPopup)
        .Field("languagePopup", &ROOT_UIManager::languagePopup)
        .Field("downloadPopup", &ROOT_UIManager::downloadPopup)
        .Field("privacyPolicyPopup", &ROOT_UIManager::privacyPolicyPopup)
        .Field("storyJournalPopup", &ROOT_UIManager::storyJournalPopup)
        .Field("currencyCanvas", &ROOT_UIManager::currencyCanvas)
        .Field("flyingCanvas", &ROOT_UIManager::flyingCanvas)
        .Field("flyingCanvasOnTop", &ROOT_UIManager::flyingCanvasOnTop)
        .Field("cutscenesTextPrefab", &ROOT_UIManager::cutscenesTextPrefab)
        .Field("creditsLinePrefab", &ROOT_UIManager::creditsLinePrefab)
        .Field("cursorCanvas", &ROOT_UIManager::cursorCanvas)
        .Field("controllerHintCanvas", &ROOT_UIManager::controllerHintCanvas)
        .Field("UITutorialBubbleCanvas", &ROOT_UIManager::UITutorialBubbleCanvas)
        .Field("buttonBlocker", &ROOT_UIManager::buttonBlocker)
        .Field("buttonsAboveButtonBlockerParent", &ROOT_UIManager::buttonsAboveButtonBlockerParent)
        .Field("loadingDim", &ROOT_UIManager::loadingDim)
        .Field("popupDim", &ROOT_UIManager::popupDim)
        .Field("storyPopupDim", &ROOT_UIManager::storyPopupDim)
        .Field("menus", &ROOT_UIManager::menus);
}

}  // namespace Root
