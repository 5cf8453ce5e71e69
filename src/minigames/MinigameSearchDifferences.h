#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"

namespace engine {
class GameObject;
}

namespace Root {

class HiddenDifference;

using OnMissEvent = engine::Event<>;

// Spot the differences between two pictures: each difference can be tapped on either
// picture; a tap beside them is a miss. All found wins after the finish delay.
class MinigameSearchDifferences : public ROOT_Minigame {
public:
    std::vector<engine::Weak<HiddenDifference>> differencesToHide;
    bool useCounter = false;
    OnMissEvent onMiss;
    engine::Weak<engine::GameObject> missMarker;  // moved to a missed tap; may be absent

    engine::Weak<HiddenDifference> activeDifference;  // the last one found
    int _points = 0;
    int differencesCount = 0;

    void OnMinigameFinish(bool interrupted) override;
    void OnStart() override;
    engine::Routine AutoPlayToFinish() override;
    void OnMinigameRestart() override;
    void OnButtonDown(MinigameElementButton* button) override;
    virtual void AddPoint();
    virtual void TriggerAnimationOnActiveDifference(const std::string& trigger);

    // The first difference that is the button or has it as its twin.
    HiddenDifference* GetHiddenDifferenceByButton(const MinigameElementButton* button) const;
    void CheckIfWin();
    // The pointer's screen point in the minigame's world, through the popup's picture.
    engine::Vec3 InterpreterMouseInputPosition() const;
    void ShowFalseWithAnimationName(const std::string& trigger);

    // The last start found the list unfit and ended the run.
    bool BadList() const { return badList_; }

protected:
    void ShowCounter();

private:
    bool badList_ = false;
};

}  // namespace Root
