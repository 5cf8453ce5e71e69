/*
 * Links an element to its surroundings at every Init: the nearest minigame up the parent chain and
 * the click callback on its own object, either of which may come back null.
 */
#include "minigames/MinigameElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/ROOT_Minigame.h"
#include "ui/ClickCallback.h"

namespace Root {

void MinigameElement::Init() {
    cachedTransform = &GetTransform();
    minigame.Reset(GetMinigame(cachedTransform));
    clickCallback_.Reset(GetComponent<ClickCallback>());
}

ROOT_Minigame* MinigameElement::GetMinigame(engine::Transform* parent) {
    for (engine::Transform* at = parent; at; at = at->Parent())
        if (ROOT_Minigame* found = at->GetGameObject().GetComponent<ROOT_Minigame>()) return found;
    return nullptr;
}

}  // namespace Root
