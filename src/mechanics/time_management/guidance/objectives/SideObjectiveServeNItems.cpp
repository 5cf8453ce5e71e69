/*
 * Resolves the order groups to item objects at Init and scores served items by identity against
 * that set. Success comes from the scoring in OnOrderService, while OnOrderComplete only looks for
 * failure.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeNItems.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"

namespace TimeManagement {

void SideObjectiveServeNItems::Init() {
    // A group of several items draws anew each play, so an icon taken from the last draw
    // is drawn again too.
    if (_iconFromItem) icon = {};
    _iconFromItem = false;
    // Emptied so that a repeated Init rebuilds the list instead of adding to it.
    _items.clear();
    const TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    // Groups that yield no item are skipped, so _items can be shorter than itemNames and their
    // indexes need not match.
    for (const std::string& group : itemNames)
        if (Item* item = level ? level->GetOrderItem(group) : nullptr) _items.emplace_back(item);
    // A preset icon is kept, and with several items none of them is chosen to stand for all.
    if (icon.Empty() && _items.size() == 1)
        if (const std::optional<engine::Sprite> sprite = _items.front()->InventorySprite()) {
            icon = *sprite;
            _iconFromItem = true;
        }
    events.Listen(&TM_EventManager::OrderService, *this,
                  [this](TM_Operative* operative, TM_Order* order, const std::vector<Item*>& served) {
                      OnOrderService(operative, order, served);
                  });
    events.Listen(&TM_EventManager::OrderComplete, *this, [this](TM_Order* order, bool success) { OnOrderComplete(order, success); });
    TM_SideObjective::Init();
}

bool SideObjectiveServeNItems::Tracked(const Item* item) const {
    // Null is refused first, because an expired weak entry also gives null and would match it.
    return item && std::any_of(_items.begin(), _items.end(), [item](const engine::Weak<Item>& kept) { return kept.Get() == item; });
}

void SideObjectiveServeNItems::OnOrderService(TM_Operative*, TM_Order*, const std::vector<Item*>& servedItems) {
    // Items score one by one: two tracked items in one service give two steps.
    for (const Item* item : servedItems)
        if (Tracked(item)) ScoreAndCheck();
}

void SideObjectiveServeNItems::OnOrderComplete(TM_Order* order, bool success) {
    if (success || !serveCheck || !order || IsComplete()) return;
    for (const engine::Weak<Item>& left : order->itemsLeft) {
        if (!Tracked(left.Get())) continue;
        const TM_Customer* customer = order->customer.Get();
        Root::ROOT_DebugManager::Log("FAIL on customer - " + (customer ? customer->GetGameObject().Name() : std::string()));
        Complete(false);
        // The first tracked leftover is enough; going on could log and complete again.
        return;
    }
}

}  // namespace TimeManagement
