/*
 * Runs the world map: matches the scene's location markers to the level hierarchy, puts them in
 * their states on entry, and turns marker clicks and navigation bar pages into a selection, a
 * discovery or a level start. Init does the entry in a fixed order and leaves its result in
 * nextLocation and DataCameFromGameplay, which ShowNavbar reads later. A place still to be
 * revealed waits in _nextLocationMarker until the bar settles on the current level's page, when
 * DiscoverNewLocation reveals and selects it. What counts as unlocked is read from the profile's
 * level records each time, not cached.
 */
#include "screens/ROOT_MapManager.h"

#include <algorithm>

#include "content/ROOT_Chapter.h"
#include "content/ROOT_Episode.h"
#include "content/ROOT_Level.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/Services.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/LevelData.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/FindBriefingManager.h"
#include "screens/IMapNavbar.h"
#include "screens/ROOT_BriefingManager.h"
#include "screens/ROOT_LocationMarker.h"
#include "screens/ROOT_NavbarPopup.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

using State = ROOT_LocationMarker::State;

// Null while there is no application root or its hierarchy is not there yet. Callers treat that as
// a game without levels.
const ROOT_LevelsHierarchy* Hierarchy() {
    const IAppRoot* app = Reach<IAppRoot>();
    return app ? app->Hierarchy() : nullptr;
}

// The hierarchy's location of a level; the profile's (the scenes' Locations sheet) for a level
// the hierarchy does not hold.
std::string LocationOfLevel(const std::string& levelID) {
    // An empty id gives an empty location, which the marker lookup answers with no marker.
    if (levelID.empty()) return "";
    if (const ROOT_LevelsHierarchy* hierarchy = Hierarchy())
        if (const ROOT_Level* level = hierarchy->GetLevelFromId(levelID)) return level->Location();
    return ROOT_PlayerProfile::GetLocationNameFromLevelName(levelID);
}

// A null marker lists nothing, so callers need no check of their own.
bool Lists(const ROOT_LocationMarker* marker, const std::string& location) {
    return marker && std::find(marker->locations.begin(), marker->locations.end(), location) != marker->locations.end();
}

// Without a profile each level counts as available, so a map opened without one still shows its
// markers.
bool Available(const ROOT_PlayerProfile* profile, const std::string& levelID) {
    return !profile || profile->IsLevelAvailableInGame(levelID);
}

// The chapter whose picture the map last showed. The map's scene is loaded anew on each entry,
// so the map could not tell a chapter change from a fresh look by itself: the world keeps it.
struct MapChapterShown {
    // Empty until ShowChapterOfLevel has first found a chapter; ShownChapter covers that case.
    std::string chapter;
};

// Puts a comma between names for the error text: "Docks" and "Park" give "Docks, Park", and an
// empty list gives an empty string.
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

ROOT_MapManager::ROOT_MapManager() = default;
ROOT_MapManager::~ROOT_MapManager() = default;

void ROOT_MapManager::Awake() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui) return;
    // Makes this map the one the UI manager hands out.
    ui->MapManager.Reset(this);
    // Lends the scene's own label as the popup prefab when the UI manager has none, so
    // DiscoverLocation has something to clone. A prefab already set is kept.
    if (!ui->newItemPopupPrefab && newLocationLabelTemplate) ui->newItemPopupPrefab = newLocationLabelTemplate;
}

ROOT_LocationMarker* ROOT_MapManager::SelectedLocationMarker() const { return selectedLocationMarker_.Get(); }
ROOT_LocationMarker* ROOT_MapManager::NextLocationMarker() const { return _nextLocationMarker.Get(); }

std::vector<ROOT_LocationMarker*> ROOT_MapManager::MarkersFromChildren() const {
    // The order found here is the order of locationMarkers, and it matters: when two markers list
    // one location, GetLocationMarkerByLocationName returns the earlier.
    std::vector<ROOT_LocationMarker*> found;
    for (const auto& child : GetGameObject().Children())
        for (ROOT_LocationMarker* marker : child->GetComponentsInChildren<ROOT_LocationMarker>(false)) found.push_back(marker);
    return found;
}

