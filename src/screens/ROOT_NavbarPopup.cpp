/*
 * Builds and runs the paged bar of level buttons under the map, with pages that follow the
 * hierarchy's level packs. Refresh rebuilds pages and buttons; Open then turns to the page of a
 * level or location and shows the popup once scrolling has stopped. After a played level, its
 * button's score animation leads through OnScoreAnimationEnd to unlocking the next level and, if
 * needed, turning the page. These paths share the maps from level to button and from page to
 * levels, which a rebuild empties and refills, so Refresh has to run before Open has any pages to
 * turn to.
 */
#include "screens/ROOT_NavbarPopup.h"

#include <algorithm>
#include <stdexcept>

#include "content/ROOT_Episode.h"
#include "content/ROOT_Level.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_LevelsPack.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "framework/IUIManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"
#include "screens/FindBriefingManager.h"
#include "screens/ROOT_BriefingManager.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_LocationInfoPanel.h"
#include "screens/ROOT_MapManager.h"
#include "screens/ROOT_MapMenu.h"
#include "screens/ROOT_LocationMarker.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_LangManager.h"
#include "ui/Menu.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableObject.h"

namespace Root {

namespace {

// The arrow is found by the name the input scripts click.
constexpr const char* kNextPageButtonName = "NavbarNextPageButton";
// A pack of 6 levels keeps its buttons at the template's scale; from 7 levels on SetNavbarButton
// applies SmallButtonSize.
constexpr size_t kLargePackLevels = 6;

bool PackHolds(const ROOT_LevelsPack& pack, const std::string& levelID) {
    return std::any_of(pack.Levels().begin(), pack.Levels().end(), [&](const ROOT_Level* l) { return l && l->ID() == levelID; });
}

// Without a story level list the answer is false for any id. GetPageFromLevelID then falls back to
// page 0, and OnCreateNavbarButton builds buttons for mystery-location levels only.
bool IsStoryLevel(const std::string& levelID) {
    const ROOT_StoryLevelList* levels = ROOT_ProgressServices::Get().storyLevels.get();
    return levels && levels->FindLevel(levelID) != nullptr;
}

// Visibility goes through the canvas group's alpha, so the object stays active. An object without
// a canvas group is left unchanged, and clicks have to be switched off separately by the caller.
void SetGroupVisible(engine::GameObject* object, bool visible) {
    if (!object) return;
    if (engine::CanvasGroup* group = object->GetComponent<engine::CanvasGroup>()) group->alpha = visible ? 1.0f : 0.0f;
}

// The level a page stands for: the current level when the page holds it, else its last
// unlocked level, else its first.
std::string RepresentativeLevel(const std::vector<std::string>& levels, const ROOT_PlayerProfile& profile) {
    // For levels a, b, c with a and b unlocked and the current level on another page, the backward
    // walk passes c and returns b. The result is empty only if the page lists no levels or holds
    // an empty id.
    if (levels.empty()) return "";
    if (std::find(levels.begin(), levels.end(), profile.CurrentLevel()) != levels.end()) return profile.CurrentLevel();
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        if (profile.IsLevelUnlocked(*it)) return *it;
    return levels.front();
}

}  // namespace

// --- Popup ---

void ROOT_NavbarPopup::Init() {
    Popup::Init();
    engine::HorizontalScrollSnap* snap = scrollSnap.Get();
    // Init may run more than once, so each listener has its own flag; a second subscription would
    // handle one page change twice.
    if (snap && !pageViewSubscribed_) {
        pageViewSubscribed_ = true;
        snap->onPageChangeEnd.Add(this, [this](int page) { OnSelectionPageChangeEnd(page); });
    }
    if (engine::GameObject* arrow = NextPageButton(); arrow && !nextButtonBound_) {
        if (auto* button = arrow->GetComponent<engine::Button>()) {
            // The flag is set only after a button component was found, so a later Init can still
            // bind an arrow that was missing this time.
            nextButtonBound_ = true;
            button->onClick.Add(this, [this] {
                if (engine::HorizontalScrollSnap* view = scrollSnap.Get()) view->NextScreen();
            });
        }
    }
    ToggleSwitchObjects();
}

// Reports the key as not handled, leaving it to whoever asked; the bar does not close on it.
void ROOT_NavbarPopup::Escape(bool& escapeHandled) { escapeHandled = false; }

void ROOT_NavbarPopup::OnPopupShow() {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const bool fromGameplay = EnteredFromGameplay();
    for (const auto& [levelID, entry] : levelButtons) {
        ROOT_LevelButton* button = entry.Get();
        if (!button) continue;
        button->ToggleAnimator(true);
        // Plays the unlocks that the record marks as not yet shown. On an entry from gameplay they
        // are held back here, and the next level's unlock comes from OnScoreAnimationEnd, after
        // the score animation.
        const ROOT_LevelData& record = button->levelData.RootData();
        if (record.unlocked && !record.unlockAnimationPlayed && profile && profile->IsLevelAvailableInGame(levelID) && !fromGameplay)
            UnlockLevel(levelID);
    }
    // The bar is not an input view of its own: its level buttons (and its arrows) are reached
    // with keys and pads through the map menu's view, as the markers are.
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>())
        if (Menu* menu = ui->mapMenu.Get()) {
            // The view is refreshed before the slots are compared with it, and the check keeps a
            // slot it already holds from being added twice.
            menu->RefreshView();
            for (SelectableObject* slot : GetGameObject().GetComponentsInChildren<SelectableObject>(false))
                if (!menu->HasSelectableObject(slot)) menu->AddSlotToView(slot);
        }
    Popup::OnPopupShow();
}

