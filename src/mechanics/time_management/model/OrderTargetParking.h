#pragma once
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace TimeManagement {

class OrderTargetSlot;
class TM_OrderTarget;

// Order targets (boats) waiting for a free slot, moved into one at most per frame.
class OrderTargetParking : public engine::Component {
public:
    std::vector<engine::Weak<OrderTargetSlot>> orderTargetSlots;  // in preference order
    std::deque<engine::Weak<TM_OrderTarget>> orderTargets;       // first in, first out

    // Boats that finished consuming wait here.
    void Enqueue(TM_OrderTarget* target);
    // The first free slot, or null.
    OrderTargetSlot* FirstFreeSlot() const;
    // While targets wait and a slot is free, one target leaves the queue for it.
    void Update() override;
    // Puts the target into the slot: it takes over the slot's connections, its customer and
    // followers are placed there; a boat rows to the slot before its customer goes on.
    engine::Routine CallOrderTarget(engine::Weak<TM_OrderTarget> target, engine::Weak<OrderTargetSlot> slot);
};

}  // namespace TimeManagement
