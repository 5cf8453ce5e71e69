#include "screens/MapBackground.h"

#include "engine/core/GameObject.h"
#include "screens/ROOT_MapManager.h"
#include "ui/Menu.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableObject.h"

namespace Root {

namespace {

ROOT_MapManager* MapManagerOf(const MapBackground& background) {
    if (ROOT_MapManager* own = background.GetComponent<ROOT_MapManager>()) return own;
    return ROOT_MapManager::Current();
}

}  // namespace

void MapBackground::Init(bool cameFromGameplay) {
    MenuBackground::Init(cameFromGameplay);
    if (ROOT_MapManager* map = MapManagerOf(*this)) map->Init(cameFromGameplay);
    ROOT_UIManager* ui = ROOT_UIManager::Current();
    // The markers are reached with a controller through the map menu's view.
    if (Menu* menu = ui ? ui->mapMenu.Get() : nullptr)
        for (SelectableObject* slot : GetGameObject().GetComponentsInChildren<SelectableObject>(true))
            if (!menu->HasSelectableObject(slot)) menu->AddSlotToView(slot);
}

void MapBackground::Show() {
    if (ROOT_MapManager* map = MapManagerOf(*this)) map->ShowNavbar();
}

}  // namespace Root
