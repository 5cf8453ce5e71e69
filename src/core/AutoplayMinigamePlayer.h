#pragma once
#include "core/Services.h"
#include "engine/core/Event.h"

namespace Root {

class ROOT_Minigame;

// The debug tools' autoplay state for minigames, kept by the world: while the debug manager's
// autoplay switch is on, every minigame that starts (the hub's MinigameStarted) is handed to
// play, which the layer that knows the minigames sets before start-up.
struct AutoplayMinigamePlayer {
    using Player = void (*)(ROOT_Minigame& minigame);
    Player play = nullptr;
    engine::Subscription started;  // the debug manager's listener, added once
};

}  // namespace Root
