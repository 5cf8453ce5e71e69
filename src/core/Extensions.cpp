/*
 * Implements the helpers for geometry, rectangles, scrolling and scene objects, none of which
 * keeps state between calls. The scroll functions share one measuring step, SpanOf, and the
 * visibility tests compare corners in the camera's viewport coordinates. PlayRewardAnimation and
 * IsFullyVisibleFromGameplayCamera ask Reach for a live object at the moment of use and cope with
 * its absence. PlayRewardAnimation is a coroutine, so it looks up again on each step what may have
 * gone during a wait.
 */
#include "core/Extensions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"

namespace Root {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Below the lower limit goes to the lower limit, anything else to at most the upper one; so
// an object larger than the range ends at the upper limit unless it was below.
float ClampAxis(float value, float low, float high) {
    if (value < low) return low;
    return value > high ? high : value;
}

}  // namespace

void Extensions::ClampToBoundaries(engine::Transform& tr, const Range& b, float maxOutsidePercent) {
    // Written as negated comparisons so that a NaN bound also counts as an empty range and leaves
    // the object where it is.
    if (!(b[0] < b[1]) || !(b[2] < b[3])) return;
    const float p = std::clamp(maxOutsidePercent, 0.0f, 1.0f);
    float c = 0, v = 0;
    if (auto* renderer = tr.gameObject()->GetComponent<engine::SpriteRenderer>()) {
        const engine::Rect local = renderer->LocalBounds();
        const engine::Vec3 scale = tr.LossyScale();
        // A mirrored sprite has a negative scale, and its extent must still be positive.
        const float w = std::abs(local.width * scale.x), h = std::abs(local.height * scale.y);
        // The real angle: the box of the turned sprite, whatever the quarter it is turned into.
        const float a = tr.Rotation() * kDegToRad;
        const float cosA = std::abs(std::cos(a)), sinA = std::abs(std::sin(a));
        // A 4 by 2 sprite turned by 90 degrees has cosA 0 and sinA 1, so c becomes 2 and v becomes
        // 4.
        c = w * cosA + h * sinA;
        v = h * cosA + w * sinA;
    }
    engine::Vec3 pos = tr.Position();
    // The position is treated as the sprite's centre, which stays half an extent inside each edge,
    // loosened by p extents. With bounds 0 to 10 and c = 4, p = 0 allows 2 to 8, p = 0.25 allows 1
    // to 9, and p = 0.5 lets the centre reach the edges.
    pos.x = ClampAxis(pos.x, b[0] + c / 2 - p * c, b[1] - c / 2 + p * c);
    pos.y = ClampAxis(pos.y, b[2] + v / 2 - p * v, b[3] - v / 2 + p * v);
    tr.SetPosition(pos);
}

engine::Vec2 Extensions::Rotate(engine::Vec2 v, float degrees) { return RotateRadians(v, degrees * kDegToRad); }

engine::Vec2 Extensions::RotateRadians(engine::Vec2 v, float radians) {
    const float s = std::sin(radians), c = std::cos(radians);
    // Positive angles turn from x towards y: {1, 0} turned by 90 degrees gives {0, 1}.
    return {v.x * c - v.y * s, v.y * c + v.x * s};
}

std::vector<engine::Vec2> Extensions::ToVector2(const std::vector<engine::Vec3>& points) {
    std::vector<engine::Vec2> out;
    out.reserve(points.size());
    for (const engine::Vec3& p : points) out.push_back(GetV2FromV3(p));
    return out;
}

float Extensions::GetProjectionLength(float parallelSize, float orthogonalSize, float angleDeg) {
    const float a = angleDeg * kDegToRad;
    // The result is signed: angle 0 gives parallelSize, 90 gives orthogonalSize, and beyond 90 the
    // parallel part counts negatively.
    return std::cos(a) * parallelSize + std::sin(a) * orthogonalSize;
}

bool Extensions::CheckCollision(const Range& first, engine::Vec2 point) {
    return point.x >= first[0] && point.x <= first[1] && point.y >= first[2] && point.y <= first[3];
}

Extensions::Range Extensions::CrossSection(const Range& first, const Range& second) {
    // Ranges that do not overlap give a low bound above the high one: 0 to 2 and 3 to 5 give 3 to
    // 2. CheckCollision then rejects every point, so no separate mark for an empty result is
    // needed.
    return {std::max(first[0], second[0]), std::min(first[1], second[1]), std::max(first[2], second[2]),
            std::min(first[3], second[3])};
}

