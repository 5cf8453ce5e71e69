#pragma once
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/QueueTarget.h"

namespace Root {
class BubbleSpeaker;
}

namespace TimeManagement {

// Where customers pay after consuming.
enum class PaymentType { AtDesk = 0, Here = 1, Auto = 2, None = 3 };

// The place a customer (or group) is sent to for one order; the head of its queue.
class TM_OrderTarget : public QueueTarget {
public:
    enum class Type { Default = 0, Table = 1, ChangingRoom = 2, Boat = 3, HotelRoom = 4, Visit = 5, Funeral = 6, MeasureSpot = 7 };
    enum class SatisfactionMode { Drop = 0, Freeze = 1 };

    engine::Weak<Root::BubbleSpeaker> bubbleSpeaker;  // found at Init when unset
    engine::Weak<CustomerTarget> spawnPoint;
    engine::Weak<CustomerTarget> despawnPoint;
    // Set from the level's order-target sheet: calls nobody and is skipped by target choice.
    bool locked = false;
    PaymentType paymentType = PaymentType::AtDesk;
    bool isDirty = false;
    bool cleanable = false;
    SatisfactionMode satisfactionMode = SatisfactionMode::Drop;
    bool giveInARowBonus = true;
    bool giveQuickServiceBonus = true;
    bool ignoreByAllCleanBonus = false;
    Type type = Type::Default;
    bool _dirtyOnInit = false;

    bool DirtyOnInit() const { return _dirtyOnInit; }

    // Prepares the target for a level.
    virtual void Init() {}  // TODO(model0)
    // Makes the target dirty or clean as configured, at gameplay start.
    void InitOnGameplay() {}  // TODO(model0)
    virtual void SetDirty(bool /*flag*/) {}  // TODO(model0)
};

}  // namespace TimeManagement
