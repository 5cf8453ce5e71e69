#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class ItemCooker;
struct CookerRecipe;
enum class ItemCookerState : int;

// Fails when a watched cooker burns a watched product; an empty list watches every one.
class SideObjectiveDontBurnItems : public TM_SideObjective {
public:
    std::vector<std::string> cookerNames;
    std::vector<std::string> itemNames;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveDontBurnItems"; }

private:
    void OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe);

};

}  // namespace TimeManagement
