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
#include "screens/IMapNavbar.h"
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
class ROOT_NavbarPopup : public Popup, public IMapNavbar {
public:
    // --- Scene fields ---
    engine::Weak<ROOT_LocationInfoPanel> _locationinfoPanel;
    float _activeLvlButtonIncreaseScaleValue = 1.3f;
    float _lockedLvlButtonDecreaseScaleValue = 1.3f;
    engine::Weak<engine::HorizontalScrollSnap> scrollSnap;
    // Inactive objects copied for each button and page.
    engine::Weak<engine::GameObject> mlLevelButtonPrefab;
    engine::Weak<engine::HorizontalLayoutGroup> pagePrefab;
    engine::Weak<engine::HorizontalLayoutGroup> levelButtonsLayout;
    // Holds the page view and the next-page arrow, the child named NavbarNextPageButton.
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
    using Popup::Close;
    using Popup::Open;
    using Popup::Refresh;
    void Init() override;
    // The back key passes through the bar.
    void Escape(bool& escapeHandled) override;
    void OnPopupShow() override;

    // --- Virtual operations, in slot order ---
    virtual void InitializeTutorialPages(const std::vector<std::string>& usedLevels);
    // True while any button plays its score animation: the click is then ignored.
    virtual bool OnLevelButtonClickCancel(const std::string& levelName);
    virtual void OnLevelButtonClick(const std::string& levelName);
    void Open(const std::string& locationName, const engine::Sprite& locationSprite, const std::string& nextLocation,
              const std::string& levelName, const std::string& nextLevelName, bool showButtonsPanel) override;
    virtual void SetPageFromLocationName(const std::string& locationName);
    virtual int GetPageFromLocationName(const std::string& locationName);
    virtual void SetLocationInfoPanel(ROOT_LocationMarker* marker, const engine::Sprite& sprite, bool locationUnlocked);
    virtual int GetStartsAmount(const LevelData& levelData) const;
    virtual bool IsLevelLastInEpisode(const std::string& levelName) const;
    virtual void OnScoreAnimationEnd(const std::string& levelName);
    virtual void OnLastEpisodeLevelCompleted(const std::string& levelName);
    void UnlockLevel(const std::string& levelName) override;

    // --- Operations ---
    // Rebuilds every page and button from the level hierarchy.
    void Refresh(bool onEpisodeChange) override;
    // A button's score animation starts (a hook).
    void OnScoreAnimation(const std::string& levelName);
    void SetPageFromLevelName(const std::string& levelName);
    // "" gives the current page, a level that is no story level 0, a story level in no pack -1.
    int GetPageFromLevelID(const std::string& levelID) const override;
    // Empty past the last pack and while no page is built.
    std::string GetLocationNameFromPage(int page) const override;
    std::string GetLocationNameFromLevelPack(const ROOT_LevelsPack& pack) const;
    void SetLocationInfoPanel(ROOT_LocationMarker* marker) override;
    void SetIsAnyButtonUnlockedOnNextPage() override;
    // --- What the world map asks of the bar besides ---
    bool IsOpen() const override { return Popup::IsOpen(); }
    void Close() override { Popup::Close(); }
    bool ListenToPages(std::function<void(int)> onPageStartChanging, std::function<void(int)> onPageChanged) override;
    // Enters (or replaces) the level's button.
    void RegisterLevelButton(const std::string& levelName, ROOT_LevelButton* button);
    // Throws std::out_of_range when no button is registered for the level.
    ROOT_LevelButton* GetLevelButton(const std::string& levelName) const;
    // Null when the level has no entry or its button is gone.
    ROOT_LevelButton* FindLevelButton(const std::string& levelName) const;
    void ClearLevelButtons();
    void SetButtonsPanelActive(bool active);
    // The page view settled on a page: the profile's episode follows it.
    void OnSelectionPageChangeEnd(int page);
    bool CheckIfLevelsAreOnTheSamePage(const std::string& first, const std::string& second) const;
    engine::HorizontalLayoutGroup* GetPageByLevelName(const std::string& levelName) const;
    int GetNavbarPage(const ROOT_LevelsPack& pack) const;
    // 1-based within its episode.
    int GetNavbarPageForEpisode(const ROOT_LevelsPack& pack) const;
    int CurrentPage() const;
    void RefreshLocationInfoButtonReward(const std::string& id, const std::string& locationName);
    struct LocationStars {
        int earned = 0, available = 0;
        bool mysteryLocation = false;
    };
    // The stars of the current episode's levels on the marker's locations; all zero without one.
    LocationStars CountLocationStars(const ROOT_LocationMarker* marker) const;

    // Hooks bound in the scene; empty here.
    void ReturnLevelButtonToPreviousState() {}
    void OnRightButtonDisalbeAction() {}
    void OnLeftButtonDisableAction() {}

protected:
    // The hierarchy the pages are built from; null before start-up has built it.
    virtual const ROOT_LevelsHierarchy* Hierarchy() const;
    // The neighbours a click reaches: the map's marker of the level and the briefing, whose
    // play starts the level. Tests stand in for them.
    virtual void SelectLocationMarkerOfLevel(const std::string& levelName);
    virtual void OpenBriefing(const std::string& levelName, Difficulty difficulty);
    // The translated locked-level message.
    virtual void ShowLockedLevelMessage();
    // The page's title key of the navigation sheet; empty when it has none.
    virtual std::string PageTitleKey(int page) const;
    // The app root's and the launcher's say on playing the score of the level just played.
    virtual bool EnteredFromGameplay() const;
    virtual bool LauncherAllowsScoreAnimation() const;
    // The map menu shows the episode the settled page belongs to.
    virtual void UpdateEpisodeLabels();

    void CreateAllButtons(bool onEpisodeChanged);
    void CreateNavbarPage();
    void OnCreateNavbarButton(const ROOT_LevelsPack& pack, const std::string& levelID);
    void SetNavbarButton(int levelCount, const ROOT_LevelsPack& pack, const std::string& levelID, ROOT_LevelButton& button,
                         bool onEpisodeChanged);
    // Waits until the page view has stopped, opens the popup, restores the page view's speed.
    engine::Routine OpeningRoutine();

private:
    engine::GameObject* NextPageButton() const;
    void ShowNextPageButton(bool show);
    // The record, actions and number of the level, as every button of the bar gets them.
    void InitButton(ROOT_LevelButton& button, const std::string& levelID, const LevelData& data, int index);
    // The button's place counted over all packs (the next level's re-initialisation).
    int ButtonIndexOf(const std::string& levelID) const;

    bool scoreAnimated_ = false;
    bool buttonsInitialized_ = false;
    engine::RoutineHandle opening_;
    bool pageViewSubscribed_ = false;
    bool nextButtonBound_ = false;
};

}  // namespace Root
