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
    // Asks for the image on or off; the object stays active. Asked on, it shows only with a
    // target that is active in the hierarchy, and never while the pointer is in use.
    void ChangeFrameVisibility(bool visible);
    bool IsShown() const;
    // The player's last device was the mouse or a touch: the frame stays hidden, whatever
    // is selected, until a key, button or stick is used again.
    void SetPointerInUse(bool inUse);
    bool PointerInUse() const { return pointerInUse_; }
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
    // Looked up again only after the object's tree changed (checked every frame).
    SkinableImage* FrameImage() const;
    mutable engine::Weak<SkinableImage> image_;
    mutable uint64_t imageStamp_ = 0;
    mutable bool imageKnown_ = false;
    // Shows the image exactly when it is asked for, has a target in the hierarchy and the
    // pointer is not in use: a frame over a closed popup or a mouse user's screen is a stray.
    void RefreshVisibility();
    bool wanted_ = false;
    bool pointerInUse_ = false;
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
