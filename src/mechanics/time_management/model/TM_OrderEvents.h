#pragma once
#include <deque>
#include <string>

namespace engine {
class World;
}  // namespace engine

namespace TimeManagement {

class TM_Customer;
class TM_OrderTarget;
class TimelineEventORDER;

// The script's ORDER event behind a customer. Part of the level context (TM_LevelContext.h).
class TM_OrderEvents {
public:
    virtual ~TM_OrderEvents() = default;
    // The customer leaves its ORDER event's list of active customers.
    virtual void RemoveFromActiveList(TM_Customer& customer) = 0;
    virtual void CountSuccess(TimelineEventORDER& event) = 0;
    // The item groups of the event's next renewed order.
    virtual std::deque<std::string> NextOrderSequence(TimelineEventORDER& event) = 0;
    // The script event is a simple service with a target to go to afterwards, or null.
    virtual TM_OrderTarget* AfterServiceOrderTarget(TimelineEventORDER& event) = 0;
    virtual bool OrderRenewable(TimelineEventORDER& event) = 0;
    virtual bool OrderEventFinished(TimelineEventORDER& event) = 0;
    // The event's order target for an order's category and a group of that size, or null.
    virtual TM_OrderTarget* EventOrderTarget(TimelineEventORDER& event, const std::string& category, int groupSize) = 0;
    // The event's customer carries the item of that name as its key (an empty name changes nothing).
    virtual void SetEventCustomerKey(TimelineEventORDER& event, const std::string& keyName) = 0;
};

// The world's part of its level context (see LevelContext).
TM_OrderEvents& OrderEvents(engine::World& world);

}  // namespace TimeManagement
