#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "story/BubbleComponent.h"

namespace engine {
class RectTransform;
}

namespace Root {

class BubbleHeartContainer;

// Kind Hearts: the content and a row of hearts for the mood (0 to 5); the last heart is
// filled to the mood's fraction and shakes when almost empty.
class BubbleComponentHearts : public BubbleComponent {
public:
    static constexpr float heartMinThreshold = 0.1f;
    static constexpr float heartMaxThreshold = 0.24f;
    static constexpr int kHeartCount = 5;
    static constexpr float kHeartSpacing = 2;
    int heartShakeDistance = 2;
    float heartShakeFrequency = 0.08f;
    engine::Sprite heartFilled, heartFillingBg, heartFilling;
    engine::Weak<engine::RectTransform> heartsLayoutRT;
    std::vector<engine::Weak<BubbleHeartContainer>> heartContainers;

    void Awake() override;
    void ComponentSpecificUpdate() override;
    void AnimateComponent() override;
    void SubscribeToEvents() override;
    void AnimateLastHeart(float duration, engine::Vec3 punch);
    void AnimateLastHeartOnService(float duration, engine::Vec3 punch) { AnimateLastHeart(duration, punch); }
    void OnSetAlpha(float alpha);
    // Waits that many seconds of game time; kept as the pause after a punch.
    engine::Routine WaitAndDoSomething(float time);

    // What the last redraw showed: hearts shown, the last one's fill (0 to 1), whether it shakes.
    int ShownHearts() const { return shownHearts_; }
    float LastHeartFill() const { return lastHeartFill_; }
    bool LastHeartShakes() const { return lastHeartShakes_; }

private:
    void BuildHearts();
    void LayOutRow();
    engine::Vec2 defaultPosition_{};
    int shownHearts_ = 0;
    float lastHeartFill_ = 0;
    bool lastHeartShakes_ = false;
};

}  // namespace Root