std::vector<ROOT_LocationMarker*> ROOT_MapManager::Markers() const {
    // Entries whose marker has been destroyed are skipped.
    std::vector<ROOT_LocationMarker*> out;
    for (const auto& entry : locationMarkers)
        if (ROOT_LocationMarker* marker = entry.Get()) out.push_back(marker);
    // Before Init the list is not built yet, so the children are searched. After Init an empty
    // list is a real result and stays empty; searching again would bring back markers that were
    // switched off on purpose.
    if (out.empty() && !initRan_) out = MarkersFromChildren();
    return out;
}

// --- Entry ---

void ROOT_MapManager::InitLocationsMarkers() {
    // Collected once, before any marker is switched off, so the checks, the hiding and the final
    // list work on the same set.
    const std::vector<ROOT_LocationMarker*> found = MarkersFromChildren();
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();

    // Distinct locations of the whole hierarchy, available or not. They serve to spot misspelt
    // names, while "used" below decides which markers stay.
    std::vector<std::string> all;
    if (hierarchy)
        for (const ROOT_Level* level : hierarchy->Levels())
            if (std::find(all.begin(), all.end(), level->Location()) == all.end()) all.push_back(level->Location());

    for (const ROOT_LocationMarker* marker : found) {
        const std::string& name = marker->GetGameObject().Name();
        if (marker->locations.empty())
            ROOT_DebugManager::PromptError("Location marker: " + name + " has no locations attached!");
        else if (std::any_of(marker->locations.begin(), marker->locations.end(), [](const std::string& l) { return StringExtension::IsBlank(l); }))
            ROOT_DebugManager::PromptError("Location marker: " + name + " has locations with empty names attached!");
    }

    // The walk stops at the first level the game does not offer (the configured last level).
    std::vector<std::string> used;
    // Carries the inner loop's stop to the outer one. With episodes A1, A2 and B1, B2 where B1 is
    // not available, the locations of A1 and A2 are used and B2 is not even asked about.
    bool walking = hierarchy != nullptr;
    if (hierarchy)
        for (const ROOT_Episode* episode : hierarchy->Episodes()) {
            for (const ROOT_Level* level : episode->Levels()) {
                if (!Available(profile, level->ID())) {
                    walking = false;
                    break;
                }
                if (std::find(used.begin(), used.end(), level->Location()) == used.end()) used.push_back(level->Location());
            }
            if (!walking) break;
        }
    // One used location is enough to keep a marker; its other locations may still lie beyond the
    // last available level.
    auto listsUsed = [&used](const ROOT_LocationMarker* marker) {
        return std::any_of(used.begin(), used.end(), [marker](const std::string& l) { return Lists(marker, l); });
    };

    for (ROOT_LocationMarker* marker : found)
        if (!listsUsed(marker)) marker->GetGameObject().SetActive(false);
    // Hidden markers are checked too, so a wrong name is reported even when its marker is not
    // shown.
    for (const ROOT_LocationMarker* marker : found)
        for (const std::string& location : marker->locations)
            if (std::find(all.begin(), all.end(), location) == all.end())
                ROOT_DebugManager::PromptError("Unknown location: " + location + " in: " + marker->GetGameObject().Name() +
                                               " location marker!");

    // Built anew on each Init, so a second entry adds no duplicates.
    locationMarkers.clear();
    std::vector<std::string> covered;
    for (ROOT_LocationMarker* marker : found) {
        if (!listsUsed(marker)) continue;
        locationMarkers.emplace_back(marker);
        for (const std::string& location : marker->locations)
            if (std::find(covered.begin(), covered.end(), location) == covered.end()) covered.push_back(location);
    }
    std::vector<std::string> missing;
    for (const std::string& location : used)
        if (std::find(covered.begin(), covered.end(), location) == covered.end()) missing.push_back(location);
    // Neither list holds duplicates, so equal sizes with nothing missing mean equal sets. The size
    // matters by itself: if only X is used and its marker lists X and Y, covered has 2 against 1
    // and the check reports although nothing is missing.
    const bool sameSets = covered.size() == used.size() && missing.empty();
    if (locationMarkers.empty() || !sameSets) {
        ROOT_DebugManager::PromptError("Locations markers don't cover all levels' locations!");
        ROOT_DebugManager::PromptError("Missing locations: " + Join(missing));
    }
}

