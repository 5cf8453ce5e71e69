#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/ROOT_Objective.h"

namespace TimeManagement {

class TM_EventManager;
class ItemCooker;
struct CookerRecipe;
enum class ItemCookerState : int;

// Fails when a watched cooker burns a watched product; an empty list watches every one.
class SideObjectiveDontBurnItems : public Root::ROOT_Objective {
public:
    std::vector<std::string> cookerNames;
    std::vector<std::string> itemNames;

    void Init() override;
    void UnsubscribeFromEvents() override;
    std::string GetObjectivesName() const override { return "SideObjectiveDontBurnItems"; }

private:
    void OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe);

    engine::Weak<TM_EventManager> bus_;
    engine::Subscription cookerChangeState_;
};

}  // namespace TimeManagement
