#pragma once
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_PathTarget;

// "TELEPORT": puts an actor at a place at once and plays its animation (or clears it).
class TimelineEventTELEPORT : public TimelineEvent {
public:
    void Init(const std::string& actorName, float x, float y, float z, const std::string& animationName,
              ROOT_PathTarget* pt);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override {}
    void Skip() override;

    const std::string& ActorName() const { return _actor; }
    engine::Vec3 Place() const { return _place; }
    const std::string& AnimationName() const { return _animationName; }

private:
    std::string _actor;
    engine::Weak<engine::GameObject> _actorSceneObject;
    engine::Vec3 _place;
    engine::Weak<ROOT_PathTarget> _pathTarget;
    std::string _animationName;
};

}  // namespace Root
