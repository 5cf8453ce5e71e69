/*
 * Turns two bus events into control of the inherited countdown. A stage change of the object named
 * stageableName can start or reset it, and a worker target added on that object, or on a slave of
 * it, stops it. The stage handler also fills the weak references to the watched object and its
 * slider, which Tick and Complete read later and skip while they are empty.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveChangeStageBeforeTimeout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Slider.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/SlaveStageable.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "story/Actor.h"

namespace TimeManagement {

void SideObjectiveChangeStageBeforeTimeout::Init() {
    TimeoutSideObjective::Init();
    // Added once: a second Init before a Clear keeps the handlers it has.
    if (events.Listening()) return;
    events.Listen(&TM_EventManager::StageableChanged, *this, [this](Stageable* s, int index) { OnStageableChanged(s, index); });
    events.Listen(&TM_EventManager::OperativeTargetAdded, *this, [this](OperativeTarget* t, TM_Operative* o) {
        OnOperativeTargetAdded(t, o);
    });
}

void SideObjectiveChangeStageBeforeTimeout::OnStageableChanged(Stageable* stageable, int stageIndex) {
    if (!stageable || IsComplete()) return;
    engine::GameObject& object = stageable->GetGameObject();
    if (object.Name() != stageableName) return;
    if (!stageableGO.Get()) stageableGO.Reset(&object);
    if (displayTimeoutOnSlider && !_slider.Get())
        if (engine::GameObject* watched = stageableGO.Get()) _slider.Reset(watched->GetComponentInChildren<engine::Slider>(true));
    // Two separate tests, so with equal trigger and reset stages the start is followed at once by
    // the reset and the slider stays hidden.
    if (stageIndex == triggerStageIndex) {
        _showSlider = true;
        StartTimer();
    }
    if (stageIndex == resetStageIndex) {
        _showSlider = false;
        ResetTimer();
    }
}

void SideObjectiveChangeStageBeforeTimeout::OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* /*operative*/) {
    if (!target || IsComplete()) return;
    engine::GameObject& object = target->GetGameObject();
    if (object.Name() == stageableName) {
        // The countdown stops even when the named object carries no Stageable of its own.
        if (Stageable* own = object.GetComponent<Stageable>()) own->BlockTimer();
        StopTimer();
        return;
    }
    const SlaveStageable* slave = object.GetComponent<SlaveStageable>();
    // For a slave the master's name is compared and the master's timer is held, because
    // stageableName names the master.
    Stageable* master = slave ? slave->GetMasterStageable() : nullptr;
    if (!master || master->GetGameObject().Name() != stageableName) return;
    master->BlockTimer();
    StopTimer();
}

void SideObjectiveChangeStageBeforeTimeout::Tick() {
    TimeoutSideObjective::Tick();
    engine::Slider* slider = displayTimeoutOnSlider ? _slider.Get() : nullptr;
    if (!slider) return;
    engine::GameObject& sliderObject = slider->GetGameObject();
    if (sliderObject.ActiveSelf() != _showSlider) sliderObject.SetActive(_showSlider);
    // The slider shows the fraction left: 5 of 20 gives 0.25. Once the countdown is stopped the
    // last value stays, and a timeout of 0 is never divided by.
    if (_showSlider && !Stopped() && !IsComplete()) slider->SetValue(timeout > 0 ? TimeLeft() / timeout : 0.f);
}

bool SideObjectiveChangeStageBeforeTimeout::StageableNameFoundInSlaves(const std::vector<std::string>& names) const {
    return std::find(names.begin(), names.end(), stageableName) != names.end();
}

void SideObjectiveChangeStageBeforeTimeout::Complete(bool success) {
    if (engine::GameObject* watched = stageableGO.Get()) {
        // The collider goes off on success and on failure alike; only the animation is reserved
        // for failure.
        if (auto* collider = watched->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        if (!success && !stageableOnFailAnimation.empty())
            if (auto* actor = watched->GetComponent<Root::Actor>())
                actor->PlayAnimation(Root::Actor::SkeletonType::Default, stageableOnFailAnimation, false, false, 1, false);
    }
    TimeoutSideObjective::Complete(success);
    // This only clears the flag; the slider object itself is switched in Tick.
    _showSlider = false;
}

}  // namespace TimeManagement
