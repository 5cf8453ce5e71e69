#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Difficulty.h"
#include "core/InsertionOrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "progress/LevelData.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class HorizontalScrollSnap;
}  // namespace engine

namespace Root {

class ROOT_LevelButton;
class ROOT_LevelsHierarchy;
class ROOT_LevelsPack;
class ROOT_LocationInfoPanel;
class ROOT_LocationMarker;

// The navigation bar of the world map: one page of level buttons per level pack in a
// snapping page view, the location panel and the next-page arrow. Page n shows pack n of the
// hierarchy. After a played level it runs score, unlock and page turn in that order; the
// buttons' animation events pace each step.
class ROOT_NavbarPopup : public Popup {
public:
    static ROOT_NavbarPopup* Current();

    // --- Scene fields ---
    engine::Weak<ROOT_LocationInfoPanel> _locationinfoPanel;
    float _activeLvlButtonIncreaseScaleValue = 1.3f;
    float _lockedLvlButtonDecreaseScaleValue = 1.3f;
    engine::Weak<engine::HorizontalScrollSnap> scrollSnap;
    // Inactive objects copied for each button and page.
    engine::Weak<engine::GameObject> mlLevelButtonPrefab;
    engine::Weak<engine::HorizontalLayoutGroup> pagePrefab;
    engine::Weak<engine::HorizontalLayoutGroup> levelButtonsLayout;
    // Holds the page view and the arrow child named "next button".
    engine::Weak<engine::GameObject> _buttonsPanel;
    // When set, the end of a score animation hides the button blocker and clears it.
    bool onBoosterUnlockInputBlock = false;

    // --- State ---
    std::vector<engine::Weak<engine::HorizontalLayoutGroup>> pages;
    // What runs when the next level's unlock animation has ended (a page turn).
    std::function<void()> onButtonUnlockCallback;
    // In creation order.
    InsertionOrderedMap<std::string, engine::Weak<ROOT_LevelButton>> levelButtons;
    bool isTutorialPage = false;
    static constexpr std::pair<float, float> SmallButtonSize{0.8f, 0.8f};
    // Page index to the level ids it shows, by page index.
    std::map<int, std::vector<std::string>> levelButtonPages;
    engine::Weak<ROOT_LevelButton> _levelButtonToPlayScore;
    float previousTransitionSpeed = 0;

    // A score animation ended since a mechanic's level manager last cleared the flag.
    bool ScoreAnimated() const { return scoreAnimated_; }
    void ScoreAnimated(bool value) { scoreAnimated_ = value; }
    bool ButtonsInitialized() const { return buttonsInitialized_; }

    // --- Popup ---
    using Popup::Open;
    using Popup::Refresh;
    void Init() override {}  // TODO(navbar)
    // The back key passes through the bar.
    void Escape(bool& escapeHandled) override { (void)escapeHandled; }  // TODO(navbar)
    void OnPopupShow() override {}  // TODO(navbar)

    // --- Virtual operations, in slot order ---
    virtual void InitializeTutorialPages(const std::vector<std::string>& usedLevels) { (void)usedLevels; }  // TODO(navbar)
    // True while any button plays its score animation: the click is then ignored.
    virtual bool OnLevelButtonClickCancel(const std::string& levelName) { (void)levelName; return {}; }  // TODO(navbar)
    virtual void OnLevelButtonClick(const std::string& levelName) { (void)levelName; }  // TODO(navbar)
    virtual void Open(const std::string& locationName, const engine::Sprite& locationSprite, const std::string& nextLocation,
                      const std::string& levelName, const std::string& nextLevelName, bool showButtonsPanel) {
        (void)locationName, (void)locationSprite, (void)nextLocation, (void)levelName, (void)nextLevelName,
            (void)showButtonsPanel;
    }  // TODO(navbar)
    virtual void SetPageFromLocationName(const std::string& locationName) { (void)locationName; }  // TODO(navbar)
    virtual int GetPageFromLocationName(const std::string& locationName) { (void)locationName; return {}; }  // TODO(navbar)
    virtual void SetLocationInfoPanel(ROOT_LocationMarker* marker, const engine::Sprite& sprite, bool locationUnlocked) {
        (void)marker, (void)sprite, (void)locationUnlocked;
    }  // TODO(navbar)
    virtual int GetStartsAmount(const LevelData& levelData) const { (void)levelData; return {}; }  // TODO(navbar)
    virtual bool IsLevelLastInEpisode(const std::string& levelName) const { (void)levelName; return {}; }  // TODO(navbar)
    virtual void OnScoreAnimationEnd(const std::string& levelName) { (void)levelName; }  // TODO(navbar)
    virtual void OnLastEpisodeLevelCompleted(const std::string& levelName) { (void)levelName; }  // TODO(navbar)
    virtual void UnlockLevel(const std::string& levelName) { (void)levelName; }  // TODO(navbar)

