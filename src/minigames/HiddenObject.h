#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Roster.h"
#include "engine/core/Weak.h"
#include "ui/ClickCallback.h"

namespace Root {

// An object the player finds in a hidden-object minigame.
class HiddenObject : public engine::Component {
public:
    // Whose press finds the object; the object's own when not set.
    engine::Weak<ClickCallback> clickTarget;

    // Found: the object goes away and the hub hears of it.
    void OnFindObject();
    // The findable ones of world, in lookup order, without a search.
    static const std::vector<HiddenObject*>& Findable(engine::World& world);

    // The press on the click target finds the object.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class engine::Roster<HiddenObject>;
    int rosterSlot_ = -1;
    ClickCallback::Action findAction_;
};

}  // namespace Root
