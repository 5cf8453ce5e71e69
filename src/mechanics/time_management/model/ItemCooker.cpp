#include "mechanics/time_management/model/ItemCooker.h"

#include "core/FindCached.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "mechanics/framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/TM_Operative.h"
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

void ItemCooker::Start() { Init(); }
void ItemCooker::Init() { initialized_ = true; }
void ItemCooker::StopCooker() { stopped = true; }
void ItemCooker::OnActionStart(TM_Operative* operative, std::function<void()>, std::function<void()>) { _operative.Reset(operative); }
void ItemCooker::OnActionEnd(TM_Operative* operative) { OnActionEnd(operative, nullptr); }
void ItemCooker::OnActionEnd(TM_Operative*, engine::SpriteRenderer*) {}
bool ItemCooker::PredictSuccess() { return false; }
const ItemMaker::Recipe* ItemCooker::GetScheduledRecipe(TM_Operative*) { return nullptr; }
bool ItemCooker::OperativeHasInputItem(TM_Operative* operative, Item* item) { return ItemMaker::OperativeHasInputItem(operative, item); }
const CookerRecipe* ItemCooker::GetCurrentCookerRecipe(const std::vector<CookerRecipe>&, TM_Operative*) { return nullptr; }
Item* ItemCooker::GetCookedItem() const { return nullptr; }
void ItemCooker::ShowItem(Item*) {}
void ItemCooker::ShowDisplay(bool) {}
void ItemCooker::FadeOutTrigger() {}
void ItemCooker::FadeInTrigger() {}
void ItemCooker::SwitchStateOfCollider(engine::Collider2D*) {}
void ItemCooker::Update() {}
void ItemCooker::CookStep(float) {}
engine::Routine ItemCooker::Cook(engine::Weak<TM_Operative>) { co_return; }
engine::Routine ItemCooker::SliderCountdown(float) { co_return; }
void ItemCooker::SetState(State state) { currentSate = state; }
void ItemCooker::SetArrowRotation(float degrees) { rotation_ = degrees; }
void ItemCooker::SwapColliders() {}
bool ItemCooker::CanHandOutProduct(TM_Operative*) const { return false; }

}  // namespace TimeManagement