    // --- Operations ---
    // Rebuilds every page and button from the level hierarchy.
    void Refresh(bool onEpisodeChange) { (void)onEpisodeChange; }  // TODO(navbar)
    // A button's score animation starts (a hook).
    void OnScoreAnimation(const std::string& levelName) { (void)levelName; }  // TODO(navbar)
    void SetPageFromLevelName(const std::string& levelName) { (void)levelName; }  // TODO(navbar)
    // "" gives the current page, a level that is no story level 0, a story level in no pack -1.
    int GetPageFromLevelID(const std::string& levelID) const { (void)levelID; return {}; }  // TODO(navbar)
    // Empty past the last pack and while no page is built.
    std::string GetLocationNameFromPage(int page) const { (void)page; return {}; }  // TODO(navbar)
    std::string GetLocationNameFromLevelPack(const ROOT_LevelsPack& pack) const { (void)pack; return {}; }  // TODO(navbar)
    void SetLocationInfoPanel(ROOT_LocationMarker* marker) { (void)marker; }  // TODO(navbar)
    void SetIsAnyButtonUnlockedOnNextPage() {}  // TODO(navbar)
    // Enters (or replaces) the level's button.
    void RegisterLevelButton(const std::string& levelName, ROOT_LevelButton* button);
    // Throws std::out_of_range when no button is registered for the level.
    ROOT_LevelButton* GetLevelButton(const std::string& levelName) const;
    // Null when the level has no entry or its button is gone.
    ROOT_LevelButton* FindLevelButton(const std::string& levelName) const;
    void ClearLevelButtons() {}  // TODO(navbar)
    void SetButtonsPanelActive(bool active) { (void)active; }  // TODO(navbar)
    // The page view settled on a page: the profile's episode follows it.
    void OnSelectionPageChangeEnd(int page) { (void)page; }  // TODO(navbar)
    bool CheckIfLevelsAreOnTheSamePage(const std::string& first, const std::string& second) const {
        (void)first, (void)second;
        return {};
    }  // TODO(navbar)
    engine::HorizontalLayoutGroup* GetPageByLevelName(const std::string& levelName) const { (void)levelName; return {}; }  // TODO(navbar)
    int GetNavbarPage(const ROOT_LevelsPack& pack) const { (void)pack; return {}; }  // TODO(navbar)
    // 1-based within its episode.
    int GetNavbarPageForEpisode(const ROOT_LevelsPack& pack) const { (void)pack; return {}; }  // TODO(navbar)
    int CurrentPage() const { return {}; }  // TODO(navbar)
    void RefreshLocationInfoButtonReward(const std::string& id, const std::string& locationName) {
        (void)id, (void)locationName;
    }  // TODO(navbar)
    // Hooks bound in the scene; empty here.
    void ReturnLevelButtonToPreviousState() {}
    void OnRightButtonDisalbeAction() {}
    void OnLeftButtonDisableAction() {}

protected:
    // The hierarchy the pages are built from; null before start-up has built it.
    virtual const ROOT_LevelsHierarchy* Hierarchy() const { return {}; }  // TODO(navbar)
    // The neighbours a click reaches: the map's marker of the level and the briefing, whose
    // play starts the level. Tests stand in for them.
    virtual void SelectLocationMarkerOfLevel(const std::string& levelName) { (void)levelName; }  // TODO(navbar)
    virtual void OpenBriefing(const std::string& levelName, Difficulty difficulty) { (void)levelName, (void)difficulty; }  // TODO(navbar)
    // The translated locked-level message.
    virtual void ShowLockedLevelMessage() {}  // TODO(navbar)

    void CreateAllButtons(bool onEpisodeChanged) { (void)onEpisodeChanged; }  // TODO(navbar)
    void CreateNavbarPage() {}  // TODO(navbar)
    void OnCreateNavbarButton(const ROOT_LevelsPack& pack, const std::string& levelID) { (void)pack, (void)levelID; }  // TODO(navbar)
    void SetNavbarButton(int levelCount, const ROOT_LevelsPack& pack, const std::string& levelID, ROOT_LevelButton& button,
                         bool onEpisodeChanged) {
        (void)levelCount, (void)pack, (void)levelID, (void)button, (void)onEpisodeChanged;
    }  // TODO(navbar)
    // Waits until the page view has stopped, opens the popup, restores the page view's speed.
    engine::Routine OpeningRoutine() { co_return; }  // TODO(navbar)

private:
    bool scoreAnimated_ = false;
    bool buttonsInitialized_ = false;
    engine::RoutineHandle opening_;
};

}  // namespace Root
