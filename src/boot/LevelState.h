#pragma once
#include "core/State.h"

namespace Root {

// The app state of a played content (a level or a game cutscene): it starts the level
// launcher and, when the content is left, chooses where the app goes.
class LevelState : public State {
public:
    engine::Routine Init() override;
    void OnTransition() override;
    void Clear() override;

private:
    // The back key's question; yes leaves the level for the map, no leaves it playing.
    void AskToLeave();
};

}  // namespace Root
