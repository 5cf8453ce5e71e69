/*
 * Init gathers the level's matching progress points as weak references and shows them. From then
 * on a completed point scores, and both completions and value changes send the average of the
 * gathered bars to the hub, and to the panel in the Continous mode. Complete hides the points
 * again after a failure if hideOnFail is set.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveFillNProgressBars.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"

namespace TimeManagement {

namespace {

// A point's bar as the player sees it; a point without a bar shows its progress.
float BarValue(const TM_ProgressPoint& point) {
    // The bar's value can differ from the point's progress, so the average follows the bar where
    // there is one.
    if (const engine::Slider* bar = point.progressBar.Get()) return bar->Value();
    return point.progress;
}

}  // namespace

void SideObjectiveFillNProgressBars::Init() {
    TM_SideObjective::Init();
    _progressPoints.clear();
    // Without a level manager the list stays empty and TargetProgress gives 0.
    if (const TM_LevelManager* level = Root::Reach<TM_LevelManager>())
        for (const engine::Weak<TM_ProgressPoint>& weak : level->ProgressPoints) {
            TM_ProgressPoint* point = weak.Get();
            if (!point || !SideObjectiveNames::InListOrAny(progressBarNames, point->GetGameObject().Name())) continue;
            _progressPoints.emplace_back(point);
            point->Show(true);
        }
    events.Listen(&TM_EventManager::ProgressPointComplete, *this, [this](TM_ProgressPoint* point) { OnProgressPointComplete(point); });
    events.Listen(&TM_EventManager::ProgressPointValueChange, *this, [this](TM_ProgressPoint* point) { OnProgressPointValueChange(point); });
}

float SideObjectiveFillNProgressBars::TargetProgress() const {
    float sum = 0;
    int kept = 0;
    for (const engine::Weak<TM_ProgressPoint>& weak : _progressPoints)
        if (const TM_ProgressPoint* point = weak.Get()) {
            sum += BarValue(*point);
            // Points that are gone drop out of both the sum and the divisor. Bars at 1.0 and 0.5
            // average 0.75; if the second point goes, the result is 1.0.
            ++kept;
        }
    return kept > 0 ? sum / static_cast<float>(kept) : 0.f;
}

void SideObjectiveFillNProgressBars::OnProgressPointComplete(TM_ProgressPoint* point) {
    ScoreAndCheck();
    // A completion also refreshes the shown progress, through the same path as a value change.
    OnProgressPointValueChange(point);
}

void SideObjectiveFillNProgressBars::OnProgressPointValueChange(TM_ProgressPoint*) {
    const float target = TargetProgress();
    if (progressDisplayType == ProgressDisplayType::Continous)
        if (Root::ROOT_ObjectivesUI* panel = Panel()) panel->SetProgress(target);
    // The hub gets whole percent out of 100 in either display mode. The cast cuts the fraction
    // off, so 0.758 is sent as 75.
    if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>())
        hub->OnSideObjectiveProgress(this, static_cast<int>(target * 100.f), 100);
}

void SideObjectiveFillNProgressBars::Complete(bool success) {
    TM_SideObjective::Complete(success);
    if (success || !hideOnFail) return;
    for (const engine::Weak<TM_ProgressPoint>& weak : _progressPoints)
        if (TM_ProgressPoint* point = weak.Get()) point->Show(false);
}

}  // namespace TimeManagement