void ROOT_MapManager::Init(bool cameFromGameplayArg) {
    // Must come before initRan_ is set and before the lookups below, which go through the list it
    // builds.
    InitLocationsMarkers();
    initRan_ = true;
    if (IMapNavbar* navbar = Navbar(); navbar && !pageListenersAdded_) {
        // The bar keeps these callbacks and may outlive the map, so they hold it weakly and do
        // nothing once it is gone.
        engine::Weak<ROOT_MapManager> self(this);
        // The result is stored as the flag: after a refusal the next Init tries again, and after a
        // success the listeners are not added twice.
        pageListenersAdded_ = navbar->ListenToPages(
            [self](int page) {
                if (ROOT_MapManager* map = self.Get()) map->OnNavBarPageStartChanging(page);
            },
            [self](int page) {
                if (ROOT_MapManager* map = self.Get()) map->OnNavBarPageChanged(page);
            });
    }
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Coming back from a standalone cutscene does not count as coming from gameplay, even when the
    // caller says so.
    cameFromGameplay = cameFromGameplayArg && !(launcher && launcher->CutsceneStandalone());

    // The launcher's level comes first. Without one, it is the last played level after gameplay,
    // or else the profile's current level.
    std::string lastLevel = launcher ? launcher->LevelID() : "";
    if (lastLevel.empty() && profile)
        lastLevel = cameFromGameplayArg ? profile->LastPlayedLevel().value_or("") : profile->CurrentLevel();
    std::string lastLocation = LocationOfLevel(lastLevel);
    // No level, or one without a known location: start from the first level of the first episode,
    // if there is one.
    if (lastLocation.empty())
        if (const ROOT_LevelsHierarchy* hierarchy = Hierarchy(); hierarchy && !hierarchy->Episodes().empty() &&
                                                                 !hierarchy->Episodes().front()->Levels().empty())
            lastLocation = hierarchy->Episodes().front()->Levels().front()->Location();

    const std::string current = profile ? profile->CurrentLevel() : "";
    // The current level's location becomes the next one only if that level differs from the last
    // and has a marker here. With the last level in P and the current one in Q, this gives Q when
    // a marker lists Q, otherwise P.
    nextLocation = current != lastLevel && GetLocationByLevelBySheet(current, 0) ? LocationOfLevel(current) : lastLocation;
    // Reads the nextLocation field, so it must follow the line above.
    _moveToNextLocation = ShouldMoveToNextLocation(lastLocation, lastLevel);
    const std::string firstLevel = profile ? profile->GetLevelByNumber(1).value_or("") : "";

    SetLocationMarkers(lastLocation, nextLocation, _moveToNextLocation);
    // A marker still waiting to be discovered holds back the selection, which DiscoverNewLocation
    // makes later. Otherwise the next location is selected at once, without reopening the bar.
    const ROOT_LocationMarker* pending = _nextLocationMarker.Get();
    if (!pending || (profile && profile->IsAnyLocationDiscovered(pending->locations)))
        SelectNewLocationMarker(GetLocationMarkerByLocationName(nextLocation), false);
    // Runs after the selection because it may change nextLocation, and before the chapter step,
    // which needs the nextLevelID it stores.
    PrepareNavbarPopup(lastLocation, lastLevel, current, firstLevel);
    ShowChapterOfLevel(DataCameFromGameplay.nextLevelID);
}

std::string ROOT_MapManager::ShownChapter() const {
    // Before a chapter has been recorded, the hierarchy's first one stands in, as that is the
    // picture the scene loads with.
    const MapChapterShown& shown = Services::Of(GetWorld()).Get<MapChapterShown>();
    if (!shown.chapter.empty()) return shown.chapter;
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    return hierarchy && !hierarchy->Chapters().empty() ? hierarchy->Chapters().front()->ID() : "";
}

