#pragma once
#include "screens/IMapNavbar.h"

namespace Root {

class ROOT_NavbarPopup;

// The loaded scenes' navigation bar as the world map drives it: the UI manager's navbarPopup,
// looked up on every call since the bar may load after the map. Without a bar every call
// does nothing.
class NavbarForMap : public IMapNavbar {
public:
    bool IsOpen() const override;
    void Open(const std::string& location, const engine::Sprite& preview, const std::string& nextLocation,
              const std::string& lastLevelID, const std::string& nextLevelID, bool showButtonPanel) override;
    void Close() override;
    void Refresh(bool refreshOnly) override;
    void SetLocationInfoPanel(ROOT_LocationMarker* marker) override;
    void SetIsAnyButtonUnlockedOnNextPage() override;
    std::string GetLocationNameFromPage(int page) const override;
    int GetPageFromLevelID(const std::string& levelID) const override;
    void UnlockLevel(const std::string& levelID) override;
    bool ListenToPages(std::function<void(int)> onPageStartChanging, std::function<void(int)> onPageChanged) override;

private:
    static ROOT_NavbarPopup* Bar();
};

}  // namespace Root
