#include "mechanics/time_management/model/TM_ProgressPoint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "mechanics/time_management/model/Stageable.h"

namespace TimeManagement {

void TM_ProgressPoint::Init() {
    Reset();
    if (Stageable* stageable = GetGameObject().GetComponent<Stageable>()) stageable->Init();
}

void TM_ProgressPoint::Reset() {
    progress = 0;
    if (engine::Slider* bar = progressBar.Get()) {
        bar->SetValue(0);
        bar->GetGameObject().SetActive(false);
    }
    Show(false);
    _currentStageIndex = 0;
}

void TM_ProgressPoint::Show(bool show) { GetGameObject().SetActive(show); }

}  // namespace TimeManagement
