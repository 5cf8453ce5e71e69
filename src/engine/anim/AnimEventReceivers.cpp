/*
 * Keeps one event per handler name for an object and raises the one an animation event names. On
 * adds the component when it is missing, while SendAnimationEvent only looks for it, so sending
 * leaves an object without receivers as it was.
 */
#include "engine/anim/AnimEventReceivers.h"

#include "engine/core/GameObject.h"

namespace engine {

AnimEventReceivers& AnimEventReceivers::On(GameObject& object) {
    if (auto* r = object.GetComponent<AnimEventReceivers>()) return *r;
    return *object.AddComponent<AnimEventReceivers>();
}

Subscription AnimEventReceivers::Add(const Component* owner, const std::string& name, Handler handler) {
    auto& event = handlers_[name];
    return owner ? event.Add(owner, std::move(handler)) : event.Add(std::move(handler));
}

void AnimEventReceivers::Remove(const std::string& name, Subscription subscription) {
    if (auto it = handlers_.find(name); it != handlers_.end()) it->second.Remove(subscription);
}

bool AnimEventReceivers::Has(std::string_view name) const {
    auto it = handlers_.find(std::string(name));
    // A name keeps its entry after its last handler is removed, so finding the entry is not
    // enough.
    return it != handlers_.end() && it->second.HasHandlers();
}

bool AnimEventReceivers::Send(const AnimationEvent& event) {
    auto it = handlers_.find(event.function);
    if (it == handlers_.end() || !it->second.HasHandlers()) return false;
    it->second.Raise(event);
    return true;
}

bool SendAnimationEvent(GameObject& object, const AnimationEvent& event) {
    auto* r = object.GetComponent<AnimEventReceivers>();
    return r && r->Send(event);
}

}  // namespace engine