void ROOT_MapManager::ShowChapterOfLevel(const std::string& levelID) {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    const ROOT_Level* level = hierarchy && !levelID.empty() ? hierarchy->GetLevelFromId(levelID) : nullptr;
    // An unknown level, or one without a chapter, leaves the picture and the recorded chapter
    // alone.
    if (!level || !level->Chapter()) return;
    const std::string& chapter = level->Chapter()->ID();
    // A copy, taken before the record is overwritten, so the event can name the previous chapter.
    const std::string shown = ShownChapter();
    if (chapter != shown) ROOT_EventManager::LogRootEvent("Map chapter changed.", "Previous chapter / Chapter", {shown, chapter});
    Services::Of(GetWorld()).Get<MapChapterShown>().chapter = chapter;
    // Every entry loads the scene with the first chapter's picture, so the picture is set
    // again even when the chapter stays.
    const auto art = std::find(chapters.begin(), chapters.end(), chapter);
    // The two lists run in parallel. A chapter that is not listed gives the list's size, so with 3
    // chapters and 3 backgrounds the index is 3 and fails the range check below.
    const size_t at = static_cast<size_t>(art - chapters.begin());
    // A scene with no chapter pictures keeps its one picture; a listed set that misses the
    // chapter is the scene's fault.
    if (at < chapterBackgrounds.size()) OnChapterChanged(chapter, chapterBackgrounds[at]);
    else if (!chapters.empty()) ROOT_DebugManager::PromptWarning("Map has no background for chapter: " + chapter);
}

bool ROOT_MapManager::ShouldMoveToNextLocation(const std::string& lastLocation, const std::string& lastLevelID) {
    // Staying in the same place is not a move, even when the level changes.
    if (nextLocation.empty() || nextLocation == lastLocation) return false;
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_LevelData* record = profile ? profile->GetLevelData(lastLevelID) : nullptr;
    // The map moves on only after a completed level. A level without a record counts as not
    // completed.
    return record && record->completed;
}

void ROOT_MapManager::SetLocationMarkers(const std::string& lastLocation, const std::string& nextLocationArg,
                                         bool moveToNextLocation) {
    // Cleared first because the loop may find no marker to select, and the choice of an earlier
    // entry must not survive.
    selectedLocationMarker_.Reset();
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    engine::Weak<ROOT_MapManager> self(this);
    for (ROOT_LocationMarker* marker : Markers()) {
        // The marker keeps these callbacks, so both map and marker are held weakly; a marker that
        // is gone arrives as null, which the click handlers ignore.
        engine::Weak<ROOT_LocationMarker> weak(marker);
        auto click = [self, weak] {
            if (ROOT_MapManager* map = self.Get()) map->OnMarkerClick(weak.Get());
        };
        auto locked = [self, weak] {
            if (ROOT_MapManager* map = self.Get()) map->OnLockedMarkerClicked(weak.Get());
        };
        marker->Init(click, locked, locked);
        // Read from the level records and not from the marker's state, so it reflects the profile
        // at this moment.
        const bool unlocked = HasAnyLevelUnlockedOnLocation(marker);
        if (moveToNextLocation && Lists(marker, nextLocationArg)) {
            // Whether this place was revealed before decides between showing it open now and
            // saving it for the reveal.
            const bool discovered = profile && profile->IsAnyLocationDiscovered(marker->locations);
            if (unlocked && discovered) {
                selectedLocationMarker_.Reset(marker);
                marker->Activate();
            } else if (unlocked) {
                // Open in the profile but not yet revealed: it stays locked on the map until
                // DiscoverNewLocation, so the player sees it open.
                _nextLocationMarker.Reset(marker);
                marker->Lock();
            } else if (AnyLevelAvailable(marker)) {
                _nextLocationMarker.Reset(marker);  // keeps the state it shows
            } else {
                marker->Lock();
            }
        } else if (!moveToNextLocation && Lists(marker, lastLocation)) {
            // With no move, the marker of the last location is the selected one, provided the game
            // offers a level there. During a move that marker falls through to the plain locked or
            // unlocked case.
            if (AnyLevelAvailable(marker)) {
                selectedLocationMarker_.Reset(marker);
                marker->Activate();
            } else {
                marker->Lock();
            }
        } else if (unlocked) {
            marker->Unlock(true);
        } else {
            marker->Lock();
        }
    }
}

