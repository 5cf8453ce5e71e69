#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "story/TimelineEventTUTORIALHINT.h"

namespace TimeManagement {

class TM_EventManager;
class TM_OrderTarget;

// The mechanic's scripted hint: it can hold its hint back until the inventory is full, the
// player tries to throw an item away, or an order target gets dirty or clean.
class TM_TimelineEventTUTORIALHINT : public Root::TimelineEventTUTORIALHINT {
public:
    static inline const std::string INVENTORYFULL_PARAMETER = "inventoryFull";
    static inline const std::string DELETEITEM_PARAMETER = "deleteInventory";
    static inline const std::string ORDERTARGETDIRTY_PARAMETER = "orderTargetDirty";

    void Play() override;
    // A hint shown after the event finished closes again on its tap.
    void Finish() override;
    void OnInventoryFull();
    void OnDeleteItemAttempt();
    void OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool dirty);
    void OnDestroy() override;

private:
    void Unsubscribe();
    void UnsubscribeInventoryFull();
    void UnsubscribeOrderTargetDirty();

    engine::Weak<TM_EventManager> bus_;
    engine::Subscription inventoryFull_, deleteItem_, orderTargetDirty_;
};

}  // namespace TimeManagement
