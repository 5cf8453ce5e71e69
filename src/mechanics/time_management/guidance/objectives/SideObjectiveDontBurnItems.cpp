#include "mechanics/time_management/guidance/objectives/SideObjectiveDontBurnItems.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

void SideObjectiveDontBurnItems::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    TM_EventManager* bus = TM_Managers::EventManager();
    if (!bus || cookerChangeState_) return;
    bus_.Reset(bus);
    cookerChangeState_ = bus->CookerChangeState.Add(this, [this](ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe) { OnCookerChangeState(cooker, state, recipe); });
}

void SideObjectiveDontBurnItems::UnsubscribeFromEvents() {
    // The bus can go with its scene before the objective does.
    if (TM_EventManager* bus = bus_.Get()) bus->CookerChangeState.Remove(cookerChangeState_);
    cookerChangeState_ = {};
    bus_.Reset();
}

void SideObjectiveDontBurnItems::OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe) {
    if (state != ItemCookerState::Burned || !cooker || IsComplete()) return;
    if (!SideObjectiveNames::InListOrAny(cookerNames, cooker->GetGameObject().Name())) return;
    // Without a recipe there is no product to name: only a list that takes any product matches.
    const Item* output = recipe ? recipe->output.Get() : nullptr;
    if (!itemNames.empty() && !output) return;
    if (output && !SideObjectiveNames::InListOrAny(itemNames, output->GetGameObject().Name())) return;
    Complete(false);
}

}  // namespace TimeManagement
