#pragma once
#include <string>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class Item;

// Fails the first time the player throws an item away.
class SideObjectiveDontWasteItems : public TM_SideObjective {
public:
    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveDontWasteItems"; }

private:
    void OnItemWasted(Item* item);

};

}  // namespace TimeManagement
