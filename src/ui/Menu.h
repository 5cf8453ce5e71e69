#pragma once
#include "engine/core/Component.h"

namespace Root {

// Base of every menu. A menu is shown by activating its object; the UI manager keeps the
// current one.
class Menu : public engine::Component {
public:
    // Runs each time the menu is shown, after its object is active. Input views and the
    // camera set-up of menus come with the UI toolkit; the base has nothing to set up yet.
    virtual void Init() {}
    // Activates the menu's object and runs Init. Menus report themselves ready at once.
    void Enable();
    // Deactivates the menu's object.
    void Disable();
    bool Shown() const;
};

}  // namespace Root
