/*
 * Declares the thought bubble, which keeps the sprite list handed to it together with an index and
 * a countdown for stepping through that list.
 */
#pragma once
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "story/BubbleComponent.h"

namespace engine {
class Image;
}

namespace Root {

// Kind Thought: a round cloud that cycles through its icons on game time.
class BubbleComponentThought : public BubbleComponent {
public:
    engine::Weak<engine::Image> roundedRI, iconRI;
    float thoughtDelayBetweenSprites = 0.6f;
    engine::Sprite thoughtBackground;

    void Awake() override;
    void ComponentSpecificUpdate() override;
    void SubscribeToEvents() override;
    void Update() override;
    void OnSetAlpha(float alpha);
    // Replaces the list alone; thoughtIndex and timeLeftForChange keep the values they had.
    void OnSetSprites(const BubbleSprites& list) { sprites = list; }
    int ThoughtIndex() const { return thoughtIndex; }

private:
    void ShowIcon();
    int thoughtIndex = 0;
    float timeLeftForChange = 0;
    BubbleSprites sprites;
};

}  // namespace Root
