#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class ROOT_Minigame;

// The minigames a story script may start, found by their object names: those listed in the
// scene and those placed below the manager.
class ROOT_MinigameManager : public engine::Component {
public:
    std::vector<engine::Weak<ROOT_Minigame>> minigames;

    static ROOT_MinigameManager* Current();
    void Register(ROOT_Minigame* minigame);
    bool TryGetMinigame(const std::string& name, ROOT_Minigame*& minigame) const;
};

}  // namespace Root
