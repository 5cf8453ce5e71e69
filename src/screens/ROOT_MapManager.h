#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "screens/DataForCameFromGameplay.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Root {

class IMapNavbar;
class LevelData;
class ROOT_LocationMarker;

// The controller of the world map, on the map's background object: it checks once per entry
// that the markers among its children cover the playable locations, decides which marker shows
// the player's place and which waits to be discovered, and drives the navigation bar under the
// map. Mechanics customise the map only through their marker and level-button subclasses.
class ROOT_MapManager : public engine::Component {
public:
    // The active markers among the children, reduced by InitLocationsMarkers to those that
    // show a playable location.
    std::vector<engine::Weak<ROOT_LocationMarker>> locationMarkers;
    // Scene field: the map's picture, which OnChapterChanged replaces.
    engine::Weak<engine::Image> _mapBackground;
    // Scene field: the new-location label, handed to the UI manager as its new-item template
    // when the base scene gives none (the label lives in the map's own scene).
    engine::Weak<engine::GameObject> newLocationLabelTemplate;
    // Scene fields: each chapter's map picture, chapterBackgrounds[i] for the chapter named
    // chapters[i]. The scene itself is drawn with the first chapter's.
    std::vector<std::string> chapters;
    std::vector<engine::Sprite> chapterBackgrounds;
    std::string nextLocation;       // location of the level the player should play next
    bool cameFromGameplay = false;  // entered from a played level, not a stand-alone cutscene
    DataForCameFromGameplay DataCameFromGameplay;

    ROOT_MapManager();
    ~ROOT_MapManager() override;

    // --- Virtual, in slot order ---
    // Registers the manager (and the label template) with the UI manager; the map menu waits
    // for it.
    void Awake() override;
    virtual void Init(bool cameFromGameplayArg);
    // Opens the navigation bar on the location the entry decided.
    virtual void ShowNavbar();
    virtual bool ShouldMoveToNextLocation(const std::string& lastLocation, const std::string& lastLevelID);
    virtual void PrepareNavbarPopup(const std::string& lastLocation, const std::string& lastLevelID,
                                    const std::string& nextLevelID, const std::string& firstLevel);
    // The marker states on entry.
    virtual void SetLocationMarkers(const std::string& lastLocation, const std::string& nextLocationArg,
                                    bool moveToNextLocation);
    // A marker with an unlocked level becomes the selection; one without shows the locked notice.
    virtual void OnMarkerClick(ROOT_LocationMarker* marker);
    virtual void OnLockedMarkerClicked(ROOT_LocationMarker* marker);
    // The locked-location notice's answer: nothing to do.
    virtual void OnConfirmationInfoDelivered() {}
    virtual void OnPlayClick(const std::string& levelId, int difficulty, bool onSkipIntro, bool onSkipGameplay);
    virtual void OnNavBarPageStartChanging(int page);
    virtual void OnNavBarPageChanged(int curPage);

    // --- Markers ---
    ROOT_LocationMarker* SelectedLocationMarker() const;
    ROOT_LocationMarker* NextLocationMarker() const;
    bool MoveToNextLocation() const { return _moveToNextLocation; }
    void SelectNewLocationMarker(ROOT_LocationMarker* marker, bool withNavbarUpdate);
    // First marker listing the location; null for an empty name. Collects the markers from
    // the children when Init has not run and none are listed.
    ROOT_LocationMarker* GetLocationMarkerByLocationName(const std::string& locationName) const;
    // First marker listing the level's location; null for an empty id.
    ROOT_LocationMarker* GetLocationMarkerByLevelID(const std::string& levelID) const;
    // Null when the story has no level `offset` places from levelName; otherwise the marker
    // listing that level's location.
    ROOT_LocationMarker* GetLocationByLevelBySheet(const std::string& levelName, int offset) const;
    bool HasAnyLevelUnlockedOnLocation(const ROOT_LocationMarker* marker) const;
    // The marker's levels in hierarchy order, each with the profile's record (null when none).
    std::vector<std::pair<std::string, LevelData*>> GetAllLevelsOnLocation(const ROOT_LocationMarker* marker) const;
    // The new-location label over the marker, then every marker's state again.
    void DiscoverLocation(ROOT_LocationMarker* discoveredLocation);
    // Discovers the pending next-location marker when none of its locations is discovered.
    void DiscoverNewLocation();
    // The marker check that starts every entry; its faults are reported and the map goes on.
    void InitLocationsMarkers();
    // Shows the picture of the level's chapter; a chapter other than the one the map showed
    // last is logged as a chapter change. A level outside the hierarchy changes nothing.
    void ShowChapterOfLevel(const std::string& levelID);
    // The chapter whose picture the map shows: the one it last showed in this world, else the
    // first chapter, which the scene is drawn with.
    std::string ShownChapter() const;

    // --- Controls bound in the scene ---
    void OnChapterChanged(const std::string& chapterName, const engine::Sprite& sprite);
    void DisableActiveLocationMarkers();
    void DeactivateActiveLocationMarker();
    // Location of the profile's current level.
    std::string GetLastLocation() const;
    void ClearSelectedLocationMarker();

    // --- Neighbours ---
    // The navigation bar the map drives; by default the loaded scenes' one (null without one).
    // Tests hand in their own (not owned; null returns to the default).
    void SetNavbar(IMapNavbar* navbar) { navbarOverride_ = navbar; }
    IMapNavbar* Navbar() const;
    bool IsNavbarOpen() const;

private:
    std::vector<ROOT_LocationMarker*> MarkersFromChildren() const;
    std::vector<ROOT_LocationMarker*> Markers() const;
    // One of the marker's levels is available in the game.
    bool AnyLevelAvailable(const ROOT_LocationMarker* marker) const;

    engine::Weak<ROOT_LocationMarker> _nextLocationMarker;
    engine::Weak<ROOT_LocationMarker> selectedLocationMarker_;
    bool _moveToNextLocation = false;
    bool initRan_ = false;
    bool pageListenersAdded_ = false;
    IMapNavbar* navbarOverride_ = nullptr;
};

}  // namespace Root
