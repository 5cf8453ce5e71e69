/*
 * Ties a component to its Bubble and looks after its callback subscriptions. Init subscribes
 * through the virtual SubscribeToEvents, whose overrides call the Subscribe helpers, and those
 * store each token with its channel in subscriptions_. OnDisable drops the tokens, and
 * subscribedOnce_ lets OnEnable tell a resumed bubble from one that waits for its next Init.
 */
#include "story/BubbleComponent.h"

#include "engine/core/GameObject.h"

namespace Root {

void BubbleComponent::SetBubble(Bubble* owner) {
    bubble.Reset(owner);
    if (owner) bubbleSceneObject.Reset(owner->gameObject());
}

void BubbleComponent::Init() {
    // Dropping old subscriptions first keeps a second Init, with no disable in between, from
    // leaving handlers registered twice.
    Unsubscribe();
    subscribedOnce_ = true;
    SubscribeToEvents();
}

void BubbleComponent::OnEnable() {
    // Resumed after a pause: the show that subscribed is still on, so subscribe again.
    const Bubble* owner = bubble.Get();
    if (subscribedOnce_ && subscriptions_.empty() && owner && owner->IsActive) SubscribeToEvents();
}

void BubbleComponent::OnDisable() {
    Unsubscribe();
    const Bubble* owner = bubble.Get();
    if (!owner || !owner->IsActive) subscribedOnce_ = false;  // deactivated: the next show subscribes
}

void BubbleComponent::SubscribeAlpha(std::function<void(float)> handler) {
    if (Bubble* owner = bubble.Get()) subscriptions_.emplace_back(Channel::Alpha, owner->onSetAlpha.Add(this, std::move(handler)));
}

void BubbleComponent::SubscribeSprites(std::function<void(const BubbleSprites&)> handler) {
    if (Bubble* owner = bubble.Get())
        subscriptions_.emplace_back(Channel::Sprites, owner->onSetSprites.Add(this, std::move(handler)));
}

void BubbleComponent::SubscribeDeactivate(std::function<void()> handler) {
    if (Bubble* owner = bubble.Get())
        subscriptions_.emplace_back(Channel::Deactivate, owner->onDeactivate.Add(this, std::move(handler)));
}

void BubbleComponent::Unsubscribe() {
    Bubble* owner = bubble.Get();
    if (owner)
        for (auto& [channel, subscription] : subscriptions_) switch (channel) {
                case Channel::Alpha: owner->onSetAlpha.Remove(subscription); break;
                case Channel::Sprites: owner->onSetSprites.Remove(subscription); break;
                case Channel::Deactivate: owner->onDeactivate.Remove(subscription); break;
            }
    // Cleared even when the bubble is gone, because OnEnable subscribes again only if this list is
    // empty.
    subscriptions_.clear();
}

}  // namespace Root
