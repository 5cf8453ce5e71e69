#pragma once
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/QueueTarget.h"
#include "story/BubbleOrderSource.h"

namespace Root {
class BubbleSpeaker;
}

namespace TimeManagement {

// Where customers pay after consuming.
enum class PaymentType { AtDesk = 0, Here = 1, Auto = 2, None = 3 };

// The place a customer (or group) is sent to for one order; the head of its queue.
class TM_OrderTarget : public QueueTarget, public Root::IBubbleOrderTarget {
public:
    enum class Type { Default = 0, Table = 1, ChangingRoom = 2, Boat = 3, HotelRoom = 4, Visit = 5, Funeral = 6, MeasureSpot = 7 };
    enum class SatisfactionMode { Drop = 0, Freeze = 1 };

    engine::Weak<Root::BubbleSpeaker> bubbleSpeaker;  // found at Init when unset
    engine::Weak<CustomerTarget> spawnPoint;
    engine::Weak<CustomerTarget> despawnPoint;
    engine::Weak<CustomerTarget> forcedDespawnPoint;  // where a forced leave goes, when set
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
    // At Init, number the depths of this target's queue.
    bool queueDestination = false;

    bool DirtyOnInit() const { return _dirtyOnInit; }

    // Prepares the target for a level.
    virtual void Init();
    // Makes the target dirty or clean as configured, at gameplay start.
    void InitOnGameplay();
    virtual void SetDirty(bool dirty);
    // Its own speaker gives the tip place of its customers' bubbles.
    // (the one found at Init, else the one on its object).
    Root::BubbleSpeaker* TargetBubbleSpeaker() const override;
};

}  // namespace TimeManagement
