#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "story/Node.h"
#include "story/PathWalker.h"

namespace engine {
class MeshRenderer;
}

namespace TimeManagement {

class ActionOperativeTarget;

// An extra character the player picks up at its home place and sends to a customer to do one
// thing there (a heart, say); it has no inventory and no queue.
class ActionOperative : public Root::PathWalker {
public:
    enum class State { Idle = 0, Waiting = 1, Moving = 2, Working = 3, PostWork = 4, OnCooldown = 5 };

    TM_Operative::Role role = TM_Operative::Role::Main;
    State _currentState = State::Idle;
    engine::Weak<ActionOperativeTarget> _operativesHomeTarget;
    // The blink routine runs while set.
    bool blink = false;
    float _blinkSpeed = 3;
    float _blinkStrength = 0.5f;
    float _idleMinTreshold = 5;
    float _idleMaxTreshold = 10;

    State CurrentState() const { return _currentState; }
    bool IsBlinking() const { return _blinkRoutine.IsRunning(); }
    bool IdleRoutineRunning() const { return _idleRoutine.IsRunning(); }
    // The highlight last written to the blinking renderer, 0 to 1.
    float FillPhase() const { return _fillPhase; }

    // Stops the idle routine, then walks.
    void WalkTo(Root::ROOT_PathTarget* target, std::function<void()> onSuccess, std::function<void()> onFailure,
                bool useStorySpeed, const std::string& animationName) override;
    void OnUpdate() override { ManageMovement(); }
    // Plays the home place's ambient animation and restarts the idle routine; a state other
    // than Idle becomes Idle and the blinking stops.
    void Idle() override;
    virtual engine::Routine Blink();
    virtual engine::MeshRenderer* GetMeshRenderersToBlink() const;

    // Keeps the home place, reads the idle thresholds, then goes idle.
    void Init(ActionOperativeTarget* homeTarget);
    // Walks home when it does not stand on the home place's node, else idles.
    void ResetToIdle();
    // Moving, then Idle on arrival at the home place.
    void GoToSpawnPoint();
    // Picked up: Waiting and blinking.
    void TargetOperative();
    // Stops blinking and walks there (Moving); arrival runs the action, a failed walk nothing.
    void MoveToTarget(ActionOperativeTarget* operativeTarget, std::function<void()> onWalkSuccessAction);
    // Stops the idle routine; the skeleton of the direction (west is east mirrored) plays it.
    void PlayAnimation(Root::Node::Dir workDirection, const std::string& animationName, bool loop);
    void StartBlinking();
    void StopBlinking() { blink = false; }
    void StopIdleRoutine();
    // Stops the idle routine, plays "no" looped on the default skeleton and waits "workTime".
    engine::Routine RefusalRoutine();
    void OnAfterActionCooldown() { _currentState = State::Idle; }

    static float Hermite(float t) { return 3 * t * t - 2 * t * t * t; }
    // Brightens the renderer towards white by value clamped to [0, 1].
    void ChangeMeshesFillAlpha(engine::MeshRenderer* renderer, float value);

private:
    engine::Routine IdleAnimation();

    engine::RoutineHandle _idleRoutine;
    engine::RoutineHandle _blinkRoutine;
    float _fillPhase = 0;
    engine::Color _blinkBaseColor = engine::Color::White();
};

}  // namespace TimeManagement
