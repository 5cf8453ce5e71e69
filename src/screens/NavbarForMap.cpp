/*
 * Passes the world map's calls on to whichever navigation bar can be found at that moment. Nothing
 * is cached, so a bar that appears or is replaced between two calls is picked up by the next one.
 */
#include "screens/NavbarForMap.h"

#include "engine/ui/HorizontalScrollSnap.h"
#include "screens/ROOT_NavbarPopup.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

ROOT_NavbarPopup* NavbarForMap::Bar() {
    ROOT_UIManager* ui = ROOT_UIManager::Current();
    // The cast gives null for an empty slot as well as for a popup of another type; both cases,
    // like a missing UI manager, fall through to the bar's own Current().
    if (auto* bar = ui ? dynamic_cast<ROOT_NavbarPopup*>(ui->navbarPopup.Get()) : nullptr) return bar;
    return ROOT_NavbarPopup::Current();
}

bool NavbarForMap::IsOpen() const {
    const ROOT_NavbarPopup* bar = Bar();
    return bar && bar->IsOpen();
}

void NavbarForMap::Open(const std::string& location, const engine::Sprite& preview, const std::string& nextLocation,
                        const std::string& lastLevelID, const std::string& nextLevelID, bool showButtonPanel) {
    if (ROOT_NavbarPopup* bar = Bar()) bar->Open(location, preview, nextLocation, lastLevelID, nextLevelID, showButtonPanel);
}

void NavbarForMap::Close() {
    if (ROOT_NavbarPopup* bar = Bar()) bar->Close();
}

void NavbarForMap::Refresh(bool refreshOnly) {
    if (ROOT_NavbarPopup* bar = Bar()) bar->Refresh(refreshOnly);
}

void NavbarForMap::SetLocationInfoPanel(ROOT_LocationMarker* marker) {
    if (ROOT_NavbarPopup* bar = Bar()) bar->SetLocationInfoPanel(marker);
}

void NavbarForMap::SetIsAnyButtonUnlockedOnNextPage() {
    if (ROOT_NavbarPopup* bar = Bar()) bar->SetIsAnyButtonUnlockedOnNextPage();
}

std::string NavbarForMap::GetLocationNameFromPage(int page) const {
    const ROOT_NavbarPopup* bar = Bar();
    return bar ? bar->GetLocationNameFromPage(page) : "";
}

int NavbarForMap::GetPageFromLevelID(const std::string& levelID) const {
    const ROOT_NavbarPopup* bar = Bar();
    // -1 means there is no bar to ask, so check for it before using the result as a page index.
    return bar ? bar->GetPageFromLevelID(levelID) : -1;
}

void NavbarForMap::UnlockLevel(const std::string& levelID) {
    if (ROOT_NavbarPopup* bar = Bar()) bar->UnlockLevel(levelID);
}

// False means neither callback was added, so the caller can try again later. After true, stop
// calling: no record of earlier calls is kept here.
bool NavbarForMap::ListenToPages(std::function<void(int)> onPageStartChanging, std::function<void(int)> onPageChanged) {
    ROOT_NavbarPopup* bar = Bar();
    engine::HorizontalScrollSnap* pages = bar ? bar->scrollSnap.Get() : nullptr;
    if (!pages) return false;
    pages->onPageChange.Add(std::move(onPageStartChanging));
    pages->onPageChangeEnd.Add(std::move(onPageChanged));
    return true;
}

}  // namespace Root