// --- Building ---

void ROOT_NavbarPopup::Refresh(bool onEpisodeChange) {
    // The flag is cleared before the build and read after it, because CreateAllButtons ends in
    // InitializeTutorialPages, the step meant for tutorial pages. The panel is made visible first,
    // as an earlier Open may have hidden it.
    isTutorialPage = false;
    SetButtonsPanelActive(true);
    CreateAllButtons(onEpisodeChange);
    ShowNextPageButton(!isTutorialPage);
}

// The maps are emptied together with the objects they refer to, so no lookup finds an entry of the
// previous build. buttonsInitialized_ stays false until CreateAllButtons reaches its end, which it
// does not do without a hierarchy.
void ROOT_NavbarPopup::ClearLevelButtons() {
    if (engine::HorizontalLayoutGroup* layout = levelButtonsLayout.Get()) {
        engine::GameObject& holder = layout->GetGameObject();
        for (size_t i = 0; i < holder.ChildCount(); ++i) GetWorld().Destroy(holder.Child(i));
    }
    if (engine::HorizontalScrollSnap* snap = scrollSnap.Get())
        for (engine::GameObject* page : snap->RemoveAllChildren()) GetWorld().Destroy(page);
    pages.clear();
    levelButtons.clear();
    levelButtonPages.clear();
    buttonsInitialized_ = false;
}

void ROOT_NavbarPopup::CreateAllButtons(bool /*onEpisodeChanged*/) {
    // Clearing comes before the hierarchy check, so a failed build leaves an empty bar and not the
    // old buttons. The pending score animation is dropped too, since it points at a button of the
    // previous build; SetNavbarButton may choose a new one.
    ClearLevelButtons();
    _levelButtonToPlayScore.Reset();
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    if (!hierarchy) {
        ROOT_DebugManager::LogError("Navbar: no level hierarchy to build the pages from");
        return;
    }
    // The build runs in three passes: pages, then buttons, then button state. With packs of 3 and
    // 2 levels it makes pages 0 and 1, maps 3 ids to page 0 and 2 ids to page 1, and then creates
    // the buttons of both packs.
    std::vector<std::string> usedLevels;
    std::vector<const ROOT_LevelsPack*> newPacks;
    for (const ROOT_Episode* episode : hierarchy->Episodes()) {
        for (const ROOT_LevelsPack* pack : episode->Packs()) {
            std::vector<std::string> ids;
            for (const ROOT_Level* level : pack->Levels()) ids.push_back(level->ID());
            // The ids are copied here first, because the page map takes them over by move further
            // down.
            usedLevels.insert(usedLevels.end(), ids.begin(), ids.end());
            const int page = GetNavbarPage(*pack);
            // A page number met again gains these levels in the map, without a second page object.
            if (auto it = levelButtonPages.find(page); it != levelButtonPages.end()) {
                it->second.insert(it->second.end(), ids.begin(), ids.end());
                continue;
            }
            CreateNavbarPage();
            levelButtonPages.emplace(page, std::move(ids));
            newPacks.push_back(pack);
        }
    }
    // Buttons wait until the pages exist: OnCreateNavbarButton uses the pack's position as an
    // index into pages and gives up when that index is past the end. Episodes need not list packs
    // in the same order as the hierarchy does.
    for (const ROOT_LevelsPack* pack : newPacks)
        for (const ROOT_Level* level : pack->Levels()) OnCreateNavbarButton(*pack, level->ID());
    // The index follows the iteration order of levelButtons, and an entry whose button is gone or
    // has no pack still uses up a number.
    int index = 0;
    for (const auto& [levelID, entry] : levelButtons) {
        ROOT_LevelButton* button = entry.Get();
        if (button && button->pack) SetNavbarButton(index, *button->pack, levelID, *button, false);
        ++index;
    }
    buttonsInitialized_ = true;
    InitializeTutorialPages(usedLevels);
}

void ROOT_NavbarPopup::CreateNavbarPage() {
    engine::HorizontalLayoutGroup* layout = levelButtonsLayout.Get();
    // Without a layout field the page hangs under the popup's own object, and without a prefab a
    // bare page with a horizontal layout is made, so the bar can be built from either set-up.
    engine::GameObject* parent = layout ? &layout->GetGameObject() : &GetGameObject();
    engine::GameObject* page = nullptr;
    std::string baseName = "Page";
    if (engine::HorizontalLayoutGroup* prefab = pagePrefab.Get()) {
        baseName = prefab->GetGameObject().Name();
        page = engine::SceneLoader::Clone(GetWorld(), prefab->GetGameObject(), parent);
    } else {
        page = GetWorld().CreateObject(baseName, parent, true);
        page->AddComponent<engine::HorizontalLayoutGroup>();
    }
    page->SetActive(true);
    pages.emplace_back(page->GetComponent<engine::HorizontalLayoutGroup>());
    // The name is formed after the page was added to the list, so it counts from 1: page index 0
    // is called "Page_1" when there is no prefab.
    page->SetName(baseName + "_" + std::to_string(pages.size()));
    if (engine::HorizontalScrollSnap* snap = scrollSnap.Get()) snap->AddChild(page);
}

