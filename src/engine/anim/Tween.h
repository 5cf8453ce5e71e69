#pragma once
#include <cstdint>
#include <string_view>

#include "engine/anim/TweenOptions.h"

namespace engine {

class GameObject;

using TweenId = uint64_t;

// Tweens of an object's transform, colour or of plain values, driven by named options
// (TweenOptions). They run after the components' Update, on game time or, with
// ignoretimescale, on real time; they end with their object. Starting a move, scale,
// rotation or colour tween stops the object's running one of the same kind.
//
// Defaults: time 1 s, delay 0, easetype easeOutExpo, looptype none, world space for moves
// and rotations (islocal for local space). oncomplete runs at the end of every pass (once
// for looptype none); stopping a tween skips it.
class Tween {
public:
    // position (Vec3) or x/y/z; or path (points passed through on a smooth curve; with
    // movetopath, the default, it starts from where the object is).
    static TweenId MoveTo(GameObject* object, const TweenOptions& options);
    // amount (Vec3) or x/y/z, added to the position.
    static TweenId MoveBy(GameObject* object, const TweenOptions& options);
    // Call every frame: glides toward position (or x/y/z) over time, without easing.
    static void MoveUpdate(GameObject* object, const TweenOptions& options);
    // scale (Vec3, or a number for all axes) or x/y/z; local scale.
    static TweenId ScaleTo(GameObject* object, const TweenOptions& options);
    // rotation (degrees about z; a Vec3 gives its z) or z.
    static TweenId RotateTo(GameObject* object, const TweenOptions& options);
    // amount (degrees) or z, added to the rotation.
    static TweenId RotateBy(GameObject* object, const TweenOptions& options);
    // from and to (float, Vec3 or Color), handed each frame to onupdate.
    static TweenId ValueTo(GameObject* owner, const TweenOptions& options);
    // color (Color) or alpha: the tint of whatever draws the object.
    static TweenId ColorTo(GameObject* object, const TweenOptions& options);
    static TweenId FadeTo(GameObject* object, const TweenOptions& options);
    // amount: a kick that swings back and settles where it started.
    static TweenId PunchPosition(GameObject* object, const TweenOptions& options);
    static TweenId PunchScale(GameObject* object, const TweenOptions& options);
    static TweenId PunchRotation(GameObject* object, const TweenOptions& options);
    // amount: a shake of fading strength that ends where it started.
    static TweenId ShakePosition(GameObject* object, const TweenOptions& options);
    static TweenId ShakeScale(GameObject* object, const TweenOptions& options);
    static TweenId ShakeRotation(GameObject* object, const TweenOptions& options);

    static bool IsRunning(TweenId id);
    static int Count(GameObject* object);
    // Stopped tweens stay where they are and call no oncomplete.
    static void Stop(GameObject* object);
    static void StopByName(std::string_view name);
    static void StopByName(GameObject* object, std::string_view name);
    static void StopAll();
    static void Pause(GameObject* object);
    static void Resume(GameObject* object);
};

}  // namespace engine
