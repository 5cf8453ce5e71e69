/*
 * Sets up the world map behind the map menu and keeps its proportions on screens of another shape.
 * Init starts the map manager and offers the selectable objects to the menu; Show brings up the
 * navigation bar. Update then checks the shape every frame and scales the map to fit its parent.
 */
#include "screens/MapBackground.h"

#include <algorithm>
#include <cmath>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "screens/ROOT_MapManager.h"
#include "ui/Menu.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableObject.h"

namespace Root {

namespace {

// A manager on the background itself wins over one found through Reach; the result can be null.
ROOT_MapManager* MapManagerOf(const MapBackground& background) {
    if (ROOT_MapManager* own = background.GetComponent<ROOT_MapManager>()) return own;
    return Reach<ROOT_MapManager>();
}

}  // namespace

void MapBackground::Init(bool cameFromGameplay) {
    MenuBackground::Init(cameFromGameplay);
    // Runs before the slots are gathered below, so any the map adds under this object are found
    // too.
    if (ROOT_MapManager* map = MapManagerOf(*this)) map->Init(cameFromGameplay);
    // Without a UI manager or map menu, no slot is added. The membership check keeps a repeated
    // Init from adding a slot twice.
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The markers are reached with a controller through the map menu's view.
    if (Menu* menu = ui ? ui->mapMenu.Get() : nullptr)
        for (SelectableObject* slot : GetGameObject().GetComponentsInChildren<SelectableObject>(true))
            if (!menu->HasSelectableObject(slot)) menu->AddSlotToView(slot);
}

void MapBackground::Show() {
    if (ROOT_MapManager* map = MapManagerOf(*this)) map->ShowNavbar();
}

void MapBackground::Update() { KeepShape(); }

float MapBackground::FitScale(engine::Vec2 size, engine::Vec2 room) {
    // Gives 1 when a size is unusable, which avoids dividing by zero. Otherwise the tighter side
    // decides: a 2000 by 1000 map in a 1000 by 1000 room gets min(0.5, 1) = 0.5 and is drawn 1000
    // by 500.
    if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0) return 1;
    return std::min(room.x / size.x, room.y / size.y);
}

void MapBackground::KeepShape() {
    engine::RectTransform* rect = GetGameObject().GetRectTransform();
    engine::GameObject* parent = GetGameObject().Parent();
    const engine::RectTransform* outer = parent ? parent->GetRectTransform() : nullptr;
    if (!rect || !outer || mapSize.x <= 0 || mapSize.y <= 0) return;
    const engine::Rect room = outer->GetRect();
    // A parent without an area yet is left for a later frame; the ratio below divides by its
    // height.
    if (room.width <= 0 || room.height <= 0) return;
    // The map's own shape needs nothing: the authored background fills the screen.
    if (!fitted_ && std::abs(room.width / room.height - mapSize.x / mapSize.y) < 1e-3f) return;
    if (!fitted_) {
        // Never reset here, so the sea is created once and later size changes only alter the
        // scale, even back at the map's own shape.
        fitted_ = true;
        // The sea that the background drew over the whole screen stays there, behind it.
        engine::GameObject* sea = GetWorld().CreateObject("Sea", parent, true);
        // Taking the background's own index puts the sea just before it among the siblings.
        sea->SetSiblingIndex(GetGameObject().SiblingIndex());
        engine::RectTransform* fill = sea->GetRectTransform();
        fill->SetAnchorMin({0, 0});
        fill->SetAnchorMax({1, 1});
        fill->SetSizeDelta({0, 0});
        auto* water = sea->AddComponent<engine::Image>();
        if (const auto* own = GetComponent<engine::Image>()) water->color = own->color;
        // The sea is only scenery and must not catch clicks.
        water->raycastTarget = false;
        // With both anchors at the centre, the size no longer stretches with the parent and is
        // exactly mapSize; the scale alone does the fitting.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(mapSize);
        rect->SetAnchoredPosition({0, 0});
    }
    const float scale = FitScale(mapSize, {room.width, room.height});
    const engine::Vec3 now = GetTransform().LocalScale();
    // Written only on a change, and the depth scale is kept.
    if (now.x != scale || now.y != scale) GetTransform().SetLocalScale({scale, scale, now.z});
}

}  // namespace Root
