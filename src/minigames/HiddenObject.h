#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Roster.h"

namespace Root {

// An object the player finds in a hidden-object minigame.
class HiddenObject : public engine::Component {
public:
    // Found: the object goes away and the hub hears of it.
    void OnFindObject();
    // The findable ones of world, in lookup order, without a search.
    static const std::vector<HiddenObject*>& Findable(engine::World& world);

    // Set up in the scene: a press on its click target finds it.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class engine::Roster<HiddenObject>;
    int rosterSlot_ = -1;
    bool hooked_ = false;
};

}  // namespace Root
