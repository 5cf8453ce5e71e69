#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// What an animation event (or a tween callback named in data) hands its receiver.
struct AnimationEvent {
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// Named handlers of one object. Components register the names they answer in Awake;
// animators, skeletons and tweens call them by name. Handlers end with their owner.
class AnimEventReceivers : public Component {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    // The object's table, added on first use.
    static AnimEventReceivers& On(GameObject& object);

    Subscription Add(const Component* owner, const std::string& name, Handler handler);
    void Remove(const std::string& name, Subscription subscription);
    bool Has(std::string_view name) const;
    // Calls every live handler of the event's name; false when there is none.
    bool Send(const AnimationEvent& event);

private:
    std::unordered_map<std::string, Event<const AnimationEvent&>> handlers_;
};

// Sends to the object's receivers when it has any; false when nothing answered the name.
bool SendAnimationEvent(GameObject& object, const AnimationEvent& event);

}  // namespace engine
