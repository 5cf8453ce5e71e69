#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace TimeManagement {

// Anything a worker can carry, make, cook or serve; identified by its scene object.
class Item : public engine::Component {
public:
    enum class ItemType { Service = -3, AutoServe = -2, Virtual = -1, Default = 0, Food = 1, Drink = 2, Text = 3, Minigame = 4, Minigame_ServeItem = 5 };

    ItemType type = ItemType::Default;
    engine::Sprite inventorySprite;
    std::string consumeAnimation;

    // A location's items stay hidden while another mechanic plays it.
    void Awake() override;

    ItemType Type() const { return type; }
    void SetType(ItemType t) { type = t; }
    const std::string& ConsumeAnimation() const { return consumeAnimation; }
    // A carried item.
    bool IsReal() const { return static_cast<int>(type) >= 0; }
    // inventorySprite when set, else the object's sprite renderer's sprite, else none.
    std::optional<engine::Sprite> InventorySprite() const;
};

}  // namespace TimeManagement
