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

// A scene object that shows one of several visual stages.
class Stageable : public engine::Component {
public:
    enum class ActionType { None = 0, NextStage = 1, PreviousStage = 2, Loop = 3, SpecificStage = 4 };
    enum class stageObectsActionType { Enable = 0, Disable = 1 };
    struct Stage {
        engine::Sprite stageSprite;
        std::string stageAnimation;
        engine::Weak<engine::GameObject> stageObject;
        stageObectsActionType stageObjectsAction = stageObectsActionType::Enable;
    };

    std::vector<Stage> stages;
    int initialStageIndex = 0;
    int _currentStageIndex = 0;

    int CurrentStageIndex() const { return _currentStageIndex; }
    // Takes the object's actor and sprite renderer and shows the initial stage (clamped
    // into the list and stored back).
    void Init();
    // An index outside the list changes nothing; otherwise the current stage is undone and
    // the new one applied.
    void SetStage(int index);

private:
    void ApplyStage(const Stage& stage) const;
    static void ResetStage(const Stage& stage);

    engine::Weak<Root::Actor> _actor;
    engine::Weak<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace TimeManagement
