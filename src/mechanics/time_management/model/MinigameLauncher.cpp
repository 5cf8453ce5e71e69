#include "mechanics/time_management/model/MinigameLauncher.h"

#include <algorithm>
#include <string>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "minigames/ROOT_Minigame.h"

namespace TimeManagement {

bool MinigameLauncher::Init() {
    const engine::Scene* scene = GetGameObject().GetScene();
    const std::string where = GetGameObject().Name() + " at " + (scene ? scene->Name() : std::string());
    bool attached = true;
    if (useMultipleMinigames) {
        const bool anyUsable = std::any_of(minigames.begin(), minigames.end(), [](const auto& m) { return m.IsAlive(); });
        if (!anyUsable) {
            Root::ROOT_DebugManager::LogError("There is no minigames added to minigames list when useMultipleMinigames is activated in " + where);
            attached = false;
        }
    } else if (!singleMinigame.IsAlive()) {
        Root::ROOT_DebugManager::LogError("Minigame not connected in " + where);
        attached = false;
    }
    return attached;
}

}  // namespace TimeManagement
