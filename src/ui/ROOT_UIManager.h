#pragma once
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "core/ILoadingScreen.h"
#include "ui/ControllerHintSet.h"
#include "ui/SkinTypes.h"

namespace engine {
class Canvas;
class CanvasScaler;
class RawImage;
}  // namespace engine

namespace Root {

class ConfirmationPopup;
class DownloadManagerPopup;
class LoadingDim;
class LoadingMenu;
class Menu;
class MenuBackground;
class Popup;
class Notification;
class ROOT_ButtonBlocker;
class ROOT_CameraManager;
class ROOT_CurrencyCanvas;
class ROOT_FlyingCanvas;
class ROOT_SkinableManager;
class ROOT_UIConfig;
class UILocationConfig;
enum class Difficulty : int;

// The one holder of the core's menus, popups and UI canvases, and of the shared UI state:
// the current menu, the stack of open popups with the dim behind the newest dim-wanting
// one, the back key's road through the open popups, the black curtain of the fades with
// the story script's lock, the menu backgrounds, the loading dim and the pause on focus
// loss. Tutorial rows name popups by the names of the fields below (GetPopupByName).
class ROOT_UIManager : public engine::Component, public ILoadingScreen {
public:
    // --- Scene fields ---
    engine::Weak<ROOT_CameraManager> cameraManager;  // found among the children when not set
    engine::Weak<engine::RawImage> curtain;           // may be absent: the fade is then a value
    engine::Weak<engine::CanvasScaler> UICanvasScaler;

    // Menus. Screens of other subsystems that are not built yet are held as plain menus.
    engine::Weak<Menu> mainMenu, mapMenu;
    engine::Weak<LoadingMenu> loadingMenu;
    engine::Weak<Menu> gamePlayMenu, collectiblesMenu, storyAchievementsMenu;

    // Popups, by the names tutorial rows use. Those whose classes are not built yet are
    // held as plain popups.
    engine::Weak<Popup> briefingPopup, summaryPopup, settingsPopup, journalPopup, changeProfilePopup, newProfilePopup;
    // Made on first use when the scene has none (ui/DownloadViews).
    engine::Weak<ConfirmationPopup> confirmationPopup;
    engine::Weak<Popup> paymentPopup, navbarPopup, PurchasePopup, achievementsPopup, achievementsMessagePopup,
        rewardPopup, timelineRewardPopup, previousGameInfoPopup, saveChoicePopup, codePopup, minigamePopup1024x768,
        minigameTutorialPopup, clickToContinuePopup, clickToContinueTutorialPopup, storyTextPopup, languagePopup;
    engine::Weak<DownloadManagerPopup> downloadPopup;
    engine::Weak<Popup> privacyPolicyPopup, storyJournalPopup;

    // Rewards: the premium-currency counter and the two flying canvases (the second drawn
    // above the popups); each may be absent.
    engine::Weak<ROOT_CurrencyCanvas> currencyCanvas;
    engine::Weak<ROOT_FlyingCanvas> flyingCanvas, flyingCanvasOnTop;
    // Templates the story scripts copy: a cutscene's line of text (a text and an animator
    // with the triggers FadeIn and FadeOut) and one line of the credits.
    engine::Weak<engine::GameObject> cutscenesTextPrefab, creditsLinePrefab;
    engine::Weak<engine::Canvas> cursorCanvas, controllerHintCanvas;  // disabled at creation
    // Its parent is the topmost UI layer that on-top placements use.
    engine::Weak<engine::GameObject> UITutorialBubbleCanvas;
    engine::Weak<ROOT_ButtonBlocker> buttonBlocker;  // initialised with the popups
    // The children of this object's parent stay clickable above the button blocker.
    engine::Weak<engine::GameObject> buttonsAboveButtonBlockerParent;
    engine::Weak<LoadingDim> loadingDim;
    engine::Weak<engine::GameObject> popupDim;       // the shared dim behind popups
    engine::Weak<engine::GameObject> storyPopupDim;  // shown by the minigame popup
    // One set of controller hint markers per player.
    std::vector<ControllerHintSet> _controllerHintSets;
    // Further menus that HideMenus disables, after the named ones.
    std::vector<engine::Weak<Menu>> menus;
    // The world map: its manager registers itself when created (the map menu waits for it),
    // and the template of the new-location label (an object with a text child) it copies.
    engine::Weak<engine::Component> MapManager;
    engine::Weak<engine::GameObject> newItemPopupPrefab;

    // --- Life cycle ---
    // Creation: curtain black and hidden, the skin registry and cameras looked up, menus
    // hidden.
    void Awake() override;
    // Start-up: cameras, every listed popup's Init, the blocker; UIInitialized; where the
    // dims sit is remembered.
    void Init();
    bool Initialized() const { return initialized_; }
    // The popups Init sets up and the pause looks at, in their fixed order; fields the
    // scene never set are left out, set ones that are gone stay as empty entries.
    std::vector<engine::Weak<Popup>> UiPopups() const;
    std::vector<engine::Weak<Popup>> MinigamePopups() const;
    // The named menus the scene set, then `menus`.
    std::vector<engine::Weak<Menu>> Menus() const;

