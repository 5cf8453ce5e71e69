#include "mechanics/time_management/model/ItemCooker.h"

#include "core/FindCached.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "mechanics/framework/ROOT_BalanceManager.h"
#include "progress/ROOT_PlayerProfile.h"

namespace TimeManagement {

void ItemCooker::SetTimesFromMasterValues() {
    const Root::ROOT_PlayerProfile* profile = Root::ROOT_PlayerProfile::Current();
    SetTimesFromMasterValues(profile ? Root::ROOT_PlayerProfile::GetLocationNameFromLevelName(profile->CurrentLevel()) : "");
}

void ItemCooker::SetTimesFromMasterValues(const std::string& location) {
    static Root::FindSlot<Root::ROOT_BalanceManager> balanceSlot;
    Root::ROOT_BalanceManager* balance = Root::FindCached(balanceSlot);
    // A dial shows the "timer" values, any other display the "cooker" ones.
    const std::string prefix = useTimerDisplay ? "timer" : "cooker";
    auto read = [&](const char* what) {
        return balance ? balance->GetValueFloat(QualifiedName(prefix + what, location), 0) : 0.0f;
    };
    rawTime = read("RawTime");
    doneTime = read("DoneTime");
    burnedTime = read("BurnedTime");
}

void ItemCooker::ResetCooker() {
    currentSate = State::Idle;
    stopped = true;
    if (engine::Slider* slider = timeSlider.Get()) {
        slider->SetValue(1);
        slider->GetGameObject().SetActive(false);
    }
}

}  // namespace TimeManagement
