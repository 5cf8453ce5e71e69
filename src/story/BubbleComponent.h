#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "story/Bubble.h"

namespace Root {

// Draws what is particular to one bubble kind: which parts of the bubble show, the bubble's
// size for its content, and parts of its own. Made by the bubble the first time its kind is
// set and kept for the life of the pooled bubble.
//
// Subscriptions to the bubble's callbacks are made at every show (Init) and dropped whenever
// the component is disabled (its bubble deactivated or paused). A paused bubble that resumes
// subscribes again on its resumption, so it keeps hearing its bubble.
class BubbleComponent : public engine::Component {
public:
    // --- Virtual operations, in this order ---
    virtual void ComponentSpecificUpdate() = 0;
    virtual void SetBubble(Bubble* bubble);
    // Subscribes to the bubble's callbacks; the canvas calls it at every show.
    virtual void Init();
    virtual void AnimateComponent() {}
    virtual void SubscribeToEvents() {}

    Bubble* GetBubble() const { return bubble.Get(); }
    engine::GameObject* BubbleSceneObject() const { return bubbleSceneObject.Get(); }
    // Live subscriptions to the bubble's callbacks.
    size_t SubscriptionCount() const { return subscriptions_.size(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    engine::Weak<Bubble> bubble;
    engine::Weak<engine::GameObject> bubbleSceneObject;

    // The subscribe helpers remember what they added, so disabling removes exactly that.
    void SubscribeAlpha(std::function<void(float)> handler);
    void SubscribeSprites(std::function<void(const BubbleSprites&)> handler);
    void SubscribeDeactivate(std::function<void()> handler);
    void Unsubscribe();

private:
    enum class Channel { Alpha, Sprites, Deactivate };
    std::vector<std::pair<Channel, engine::Subscription>> subscriptions_;
    bool subscribedOnce_ = false;  // Init ran since the bubble was last deactivated
};

}  // namespace Root
