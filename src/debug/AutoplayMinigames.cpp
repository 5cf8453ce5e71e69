#include "debug/AutoplayMinigames.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"

namespace Root {

void AutoplayMinigames::Play(ROOT_Minigame& minigame) { minigame.StartRoutine(PlayAfterDelay(&minigame)); }

engine::Routine AutoplayMinigames::PlayAfterDelay(ROOT_Minigame* minigame) {
    engine::Weak<ROOT_Minigame> run(minigame);
    co_await engine::WaitSeconds{START_DELAY};
    ROOT_Minigame* game = run.Get();
    if (!game || game->finished) co_return;
    // The switch may have gone off during the wait: the player takes over then.
    const ROOT_DebugManager* debug = Reach<ROOT_DebugManager>();
    if (!debug || !debug->autoplay) co_return;
    ROOT_DebugManager::Log("Autoplay: playing minigame " + game->Name());
    game->ShowMinigameResultAndFinish();
}

}  // namespace Root
