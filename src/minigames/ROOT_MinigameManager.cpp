/*
 * Collects the scene's minigames under their object names, then sets their visibility before the
 * start and checks their hint data. Init fills the map that both later passes and TryGetMinigame
 * read, so lookups find nothing until it has run. Entries are weak, so each reader checks that the
 * minigame still exists.
 */
#include "minigames/ROOT_MinigameManager.h"

#include "core/ROOT_DebugManager.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "minigames/ROOT_Minigame.h"

namespace Root {

void ROOT_MinigameManager::Init() {
    minigames.clear();
    for (ROOT_Minigame* minigame : GetWorld().FindObjectsOfType<ROOT_Minigame>(false)) {
        const std::string& name = minigame->GetGameObject().Name();
        // emplace leaves an existing entry alone and returns false in second, so a later minigame
        // with a taken name is logged and not registered.
        if (!minigames.emplace(name, engine::Weak<ROOT_Minigame>(minigame)).second)
            ROOT_DebugManager::Log("Duplicated minigame in the scene: " + name);
    }
    // Has to follow the search above, which skips inactive objects: a minigame hidden earlier
    // would not be registered.
    HideMinigames();
    CheckMinigameTutorials();
}

void ROOT_MinigameManager::HideMinigames() {
    // A level's own gameplay is the level: its object stays as the scene has it.
    for (const auto& [name, entry] : minigames)
        if (ROOT_Minigame* minigame = entry.Get(); minigame && !minigame->IsLevelGameplay())
            minigame->GetGameObject().SetActive(minigame->visibleBeforeStart);
}

void ROOT_MinigameManager::CheckMinigameTutorials() {
    for (const auto& [name, entry] : minigames) {
        const ROOT_Minigame* minigame = entry.Get();
        // A level's own gameplay is never opened in the popup, so it has no hint to show.
        if (!minigame || minigame->IsLevelGameplay()) continue;
        const MinigameTutorialData& data = minigame->GetMinigameTutorialData();
        const bool noPicture = data.Sprite.Empty();
        const bool noText = StringExtension::IsBlank(data.TutorialTextId);
        const std::string kind = minigame->Name();
        // With both parts missing there is just a logged error; with one missing, a prompt is
        // shown as well. A picture with a blank text id, for example, ends in the last branch.
        if (noPicture && noText) {
            ROOT_DebugManager::LogError("MinigameTutorialData for minigame " + kind + " is not definied!");
        } else if (noPicture) {
            const std::string message = "Text id for minigame " + kind + " in MinigameTutorialData is definied but image is not!";
            ROOT_DebugManager::PromptWarning(message, true);
            ROOT_DebugManager::LogError(message);
        } else if (noText) {
            const std::string message = "Image for minigame " + kind + " in MinigameTutorialData is definied but text id is not!";
            ROOT_DebugManager::PromptWarning(message, true);
            ROOT_DebugManager::LogError(message);
        }
    }
}

bool ROOT_MinigameManager::TryGetMinigame(const std::string& name, ROOT_Minigame*& minigame) const {
    const auto it = minigames.find(name);
    // The output is written on both paths. A minigame that has been destroyed gives null and
    // false, the same as an unknown name.
    minigame = it != minigames.end() ? it->second.Get() : nullptr;
    return minigame != nullptr;
}

}  // namespace Root
