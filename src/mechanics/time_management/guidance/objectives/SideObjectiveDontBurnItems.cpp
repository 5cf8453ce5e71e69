#include "mechanics/time_management/guidance/objectives/SideObjectiveDontBurnItems.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

void SideObjectiveDontBurnItems::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    // Added once: a second Init before a Clear keeps the handlers it has.
    if (events.Listening()) return;
    events.Listen(&TM_EventManager::CookerChangeState, *this, [this](ItemCooker* c, ItemCookerState state, const CookerRecipe* r) {
        OnCookerChangeState(c, state, r);
    });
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
