#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class OperativeTarget;
class TM_Operative;

// Counts the times a watched worker stood idle for the whole timeout; a new target for the
// worker starts the wait over.
class StandStillSideObjective : public TM_SideObjective {
public:
    std::vector<std::string> operativeNames;  // empty: every worker
    float timeout = 10;

    void Init() override;
    void Clear() override;
    void Update() override;
    std::string GetObjectivesName() const override { return "StandStillSideObjective"; }

    float IdleTime() const { return _timer; }
    bool CountingDown() const { return _countDown; }

private:
    void OnOperativeIdle(TM_Operative* operative);
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);
    bool Watched(const TM_Operative* operative) const;

    float _timer = 0;
    bool _countDown = false;
};

}  // namespace TimeManagement
