/*
 * Adds a nested run's score to the gameplay ApplyingGameplay returns, and does nothing when that
 * is null.
 */
#include "minigames/ROOT_CoinReward.h"

#include "minigames/ROOT_Minigame.h"

namespace Root {

void ROOT_CoinReward::ConnectMinigame(ROOT_Minigame& minigame) { ConnectTimesAndScore(minigame); }

void ROOT_CoinReward::Apply() {
    ROOT_Minigame* nested = nullptr;
    if (ROOT_Minigame* gameplay = ApplyingGameplay(nested)) gameplay->AddNestedScore(*nested);
}

}  // namespace Root
