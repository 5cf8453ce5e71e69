#include "minigames/HiddenObject.h"

#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"

namespace Root {

void HiddenObject::OnFindObject() {
    gameObject()->SetActive(false);
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnHiddenObjectFound(this);
}

}  // namespace Root