std::array<engine::Vec2, 4> Extensions::GetCorners(engine::Vec2 center, engine::Vec2 size) {
    const engine::Vec2 e = size * 0.5f;
    return {engine::Vec2{center.x + e.x, center.y + e.y}, engine::Vec2{center.x - e.x, center.y + e.y},
            engine::Vec2{center.x + e.x, center.y - e.y}, engine::Vec2{center.x - e.x, center.y - e.y}};
}

void Extensions::MatchOther(engine::RectTransform& rt, const engine::RectTransform& other) {
    rt.SetPivot(other.Pivot());
    rt.SetLocalScale(other.LocalScale());
    const engine::Vec2 size = other.Size();
    rt.SetSizeWithCurrentAnchors(0, size.x);
    rt.SetSizeWithCurrentAnchors(1, size.y);
    // Last: the pivot and size above must not move it again.
    rt.SetPosition(other.Position());
}

// Each of these setters passes the other axis back as read, so the edges can be set in any order.
// A right inset of 20 becomes an upper offset of -20.
void Extensions::SetLeft(engine::RectTransform& rt, float left) { rt.SetOffsetMin({left, rt.OffsetMin().y}); }
void Extensions::SetRight(engine::RectTransform& rt, float right) { rt.SetOffsetMax({-right, rt.OffsetMax().y}); }
void Extensions::SetTop(engine::RectTransform& rt, float top) { rt.SetOffsetMax({rt.OffsetMax().x, -top}); }
void Extensions::SetBottom(engine::RectTransform& rt, float bottom) { rt.SetOffsetMin({rt.OffsetMin().x, bottom}); }

void Extensions::Hide(engine::CanvasGroup& group) {
    // Zero alpha alone would leave an unseen group that still takes input, so all three change
    // together, and Show reverses all three. The object itself stays active.
    group.alpha = 0;
    group.SetInteractable(false);
    group.blocksRaycasts = false;
}

void Extensions::Show(engine::CanvasGroup& group) {
    group.alpha = 1;
    group.SetInteractable(true);
    group.blocksRaycasts = true;
}

void Extensions::DestroySceneObjectsFromList(std::vector<engine::GameObject*>& list) {
    for (engine::GameObject* go : list)
        if (go) go->GetWorld().Destroy(go);
    // Emptied so that the caller keeps no pointers to destroyed objects.
    list.clear();
}

engine::Routine Extensions::PlayRewardAnimation(engine::GameObject* flyingTemplate, int rewardsCount, float delay,
                                               engine::Vec3 from, engine::Vec3 to, std::function<void()> callback,
                                               engine::Sprite image, bool scaleImage, FlyingFadeType fadeType) {
    // The template may go while the coins are still being launched.
    const engine::Weak<engine::GameObject> keptTemplate(flyingTemplate);
    for (int i = 0; i < rewardsCount; ++i) {
        // The service is looked up for each coin because it may vanish during a wait. Without it
        // the coin is skipped, but its delay still passes. The callback is handed to each flight
        // and not called here.
        if (IRewardFlight* flight = Reach<IRewardFlight>())
            flight->FlyRewardOnTop(keptTemplate.Get(), from, to, callback, image, scaleImage, fadeType);
        // The wait follows the last coin too: 5 coins with a delay of 0.2 keep the routine running
        // for about 1 second.
        co_await engine::WaitRealSeconds{delay};
    }
}

void Extensions::ClearAllChildrens(engine::GameObject& source) {
    for (const auto& child : source.Children()) source.GetWorld().Destroy(child.get());
}

engine::GameObject* Extensions::FindObjectByName(const engine::GameObject& areaToSearch, const std::string& objectName) {
    for (const auto& child : areaToSearch.Children())
        if (child->Name() == objectName) return child.get();
    // Below the direct children the search finishes one child's whole subtree before the next, so
    // a deep match under the first child wins over a direct child of the second.
    for (const auto& child : areaToSearch.Children())
        if (engine::GameObject* found = FindObjectByName(*child, objectName)) return found;
    return nullptr;
}

bool Extensions::IsFullyVisibleFrom(const engine::RectTransform& rect, const engine::Camera& camera) {
    for (engine::Vec2 corner : rect.WorldCorners()) {
        // The view spans 0 to 1 on both axes, edges included. The corner is placed at z = 0, so
        // the rectangle is taken to lie in that plane.
        const engine::Vec2 p = camera.WorldToViewportPoint({corner.x, corner.y, 0});
        if (p.x < 0 || p.x > 1 || p.y < 0 || p.y > 1) return false;
    }
    return true;
}

