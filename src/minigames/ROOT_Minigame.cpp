#include "minigames/ROOT_Minigame.h"

#include "content/IPlayerProgress.h"
#include "mechanics/framework/ILevelManager.h"
#include "mechanics/framework/MechanicsConnector.h"

namespace Root {

namespace {

Mechanics::ILevelManager* CurrentLevelManager() {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return nullptr;
    return Mechanics::MechanicsConnector::CurrentMechanicsModel()->LevelManager.Get();
}

}  // namespace

Difficulty ROOT_Minigame::CurrentDifficulty() const {
    const IPlayerProgress* progress = IPlayerProgress::Current();
    return progress ? progress->PlayerDifficulty() : Difficulty::Medium;
}

void ROOT_Minigame::Finish(const std::string& /*levelName*/, bool wasInterrupted) { OnMinigameFinish(wasInterrupted); }

void ROOT_Minigame::Clear() {
    score = 0;
    starsReached = 0;
    interrupted = false;
    paused_ = false;
    nestedGameplay.Reset(nullptr);
}

void ROOT_Minigame::OnMinigameFinish(bool wasInterrupted) {
    interrupted = wasInterrupted;
    // Taken out first: the action may nest or finish another minigame.
    auto onFinish = std::move(parameters_.onFinish);
    parameters_.onFinish = nullptr;
    if (onFinish) onFinish(wasInterrupted);
}

void ROOT_Minigame::NestGameplay(ROOT_Minigame* minigame) {
    if (!minigame || minigame == this) return;
    nestedGameplay.Reset(minigame);
    engine::Weak<ROOT_Minigame> self(this);
    minigame->parameters_.onFinish = [self](bool) {
        if (ROOT_Minigame* owner = self.Get()) owner->HandleNestedGameplayFinish();
    };
    minigame->OnStart();
    if (Mechanics::ILevelManager* levelManager = CurrentLevelManager()) levelManager->SetCurrentGameplay(minigame);
}

void ROOT_Minigame::HandleNestedGameplayFinish() {
    OnNestedGameplayFinished();
    if (Mechanics::ILevelManager* levelManager = CurrentLevelManager()) levelManager->SetCurrentGameplay(this);
}

}  // namespace Root
