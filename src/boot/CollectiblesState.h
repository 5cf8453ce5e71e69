#pragma once
#include <string>

#include "core/State.h"

namespace Root {

// The collectibles screen, pushed above the map; the back key pops it. Covered by another
// state, its scene hides; uncovered, it shows again.
class CollectiblesState : public State {
public:
    static inline const std::string COLLECTIBLES_SCENE_NAME = "collectibles";

    engine::Routine Init() override;
    // Saves the profile and starts unloading the scene.
    void Clear() override;
    void OnPause() override;
    void OnResume() override;
    void OnTransition() override;
};

}  // namespace Root
