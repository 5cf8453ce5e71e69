#pragma once
#include <optional>
#include <string>

#include "core/State.h"

namespace Root {

class IPublishingManager;

// The app state of a played content (a level or a game cutscene): it starts the level
// launcher and, when the content is left, chooses where the app goes.
class LevelState : public State {
public:
    engine::Routine Init() override;
    void OnTransition() override;
    void Clear() override;

    // Whether leaving levelId ends the game (its outro or the credits) rather than going back
    // to the map: the story's last level, or the publisher's last level of a limited game;
    // a limited game that stops short of the story's end goes back to the map.
    static bool EndsTheGame(const std::string& levelId, const std::optional<std::string>& storyLastLevel,
                            const IPublishingManager* publishing);

private:
    // The back key's question; yes leaves the level for the map, no leaves it playing.
    void AskToLeave();
};

}  // namespace Root
