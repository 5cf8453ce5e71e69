#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class ROOT_Minigame;

// The minigames of the loaded scenes by their object names, collected when a level starts;
// story script rows look their minigame up here.
class ROOT_MinigameManager : public engine::Component {
public:
    std::map<std::string, engine::Weak<ROOT_Minigame>> minigames;

    // Registers every active minigame of the loaded scenes (the first of a name stays), hides
    // those not visible before their start and reports incomplete hint data.
    void Init();
    bool TryGetMinigame(const std::string& name, ROOT_Minigame*& minigame) const;

private:
    void HideMinigames();
    void CheckMinigameTutorials();
};

}  // namespace Root
