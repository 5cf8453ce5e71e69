#pragma once
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Mechanics.h"

namespace TimeManagement {

class Item;
class OrderTargetVariantSwitch;
class TM_Operative;
class TM_Stocker;

// A worker's job that puts the key item on its object into a free slot of a variant switch,
// taking one from the stock beside it when there is one.
class KeySetter : public TM_Mechanics {
public:
    engine::Weak<OrderTargetVariantSwitch> variantSwitch;
    // Not read by the key setter; kept for the scene.
    engine::Weak<engine::GameObject> _flyingCanvas;

    void Awake() override;
    // With a free slot, and stock when there is a stocker: one from the stock, the key to the slot.
    void OnActionEnd(TM_Operative* operative);
    // The switch offers a slot.
    bool PredictSuccess();
    InteractionType GetSuccessInteractionType() { return InteractionType::Service; }

    Item* KeyItem() const { return _item.Get(); }
    TM_Stocker* Stocker() const { return _stocker.Get(); }

private:
    engine::Weak<Item> _item;
    engine::Weak<TM_Stocker> _stocker;
};

}  // namespace TimeManagement
