#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "story/Bubble.h"

namespace engine {
class Transform;
}

namespace Root {

class IBubbleCustomer;

// A scene object that can own a bubble: it gives the point the bubble's tip aims at (its
// "BubblePoint" child, else itself), keeps its bubble in place while it moves and can take
// over a bubble from another speaker.
class BubbleSpeaker : public engine::Component {
public:
    static constexpr const char* kMoveAnimation = "moveTo";
    Bubble::TipPlace tipPlace = Bubble::TipPlace::Down;
    engine::Weak<Bubble> bubble;
    std::string _bubblePointName = "BubblePoint";
    engine::Weak<engine::Transform> bubblePointTransform;
    engine::Weak<engine::Transform> defaultBubblePointTransform;

    void Init();
    bool Initialized() const { return _initialized; }
    // The world point bubbles aim at.
    virtual engine::Vec3 BubblePoint();
    // Moves its bubble to its point: at once, the bubble gliding there itself (withoutGlide),
    // or by a glide of one second of real time.
    void UpdateBubblePosition(bool withoutGlide);
    bool HasBubblePointChild() const;
    void StealBubble(Bubble* stolen);
    static void HideBubble(BubbleSpeaker* speaker);
    // The customer on the same object, if any.
    IBubbleCustomer* Customer() const;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Vec3 _previousPosition{};
    bool _hasPrevious = false;
    engine::Weak<engine::Transform> _currentSpeakerTransform;
    bool _initialized = false;
    // Asked many times a frame: looked up again only after the object's tree changed.
    mutable IBubbleCustomer* customer_ = nullptr;
    mutable uint64_t customerStamp_ = 0;
    mutable bool customerKnown_ = false;
};

}  // namespace Root
