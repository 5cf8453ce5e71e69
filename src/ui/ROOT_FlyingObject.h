#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/IRewardFlight.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
}  // namespace engine

namespace Root {

// What flies: it picks the flight time, pulse and sprite cycle (ROOT_FlyingCanvas).
enum class FlyingObjectType : int { Item = 0, Coin = 1, Star = 2 };

// One reward, point, star or item in flight on a flying canvas: a five-point arched path
// flown in real time, with an optional pulse, fade and sprite cycle, a landing animation at
// fixed fractions of the flight, and a callback on arrival. It removes itself a frame later.
class ROOT_FlyingObject : public engine::Component {
public:
    using FadeType = FlyingFadeType;
    // The landing animation.
    enum class FlyingAnimationType : int { PURCHASE = 0, SIDE_OBJECTIVE = 1, RESTOCKER = 2, FLOWER = 3, BUBBLE = 4, NONE = 5 };

    // --- Scene fields ---
    engine::Weak<engine::Image> _image;        // hidden when the object is created
    engine::Weak<engine::Animator> animator;   // appear and landing animations
    bool scaleImage = true;                    // size the image to the sprite
    float peakOffset = 100;                    // canvas units beyond start and end
    float itemMaxScale = 1.2f;
    float itemLoopTime = 5;                    // seconds for one cycle through all sprites
    float flyingTime = 10;                     // seconds, when the caller gives none
    float fadeTime = 0.1f;                     // fraction of the flight

    // --- Flight state ---
    engine::Vec3 _beginPos{}, _endPos{};  // canvas-local, z = 0
    engine::Vec3 _to{};                   // the world target
    std::function<void()> _callback;
    std::vector<engine::Sprite> sprites;
    FadeType fade = FadeType::None;
    bool scale = false;
    float timeForChangeSprite = 0;
    int spriteIndex = 0;
    bool targetReached = false;
    FlyingAnimationType _flyingAnimationType = FlyingAnimationType::NONE;
    std::array<engine::Vec3, 5> path{};
    float _newFlyingTime = 0;
    bool _peakInX = false;
    FlyingObjectType flyingObjectType = FlyingObjectType::Item;

    // A landing target counts as the premium counter within this many world units: both
    // positions come out of transforms, so equality of floats would miss.
    static constexpr float kSameTargetDistance = 0.01f;

    // Caches the image's rectangle and hides the image.
    void Awake() override;
    // Sprite cycling on game time, until arrival.
    void Update() override;

    void SetSprites(const std::vector<engine::Sprite>& images, bool scaleImage = true,
                    engine::Vec2 imageSizeDelta = {0, 0});
    // Sets fade, pulse and the world target; launches nothing.
    void SetParams(FadeType fadeType, bool pulse, engine::Vec3 to);
    // A star with an animator waits for its appear animation; everything else flies at once
    // with flyingTime.
    void Fly(engine::Vec3 from, engine::Vec3 to, std::function<void()> callback, bool peakInX,
             FlyingAnimationType flyingAnimationType);
    void FlyWithSpeed(engine::Vec3 from, engine::Vec3 to, float flightTime, std::function<void()> callback,
                      bool peakInX, FlyingAnimationType flyingAnimationType);
    // Receivers of the object's own animation events.
    void OnAppearAnimationFinish();
    void FlyWithSpecificTime(float time);

    // Path, move, pulse, fade, then the landing routine.
    void PlayFlyAnimation(float time);
    // The landing: a real-time stopwatch paces the landing states.
    virtual engine::Routine AnimateFlyingObject();
    void TargetReached();
    // Only the alpha of the image's colour, clamped to [0, 1].
    void ChangeAlpha(float alpha);

    // The five points from s to e; halfSize is half the image's height (peak above) or
    // width (peak to the side), already scaled; edge is the canvas's top or right edge.
    static std::array<engine::Vec3, 5> CalculatePath(engine::Vec3 s, engine::Vec3 e, bool peakInX, float peakOffset,
                                                     float halfSize, float edge);
    // Real seconds since the landing started.
    float WatchElapsed() const;
    bool WatchRunning() const { return watchRunning_; }

private:
    // Half the image's extent along the peak's axis, times the pulse when it pulses.
    float HalfSize(bool peakInX) const;
    // The flying canvas's top (peak above) or right edge, in its local space.
    static float CanvasEdge(bool peakInX);
    void PlayState(const char* state);
    engine::Routine DestroyAfterLanding();
    // What both flights keep: the ends (flat), the landing callback, the path's shape.
    void SetFlight(engine::Vec3 from, engine::Vec3 to, std::function<void()> callback, bool peakInX,
                   FlyingAnimationType flyingAnimationType);

    engine::Weak<engine::RectTransform> imageRect_;
    double watchStart_ = 0;
    float watchElapsed_ = 0;
    bool watchRunning_ = false;
    bool landing_ = false;
    bool flying_ = false;
};

}  // namespace Root