void ROOT_MapManager::PrepareNavbarPopup(const std::string& lastLocation, const std::string& lastLevelID,
                                         const std::string& nextLevelID, const std::string& firstLevel) {
    std::string last = lastLevelID;
    std::string next = nextLevelID;
    // After gameplay the last and next levels are kept as given, so the bar can show the step
    // between them. The block below is for the other ways in.
    if (!cameFromGameplay) {
        const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
        if (Available(profile, last)) {
            // If the last level is L2 and its follower L3 is the next one, next stays L3. If next
            // is L7, which does not follow L2, next falls back to L2.
            if (profile && profile->GetNextLevel(last) != next) next = last;
        } else {
            // The game does not offer the last level, so the last played one replaces it, and
            // nextLocation follows to keep bar and marker in the same place.
            next = profile ? profile->LastPlayedLevel().value_or("") : "";
            if (!next.empty()) nextLocation = LocationOfLevel(next);
        }
        if (IMapNavbar* navbar = Navbar()) navbar->Refresh(false);
        // Both ends become the same level, so outside gameplay there is no step from one level to
        // another.
        last = next;
    }
    DataCameFromGameplay = {lastLocation, last, next, firstLevel};
}

void ROOT_MapManager::ShowNavbar() {
    // After gameplay the bar opens at the place just played and receives nextLocation separately;
    // otherwise it opens directly at nextLocation.
    const std::string location = cameFromGameplay ? DataCameFromGameplay.lastLocation : nextLocation;
    const ROOT_LocationMarker* marker = GetLocationMarkerByLocationName(location);
    // A location without a marker is a data fault the marker check reports; the bar still opens.
    if (!marker) ROOT_DebugManager::LogError("World map: no location marker shows the location \"" + location + "\"");
    if (IMapNavbar* navbar = Navbar())
        navbar->Open(location, marker ? marker->locationPreviewSprite : engine::Sprite{}, nextLocation,
                     DataCameFromGameplay.lastLevelID, DataCameFromGameplay.nextLevelID, true);
}

// --- Selection and clicks ---

void ROOT_MapManager::SelectNewLocationMarker(ROOT_LocationMarker* marker, bool withNavbarUpdate) {
    // A marker that has not been through SetLocationMarkers has no callbacks yet and cannot be
    // selected.
    if (!marker || !marker->Initialized()) return;
    // The page listeners and Init pass false, because the bar is already moving or is opened later
    // by ShowNavbar; a click passes true.
    if (IMapNavbar* navbar = withNavbarUpdate ? Navbar() : nullptr) {
        const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
        const std::string current = profile ? profile->CurrentLevel() : "";
        // The bar opens on the current level when this marker covers it, otherwise on the last
        // unlocked level of the marker's locations, or on none.
        std::string level = current;
        if (!Lists(marker, LocationOfLevel(current))) {
            const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
            const ROOT_Level* last = hierarchy ? hierarchy->GetLastUnlockedLevelOnLocations(marker->locations) : nullptr;
            level = last ? last->ID() : "";
        }
        navbar->Open("", marker->locationPreviewSprite, "", level, "", true);
        navbar->SetLocationInfoPanel(marker);
    }
    // An explicit selection settles the place, so the move planned by Init no longer applies.
    _moveToNextLocation = false;
    // The old marker gets its state back before the reference to it is replaced. Selecting the
    // same marker again skips this, so it does not drop its own state.
    if (ROOT_LocationMarker* previous = selectedLocationMarker_.Get(); previous && previous != marker)
        previous->ReturnToPreviousState();
    selectedLocationMarker_.Reset(marker);
    // A marker in the Current state is redrawn and not selected, which would be a different state.
    if (marker->state == State::Current) marker->RefreshMarker();
    else marker->Select(false);
}

