#include "minigames/ROOT_MinigameManager.h"

#include "core/FindCached.h"
#include "engine/core/GameObject.h"
#include "minigames/ROOT_Minigame.h"

namespace Root {

ROOT_MinigameManager* ROOT_MinigameManager::Current() {
    static FindSlot<ROOT_MinigameManager> slot;
    return FindCached(slot);
}

void ROOT_MinigameManager::Register(ROOT_Minigame* minigame) {
    if (!minigame) return;
    for (const auto& known : minigames)
        if (known.Get() == minigame) return;
    minigames.emplace_back(minigame);
}

bool ROOT_MinigameManager::TryGetMinigame(const std::string& name, ROOT_Minigame*& minigame) const {
    minigame = nullptr;
    for (const auto& known : minigames)
        if (ROOT_Minigame* m = known.Get(); m && m->GetGameObject().Name() == name) {
            minigame = m;
            return true;
        }
    for (ROOT_Minigame* m : GetGameObject().GetComponentsInChildren<ROOT_Minigame>(true))
        if (m->GetGameObject().Name() == name) {
            minigame = m;
            return true;
        }
    return false;
}

}  // namespace Root