void ROOT_NavbarPopup::OnCreateNavbarButton(const ROOT_LevelsPack& pack, const std::string& levelID) {
    const int page = GetNavbarPage(pack);
    // A pack that is not in the hierarchy has page -1 and gets no button.
    if (page < 0 || static_cast<int>(pages.size()) <= page) return;
    engine::HorizontalLayoutGroup* pageLayout = pages[static_cast<size_t>(page)].Get();
    if (!pageLayout) return;
    engine::GameObject* prefab = nullptr;
    // Mystery-location levels share one template held by the bar itself. The branch comes before
    // the story-list check, so such a level gets its button even when the list does not name it.
    if (ROOT_PlayerProfile::IsLevelML(levelID)) {
        prefab = mlLevelButtonPrefab.Get();
        if (!prefab) {
            ROOT_DebugManager::PromptError("Navbar: no mystery-location level button template for " + levelID);
            return;
        }
    } else {
        // A level the story sheet does not list has no mechanic to take a button from: it is
        // reported and gets no button, and the others are built as usual.
        if (!IsStoryLevel(levelID)) {
            ROOT_DebugManager::LogByUser("Missing level " + levelID + " w MainSheet/Levels");
            return;
        }
        // The level's type leads to its mechanic, and the mechanic's UI manager supplies the
        // button template. A gap anywhere in that chain ends in a null prefab and the error below.
        const std::string key = ROOT_PlayerProfile::GetLevelType(levelID, true);
        Mechanics::MechanicsModel* model =
            Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsConnector::GetMechanicType(key));
        const Mechanics::IUIManager* ui = model ? model->UIManager.Get() : nullptr;
        prefab = ui ? ui->GetLevelButtonPrefab() : nullptr;
        // Reported, and the level gets no button; the other mechanics' pages still build, so
        // one mechanic without a template does not empty the whole bar.
        if (!prefab) {
            ROOT_DebugManager::PromptError("Mechanic: " + key + " doesn't have LevelButton connected to UIManager!");
            return;
        }
    }
    engine::GameObject* object = engine::SceneLoader::Clone(GetWorld(), *prefab, &pageLayout->GetGameObject());
    object->SetActive(true);
    auto* button = object->GetComponent<ROOT_LevelButton>();
    // A template without the component is of no use to the bar, so the fresh clone is destroyed
    // again and does not stay on the page as an empty slot.
    if (!button) {
        ROOT_DebugManager::PromptError("Navbar: the level button template " + prefab->Name() + " has no level button");
        GetWorld().Destroy(object);
        return;
    }
    // The button keeps the address of the pack, so the hierarchy's packs must stay in place as
    // long as the button does. CreateAllButtons skips the state pass for a button whose pack is
    // not set.
    button->pack = &pack;
    RegisterLevelButton(levelID, button);
}

void ROOT_NavbarPopup::SetNavbarButton(int levelCount, const ROOT_LevelsPack& pack, const std::string& levelID,
                                       ROOT_LevelButton& button, bool /*onEpisodeChanged*/) {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    LevelData* data = profile ? profile->GetAllLevelData(levelID) : nullptr;
    if (!data) {
        // Left as created: no click action, no state.
        ROOT_DebugManager::LogByUser("Missing level " + levelID + " w MainSheet/Levels");
        return;
    }
    // Named for the input scripts and the tests that click it.
    button.GetGameObject().SetName("LevelButton_" + levelID);
    // Only width and height are replaced; the depth scale of the template is kept.
    if (pack.Levels().size() > kLargePackLevels) {
        engine::Transform& t = button.GetTransform();
        t.SetLocalScale({SmallButtonSize.first, SmallButtonSize.second, t.LocalScale().z});
    }
    InitButton(button, levelID, *data, levelCount);
    // The profile needs no check from here on: data came from it, so it is not null.
    const std::optional<std::string> lastPlayed = profile->LastPlayedLevel();
    const std::vector<int>& stars = data->RootData().stars;
    // A star entry counts as earned from 0 upwards and a negative one as not earned, so {-1, 0,
    // -1} has one earned star and {-1, -1, -1} has none.
    const bool earnedStar = std::any_of(stars.begin(), stars.end(), [](int s) { return s >= 0; });
    // At most one button is remembered for the score animation: that of the level last played, on
    // an entry from gameplay, with an earned star. scoreAnimated_ keeps a rebuild from choosing it
    // again after the animation has ended; Open plays it.
    if (lastPlayed && *lastPlayed == levelID && earnedStar && !scoreAnimated_ && EnteredFromGameplay() &&
        LauncherAllowsScoreAnimation())
        _levelButtonToPlayScore.Reset(&button);
}

