#pragma once
#include <string>

#include "engine/core/Component.h"
#include "core/Difficulty.h"

namespace Root {

// Placed in a location scene so that the scene can be started by itself during development:
// with no app root running it sets the debug level from its settings and opens "base".
class ROOT_BaseSceneLauncher : public engine::Component {
public:
    bool useDebugLevel = true;
    std::string levelName;
    Difficulty levelDifficulty = Difficulty::Easy;
    bool skipIntro = false, skipGameplay = false, skipOutro = false;

    void Awake() override;
    virtual void SetDebugLevel(int locationNo);
};

// A component with no fields and no behaviour.
class GameManager : public engine::Component {};

}  // namespace Root
