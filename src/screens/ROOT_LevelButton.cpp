#include "screens/ROOT_LevelButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Root {

bool ROOT_LevelButton::Unlocked() const {
    const engine::Button* b = _button.Get();
    return gameObject() && gameObject()->ActiveInHierarchy() && b && b->IsInteractable();
}

}  // namespace Root