void ROOT_NavbarPopup::InitButton(ROOT_LevelButton& button, const std::string& levelID, const LevelData& data, int index) {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // The button keeps these callbacks, which may be called after the bar is gone; each goes
    // through the weak handle and then does nothing. The level id is captured by value for the
    // same reason. In order they are the click, the end of the score animation and the score
    // animation itself.
    engine::Weak<ROOT_NavbarPopup> self(this);
    button.Init(
        levelID, data, index,
        [self, levelID] {
            if (ROOT_NavbarPopup* bar = self.Get()) bar->OnLevelButtonClick(levelID);
        },
        [self, levelID] {
            if (ROOT_NavbarPopup* bar = self.Get()) bar->OnScoreAnimationEnd(levelID);
        },
        [self, levelID] {
            if (ROOT_NavbarPopup* bar = self.Get()) bar->OnScoreAnimation(levelID);
        },
        _activeLvlButtonIncreaseScaleValue, _lockedLvlButtonDecreaseScaleValue,
        profile ? profile->GetLevelVisibleNumber(levelID) : "", false);
}

void ROOT_NavbarPopup::InitializeTutorialPages(const std::vector<std::string>& /*usedLevels*/) {}

// --- Opening ---

void ROOT_NavbarPopup::Open(const std::string& locationName, const engine::Sprite& locationSprite, const std::string& nextLocation,
                            const std::string& levelName, const std::string& nextLevelName, bool showButtonsPanel) {
    engine::HorizontalScrollSnap* snap = scrollSnap.Get();
    // A second Open while the first still waits keeps the speed saved by the first.
    if (snap && !opening_.IsRunning()) {
        // The raised speed brings the view quickly to its page while the popup is still waiting to
        // open. OpeningRoutine puts the saved speed back afterwards.
        previousTransitionSpeed = snap->transitionSpeed;
        snap->transitionSpeed = 100;
    }
    // Without a level the page is that of the last unlocked level on the location. The page change
    // is requested before the routine starts, so that the routine has a movement to wait for.
    if (levelName.empty())
        SetPageFromLocationName(locationName);
    else
        SetPageFromLevelName(levelName);
    // The routine needs a live object; the popup's canvas keeps it hidden until it opens.
    GetGameObject().SetActive(true);
    if (!opening_.IsRunning()) opening_ = StartRoutine(OpeningRoutine());
    // Prepares a page turn for when the next level is unlocked. It is needed if the next level
    // lies on another location or another page: from a level on page 1 to one on page 2 the
    // callback later turns to page 2. Within the same location and page nothing is set.
    if (!nextLocation.empty() && (locationName != nextLocation || !CheckIfLevelsAreOnTheSamePage(levelName, nextLevelName))) {
        engine::Weak<ROOT_NavbarPopup> self(this);
        onButtonUnlockCallback = [self, nextLevelName] {
            if (ROOT_NavbarPopup* bar = self.Get()) bar->SetPageFromLevelName(nextLevelName);
        };
    }
    SetButtonsPanelActive(showButtonsPanel);
    // No marker is passed, so the panel gets 0 of 0 stars and no mystery location from this call;
    // the picture comes from the argument.
    SetLocationInfoPanel(nullptr, locationSprite, showButtonsPanel);
    ShowNextPageButton(!isTutorialPage);
    if (ROOT_LevelButton* button = _levelButtonToPlayScore.Get()) {
        // The handle is cleared before the animation starts, so another Open does not play it a
        // second time.
        _levelButtonToPlayScore.Reset();
        button->PlayButtonScoreAnimation();
    }
}

// Waits frame by frame until the view has come to rest, so the popup appears on the right page and
// not in mid-scroll. A popup that is already open is not opened again, but the speed is restored
// in both cases. The scroll view is fetched anew after the wait because it may have gone
// meanwhile.
engine::Routine ROOT_NavbarPopup::OpeningRoutine() {
    while (scrollSnap.Get() && scrollSnap->IsMoving()) co_await engine::NextFrame{};
    if (!isOpen) Popup::Open();
    if (engine::HorizontalScrollSnap* snap = scrollSnap.Get()) snap->transitionSpeed = previousTransitionSpeed;
}

// Turning the groups transparent changes only how they look, so the buttons are also made
// interactable or not one by one.
void ROOT_NavbarPopup::SetButtonsPanelActive(bool active) {
    if (engine::HorizontalScrollSnap* snap = scrollSnap.Get()) SetGroupVisible(&snap->GetGameObject(), active);
    SetGroupVisible(_buttonsPanel.Get(), active);
    for (const auto& [levelID, entry] : levelButtons)
        if (ROOT_LevelButton* button = entry.Get()) button->SetInteractable(active);
}

// The arrow is looked up afresh by name under the buttons panel, so the object's name is part of
// the contract; renaming it in the scene makes this return null and the arrow code do nothing.
engine::GameObject* ROOT_NavbarPopup::NextPageButton() const {
    engine::GameObject* panel = _buttonsPanel.Get();
    return panel ? panel->Find(kNextPageButtonName) : nullptr;
}

