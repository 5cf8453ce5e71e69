#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "minigames/MinigameSearchDifferences.h"

namespace engine {
class Animator;
}

namespace Root {

// A random selection of growing objects grows through its stages; each is tapped once grown.
class MinigameChoose : public MinigameSearchDifferences {
public:
    int shownDifferencesCount = 0;
    float timeToGrow = 0;
    int ammountOfStatesToGrow = 1;
    std::string growingAnimationTrigger;
    bool allGrowingObjectsShownMode = false;
    engine::Event<> onGrowEvent;
    engine::Weak<engine::Animator> feedbackAnimator;
    bool blockReturningToIdle = false;
    std::string goToIdleTriggerName;
    int chosenCount = 0;

    void OnStart() override;
    void OnButtonDown(MinigameElementButton* button) override;
    void AddPoint() override;
    void TriggerAnimationOnActiveDifference(const std::string& trigger) override;

    void RandomizeDifferencesToBeHidden();
    void RandomizeGrowingObjectsStates();
    void ShowGrowingObjectsOnFinalState();
    void InvokeEvent() { onGrowEvent.Raise(); }

private:
    // The debug autoplay's taps: three on the background, then one on every difference.
    void AutoplayTaps();
};

}  // namespace Root
