#include "mechanics/time_management/model/Item.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/framework/MechanicsConnector.h"

namespace TimeManagement {

void Item::Awake() {
    if (!Mechanics::MechanicsConnector::IsThisMechanicConnected(Mechanics::MechanicsEnum::TIME_MANAGEMENT)) GetGameObject().SetActive(false);
}

std::optional<engine::Sprite> Item::InventorySprite() const {
    if (!inventorySprite.Empty()) return inventorySprite;
    if (const auto* renderer = GetGameObject().GetComponent<engine::SpriteRenderer>())
        if (!renderer->sprite.Empty()) return renderer->sprite;
    return std::nullopt;
}

}  // namespace TimeManagement
