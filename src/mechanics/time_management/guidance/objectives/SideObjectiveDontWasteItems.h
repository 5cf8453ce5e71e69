#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/ROOT_Objective.h"

namespace TimeManagement {

class TM_EventManager;
class Item;

// Fails the first time the player throws an item away.
class SideObjectiveDontWasteItems : public Root::ROOT_Objective {
public:
    void Init() override;
    void UnsubscribeFromEvents() override;
    std::string GetObjectivesName() const override { return "SideObjectiveDontWasteItems"; }

private:
    void OnItemWasted(Item* item);

    engine::Weak<TM_EventManager> bus_;
    engine::Subscription itemWasted_;
};

}  // namespace TimeManagement