void ROOT_MapManager::OnMarkerClick(ROOT_LocationMarker* marker) {
    if (!marker) return;
    // The usual case: a place with an open level is selected and shown in the bar.
    if (HasAnyLevelUnlockedOnLocation(marker)) {
        SelectNewLocationMarker(marker, true);
        return;
    }
    // A place without an open level opens its first one: unlocked in memory (the play saves
    // it), its animation counted as played, and its briefing shown.
    const std::vector<std::pair<std::string, LevelData*>> levels = GetAllLevelsOnLocation(marker);
    // Null when no level lies here or when there is no profile to hold records; the click then
    // gets the locked notice.
    LevelData* first = levels.empty() ? nullptr : levels.front().second;
    if (!first) {
        OnLockedMarkerClicked(marker);
        return;
    }
    const std::string levelId = levels.front().first;
    IMapNavbar* navbar = Navbar();
    // Closed before the record changes and refreshed after it, so the bar reads the new flags.
    if (navbar) navbar->Close();
    first->RootData().unlocked = true;
    first->RootData().unlockAnimationPlayed = true;
    if (navbar) navbar->Refresh(false);
    ROOT_BriefingManager* briefing = FindBriefingManager();
    if (!briefing) {
        ROOT_DebugManager::LogError("World map: no briefing manager to open " + levelId);
        return;
    }
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const Difficulty difficulty = profile ? profile->CurrentDifficulty() : Difficulty::Medium;
    // The callback copies the level and difficulty and looks up the map when play is pressed,
    // since this map may be gone by then.
    briefing->OpenBriefingForLevel(levelId, difficulty, [levelId, difficulty] {
        if (ROOT_MapManager* map = Reach<ROOT_MapManager>()) map->OnPlayClick(levelId, static_cast<int>(difficulty), false, false);
    });
}

void ROOT_MapManager::OnLockedMarkerClicked(ROOT_LocationMarker* marker) {
    if (!marker) return;
    // Asked again because OnMarkerClick can unlock a level in its record without redrawing the
    // marker, so a marker that still looks locked may already have an open level.
    if (HasAnyLevelUnlockedOnLocation(marker)) {
        SelectNewLocationMarker(marker, true);
        return;
    }
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ConfirmationPopup* popup = ui ? ui->confirmationPopup.Get() : nullptr;
    if (!popup) {
        ROOT_DebugManager::LogError("World map: the UI manager has no confirmationPopup for the locked-location notice");
        return;
    }
    // The notice may be confirmed after the map has gone; then nothing happens.
    engine::Weak<ROOT_MapManager> self(this);
    popup->Open(
        [self] {
            if (ROOT_MapManager* map = self.Get()) map->OnConfirmationInfoDelivered();
        },
        ROOT_LangManager::Translate("ui_locationMarker_locked_header"), ROOT_LangManager::Translate("ui_navbar_locked"),
        ROOT_LangManager::Translate("ui_ok"), engine::Sprite{}, true, true);
}

void ROOT_MapManager::OnPlayClick(const std::string& levelId, int difficulty, bool onSkipIntro, bool onSkipGameplay) {
    // Callers pass a Difficulty value as an int, as OnMarkerClick does; it is converted back here.
    const auto chosen = static_cast<Difficulty>(difficulty);
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->SetCurrentDifficulty(chosen);
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) {
        // Starts from the launcher's present skips and replaces just the intro and gameplay ones,
        // so the others carry over to this level.
        LevelSession session{.contentId = levelId, .levelId = levelId, .difficulty = chosen, .skips = launcher->GetSkips()};
        session.skips.intro = onSkipIntro;
        session.skips.gameplay = onSkipGameplay;
        // The session must be in place before TryPlayLevel below starts the level.
        launcher->Choose(session);
        // Init asks the launcher about a standalone cutscene to tell how the map was entered, so
        // an earlier one must not linger past a normal play.
        launcher->ResetStandaloneCutscene();
    }
    if (IAppRoot* app = Reach<IAppRoot>()) app->TryPlayLevel(levelId);
    // No further click reaches the map while the level loads.
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ROOT_ButtonBlocker* blocker = ui ? ui->buttonBlocker.Get() : nullptr) blocker->Show(static_cast<engine::Button*>(nullptr));
}

// --- Navigation bar pages ---

