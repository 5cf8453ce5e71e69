#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class RectTransform;
}

namespace Root {

class SelectableObject;
class SkinableImage;

// A player's selection frame: flies from where it is to the selected object at a fixed speed
// in real time (so it moves while the game clock stands still) and fits the object's
// rectangle, or its collider bounds for world objects.
class FlyingSelectionFrame : public engine::Component {
public:
    // World units per second.
    static constexpr float kSpeed = 60.0f;
    // Canvas units per world unit, for world targets' sizes.
    static constexpr float kWorldToCanvas = 100.0f;

    // Activates the frame's object (start-up).
    void Init();
    void TurnFrameOn() { ChangeFrameVisibility(true); }
    void TurnFrameOff() { ChangeFrameVisibility(false); }
    // Enables or disables the image; the object stays active.
    void ChangeFrameVisibility(bool visible);
    void Color(engine::Color color);

    // Shows the frame and makes it fly to the object.
    void SetTarget(SelectableObject* target);
    SelectableObject* Target() const { return _currTarget.Get(); }
    // Copies the target rectangle's world position, scale, width, height and pivot.
    void Match();
    void ScaleFrame(SelectableObject& target);
    // The flight's own bookkeeping keeps the frame in place: both do nothing.
    void MoveFrameTo(SelectableObject* target);
    void Reset();

    engine::Vec2 CurrentFramePosition() const;
    engine::Vec2 CurrentFrameSize() const;
    bool IsFlying() const { return _moveRoutine.IsRunning(); }

    void Awake() override;
    void LateUpdate() override;

private:
    using Callback = void (FlyingSelectionFrame::*)();
    // Stops a running flight and starts one. Both sizes zero: UI mode (scale and rect size
    // go to endScale and endRect); otherwise world mode (size delta goes from one to the other).
    void StartMoving(engine::Vec3 from, engine::Vec3 to, engine::Vec3 startScale, engine::Vec3 endScale,
                     engine::Vec2 endRect, engine::Vec2 startSize, engine::Vec2 endSize, Callback callback);
    engine::Routine MoveToRectRoutine(engine::Vec3 from, engine::Vec3 to, engine::Vec3 startScale, engine::Vec3 endScale,
                                      engine::Vec2 endRect, engine::Vec2 startSize, engine::Vec2 endSize, Callback callback);
    SkinableImage* FrameImage() const;
    bool TargetRectChanged(const engine::RectTransform& rect);

    engine::Weak<engine::RectTransform> frameTransform;
    engine::Weak<SelectableObject> _currTarget;
    engine::Vec2 _targetSize{};
    engine::Weak<engine::RectTransform> _frameTarget;
    engine::RoutineHandle _moveRoutine;
    engine::Vec3 _newPosition{};
    bool _hasChangedTarget = false;
    // What the target rectangle looked like when last aimed at, to notice it moving.
    struct RectLook {
        engine::Vec3 position, scale;
        engine::Vec2 size, pivot;
        bool operator==(const RectLook&) const = default;
    };
    RectLook _lastLook{};
    const engine::RectTransform* _lookOf = nullptr;
};

}  // namespace Root