void ROOT_NavbarPopup::ShowNextPageButton(bool show) {
    engine::GameObject* arrow = NextPageButton();
    if (!arrow) return;
    // Showing also activates an arrow that the scene left inactive. Hiding keeps the object
    // active, with alpha 0 and its button not interactable.
    if (show) arrow->SetActive(true);
    SetGroupVisible(arrow, show);
    if (auto* button = arrow->GetComponent<engine::Button>()) button->interactable = show;
}

// --- Pages ---

void ROOT_NavbarPopup::SetPageFromLevelName(const std::string& levelName) {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // A level that is not available in the game, or a missing profile, leads to the first page. No
    // page change is requested when the view is there already.
    const int target = profile && profile->IsLevelAvailableInGame(levelName) ? GetPageFromLevelID(levelName) : 0;
    const int current = CurrentPage();
    ROOT_DebugManager::Log("SetPageFromLevelName changing page from " + std::to_string(current) + " to " + std::to_string(target) +
                           " from level " + levelName);
    if (target != current)
        if (engine::HorizontalScrollSnap* snap = scrollSnap.Get()) snap->ChangePage(target);
}

void ROOT_NavbarPopup::SetPageFromLocationName(const std::string& locationName) {
    const int target = GetPageFromLocationName(locationName);
    ROOT_DebugManager::Log("SetPageFromLocationName changing page from " + std::to_string(CurrentPage()) + " to " +
                           std::to_string(target) + " from location " + locationName);
    if (engine::HorizontalScrollSnap* snap = scrollSnap.Get()) snap->ChangePage(target);
}

int ROOT_NavbarPopup::GetPageFromLocationName(const std::string& locationName) {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    // A location with no unlocked level gives an empty id, which GetPageFromLevelID answers with
    // the current page, so the view stays where it is.
    const ROOT_Level* last = hierarchy ? hierarchy->GetLastUnlockedLevelOnLocations({locationName}) : nullptr;
    return GetPageFromLevelID(last ? last->ID() : "");
}

int ROOT_NavbarPopup::GetPageFromLevelID(const std::string& levelID) const {
    // The fallbacks differ and callers depend on them: an empty id means the current page, a level
    // outside the story list means page 0, and -1 means there is no hierarchy or no pack holds the
    // level. Otherwise the result is the position of the first pack that holds it, so a level in
    // the third pack gives 2.
    if (levelID.empty()) return CurrentPage();
    if (!IsStoryLevel(levelID)) return 0;
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    if (!hierarchy) return -1;
    const auto& packs = hierarchy->Packs();
    for (size_t i = 0; i < packs.size(); ++i)
        if (PackHolds(*packs[i], levelID)) return static_cast<int>(i);
    return -1;
}

std::string ROOT_NavbarPopup::GetLocationNameFromPage(int page) const {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    const size_t pageCount = levelButtonPages.size();
    // Before the pages are built there is nothing to divide the packs into.
    if (!hierarchy || pageCount == 0 || page < 0) return "";
    size_t first = 0;
    for (const ROOT_LevelsPack* pack : hierarchy->Packs()) {
        const size_t levels = pack->Levels().size();
        const size_t span = levels <= pageCount ? 1 : (levels + pageCount - 1) / pageCount;
        if (static_cast<size_t>(page) < first + span) return GetLocationNameFromLevelPack(*pack);
        first += span;
    }
    return "";
}

// Chooses a level as RepresentativeLevel does, but from a pack, and returns that level's location.
// Without a profile the first level decides; an empty pack gives an empty name.
std::string ROOT_NavbarPopup::GetLocationNameFromLevelPack(const ROOT_LevelsPack& pack) const {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (pack.Levels().empty()) return "";
    if (profile && PackHolds(pack, profile->CurrentLevel())) return ROOT_PlayerProfile::GetLocationNameFromLevelName(profile->CurrentLevel());
    if (profile)
        for (auto it = pack.Levels().rbegin(); it != pack.Levels().rend(); ++it)
            if (profile->IsLevelUnlocked((*it)->ID())) return ROOT_PlayerProfile::GetLocationNameFromLevelName((*it)->ID());
    return ROOT_PlayerProfile::GetLocationNameFromLevelName(pack.Levels().front()->ID());
}

void ROOT_NavbarPopup::OnSelectionPageChangeEnd(int page) {
    // Runs when scrolling has come to rest, and also ignores a position outside the built pages.
    if (page < 0 || page >= static_cast<int>(pages.size())) return;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    auto it = levelButtonPages.find(page);
    if (!profile || it == levelButtonPages.end()) return;
    const std::string level = RepresentativeLevel(it->second, *profile);
    if (level.empty()) return;
    // The episode is stored before the labels are refreshed, because the map menu reads it back
    // from the profile to write the title.
    profile->CurrentEpisode(profile->GetEpisodeIdFromLevelName(level));
    UpdateEpisodeLabels();
}

// Inherits the fallbacks of GetPageFromLevelID: an empty id stands for the page in view, so with
// page 2 in view an empty id and a level on page 2 count as the same page.
bool ROOT_NavbarPopup::CheckIfLevelsAreOnTheSamePage(const std::string& first, const std::string& second) const {
    return GetPageFromLevelID(first) == GetPageFromLevelID(second);
}