void ROOT_MapManager::OnNavBarPageStartChanging(int page) {
    IMapNavbar* navbar = Navbar();
    if (!navbar) return;
    ROOT_LocationMarker* marker = GetLocationMarkerByLocationName(navbar->GetLocationNameFromPage(page));
    // A locked place is not selected, but the panel below still gets its marker. The bar is left
    // alone here because it is what is turning the page.
    if (marker && !marker->IsLocked()) SelectNewLocationMarker(marker, false);
    navbar->SetLocationInfoPanel(marker);
    navbar->SetIsAnyButtonUnlockedOnNextPage();
}

void ROOT_MapManager::OnNavBarPageChanged(int curPage) {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // At the end of the available levels there is nothing to reveal or unlock.
    if (!profile || !profile->IsLevelAvailableInGame(profile->CurrentLevel())) return;
    const std::string current = profile->CurrentLevel();
    IMapNavbar* navbar = Navbar();
    // The reveal waits until the bar rests on the page of the current level; leafing through other
    // pages changes nothing.
    if (!navbar || curPage != navbar->GetPageFromLevelID(current)) return;
    // The place is opened before its level is unlocked in the bar, so the unlock does not play
    // over a marker that is still locked.
    DiscoverNewLocation();
    const ROOT_LevelData* record = profile->GetLevelData(current);
    // The flag keeps the unlock animation from being played again for a level that has already had
    // it.
    if (record && record->unlocked && !record->unlockAnimationPlayed) navbar->UnlockLevel(current);
}

void ROOT_MapManager::DiscoverNewLocation() {
    ROOT_LocationMarker* pending = _nextLocationMarker.Get();
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // A place already discovered needs no second reveal. Without a profile that cannot be known,
    // and the reveal goes ahead.
    if (!pending || (profile && profile->IsAnyLocationDiscovered(pending->locations))) return;
    DiscoverLocation(pending);
    // Must follow DiscoverLocation, which sets the state of each marker and would overwrite the
    // selection.
    SelectNewLocationMarker(pending, false);
    // Cleared at the end, so the next page change does not repeat the reveal.
    _nextLocationMarker.Reset();
}

void ROOT_MapManager::DiscoverLocation(ROOT_LocationMarker* discoveredLocation) {
    if (!discoveredLocation) return;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The label is optional: without a prefab the markers are still updated below.
    if (engine::GameObject* prefab = ui ? ui->newItemPopupPrefab.Get() : nullptr) {
        engine::GameObject* label =
            engine::SceneLoader::Clone(GetWorld(), *prefab, discoveredLocation->GetGameObject().Parent());
        if (label) {
            // The source of the clone may be kept switched off, so the label is turned on
            // explicitly.
            label->SetActive(true);
            if (engine::Text* text = label->GetComponentInChildren<engine::Text>(true))
                text->text = ROOT_LangManager::Translate("ui_new_location");
            const engine::Vec3 at = discoveredLocation->GetTransform().Position();
            // Raised by the marker's own offset and moved 0.01 along z so the two do not share a
            // depth: a marker at y 2, z 0 with an offset of 0.5 puts the label at y 2.5, z -0.01.
            label->GetTransform().SetPosition({at.x, at.y + discoveredLocation->unlockPopupOffset, at.z - 0.01f});
        }
    }
    for (ROOT_LocationMarker* marker : Markers()) {
        // For a discovered place with A and B, a marker listing A, B and C is activated, while one
        // listing just A is not. An empty list would match each marker; the pending marker lists
        // at least nextLocation.
        const bool listsAll = std::all_of(discoveredLocation->locations.begin(), discoveredLocation->locations.end(),
                                          [marker](const std::string& l) { return Lists(marker, l); });
        if (listsAll) marker->Activate();
        else if (HasAnyLevelUnlockedOnLocation(marker)) marker->Unlock(true);
        else marker->Lock();
    }
}

// --- Lookups ---

ROOT_LocationMarker* ROOT_MapManager::GetLocationMarkerByLocationName(const std::string& locationName) const {
    if (locationName.empty()) return nullptr;
    // The first match wins, so when markers share a location their order in the scene decides.
    for (ROOT_LocationMarker* marker : Markers())
        if (Lists(marker, locationName)) return marker;
    return nullptr;
}

