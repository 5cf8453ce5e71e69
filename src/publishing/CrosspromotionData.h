#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Root {

// The product family's games that the world map may promote.
enum class CrosspromotionGameName { NONE = 0, VELD1 = 1, VELD2 = 2, VELD3 = 3, NURB1 = 4, NURB2 = 5 };

// What must hold before a cross-promoted game's button shows.
enum class ButtonShowCondition { GameNotInstalled = 0 };

// One cross-promoted game, set on the publishing manager in the scene.
struct CrosspromotionData {
    Root::CrosspromotionGameName CrosspromotionGameName = Root::CrosspromotionGameName::NONE;
    std::vector<ButtonShowCondition> ButtonShowConditions;
    engine::Sprite CrosspromotionButtonIcon;
    int CrosspromotionLevelTriggerpoint = 0;
    bool GameReleased = false;  // only released games have their conditions checked
    std::string PackageName;
    std::string OpenURL;  // not used
};

}  // namespace Root
