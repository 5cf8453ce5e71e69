#include "core/Reach.h"
#include "mechanics/example/E_Parts.h"

#include "ui/InputManager.h"
#include "ui/ROOT_PlayerUIController.h"

namespace Example {

void E_PlayerController::InterpretInput(float, bool, Root::ActionButtonEventType, Root::InputPlayer* player, engine::Vec3) {
    Root::InputManager* input = Root::Reach<Root::InputManager>();
    if (!input) return;
    for (const auto& controller : input->GetAllControllers()) {
        if (!controller || controller->Player() != player) continue;
        controller->TryHandleCurrentSelectableObject();
        // The next push is told from this one, as in a menu.
        controller->SavePrevInput();
        return;
    }
}

}  // namespace Example
