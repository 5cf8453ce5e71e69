#pragma once
#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace Root {

class ROOT_LocationMarker;

// What the world map asks of the navigation bar under it: ROOT_NavbarPopup; tests hand in
// their own.
class IMapNavbar {
public:
    virtual ~IMapNavbar() = default;

    virtual bool IsOpen() const = 0;
    virtual void Open(const std::string& location, const engine::Sprite& preview, const std::string& nextLocation,
                      const std::string& lastLevelID, const std::string& nextLevelID, bool showButtonPanel) = 0;
    virtual void Close() = 0;
    // Rebuilds the level buttons.
    virtual void Refresh(bool refreshOnly) = 0;
    virtual void SetLocationInfoPanel(ROOT_LocationMarker* marker) = 0;
    virtual void SetIsAnyButtonUnlockedOnNextPage() = 0;
    virtual std::string GetLocationNameFromPage(int page) const = 0;
    // -1 when no page holds the level.
    virtual int GetPageFromLevelID(const std::string& levelID) const = 0;
    // Plays the level button's unlock animation.
    virtual void UnlockLevel(const std::string& levelID) = 0;
    // The page view's notifications: a page is being moved to, the view has settled. False
    // when there is no page view to listen to yet.
    virtual bool ListenToPages(std::function<void(int)> onPageStartChanging, std::function<void(int)> onPageChanged) = 0;
};

}  // namespace Root
