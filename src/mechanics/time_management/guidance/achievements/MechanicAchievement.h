#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Reach.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "progress/Achievement.h"

namespace TimeManagement {

// An achievement that counts what happens in the time-management mechanic: it may listen to
// the mechanic's event bus as well as to the hub, and its type key names the mechanic's
// namespace.
class MechanicAchievement : public Root::Achievement {
public:
    // "TimeManagement." and the kind's own class name.
    std::string ClassName() const override { return "TimeManagement." + KindName(); }
    virtual std::string KindName() const = 0;
    // The hub's handlers and the bus's handlers.
    void UnsubscribeFromEvents() override;

    // "Default", "Table", ... as the order targets name their types; false for any other name.
    static bool TryParseOrderTargetType(const std::string& name, TM_OrderTarget::Type& type);
    static std::string OrderTargetTypeName(TM_OrderTarget::Type type);

protected:
    // Adds a handler of the mechanic's bus, owned by this component; nothing without a bus.
    template <class... A, class F>
    void ListenBus(engine::Event<A...> TM_EventManager::*event, F handler) {
        TM_EventManager* bus = Root::Reach<TM_EventManager>();
        if (!bus) return;
        engine::Subscription s = (bus->*event).Add(this, std::move(handler));
        busRemovers_.push_back([weak = engine::Weak<TM_EventManager>(bus), event, s] {
            if (TM_EventManager* live = weak.Get()) (live->*event).Remove(s);
        });
    }

private:
    std::vector<std::function<void()>> busRemovers_;
};

}  // namespace TimeManagement
