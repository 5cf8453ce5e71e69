#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace TimeManagement {

class TM_Operative;
class OperativeTarget;
class Stageable;

// A stageable that reaches its trigger stage starts the countdown; sending a worker to it (or
// to one of its slaves) stops the countdown and holds the stageable's own timer; its reset
// stage gives the countdown its full length again. A slider under the stageable can show the
// time left.
class SideObjectiveChangeStageBeforeTimeout : public TM_TimeoutSideObjective {
public:
    std::string stageableName;
    std::string stageableOnFailAnimation;
    int triggerStageIndex = 0;
    int resetStageIndex = 0;
    bool displayTimeoutOnSlider = false;

    void Init() override;
    void Complete(bool success) override;
    void Tick() override;
    std::string GetObjectivesName() const override { return "SideObjectiveChangeStageBeforeTimeout"; }

    // Whether the watched stageable is among names (a master's list of slave names).
    bool StageableNameFoundInSlaves(const std::vector<std::string>& names) const;

    bool SliderShown() const { return _showSlider; }
    engine::Slider* Slider() const { return _slider.Get(); }
    engine::GameObject* StageableObject() const { return stageableGO.Get(); }

private:
    void OnStageableChanged(Stageable* stageable, int stageIndex);
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);

    bool _showSlider = false;
    engine::Weak<engine::Slider> _slider;
    engine::Weak<engine::GameObject> stageableGO;
};

}  // namespace TimeManagement
