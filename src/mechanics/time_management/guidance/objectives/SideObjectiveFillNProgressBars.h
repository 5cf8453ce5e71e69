#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_ProgressPoint;

// Counts the named progress points that complete; the panel follows their average bar.
class SideObjectiveFillNProgressBars : public TM_SideObjective {
public:
    enum class ProgressDisplayType { Discrete = 0, Continous = 1 };

    ProgressDisplayType progressDisplayType = ProgressDisplayType::Discrete;
    bool hideOnFail = true;
    std::vector<std::string> progressBarNames;

    void Init() override;
    void Complete(bool success) override;
    std::string GetObjectivesName() const override { return "_fill_n_progress_bars"; }

    // Average of the kept points' bars, 0 to 1; 0 when none is kept.
    float TargetProgress() const;
    const std::vector<engine::Weak<TM_ProgressPoint>>& ProgressPoints() const { return _progressPoints; }

private:
    void OnProgressPointComplete(TM_ProgressPoint* point);
    void OnProgressPointValueChange(TM_ProgressPoint* point);

    std::vector<engine::Weak<TM_ProgressPoint>> _progressPoints;
};

}  // namespace TimeManagement