engine::HorizontalLayoutGroup* ROOT_NavbarPopup::GetPageByLevelName(const std::string& levelName) const {
    const int page = GetPageFromLevelID(levelName);
    auto it = levelButtonPages.find(page);
    if (it == levelButtonPages.end()) return nullptr;
    // Pages were made in the order of their indices.
    const auto position = static_cast<size_t>(std::distance(levelButtonPages.begin(), it));
    return position < pages.size() ? pages[position].Get() : nullptr;
}

int ROOT_NavbarPopup::GetNavbarPage(const ROOT_LevelsPack& pack) const {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    if (!hierarchy) return -1;
    const auto& packs = hierarchy->Packs();
    // The search compares addresses, so the argument has to be the hierarchy's own pack object; a
    // copy with the same levels gives -1.
    auto it = std::find(packs.begin(), packs.end(), &pack);
    return it == packs.end() ? -1 : static_cast<int>(it - packs.begin());
}

int ROOT_NavbarPopup::GetNavbarPageForEpisode(const ROOT_LevelsPack& pack) const {
    const ROOT_Episode* episode = pack.Episode();
    if (!episode) return -1;
    const auto& packs = episode->Packs();
    auto it = std::find(packs.begin(), packs.end(), &pack);
    // Counts from 1 within the pack's episode, unlike GetNavbarPage, which counts from 0 over the
    // whole hierarchy. The third pack of the hierarchy that is first in its episode is 1 here and
    // 2 there.
    return it == packs.end() ? -1 : static_cast<int>(it - packs.begin()) + 1;
}

int ROOT_NavbarPopup::CurrentPage() const {
    const engine::HorizontalScrollSnap* snap = scrollSnap.Get();
    return snap ? snap->CurrentPage() : 0;
}

void ROOT_NavbarPopup::SetIsAnyButtonUnlockedOnNextPage() {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return;
    // On the last page the lookup finds no entry and false is stored, so an earlier true does not
    // linger in the profile.
    auto it = levelButtonPages.find(CurrentPage() + 1);
    const bool any = it != levelButtonPages.end() &&
                     std::any_of(it->second.begin(), it->second.end(), [&](const std::string& id) { return profile->IsLevelUnlocked(id); });
    profile->IsAnyButtonUnlockedOnNextPage(any);
}

// --- Buttons ---

void ROOT_NavbarPopup::RegisterLevelButton(const std::string& levelName, ROOT_LevelButton* button) {
    // A second button for the same level replaces the first in the map, and lookups then return
    // the newer one.
    levelButtons[levelName].Reset(button);
}

// For callers that rely on the button being registered: an unknown level throws. The result can
// still be null when the entry exists but its button has been destroyed. FindLevelButton gives
// null in both cases.
ROOT_LevelButton* ROOT_NavbarPopup::GetLevelButton(const std::string& levelName) const {
    auto it = levelButtons.find(levelName);
    if (it == levelButtons.end()) throw std::out_of_range("No level button for level " + levelName);
    return it->second.Get();
}

ROOT_LevelButton* ROOT_NavbarPopup::FindLevelButton(const std::string& levelName) const {
    auto it = levelButtons.find(levelName);
    return it == levelButtons.end() ? nullptr : it->second.Get();
}

// Blocks clicks on the whole bar while any button plays its score animation, whichever level was
// clicked, so a briefing does not open in the middle of it.
bool ROOT_NavbarPopup::OnLevelButtonClickCancel(const std::string& /*levelName*/) {
    return std::any_of(levelButtons.begin(), levelButtons.end(), [](const auto& entry) {
        const ROOT_LevelButton* button = entry.second.Get();
        return button && button->PlayingScoreAnimaton();
    });
}

void ROOT_NavbarPopup::OnLevelButtonClick(const std::string& levelName) {
    if (OnLevelButtonClickCancel(levelName)) return;
    const ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // A second click that reaches the bar while the briefing is up changes nothing.
    if (const Popup* briefing = ui ? ui->briefingPopup.Get() : nullptr; briefing && briefing->IsOpen()) return;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return;
    if (profile->IsLevelUnlocked(levelName)) {
        // The marker is selected before the briefing opens, so the map already shows the level's
        // location behind it.
        SelectLocationMarkerOfLevel(levelName);
        OpenBriefing(levelName, profile->CurrentDifficulty());
    } else {
        ShowLockedLevelMessage();
    }
}

// Without the popup the failure is logged and the click has no visible result.
void ROOT_NavbarPopup::ShowLockedLevelMessage() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ConfirmationPopup* popup = ui ? ui->confirmationPopup.Get() : nullptr;
    if (!popup) {
        ROOT_DebugManager::LogError("Navbar: the UI manager has no confirmationPopup for the locked level message");
        return;
    }
    popup->Open(nullptr, ROOT_LangManager::Translate("ui_navbar_locked_header"), ROOT_LangManager::Translate("ui_navbar_locked"),
                ROOT_LangManager::Translate("ui_ok"), engine::Sprite{}, true, true);
}

