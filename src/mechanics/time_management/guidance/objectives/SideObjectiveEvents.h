#pragma once
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

// The handlers one side objective added to the mechanic's bus and to the hub, kept so that
// the objective drops exactly those and nothing else. A bus or hub that is gone by then is
// skipped: its handlers went with it.
class SideObjectiveEvents {
public:
    SideObjectiveEvents() = default;
    SideObjectiveEvents(const SideObjectiveEvents&) = delete;
    SideObjectiveEvents& operator=(const SideObjectiveEvents&) = delete;
    ~SideObjectiveEvents() { DropAll(); }

    // Adds the handler to one event of the mechanic's bus; false when the level has no bus.
    // The owner's death silences the handler even before it is dropped.
    template <class... Args>
    bool Listen(engine::Event<Args...> TM_EventManager::*event, const engine::Component& owner,
                std::type_identity_t<std::function<void(Args...)>> handler) {
        return Add(Root::Reach<TM_EventManager>(), event, owner, std::move(handler));
    }

    // The same on the game-wide hub.
    template <class... Args>
    bool ListenHub(engine::Event<Args...> Root::ROOT_EventManager::*event, const engine::Component& owner,
                   std::type_identity_t<std::function<void(Args...)>> handler) {
        return Add(Root::Reach<Root::ROOT_EventManager>(), event, owner, std::move(handler));
    }

    // Removes every handler added since the last drop.
    void DropAll();
    bool Listening() const { return !drops_.empty(); }

private:
    template <class Source, class... Args>
    bool Add(Source* source, engine::Event<Args...> Source::*event, const engine::Component& owner,
             std::function<void(Args...)> handler) {
        if (!source || !handler) return false;
        const engine::Subscription subscription = (source->*event).Add(&owner, std::move(handler));
        if (!subscription) return false;
        engine::Weak<Source> weak(source);
        drops_.push_back([weak, event, subscription] {
            if (Source* alive = weak.Get()) (alive->*event).Remove(subscription);
        });
        return true;
    }

    std::vector<std::function<void()>> drops_;
};

}  // namespace TimeManagement
