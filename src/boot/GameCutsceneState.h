#pragma once
#include "core/State.h"

namespace Root {

// Base of the game's own cutscenes (intro, outro, credits): each plays its content in a level
// state pushed above it and, once the cutscene has ended, chooses where the game goes on.
class GameCutsceneState : public State {
public:
    // Leave the cutscene to the map ("returnToMap": started from the map).
    bool returnToMap = false;
    // Replayed by itself (from the story journal).
    bool standalone = false;

    engine::Routine Init() override;
    void Clear() override;
    // The back key leads to the main menu.
    void OnTransition() override;

protected:
    // Waits while the cutscene's content plays.
    engine::Routine WaitForCutscene();
    // Stores the continue name and pushes the content's level state above this one.
    engine::Routine PlayContent(std::string contentID);
};

}  // namespace Root
