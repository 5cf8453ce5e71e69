/*
 * Moves a selection from one slot proxy to another in a given direction. GetSlotToByDirection runs
 * the search: CastConeAll starts near the current proxy, CastCone gathers colliders with a chain
 * of overlap circles, and the usable ones are narrowed by group. The caller's choice function or
 * else ChoiceCriterium then picks one, which becomes the current slot. That current slot is the
 * state shared by the methods: it sets the origin of the next search and is what GetSelectedObject
 * and ExtractSlotPosition read.
 */
#include "ui/RaycastSelector.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneLoader.h"
#include "ui/SelectableSlot.h"
#include "ui/SelectableSlotRaycastAccessor.h"

namespace Root {

namespace {

// A null collider, or one whose object carries no proxy, gives null, so callers test only the
// result.
SelectableSlotRaycastAccessor* AccessorOf(engine::Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponent<SelectableSlotRaycastAccessor>() : nullptr;
}

// A proxy a search may move to: its slot exists and has an active selectable.
bool Usable(SelectableSlotRaycastAccessor* accessor) {
    SelectableSlot* slot = accessor ? accessor->_associatedSlot.Get() : nullptr;
    SelectableObject* active = slot ? slot->GetActiveStation() : nullptr;
    return active && active->CheckIfActive();
}

engine::Vec2 ClosestPointOfBounds(const engine::Rect& r, engine::Vec2 p) {
    return {engine::Clamp(p.x, r.x, r.x + r.width), engine::Clamp(p.y, r.y, r.y + r.height)};
}

}  // namespace

// Without an initial slot the present selection is left as it is.
void RaycastSelector::Init() {
    if (SelectableSlotRaycastAccessor* initial = _initialSlot.Get()) currentSlot.Reset(initial);
}

void RaycastSelector::Select(SelectableSlotRaycastAccessor* accessor) { currentSlot.Reset(accessor); }

SelectableObject* RaycastSelector::GetSelectedObject() const {
    SelectableSlotRaycastAccessor* current = currentSlot.Get();
    SelectableSlot* slot = current ? current->_associatedSlot.Get() : nullptr;
    return slot ? slot->GetActiveStation() : nullptr;
}

// Without a current proxy or its collider both outputs keep the caller's values. Bounds start at
// their low corner, hence the added half sizes.
void RaycastSelector::ExtractSlotPosition(engine::Vec3& position, engine::Vec2& size) const {
    SelectableSlotRaycastAccessor* current = currentSlot.Get();
    engine::BoxCollider2D* box = current ? current->AssociatedCollider() : nullptr;
    if (!box) return;
    const engine::Rect bounds = box->Bounds();
    position = {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, 0};
    size = {bounds.width, bounds.height};
}

// With no current proxy, collider or slot, the search starts from this object's own position.
engine::Vec2 RaycastSelector::CurrentOrigin() const {
    SelectableSlotRaycastAccessor* current = currentSlot.Get();
    engine::BoxCollider2D* box = current ? current->AssociatedCollider() : nullptr;
    SelectableSlot* slot = current ? current->_associatedSlot.Get() : nullptr;
    if (!box || !slot) return GetGameObject().GetTransform().Position().xy();
    return box->GetGameObject().GetTransform().Position().xy() + box->offset;
}

// Beyond the cast range the finish radius holds. With radii 1 and 3 and a range of 10, distance 5
// gives 2. The range must not be 0 here; CastCone checks that first.
float RaycastSelector::CalculateRadius(float distance) const {
    return engine::Lerp(_initialCircleRadius, _circleRadiusAtFinish, std::min(distance, _castRange) / _castRange);
}

engine::Vec2 RaycastSelector::CalculateCurrentCenter(float distance, engine::Vec2 direction, engine::Vec2 origin) const {
    return origin + direction * distance;
}

std::vector<engine::Collider2D*> RaycastSelector::CastCone(engine::Vec2 origin, engine::Vec2 direction) {
    // The second test removes circles left from an earlier cast even after the debug trail was
    // switched off.
    if (createDebugTrail || !CastedCircles.empty()) {
        for (const engine::Weak<engine::GameObject>& circle : CastedCircles)
            if (engine::GameObject* o = circle.Get()) GetWorld().Destroy(o);
        CastedCircles.clear();
    }
    std::vector<engine::Collider2D*> found;
    // Written as a negation so that a NaN range is refused too.
    if (!(_castRange > 0)) {
        ROOT_DebugManager::LogError(GetGameObject().Name() + ": RaycastSelector needs a positive cast range");
        return found;
    }
    engine::Physics2D& physics = engine::Physics2D::Get();
    // Starts just off the origin: a first radius of 1 gives min(0.5, 0.1) = 0.1.
    float distance = std::min(_initialCircleRadius * 0.5f, 0.1f);
    do {
        const float step = CalculateRadius(distance) * _stepFactor;
        // A chain that does not advance would never reach the end of the range.
        if (!(step > 0)) break;
        // The step is both the advance and the circle's radius, so each circle reaches back to the
        // previous centre and leaves no gap along the axis. With radii 1 and 3, range 10 and
        // factor 1, distance 0.1 gives step 1.02: the centre is at 1.12 and the circle spans 0.1
        // to 2.14.
        distance += step;
        const engine::Vec2 centre = CalculateCurrentCenter(distance, direction, origin);
        // Neighbouring circles overlap and report the same collider again, so it is kept once.
        for (engine::Collider2D* c : physics.OverlapCircleAll(centre, step, layerMask))
            if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        if (createDebugTrail && !circleColliderDEBUG.empty()) {
            if (engine::GameObject* circle = engine::SceneLoader::InstantiateTemplate(GetWorld(), circleColliderDEBUG, gameObject())) {
                circle->GetTransform().SetPosition({centre.x, centre.y, 0});
                circle->GetTransform().SetLocalScale({step * 2, step * 2, 1});
                CastedCircles.emplace_back(circle);
            }
        }
    } while (distance < _castRange);
    // Orders by object position, not by nearest edge; equal distances keep the order in which they
    // were found.
    std::stable_sort(found.begin(), found.end(), [origin](engine::Collider2D* a, engine::Collider2D* b) {
        return engine::Vec2::Distance(a->GetGameObject().GetTransform().Position().xy(), origin) <
               engine::Vec2::Distance(b->GetGameObject().GetTransform().Position().xy(), origin);
    });
    return found;
}

std::vector<engine::Collider2D*> RaycastSelector::CastConeAll(engine::Vec2 normalizedDirection) {
    SelectableSlotRaycastAccessor* current = currentSlot.Get();
    engine::Vec2 origin = CurrentOrigin();
    if (engine::BoxCollider2D* box = current ? current->AssociatedCollider() : nullptr) {
        // From the edge region of the current proxy, so it does not find itself first.
        const engine::Rect bounds = box->Bounds();
        // A box 4 wide searched to the right shifts the origin by 4 / 2 * 0.5 = 1.
        origin += engine::Vec2{normalizedDirection.x * bounds.width / 2, normalizedDirection.y * bounds.height / 2} * 0.5f;
    }
    std::vector<engine::Collider2D*> usable;
    for (engine::Collider2D* c : CastCone(origin, normalizedDirection)) {
        SelectableSlotRaycastAccessor* accessor = AccessorOf(c);
        // The current proxy can still be hit from the shifted origin, so it is dropped here as
        // well.
        if (accessor && accessor != current && Usable(accessor)) usable.push_back(c);
    }
    return usable;
}

SelectableSlot* RaycastSelector::GetSlotToByDirection(engine::Vec2 normalizedDirection, const ChoiceFunction& choice,
                                                      engine::Vec3& slotPosition, engine::Vec2& slotSize) {
    // When nothing is chosen the caller gets these defaults with a null result, and the current
    // slot stays unchanged.
    slotPosition = {};
    slotSize = {1, 1};
    SelectableSlotRaycastAccessor* current = currentSlot.Get();
    const engine::Vec2 origin = CurrentOrigin();
    std::vector<SelectableSlotRaycastAccessor*> hits;
    for (engine::Collider2D* c : CastConeAll(normalizedDirection)) {
        SelectableSlotRaycastAccessor* accessor = AccessorOf(c);
        // The group limits the move only while the current proxy is active in the scene; from an
        // inactive one the search may leave its group.
        const bool reachable = !current || accessor->IfBelongsToGroup(current->GetGroup()) ||
                               !current->GetGameObject().ActiveInHierarchy();
        if (reachable) hits.push_back(accessor);
    }
    SelectableSlotRaycastAccessor* chosen = nullptr;
    if (choice) {
        // A null collider from the callback, or one without a proxy, counts as no choice.
        chosen = AccessorOf(choice({origin.x, origin.y, 0}, hits));
    } else {
        chosen = ChoiceCriterium(origin, hits, normalizedDirection);
    }
    if (!chosen) return nullptr;
    if (engine::BoxCollider2D* box = chosen->AssociatedCollider()) {
        const engine::Rect bounds = box->Bounds();
        slotPosition = {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, 0};
        slotSize = {bounds.width, bounds.height};
    }
    currentSlot.Reset(chosen);
    return chosen->_associatedSlot.Get();
}

// The clamp keeps the result between the two origin scores, however far the point lies.
float RaycastSelector::DistanceFromOriginModifier(float distance) const {
    const float t = engine::Clamp01(std::pow(std::max(distance, MIN_DISTANCE) / _castRange, ORIGIN_SHAPE_FACTOR));
    return engine::Lerp(MAX_ORIGIN_SCORE, MIN_ORIGIN_SCORE, t);
}

// Within MIN_DISTANCE of the line the ratio is 1 and the full score is given; the floor also
// prevents a division by zero.
float RaycastSelector::DistanceFromDirectionModifier(float distance) {
    return MAX_DIRECTION_SCORE * std::pow(MIN_DISTANCE / std::max(MIN_DISTANCE, distance), DIRECTION_SHAPE_FACTOR);
}

// Distance of the point from the endless line through origin along direction, so points behind
// count like those ahead. Origin (0, 0), direction (1, 0) and point (3, 2) give |3 * 0 - 2 * 1| /
// 1 = 2. A zero direction has no line, so the plain distance is used.
float RaycastSelector::DistanceDirectionFunction(engine::Vec2 origin, engine::Vec2 direction, engine::Vec2 point) {
    const float length = direction.Length();
    if (length == 0) return engine::Vec2::Distance(origin, point);
    const engine::Vec2 d = point - origin;
    return std::fabs(d.x * direction.y - d.y * direction.x) / length;
}

// Multiplies the two scores, so a hit has to do well on both nearness and alignment. On equal
// scores the earlier hit wins.
SelectableSlotRaycastAccessor* RaycastSelector::ChoiceCriterium(engine::Vec2 origin,
                                                               const std::vector<SelectableSlotRaycastAccessor*>& hits,
                                                               engine::Vec2 direction) {
    SelectableSlotRaycastAccessor* current = currentSlot.Get();
    SelectableSlotRaycastAccessor* best = nullptr;
    float bestScore = std::numeric_limits<float>::lowest();
    for (SelectableSlotRaycastAccessor* hit : hits) {
        if (!hit || hit == current) continue;
        engine::BoxCollider2D* box = hit->AssociatedCollider();
        engine::Vec2 k = hit->GetGameObject().GetTransform().Position().xy();
        // Measures to the nearest point of the box, so a large slot is not judged by its far
        // centre: from (0, 0), a box over x 2 to 6 and y -1 to 1 gives (2, 0).
        if (box && Usable(hit)) k = ClosestPointOfBounds(box->Bounds(), origin);
        const float score = DistanceFromOriginModifier(engine::Vec2::Distance(k, origin)) *
                            DistanceFromDirectionModifier(DistanceDirectionFunction(origin, direction, k));
        if (SelectableSlot* slot = hit->_associatedSlot.Get()) debugName = slot->GetGameObject().Name();
        if (score > bestScore) {
            bestScore = score;
            best = hit;
        }
    }
    // With no hits the score is still the lowest float, so the result is null.
    return bestScore >= 0 ? best : nullptr;
}

}  // namespace Root