void ROOT_NavbarPopup::UnlockLevel(const std::string& levelName) {
    auto it = levelButtons.find(levelName);
    if (it == levelButtons.end()) {
        ROOT_DebugManager::LogError("Cant find " + levelName + " in buttons");
        return;
    }
    ROOT_LevelButton* button = it->second.Get();
    if (!button) {
        ROOT_DebugManager::LogError("Cant find level button for " + levelName);
        return;
    }
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile || !profile->IsLevelAvailableInGame(levelName)) return;
    // A button marked as the next level is not unlocked. OnScoreAnimationEnd therefore clears the
    // mark through its re-initialisation before it calls this method.
    if (button->IsNextLevel) return;
    // The page turn prepared by Open goes along with the unlock; it is empty when the next level
    // is on the same location and page.
    button->HandleUnlock(onButtonUnlockCallback);
    // The last button of a page changes the page's width: the page lays its buttons out again.
    if (button->pack && !button->pack->Levels().empty() && button->pack->Levels().back()->ID() == levelName)
        if (engine::HorizontalLayoutGroup* page = GetPageByLevelName(levelName)) page->childControlWidth = true;
}

int ROOT_NavbarPopup::ButtonIndexOf(const std::string& levelID) const {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    if (!hierarchy) return 0;
    int index = 0;
    for (const ROOT_LevelsPack* pack : hierarchy->Packs()) {
        const auto& levels = pack->Levels();
        auto at = std::find_if(levels.begin(), levels.end(), [&](const ROOT_Level* l) { return l->ID() == levelID; });
        index += static_cast<int>(at - levels.begin());
    }
    return index;
}

void ROOT_NavbarPopup::OnScoreAnimation(const std::string& /*levelName*/) {}

void ROOT_NavbarPopup::OnScoreAnimationEnd(const std::string& levelName) {
    ROOT_DebugManager::Log("OnScoreAnimationEnd called for " + levelName);
    // Set first, so a rebuild after this point does not pick the same button for the animation
    // again.
    scoreAnimated_ = true;
    // Releases the input block once; the flag is cleared even if there is no blocker to hide.
    if (onBoosterUnlockInputBlock) {
        if (ROOT_UIManager* ui = Reach<ROOT_UIManager>())
            if (ROOT_ButtonBlocker* blocker = ui->buttonBlocker.Get()) blocker->Hide();
        onBoosterUnlockInputBlock = false;
    }
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const std::string next = profile ? profile->GetNextLevel(levelName) : "";
    // An id can only come from a profile, so a non-empty one also shows that the profile exists. A
    // next level that is unavailable or already completed gets no unlock.
    if (!next.empty() && profile->IsLevelAvailableInGame(next) && !profile->IsLevelCompleted(next)) {
        LevelData* data = profile->GetAllLevelData(next);
        ROOT_LevelButton* button = FindLevelButton(next);
        // Gives the button the present record and clears its next-level mark, since its state was
        // set when the bar was built and UnlockLevel would skip a marked button. Does nothing
        // without a button or record.
        auto reinit = [&] {
            if (!button || !data) return;
            button->IsNextLevel = false;
            InitButton(*button, next, *data, ButtonIndexOf(next));
        };
        if (!CheckIfLevelsAreOnTheSamePage(levelName, next)) {
            reinit();
            UnlockLevel(next);
            if (onButtonUnlockCallback) {
                // The callback is moved out and the member emptied before the call, so the turn
                // runs once from here, and the member is certain to be empty afterwards, which a
                // move alone does not guarantee.
                std::function<void()> turn = std::move(onButtonUnlockCallback);
                onButtonUnlockCallback = nullptr;
                turn();
            }
        } else if (data && !data->RootData().unlockAnimationPlayed) {
            reinit();
            UnlockLevel(next);
        }
    }
    // Sent at the end whether or not a next level was unlocked, so listeners hear of the animation
    // after the bar has done its own work.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnNavbarScoreAnimationEnd(levelName);
}

void ROOT_NavbarPopup::OnLastEpisodeLevelCompleted(const std::string& /*levelName*/) {}

// --- Location panel and episode ---

ROOT_NavbarPopup::LocationStars ROOT_NavbarPopup::CountLocationStars(const ROOT_LocationMarker* marker) const {
    // Without a marker or a profile the counts stay as they start.
    LocationStars stars;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!marker || !profile) return stars;
    const std::string episode = profile->CurrentEpisode();
    std::string lastWalked;
    for (const auto& [levelID, data] : profile->AllLevelsDatas()) {
        const std::string location = ROOT_PlayerProfile::GetLocationNameFromLevelName(levelID);
        if (std::find(marker->locations.begin(), marker->locations.end(), location) == marker->locations.end()) continue;
        // Noted before the episode filter, so the mystery-location flag also takes in levels of
        // other episodes: it depends on the last level walked that lies on the marker's locations.
        lastWalked = levelID;
        if (profile->GetEpisodeIdFromLevelName(levelID) != episode) continue;
        if (!data) continue;
        // Each star entry counts as available and those from 0 upwards as earned. Two levels with
        // {0, -1, -1} and {2, 1, -1} give 3 earned of 6 available.
        for (int star : data->RootData().stars) {
            ++stars.available;
            if (star >= 0) ++stars.earned;
        }
    }
    stars.mysteryLocation = !lastWalked.empty() && ROOT_PlayerProfile::IsLevelML(lastWalked);
    return stars;
}

