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
class Image;
}

namespace Root {

class IMapBriefing;
class IMapNavbar;
class LevelData;
class ROOT_LocationMarker;

// The controller of the world map, on the map's background object: it checks once per entry
// that the markers among its children cover the playable locations, decides which marker shows
// the player's place and which waits to be discovered, and drives the navigation bar under the
// map. Mechanics customise the map only through their marker and level-button subclasses.
class ROOT_MapManager : public engine::Component {
public:
    static ROOT_MapManager* Current();

    // The active markers among the children, reduced by InitLocationsMarkers to those that
    // show a playable location.
    std::vector<engine::Weak<ROOT_LocationMarker>> locationMarkers;
    // Scene field: the map's picture, which OnChapterChanged replaces.
    engine::Weak<engine::Image> _mapBackground;
    std::string nextLocation;       // location of the level the player should play next
    bool cameFromGameplay = false;  // entered from a played level, not a stand-alone cutscene
    DataForCameFromGameplay DataCameFromGameplay;

    ROOT_MapManager();
    ~ROOT_MapManager() override;

    // --- Virtual, in slot order ---
    // Registers the manager with the UI manager; the map menu waits for it.
    void Awake() override {}  // TODO(map)
    virtual void Init(bool cameFromGameplayArg) { (void)cameFromGameplayArg; }  // TODO(map)
    virtual void ShowNavbar() {}                                                // TODO(map)
    virtual bool ShouldMoveToNextLocation(const std::string& lastLocation, const std::string& lastLevelID) {
        (void)lastLocation, (void)lastLevelID;
        return false;  // TODO(map)
    }
    virtual void PrepareNavbarPopup(const std::string& lastLocation, const std::string& lastLevelID,
                                    const std::string& nextLevelID, const std::string& firstLevel) {
        (void)lastLocation, (void)lastLevelID, (void)nextLevelID, (void)firstLevel;  // TODO(map)
    }
    virtual void SetLocationMarkers(const std::string& lastLocation, const std::string& nextLocationArg,
                                    bool moveToNextLocation) {
        (void)lastLocation, (void)nextLocationArg, (void)moveToNextLocation;  // TODO(map)
    }
    virtual void OnMarkerClick(ROOT_LocationMarker* marker) { (void)marker; }          // TODO(map)
    virtual void OnLockedMarkerClicked(ROOT_LocationMarker* marker) { (void)marker; }  // TODO(map)
    // The locked-location notice's answer: nothing to do.
    virtual void OnConfirmationInfoDelivered() {}  // TODO(map)
    virtual void OnPlayClick(const std::string& levelID, int difficulty, bool onSkipIntro, bool onSkipGameplay) {
        (void)levelID, (void)difficulty, (void)onSkipIntro, (void)onSkipGameplay;  // TODO(map)
    }
    virtual void OnNavBarPageStartChanging(int page) { (void)page; }  // TODO(map)
    virtual void OnNavBarPageChanged(int curPage) { (void)curPage; }  // TODO(map)

    // --- Markers ---
    ROOT_LocationMarker* SelectedLocationMarker() const;
    ROOT_LocationMarker* NextLocationMarker() const;
    bool MoveToNextLocation() const { return _moveToNextLocation; }
    void SelectNewLocationMarker(ROOT_LocationMarker* marker, bool withNavbarUpdate) {
        (void)marker, (void)withNavbarUpdate;  // TODO(map)
    }
    // First marker listing the location; null for an empty name. Collects the markers from
    // the children when Init has not run and none are listed.
    ROOT_LocationMarker* GetLocationMarkerByLocationName(const std::string& locationName) const;
    ROOT_LocationMarker* GetLocationMarkerByLevelID(const std::string& levelID) const {
        (void)levelID;
        return nullptr;  // TODO(map)
    }
    // Null when the story has no level `offset` places from levelName; otherwise the marker
    // listing that level's location.
    ROOT_LocationMarker* GetLocationByLevelBySheet(const std::string& levelName, int offset) const;
    bool HasAnyLevelUnlockedOnLocation(const ROOT_LocationMarker* marker) const {
        (void)marker;
        return false;  // TODO(map)
    }
    // The marker's levels in hierarchy order, each with the profile's record (null when none).
    std::vector<std::pair<std::string, LevelData*>> GetAllLevelsOnLocation(const ROOT_LocationMarker* marker) const {
        (void)marker;
        return {};  // TODO(map)
    }
    void DiscoverLocation(ROOT_LocationMarker* discoveredLocation) { (void)discoveredLocation; }  // TODO(map)
    void DiscoverNewLocation() {}                                                                  // TODO(map)
    void InitLocationsMarkers() {}                                                                 // TODO(map)

    // --- Controls bound in the scene ---
    void OnChapterChanged(const std::string& chapterName, const engine::Sprite& sprite) {
        (void)chapterName, (void)sprite;  // TODO(map)
    }
    void DisableActiveLocationMarkers() {}    // TODO(map)
    void DeactivateActiveLocationMarker() {}  // TODO(map)
    std::string GetLastLocation() const { return {}; }  // TODO(map)
    void ClearSelectedLocationMarker() {}     // TODO(map)

    // --- Neighbours ---
    // The navigation bar and the briefing the map drives; by default those of the loaded
    // scenes. Tests hand in their own (not owned; null returns to the default).
    void SetNavbar(IMapNavbar* navbar) { navbarOverride_ = navbar; }
    void SetBriefing(IMapBriefing* briefing) { briefingOverride_ = briefing; }
    IMapNavbar* Navbar() const { return navbarOverride_; }        // TODO(map)
    IMapBriefing* Briefing() const { return briefingOverride_; }  // TODO(map)
    bool IsNavbarOpen() const { return false; }                   // TODO(map)

private:
    std::vector<engine::Weak<ROOT_LocationMarker>> MarkersFromChildren() const;

    engine::Weak<ROOT_LocationMarker> _nextLocationMarker;
    engine::Weak<ROOT_LocationMarker> selectedLocationMarker_;
    bool _moveToNextLocation = false;
    bool initRan_ = false;
    bool pageListenersAdded_ = false;
    IMapNavbar* navbarOverride_ = nullptr;
    IMapBriefing* briefingOverride_ = nullptr;
    std::unique_ptr<IMapNavbar> ownNavbar_;
    std::unique_ptr<IMapBriefing> ownBriefing_;
};

}  // namespace Root
