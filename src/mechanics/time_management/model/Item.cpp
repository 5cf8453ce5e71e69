#include "mechanics/time_management/model/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/MechanicsConnector.h"

namespace TimeManagement {

void Item::Awake() {
    // A location's scene file is shared by the mechanics that play it; items made at run time
    // belong to whoever made them.
    const engine::Scene* scene = GetGameObject().GetScene();
    if (!scene || scene->FilePath().empty()) return;
    if (!Mechanics::MechanicsConnector::IsThisMechanicConnected(Mechanics::MechanicsEnum::TIME_MANAGEMENT)) GetGameObject().SetActive(false);
}

std::optional<engine::Sprite> Item::InventorySprite() const {
    if (!inventorySprite.Empty()) return inventorySprite;
    if (const auto* renderer = GetGameObject().GetComponent<engine::SpriteRenderer>())
        if (!renderer->sprite.Empty()) return renderer->sprite;
    return std::nullopt;
}

}  // namespace TimeManagement