// The number of star entries in the record, earned or not: {0, -1, -1} gives 3.
int ROOT_NavbarPopup::GetStartsAmount(const LevelData& levelData) const {
    return static_cast<int>(levelData.RootData().stars.size());
}

bool ROOT_NavbarPopup::IsLevelLastInEpisode(const std::string& levelName) const {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return false;
    const std::string last = profile->GetLastEpisodeLevel(profile->CurrentEpisode());
    // Being last is not enough: the level must also be completed, and an episode without a last
    // level matches nothing, not even an empty name.
    return !last.empty() && last == levelName && profile->IsLevelCompleted(levelName);
}

// --- Neighbours ---

const ROOT_LevelsHierarchy* ROOT_NavbarPopup::Hierarchy() const {
    const IAppRoot* root = Reach<IAppRoot>();
    return root ? root->Hierarchy() : nullptr;
}

std::string ROOT_NavbarPopup::PageTitleKey(int page) const {
    const IAppRoot* root = Reach<IAppRoot>();
    const ROOT_MainSpreadSheet* sheets = root ? root->MainSpreadSheet() : nullptr;
    const NavbarSheet* navbar = sheets ? sheets->NavbarSheet() : nullptr;
    // A page beyond the sheet's titles has an empty key: with 4 titles, pages 0 to 3 have one and
    // page 4 does not.
    if (!navbar || page < 0 || static_cast<size_t>(page) >= navbar->Titles.size()) return "";
    return std::string(navbar->Titles[static_cast<size_t>(page)]);
}

bool ROOT_NavbarPopup::EnteredFromGameplay() const {
    const IAppRoot* root = Reach<IAppRoot>();
    return root && root->CameFromGameplay();
}

bool ROOT_NavbarPopup::LauncherAllowsScoreAnimation() const {
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    return launcher && launcher->ScoreAnimationAllowed();
}

void ROOT_NavbarPopup::SetLocationInfoPanel(ROOT_LocationMarker* marker, const engine::Sprite& sprite, bool /*locationUnlocked*/) {
    ROOT_LocationInfoPanel* panel = _locationinfoPanel.Get();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!panel) return;
    const LocationStars stars = CountLocationStars(marker);
    // The locked-location objects are always hidden here.
    panel->Init(PageTitleKey(CurrentPage()), profile ? profile->CurrentEpisode() : "", sprite, stars.earned, stars.available,
                stars.mysteryLocation, true, CurrentPage(), false);
}

void ROOT_NavbarPopup::SetLocationInfoPanel(ROOT_LocationMarker* marker) {
    SetLocationInfoPanel(marker, marker ? marker->locationPreviewSprite : engine::Sprite{},
                         marker && marker->state != ROOT_LocationMarker::State::Locked);
}

void ROOT_NavbarPopup::RefreshLocationInfoButtonReward(const std::string& id, const std::string& locationName) {
    if (ROOT_LocationInfoPanel* panel = _locationinfoPanel.Get()) panel->RefreshReward(id, locationName);
}

void ROOT_NavbarPopup::SelectLocationMarkerOfLevel(const std::string& levelName) {
    // Passing false asks the map not to update the bar in return, as the selection started here.
    if (ROOT_MapManager* map = Reach<ROOT_MapManager>()) map->SelectNewLocationMarker(map->GetLocationMarkerByLevelID(levelName), false);
}

void ROOT_NavbarPopup::OpenBriefing(const std::string& levelName, Difficulty difficulty) {
    ROOT_BriefingManager* briefing = FindBriefingManager();
    if (!briefing) {
        ROOT_DebugManager::LogError("Navbar: no briefing manager to open " + levelName);
        return;
    }
    engine::Weak<ROOT_NavbarPopup> self(this);
    briefing->OpenBriefingForLevel(
        levelName, difficulty,
        [levelName, difficulty] {
            // The map is looked up when play is pressed, not when the briefing opens. Level and
            // difficulty are captured by value, so a change of difficulty in the profile meanwhile
            // does not alter this call.
            if (ROOT_MapManager* map = Reach<ROOT_MapManager>()) map->OnPlayClick(levelName, static_cast<int>(difficulty), false, false);
        },
        [self] {
            if (ROOT_NavbarPopup* bar = self.Get()) bar->ReturnLevelButtonToPreviousState();
        });
}

void ROOT_NavbarPopup::UpdateEpisodeLabels() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The UI manager's map menu is a plain Menu, so the cast is needed; a menu of another type is
    // left alone.
    if (auto* menu = ui ? dynamic_cast<ROOT_MapMenu*>(ui->mapMenu.Get()) : nullptr) menu->UpdateEpisodeLabels();
}

bool ROOT_NavbarPopup::ListenToPages(std::function<void(int)> onPageStartChanging, std::function<void(int)> onPageChanged) {
    // This local hides the member of the same name: here pages is the scroll view, not the list of
    // page layouts. False tells the caller that nothing was registered, so it can try again once a
    // view exists.
    engine::HorizontalScrollSnap* pages = scrollSnap.Get();
    if (!pages) return false;
    pages->onPageChange.Add(std::move(onPageStartChanging));
    pages->onPageChangeEnd.Add(std::move(onPageChanged));
    return true;
}

}  // namespace Root
