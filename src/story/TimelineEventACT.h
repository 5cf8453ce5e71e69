#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/FUNCTIONS.h"
#include "core/TimelineEvent.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

class Actor;
class Bubble;
class ROOT_PathTarget;

// "ACT", "DIALOGUE", "ACT_R": walks an actor through its places (over the path graph to path
// targets, in straight lines to grid places), plays its emotes on arrival and lets it speak in
// a story bubble. It lasts its duration, or until the player dismisses the bubble.
class TimelineEventACT : public TimelineEvent {
public:
    struct ActTarget {
        engine::Vec3 position;                      // a grid place
        engine::Weak<ROOT_PathTarget> pathTarget;   // or a path target
    };

    // The lists are taken, not copied: each row's build hands over its own.
    virtual void Init(const std::string& actorName, std::vector<ActTarget>&& places, const std::string& text,
                      std::vector<std::string>&& emotes, float duration, std::vector<std::string>&& movementAnimations,
                      const std::string& globalMovementAnimation, const std::string& textModifier);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override {}
    void Skip() override;
    void OnUpdate() override;

    // Walks the actor through places, then runs onArrived. DESPAWN walks off with it too.
    void Move(engine::GameObject* actorSceneObject, std::vector<ActTarget> places, std::function<void()> onArrived);
    // The older "key:value@key:value" modifier form; nothing reads it any more.
    static FUNCTIONS::ParamTable GetTextParams(const std::string& textModifier);

    const std::string& ActorName() const { return _actorName; }
    const std::vector<std::string>& Emotes() const { return _emotes; }
    const std::vector<ActTarget>& Places() const { return _places; }
    const std::vector<std::string>& MovementAnimations() const { return _movementAnimations; }
    const std::string& GlobalMovementAnimation() const { return _globalMovementAnimation; }
    const std::string& Text() const { return _text; }
    float Duration() const { return _duration; }
    engine::GameObject* ActorObject() const { return _actorObject.Get(); }

protected:
    // The actor object and component from the level's spawned actors; false after the report.
    bool ResolveActor(bool forgetWithoutComponent);
    void Arrive();
    void MoveNext();
    void ShowBubble();
    void PlaceAtLastTarget();

    std::string _actorName;
    std::vector<ActTarget> _places;
    std::string _text;
    std::vector<std::string> _movementAnimations;
    std::string _globalMovementAnimation;
    std::vector<std::string> _emotes;
    float _duration = -1;
    bool _autoCloseBubble = false;
    engine::Weak<engine::GameObject> _actorObject;
    engine::Weak<Actor> _actor;
    float _emotesDuration = 0;
    float _timer = 0;
    bool _animationsStarted = false, _animationsFinished = false;
    bool _hasText = false, _hasVisuals = false;
    std::string _currentMovementAnimation;
    std::string _textModifier;
    FUNCTIONS::ParamTable _textParams;
    engine::Vec3 _currentTargetPosition;
    bool _stayAtPosition = true;
    engine::Weak<Bubble> _bubble;
    ActTarget _currentActTarget;
    bool _moving = false, _walking = false;  // a straight move or a walk over the graph is under way
    std::function<void()> _onArrived;
    bool _hasData = false;
};

}  // namespace Root
