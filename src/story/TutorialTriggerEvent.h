#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "story/TutorialData.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_EventManager;

// An object a trigger hands to its tutorial: the name under which the tutorial wants it
// (always its first object to select) and the scene object the event concerns.
struct AssignableObject {
    std::string TargetObjectToSelectName;
    engine::GameObject* ObjectToSelect = nullptr;
};

// Base of every tutorial trigger: decides when its tutorial gets its chance to activate. A
// trigger listens to one hub event while its tutorial is armed; the tutorial then applies its
// seen, prepared and condition checks.
class TutorialTriggerEvent {
public:
    using Action = std::function<void()>;
    using AssignObjectAction = std::function<void(const AssignableObject&)>;

    TutorialTriggerEvent() = default;
    virtual ~TutorialTriggerEvent();
    TutorialTriggerEvent(const TutorialTriggerEvent&) = delete;
    TutorialTriggerEvent& operator=(const TutorialTriggerEvent&) = delete;

    std::string eventParam;
    std::string eventValue;
    Action onTriggerAction;
    AssignObjectAction AssignAction;
    TutorialData tutorialData;

    // Keeps the action and the data; reads "param" and "value".
    virtual void Init(Action onTrigger, const TutorialData& data);
    // The targeted set-up: the first Init, then keeps the assign action.
    virtual void Init(Action onTrigger, AssignObjectAction assignAction, const TutorialData& data);
    // Subscribe to and leave the watched event. Assigning twice leaves one subscription.
    virtual void AssignEvent() {}
    virtual void UnassignEvent();
    // Runs the tutorial's check.
    virtual void HandleAction();
    // The factory name of the trigger kind, for logs.
    virtual std::string ToString() const { return "TutorialTriggerEvent"; }

    // The named trigger parameter or "".
    std::string GetTriggerEventParam(const std::string& paramName) const;
    // True while a hub subscription is held.
    bool IsAssigned() const { return !unsubscribers_.empty(); }

protected:
    // Adds handler to the hub's event and remembers how to leave it. Nothing without a hub.
    template <class... Args>
    void Listen(engine::Event<Args...> ROOT_EventManager::* event, std::type_identity_t<std::function<void(Args...)>> handler);
    // The hub the triggers listen to.
    static ROOT_EventManager* Hub();
    // Keeps how to leave a subscription taken on some bus; UnassignEvent runs it.
    void KeepUnsubscriber(std::function<void()> leave) { unsubscribers_.push_back(std::move(leave)); }

private:
    std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace Root

#include "core/ROOT_EventManager.h"

namespace Root {

template <class... Args>
void TutorialTriggerEvent::Listen(engine::Event<Args...> ROOT_EventManager::* event,
                                  std::type_identity_t<std::function<void(Args...)>> handler) {
    ROOT_EventManager* hub = Hub();
    if (!hub) return;
    const engine::Subscription s = (hub->*event).Add(std::move(handler));
    engine::Weak<ROOT_EventManager> weak(hub);
    KeepUnsubscriber([weak, event, s] {
        if (ROOT_EventManager* h = weak.Get()) (h->*event).Remove(s);
    });
}

}  // namespace Root