    // --- Menus ---
    // Disables every menu; none is current afterwards.
    void HideMenus();
    void ShowMenu(Menu* menuToShow);
    void ShowMainMenu();
    void ShowMapMenu();
    void ShowGameplayMenu();
    void ShowLoadingMenu();
    // The loading menu is up and shows its visuals.
    bool LoadingScreenVisible() const override;
    void ShowCollectiblesMenu();
    void ShowStoryAchievementsMenu();
    void HideAll();
    Menu* CurrentMenu() const { return currentMenu_.Get(); }
    bool IsMapMenu(const Menu* menu) const;
    bool IsMainMenu(const Menu* menu) const;
    bool IsMapOrMainMenu(const Menu* menu) const { return IsMapMenu(menu) || IsMainMenu(menu); }
    bool IsCurrentMapMenu() const { return IsMapMenu(CurrentMenu()); }
    bool IsCurrentMainMenu() const { return IsMainMenu(CurrentMenu()); }

    // --- Popup stack (oldest first, newest last) ---
    // Listed once, at the end; PopupOpened.
    void RegisterPopupOpen(Popup* popup);
    // Only a listed popup is removed; PopupClosed.
    void RegisterPopupClose(Popup* popup);
    // Refresh of every listed popup, oldest first.
    void RefreshOpenedPopups();
    // The dim behind the newest listed popup that wants it, or hidden when none does.
    void UpdatePopupDim();
    // Offers the back key to the open popups, newest first; true when one took it.
    bool TryHandlingEscapeByOpenedPopups();
    // Closes the listed popups (debug ones only withDebug, the navbar only closeNavbar) and
    // returns them; entries whose popup is gone are dropped.
    std::vector<Popup*> CloseOpenPopups(bool withDebug, bool closeNavbar);
    void CloseAll();
    int OpenedPopupsCount() const { return static_cast<int>(openedPopups_.size()); }
    std::vector<Popup*> OpenedPopups() const;
    int MaxOpenedPopupIndex() const;
    // Also while a popup that blocks gameplay input plays its closing.
    bool AreOpenedPopupsBlockingInput() const;
    // A popup playing its closing: an invisible full-screen guard stands directly in front
    // of it, so no click reaches the popup or what it covered until ClosingEnded.
    void BlockInputWhileClosing(Popup* popup);
    void ClosingEnded(Popup* popup);
    // The guard of the popups still closing, or null when none is up.
    engine::GameObject* CloseGuard() const;
    bool IsPopupOpened(std::string_view popupName) const;
    bool IsAnyPopupPausingApartFrom(const Popup* popup) const;
    bool IsAnyPausingPopupOpen() const;
    // The newest open popup stands on the layer above the button blocker (as the settings
    // popup does): it, not the blocker under it, is what the player faces.
    bool IsNewestPopupAboveButtonBlocker() const;
    // The popup held by the field of that exact name; null for any other name.
    Popup* GetPopupByName(std::string_view parameter) const;

    // --- Curtain ---
    // Covers the screen to `intencity` (1 = black) over duration seconds.
    void FadeOut(float duration, float intencity);
    // Uncovers it; the curtain is switched off at the end.
    void FadeIn(float duration);
    // The story script's fades: a sheet fade-out locks the curtain against ordinary fades
    // until a sheet fade-in or UnlockCurtain.
    void SheetFadeOut(float duration);
    void SheetFadeIn(float duration);
    void UnlockCurtain() { _curtainSheetLock = false; }
    bool CurtainLocked() const { return _curtainSheetLock; }
    // Waits delay seconds of real time, then FadeIn(duration); the caller starts it.
    engine::Routine FadeInWithDelay(float delay, float duration);
    void ActivateCurtain();
    void DeactivateCurtain();
    void ChangeCurtainAlpha(float value);
    // The curtain's state, kept also without a curtain image.
    float curtainOpacity = 0;
    bool curtainShown = false;

    // --- Backgrounds ---
    void AddBackground(MenuBackground* background);
    void RemoveBackground(MenuBackground* background);
    void PrepareBackground(MenuBackground* menuBackground, bool cameFromGameplay);
    void ShowFirstBackground(bool cameFromGameplay);
    void HideBackgrounds();
    void RestorePrevBackground(bool cameFromGameplay);
    void ShowBackground(MenuBackground* menuBackground);
    std::vector<MenuBackground*> Backgrounds() const;
    MenuBackground* PrevBackground() const;

    // --- Pause ---
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    // Opens the settings popup as the pause menu, unless a level is not running, a pausing
    // popup is open, a scene is loading, the button blocker is up, no mechanic is current or
    // the current mechanic's UI refuses.
    void PauseGame();

