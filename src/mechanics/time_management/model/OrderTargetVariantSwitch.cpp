/*
 * Builds an order target from a template when a key is set, and takes it down again later. GetSlot
 * finds a free place; SetKey matches the key to a template, instantiates it under a new holder
 * object, gives it the slot's connections and occupies the slot. The holder list is the state
 * building and removal share: RemoveVariant looks there to decide whether the variant's parent is
 * destroyed too.
 */
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"

#include <algorithm>

#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OrderTargetSlot.h"
#include "mechanics/time_management/model/TM_ItemSupply.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_ScoreSink.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "story/ROOT_Movement.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

// List order is priority: the first live, free slot wins, and dead references are skipped.
OrderTargetSlot* OrderTargetVariantSwitch::GetSlot() const {
    for (const auto& slot : orderTargetSlots)
        if (OrderTargetSlot* s = slot.Get(); s && s->Enabled()) return s;
    return nullptr;
}

// Expects a free slot such as GetSlot returns, because Enabled is not checked here and the slot's
// target reference is overwritten.
TM_OrderTarget* OrderTargetVariantSwitch::SetKey(engine::Vec3 setterPosition, Item* key, OrderTargetSlot* slot) {
    if (!key || !slot) return nullptr;
    auto found = std::find_if(keys.begin(), keys.end(), [key](const engine::Weak<Item>& k) { return k.Get() == key; });
    if (found == keys.end()) return nullptr;
    const size_t index = static_cast<size_t>(found - keys.begin());
    // Keys and templates are paired by position: the third key has index 2 and takes the third
    // template. With only two templates the call ends here, before anything is created.
    if (index >= orderTargetTemplates.size()) return nullptr;
    engine::World& world = GetWorld();
    engine::GameObject* variant = engine::SceneLoader::InstantiateTemplate(world, orderTargetTemplates[index]);
    if (!variant) return nullptr;
    // Kept inactive while it is wired up; on a slot without an animator, land below switches it
    // on.
    variant->SetActive(false);
    auto* target = variant->GetComponent<TM_OrderTarget>();
    if (!target) {
        // A template without an order target is of no use here, so its instance is destroyed
        // rather than left inactive in the world.
        world.Destroy(variant);
        return nullptr;
    }
    engine::GameObject* holder = world.CreateObject(variant->Name() + " Holder", &slot->GetGameObject());
    holder->GetTransform().SetLocalPosition(engine::Vec3{});
    holder->AddComponent<Root::ROOT_Movement>();
    // Recording the holder is what later lets RemoveVariant tell a variant built here from any
    // other target.
    holders_.emplace_back(holder);
    variant->SetParent(holder, false);
    variant->GetTransform().SetLocalPosition(engine::Vec3{});

    slot->HandOverConnections(*target);
    target->terminal = slot->terminal;
    target->actionObjects = slot->actionObjects;
    auto* point = variant->AddComponent<TM_ServicePoint>();
    // Target and service point refer to each other, so both links have to be set.
    target->servicePoint.Reset(point);
    point->orderTarget.Reset(target);
    // A slot without a service point of its own leaves the new point with its default settings.
    if (const TM_ServicePoint* slotPoint = slot->GetComponent<TM_ServicePoint>()) {
        point->node = slotPoint->node;
        point->workDirection = slotPoint->workDirection;
        point->operativeRole = slotPoint->operativeRole;
        point->autoBill = slotPoint->autoBill;
        point->cleaner = slotPoint->cleaner;
        point->postInteractionTarget = slotPoint->postInteractionTarget;
        point->destroyAfterClean = slotPoint->destroyAfterClean;
    }
    OrderTargetSlot::TakeGuidesFromNodeGraph(point);
    OrderTargetSlot::TakeGuidesFromNodeGraph(target);

    target->key.Reset(key);
    // Takes over just those candidates from this switch's own order target that the item supply
    // reports as available now.
    if (const TM_OrderTarget* own = GetComponent<TM_OrderTarget>())
        for (const auto& item : own->cleaningItems)
            if (Item* i = item.Get(); i && ItemSupply(GetWorld()).IsItemAvailable(i->GetGameObject().Name())) target->cleaningItems.emplace_back(i);
    // From here on the slot reads as taken, so GetSlot passes it over.
    slot->orderTarget.Reset(target);

    if (auto* animator = slot->GetComponent<engine::Animator>()) {
        // A missing child, or a sprite renderer missing on either side, merely skips the sprite
        // copy; the trigger is set regardless.
        if (engine::GameObject* first = slot->GetGameObject().Child(0))
            if (auto* renderer = first->GetComponent<engine::SpriteRenderer>())
                if (const auto* own = variant->GetComponent<engine::SpriteRenderer>()) renderer->sprite = own->sprite;
        animator->SetTrigger("on_spawn_trigger");  // its end calls OnSpawnAnimationEnd
    } else {
        // Held weakly because the target may be destroyed while the item is still flying; landing
        // then does nothing.
        engine::Weak<TM_OrderTarget> spawned(target);
        auto land = [spawned] {
            if (TM_OrderTarget* t = spawned.Get()) {
                t->GetGameObject().SetActive(true);
                t->CallCustomerFromQueue();
            }
        };
        Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
        Root::ROOT_FlyingCanvas* canvas = ui ? ui->flyingCanvas.Get() : nullptr;
        const std::optional<engine::Sprite> sprite = key->InventorySprite();
        if (canvas && sprite)
            canvas->FlyItem(canvas->_template.Get(), Root::FlyingObjectType::Item, setterPosition, slot->GetTransform().Position(), *sprite, land);
        else
            land();  // nothing to fly with: the place appears at once
    }
    target->Init();
    TM_Operative* mainWorker = LevelStaff(GetWorld()).GetOperativeByRole(static_cast<int>(TM_Operative::Role::Main));
    ScoreSink(GetWorld()).CheckSeriesBonus(InteractionType::Service, mainWorker ? &mainWorker->GetGameObject() : nullptr);
    // Without an order manager the target is still built and returned, just not listed among the
    // order points.
    if (TM_OrderManager* registry = LevelState(GetWorld()).OrderManager()) registry->orderPoints.emplace_back(target);
    ModelEvents(GetWorld()).OrderTargetSpawned(*this, *target);
    return target;
}

void OrderTargetVariantSwitch::RemoveVariant(TM_OrderTarget& variant) {
    engine::GameObject* holder = variant.GetGameObject().Parent();
    // Holders destroyed some other way leave dead entries behind, which are dropped here so the
    // list does not grow.
    std::erase_if(holders_, [](const engine::Weak<engine::GameObject>& made) { return !made; });
    const auto made = std::find_if(holders_.begin(), holders_.end(),
                                   [holder](const engine::Weak<engine::GameObject>& h) { return holder && h.Get() == holder; });
    // The parent was not made by this switch, or there is none, so it must survive: only the
    // variant itself is destroyed.
    if (made == holders_.end()) {
        GetWorld().Destroy(&variant.GetGameObject());
        return;
    }
    holders_.erase(made);
    GetWorld().Destroy(holder);  // the variant with it
}

}  // namespace TimeManagement