bool Extensions::IsFullyVisibleFrom(const engine::RectTransform& rect, const engine::Camera& camera,
                                    const engine::RectTransform& container) {
    const auto box = container.WorldCorners();
    // The limits start from a real corner, since starting from zero would stretch the box towards
    // the origin. A container that appears turned is represented by its enclosing upright box.
    engine::Vec2 low = camera.WorldToViewportPoint({box[0].x, box[0].y, 0}), high = low;
    for (engine::Vec2 corner : box) {
        const engine::Vec2 p = camera.WorldToViewportPoint({corner.x, corner.y, 0});
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    for (engine::Vec2 corner : rect.WorldCorners()) {
        const engine::Vec2 p = camera.WorldToViewportPoint({corner.x, corner.y, 0});
        if (p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y) return false;
    }
    return true;
}

bool Extensions::IsFullyVisibleFromGameplayCamera(const engine::RectTransform* rect) {
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    engine::Camera* camera = cameras ? cameras->gameplayCamera.Get() : nullptr;
    return rect && camera && IsFullyVisibleFrom(*rect, *camera);
}

namespace {

// Where target's centre sits from the content's left (axis 0) or top (axis 1), with the
// content's and the viewport's lengths, all in the content's own units.
struct ScrollSpan {
    float offset = 0, content = 0, view = 0;
};

ScrollSpan SpanOf(engine::ScrollRect& scrollRect, const engine::RectTransform& target, int axis) {
    engine::RectTransform* content = scrollRect.content.Get();
    engine::RectTransform* view = scrollRect.viewport.Get();
    if (!view) view = scrollRect.gameObject()->GetRectTransform();
    // The all-zero span sends both callers into their "nothing scrolls" branch, so they return the
    // rest position and never divide by zero.
    if (!content || !view) return {};
    const engine::Rect contentRect = content->GetRect();
    const auto toContent = [content](engine::Vec2 world) { return content->InverseTransformPoint(world); };
    const auto targetCorners = target.WorldCorners();
    // The mean of two opposite corners is the centre whatever the target's pivot. Measuring in the
    // content's units makes the offset independent of the current scroll position.
    const engine::Vec2 centre = toContent((targetCorners[0] + targetCorners[2]) * 0.5f);
    const auto viewCorners = view->WorldCorners();
    const engine::Vec2 low = toContent(viewCorners[0]), high = toContent(viewCorners[2]);
    if (axis == 0) return {centre.x - contentRect.xMin(), contentRect.width, std::fabs(high.x - low.x)};
    return {contentRect.yMax() - centre.y, contentRect.height, std::fabs(high.y - low.y)};
}

}  // namespace

float Extensions::ScrollToHorizontalCeneter(engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
    const ScrollSpan span = SpanOf(scrollRect, target, 0);
    if (span.content <= span.view) return 0;
    // With content 1000, view 200 and the target at 500, this is (500 - 100) / 800 = 0.5. A target
    // at 50 would give a negative value and is clamped to 0, the left end.
    return engine::Clamp01((span.offset - span.view / 2) / (span.content - span.view));
}

float Extensions::ScrollToVerticalCeneter(engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
    const ScrollSpan span = SpanOf(scrollRect, target, 1);
    if (span.content <= span.view) return 1;
    // The offset counts down from the top while the position is 1 at the top, hence the reversal.
    // With content 1000, view 200 and the target 300 below the top, this is 1 - 200 / 800 = 0.75.
    return engine::Clamp01(1 - (span.offset - span.view / 2) / (span.content - span.view));
}

void Extensions::ScrollToCenter(engine::ScrollRect& scrollRect, const engine::RectTransform& target, int axis) {
    // Any axis other than 0 is treated as vertical.
    if (axis == 0) scrollRect.SetHorizontalNormalizedPosition(ScrollToHorizontalCeneter(scrollRect, target));
    else scrollRect.SetVerticalNormalizedPosition(ScrollToVerticalCeneter(scrollRect, target));
}

void Extensions::DoPulse(engine::GameObject* object, float time) {
    if (!object) return;
    engine::Tween::PunchScale(object, {{"amount", engine::Vec3{-0.15f, -0.15f, 0}}, {"time", time}});
}

}  // namespace Root