    // --- Level HUD (screens' in-game menu through IIngameHud; nothing without one) ---
    // The floating score labels' canvas (screens' ScoreLabelCanvas); may be absent.
    engine::Weak<engine::Component> scoreLabelCanvas;
    // The connected HUD counts the gain up while its object is active.
    void AddScore(int score);
    // The current HUD's clock prepares for the playing gameplay script, runs or halts.
    void InitClock();
    void StartClock();
    void StopClock();

    // --- Other ---
    void ShowCurrencyCanvas(bool showAddButton, bool showOnTop);
    // Waits delay seconds of game time first.
    void ShowCurrencyCanvasWithDelay(float delay, bool showAddButton, bool showOnTop);
    void HideCurrencyCanvas();
    void RefreshCurrencyCanvas();
    // Opens the story journal with no episode chosen.
    void OpenAfterIsCutsceneStandalone();
    // Starts (condition true) or stops the badge of the button, or of the given
    // notification; a button without one is left alone.
    void HandleButtonNotification(engine::GameObject* button, Notification* notification, bool condition);
    const std::vector<ControllerHintSet>& ControllerHintSets() const { return _controllerHintSets; }
    void HideAllHints();
    void HideAllHintsForPlayer(int playerId);
    // Moves the loading dim last under the tutorial bubble canvas's parent and shows it
    // with an empty message.
    void ShowLoadingDimOnTop();
    // Puts the loading dim back where Init found it and hides it.
    void HideLoadingDim();
    // Where Init found the popup dim; a popup that moved it (a confirmation set on top)
    // puts it back with RestorePopupDimPlace.
    engine::GameObject* OriginalParentPopupDim() const { return popupDimParent_.Get(); }
    int OriginalSiblingIndexPopupDim() const { return popupDimSiblingIndex_; }
    void RestorePopupDimPlace();
    // Instant close of the minigame popups; every flight still on flyingCanvas ends.
    void Clear();
    void OnLoadGameContent();
    // The skin registry on this object (owner: skins); null when there is none.
    ROOT_SkinableManager* SkinableManager() const { return _skinableManager.Get(); }
    // The registry's game and location skins; none without a registry.
    ROOT_UIConfig* gameSkin() const;
    void setGameSkin(ROOT_UIConfig* skin);
    UILocationConfig* locationSkin() const;
    void setLocationSkin(UILocationConfig* skin);
    // Pictures the screens ask for by purpose; empty without a registry.
    const std::vector<engine::Sprite>* dotSprites() const;
    const std::vector<engine::Sprite>* paymentSprites() const;
    const std::vector<engine::Sprite>* stockerCounterSprites() const;
    engine::Sprite exclamationMark() const;
    engine::Sprite Image(ImageSkinType type) const;
    // Hard: rainbow star, Medium: gold, Easy: silver (in their HUD form when hud); any other
    // value gives an empty sprite. The diamond form uses the crowns.
    engine::Sprite GetDifficultyStarSprite(Difficulty difficulty, bool hud) const;
    engine::Sprite GetDifficultyDiamondSprite(Difficulty difficulty, bool hud) const;
    // Names from sheet text: buttons and texts exact, else the type of value 0; images any
    // casing, and an unknown name is reported and gives None instead of failing.
    ButtonSkinType GetButtonSkinType(std::string_view skinName) const;
    TextSkinType GetTextSkinType(std::string_view skinName) const;
    ImageSkinType GetImageSkinType(std::string_view skinName) const;
    // The three parts joined without separator name an image skin type.
    engine::Sprite GetButtonSprites(std::string_view buttonType, std::string_view buttonElement, std::string_view buttonState,
                                    bool& changeSprite) const;
    engine::Color GetButtonColors(std::string_view buttonType, std::string_view buttonElement, std::string_view buttonState,
                                  bool& changeColor) const;
    float ReferenceWidth() const;
    float ReferenceHeight() const;

private:
    void RecordLoadingDimPlace();
    // Drops popups gone or done closing; places the guard in front of the topmost one left.
    void PlaceCloseGuard();
    void ShowPreparedBackground(MenuBackground* background, bool cameFromGameplay);
    bool CurtainIgnoresFades() const { return _curtainSheetLock && !_curtainSheetContext; }

    bool _curtainSheetLock = false;
    bool _curtainSheetContext = false;
    bool initialized_ = false;
    engine::Weak<Menu> currentMenu_;
    std::vector<engine::Weak<MenuBackground>> _backgrounds;
    engine::Weak<MenuBackground> prevBackground_;
    std::list<engine::Weak<Popup>> openedPopups_;
    std::vector<engine::Weak<Popup>> closingPopups_;
    engine::Weak<engine::GameObject> closeGuard_;
    engine::Weak<ROOT_SkinableManager> _skinableManager;
    engine::Weak<engine::GameObject> popupDimParent_;
    int popupDimSiblingIndex_ = -1;
    engine::Weak<engine::GameObject> loadingDimParent_;
    int loadingDimSiblingIndex_ = -1;
};

}  // namespace Root
