#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Root {
class Actor;
}

namespace TimeManagement {

class SlaveStageable;

// A scene object that shows one of several visual stages and steps between them when
// something acts on it or when its timer runs out.
class Stageable : public engine::Component {
public:
    enum class ActionType { None = 0, NextStage = 1, PreviousStage = 2, Loop = 3, SpecificStage = 4 };
    enum class stageObectsActionType { Enable = 0, Disable = 1 };
    struct Stage {
        engine::Sprite stageSprite;
        std::string stageAnimation;
        engine::Weak<engine::GameObject> stageObject;
        stageObectsActionType stageObjectsAction = stageObectsActionType::Enable;

        // The actor plays the animation looped, the renderer shows the sprite, the object is
        // switched per stageObjectsAction; each only when present.
        void Set(Root::Actor* actor, engine::SpriteRenderer* spriteRenderer) const;
        // The object, when present, gets the opposite of what Set gave it.
        void Reset() const;
    };

    std::vector<Stage> stages;
    int initialStageIndex = 0;
    int _currentStageIndex = 0;
    ActionType actionType = ActionType::None;
    ActionType autoActionType = ActionType::None;
    float autoActionTimeout = 0;
    float _timer = 0;
    bool _timerBlocked = false;
    bool _haltAutoActionUntilFirstAction = false;
    int actionTargetStageIndex = 0;
    // Read by generic worker targets: step before the work instead of after it.
    bool interactBeforeWorkAnim = false;
    std::vector<engine::Weak<SlaveStageable>> slaveStageables;

    int CurrentStageIndex() const { return _currentStageIndex; }
    int StageCount() const { return static_cast<int>(stages.size()); }
    // Takes the object's actor and sprite renderer, restarts the timer, shows the initial
    // stage (clamped into the list and stored back) and becomes the master of its slaves.
    void Init();
    // The timer restarts in every case; an index outside the list changes nothing else.
    // Otherwise the current stage is undone, the new one applied and StageableChanged raised.
    void SetStage(int index);
    // Steps by the action, then every slave repeats it on itself.
    virtual void Interact(ActionType action);
    // Steps by the configured actionType.
    void Interact();
    void NextStage();
    void PreviousStage();
    // Stops the timer of this stageable and of its slaves (recursively) until their next
    // stage change.
    void BlockTimer();
    std::vector<std::string> GetSlaveStageablesNames() const;
    // Runs the timer: when it is below zero the auto action acts.
    void Update() override;

protected:
    // What acting does on this stageable itself: the step, then the slaves repeat it.
    void StageableInteract(ActionType action);

private:
    engine::Weak<Root::Actor> _actor;
    engine::Weak<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace TimeManagement
