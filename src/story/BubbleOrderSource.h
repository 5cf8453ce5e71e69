#pragma once
#include "story/Bubble.h"

namespace Root {

class BubbleSpeaker;

// What an order bubble reads of the customer on its speaker's object (the time-management
// customer implements it): how many markers to show behind the bubble, its mood, and the
// order target whose speaker gives the bubble's tip place.
class IBubbleCustomer {
public:
    virtual ~IBubbleCustomer() = default;
    enum class Action { Occupy = 0, Think = 1, Order = 2, Other = 3 };
    // What the customer is doing, as far as its bubble cares.
    virtual Action BubbleAction() const = 0;
    // Orders not yet finished, the current one included.
    virtual int OrdersLeft() const = 0;
    // The customer must be given a key item first and no item left in the order is that key.
    virtual bool WaitsForKeyOnly() const = 0;
    virtual float Satisfaction() const = 0;
    // The satisfaction a Fill bubble shows for customers served in one go.
    virtual float SimpleServiceSatisfaction() const = 0;
    // Story customers show their satisfaction in Fill bubbles too.
    virtual bool IsStoryCustomer() const = 0;
    // Whether the level's current side objective names this customer (then no markers show).
    virtual bool NamedByServeObjective() const = 0;
    // The speaker of the customer's order target, or null.
    virtual BubbleSpeaker* OrderTargetSpeaker() const = 0;
};

// An order target on a speaker's object: its own speaker gives the tip place.
class IBubbleOrderTarget {
public:
    virtual ~IBubbleOrderTarget() = default;
    virtual BubbleSpeaker* TargetBubbleSpeaker() const = 0;
};

}  // namespace Root
