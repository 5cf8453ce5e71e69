#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace Root {

class SelectableObject;
class SelectableSlot;
class SelectableSlotRaycastAccessor;

// A direction search for slot screens: casts a widening chain of circles along the direction
// from the current slot proxy and scores the proxies it meets by distance and by how far off
// the line they lie.
class RaycastSelector : public engine::Component {
public:
    static constexpr float MAX_ORIGIN_SCORE = 100;
    static constexpr float MIN_ORIGIN_SCORE = 0;
    static constexpr float ORIGIN_SHAPE_FACTOR = 2.75f;
    static constexpr float MAX_DIRECTION_SCORE = 100;
    static constexpr float MIN_DIRECTION_SCORE = 0;
    static constexpr float DIRECTION_SHAPE_FACTOR = 0.2f;
    static constexpr float MIN_DISTANCE = 0.1f;

    // Picks one of the hits itself; given the origin and the hit accessors.
    using ChoiceFunction =
        std::function<engine::Collider2D*(engine::Vec3 origin, const std::vector<SelectableSlotRaycastAccessor*>& hits)>;

    float _initialCircleRadius = 0.1f;
    float _circleRadiusAtFinish = 0.5f;
    // Must be positive (scene data).
    float _castRange = 0;
    float _stepFactor = 1;
    uint32_t layerMask = 0xffffffffu;
    engine::Weak<SelectableSlotRaycastAccessor> _initialSlot;
    engine::Weak<SelectableSlotRaycastAccessor> currentSlot;
    std::vector<engine::Weak<engine::GameObject>> CastedCircles;
    // Template name of a debug circle.
    std::string circleColliderDEBUG;
    bool createDebugTrail = false;
    // The slot scored last.
    std::string debugName;

    void Start() override { Init(); }
    void Init();

    // The slot in that direction (its accessor becomes current), or null; position and size
    // of its proxy's bounds.
    SelectableSlot* GetSlotToByDirection(engine::Vec2 normalizedDirection, const ChoiceFunction& choice,
                                         engine::Vec3& slotPosition, engine::Vec2& slotSize);
    // The colliders of the cast from the current proxy that belong to usable proxies.
    std::vector<engine::Collider2D*> CastConeAll(engine::Vec2 normalizedDirection);
    // Every collider on layerMask met by the chain of circles, nearest the origin first.
    std::vector<engine::Collider2D*> CastCone(engine::Vec2 origin, engine::Vec2 direction);
    SelectableObject* GetSelectedObject() const;
    void Select(SelectableSlotRaycastAccessor* accessor);
    void ExtractSlotPosition(engine::Vec3& position, engine::Vec2& size) const;

    float CalculateRadius(float distance) const;
    engine::Vec2 CalculateCurrentCenter(float distance, engine::Vec2 direction, engine::Vec2 origin) const;
    // The best-scoring hit, or null when none scores 0 or more.
    SelectableSlotRaycastAccessor* ChoiceCriterium(engine::Vec2 origin, const std::vector<SelectableSlotRaycastAccessor*>& hits,
                                                   engine::Vec2 direction);
    float DistanceFromOriginModifier(float distance) const;
    static float DistanceFromDirectionModifier(float distance);
    // Distance from the point to the line through origin along direction.
    static float DistanceDirectionFunction(engine::Vec2 origin, engine::Vec2 direction, engine::Vec2 point);

    void Select() {}
    void Deselect() {}
    void ChangeSelect(int) {}

private:
    // The current proxy's collider position, or this object's when there is none.
    engine::Vec2 CurrentOrigin() const;
};

}  // namespace Root
