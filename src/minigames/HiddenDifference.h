#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "minigames/MinigameElementButton.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
}  // namespace engine

namespace Root {

// One thing to find on a picture; its twin is the same thing on the other picture, and a
// tap on either finds it.
class HiddenDifference : public MinigameElementButton {
public:
    std::vector<engine::Weak<engine::GameObject>> checkImages;  // marks shown once found
    engine::Weak<MinigameElementButton> originalEquivalentButton;
    bool isActive = false;  // still to be found

    // The action is taken for the call's shape only: a plain difference needs none.
    virtual void InitDifference(const std::function<void()>& action);
    virtual void RestartToInitialState();
    virtual void TriggerAnimation(const std::string& trigger);

    void ToggleChecks(bool show);
    void DisableOriginalEquivalentButtonCollider();

    engine::Animator* OwnAnimator() const { return animator_.Get(); }

protected:
    void SetTwinCollider(bool enabled);

    engine::Weak<engine::Animator> animator_;
};

// A difference that grows through animator states and can be tapped only once fully grown.
class GrowingObject : public HiddenDifference {
public:
    float TimeToGrow = 0;
    int ammountOfStates = 1;
    float growTreshold = 0;       // seconds per state
    float currentTimeState = 0;   // when the next state begins
    int stateIndex = 0;
    std::string onGrowTrigger;    // the animator's integer parameter holding the state
    std::function<void()> onComplete;

    void RestartToInitialState() override;
    void TriggerAnimation(const std::string& trigger) override;

    void InitGrowingObject(std::function<void()> action, const std::string& parameterName, float timeToGrow, int states);
    void DivideTimeOnStates(int states);
    void StartGrowing();
    engine::Routine Grow();
    void SetState(int index);
    void SetFinalState();
    void EnableObjectCollider();

    bool ColliderEnabled() const;

private:
    void SetParameter(int value);
    void SetCollider(bool enabled);

    engine::RoutineHandle growing_;
};

}  // namespace Root