ROOT_LocationMarker* ROOT_MapManager::GetLocationMarkerByLevelID(const std::string& levelID) const {
    if (levelID.empty()) return nullptr;
    return GetLocationMarkerByLocationName(LocationOfLevel(levelID));
}

ROOT_LocationMarker* ROOT_MapManager::GetLocationByLevelBySheet(const std::string& levelName, int offset) const {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return nullptr;
    // The profile does the stepping from levelName by offset. A step that leads to no level gives
    // an empty name and so no marker. Init uses offset 0 just to ask whether a marker exists.
    const std::string level = profile->GetOffsetLevel(levelName, offset);
    if (level.empty()) return nullptr;
    return GetLocationMarkerByLocationName(LocationOfLevel(level));
}

std::vector<std::pair<std::string, LevelData*>> ROOT_MapManager::GetAllLevelsOnLocation(const ROOT_LocationMarker* marker) const {
    std::vector<std::pair<std::string, LevelData*>> levels;
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    if (!marker || !hierarchy) return levels;
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Pairs come in hierarchy order, so the front one is the place's first level, which
    // OnMarkerClick relies on. The record may be null, and users of the list must check it.
    for (const ROOT_Level* level : hierarchy->Levels())
        if (Lists(marker, level->Location())) levels.emplace_back(level->ID(), profile ? profile->GetAllLevelData(level->ID()) : nullptr);
    return levels;
}

bool ROOT_MapManager::HasAnyLevelUnlockedOnLocation(const ROOT_LocationMarker* marker) const {
    // Looks at the player's progress: one unlocked record is enough, and missing records count as
    // locked.
    for (const auto& [id, record] : GetAllLevelsOnLocation(marker))
        if (record && record->RootData().unlocked) return true;
    return false;
}

bool ROOT_MapManager::AnyLevelAvailable(const ROOT_LocationMarker* marker) const {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Asks whether the game offers a level here, not whether the player has reached it, so a place
    // can pass this test and still have nothing unlocked.
    for (const auto& [id, record] : GetAllLevelsOnLocation(marker))
        if (Available(profile, id)) return true;
    return false;
}

// --- Controls bound in the scene ---

void ROOT_MapManager::OnChapterChanged(const std::string&, const engine::Sprite& sprite) {
    // Only the picture changes here; ShowChapterOfLevel has already recorded the chapter.
    if (engine::Image* background = _mapBackground.Get()) background->sprite = sprite;
}

void ROOT_MapManager::DisableActiveLocationMarkers() {
    // Changes the markers' states but not selectedLocationMarker_, which still points at the last
    // choice.
    for (ROOT_LocationMarker* marker : Markers()) marker->Lock();
}

void ROOT_MapManager::DeactivateActiveLocationMarker() {
    for (ROOT_LocationMarker* marker : Markers()) {
        // The Current marker keeps its state and is just redrawn; a Selected one goes back to
        // unlocked, and the others are left as they are.
        if (marker->state == State::Current) marker->RefreshMarker();
        else if (marker->state == State::Selected) marker->Unlock(true);
    }
}

std::string ROOT_MapManager::GetLastLocation() const {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Taken from the profile's current level, not from the level played last or the marker
    // selected.
    return profile ? LocationOfLevel(profile->CurrentLevel()) : "";
}

// Forgets the choice without touching the marker's look, so the next selection has no previous
// marker to restore.
void ROOT_MapManager::ClearSelectedLocationMarker() { selectedLocationMarker_.Reset(); }

// --- Neighbours ---

IMapNavbar* ROOT_MapManager::Navbar() const {
    // A bar set explicitly wins over whatever the scene or the UI manager provides.
    if (navbarOverride_) return navbarOverride_;
    // The bar may load after the map: looked up on every call.
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // If the UI manager holds no bar, or a popup of another class, the bar is sought directly.
    if (auto* bar = ui ? dynamic_cast<ROOT_NavbarPopup*>(ui->navbarPopup.Get()) : nullptr) return bar;
    return Reach<ROOT_NavbarPopup>();
}

bool ROOT_MapManager::IsNavbarOpen() const {
    const IMapNavbar* navbar = Navbar();
    // A bar that is not there counts as closed.
    return navbar && navbar->IsOpen();
}

}  // namespace Root
