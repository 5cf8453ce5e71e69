/*
 * Picks one item for the order group at Init, takes its inventory sprite as the icon and scores
 * when that same object is picked up.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectivePickUpNItems.h"

#include "core/Reach.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"

namespace TimeManagement {

void SideObjectivePickUpNItems::Init() {
    const TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    // Without a level manager the item is null, and the handler then scores nothing.
    _item.Reset(level ? level->GetOrderItem(itemName) : nullptr);
    const Item* item = _item.Get();
    const std::optional<engine::Sprite> sprite = item ? item->InventorySprite() : std::nullopt;
    // A missing sprite clears the icon, so none is left over from an earlier Init.
    icon = sprite ? *sprite : engine::Sprite{};
    events.Listen(&TM_EventManager::ItemPicked, *this, [this](TM_Operative* operative, Item* picked) { OnItemPicked(operative, picked); });
    TM_SideObjective::Init();
}

void SideObjectivePickUpNItems::OnItemPicked(TM_Operative*, Item* item) {
    // Item identity is the object: another item of the same name is not this one.
    if (item && item == _item.Get()) ScoreAndCheck();
}

}  // namespace TimeManagement
