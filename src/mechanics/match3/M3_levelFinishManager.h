#pragma once
#include <functional>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"

namespace Match3 {

class M3_Character;

// The end of a duel: the player's win finishes the level; the computer's win offers a retry
// or the map.
class M3_levelFinishManager : public engine::Component {
public:
    virtual void TriggerEndGame(M3_Character* characterWon, std::function<void()> startNextPlayerTurnAction);

private:
    void ShowRetryPopup();

    // Made once, reused by every popup.
    std::function<void()> onRetry_, onMap_;
};

}  // namespace Match3

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_levelFinishManager> : FoundIncludingInactive<Match3::M3_levelFinishManager> {};

}  // namespace Root
