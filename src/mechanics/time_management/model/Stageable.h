#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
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
    // Shows the initial stage (clamped into the list).
    void Init() {}  // TODO(model0)
};

}  // namespace TimeManagement
