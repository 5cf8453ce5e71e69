#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "minigames/MinigameElementButton.h"
#include "minigames/ROOT_Minigame.h"

namespace TimeManagement {

class OperativeTarget;

// One place of a go-to minigame.
struct GoToTargetFields {
    engine::Weak<Root::MinigameElementButton> button;
    engine::Weak<OperativeTarget> operativeTarget;
    float onReachDelay = 0;
    std::string onReachAnimation = "ambient";
    engine::Weak<Root::ROOT_Minigame> minigamePopup;
    std::string bubbleText;
};

// What both go-to minigames do: the player sends workers to places by their buttons; each
// worker walks there, works a while, may open a further minigame and say a line; the run ends
// when every place is reached. During the run it ticks every actor of the scene.
template <class TargetT>
class GoToMinigame : public Root::ROOT_Minigame {
public:
    using Target = TargetT;

    // --- Scene fields ---
    std::vector<Target> targets;
    bool useStorySpeed = true;
    std::string movementAnimationName = "walk";
    float movementSpeed = 2;
    std::string OnFinishAnimationName = "ambient";
    bool displayProgress = false;

    // --- Run state ---
    std::vector<const Target*> _reachedTargets;

    // A new run counts only its own arrivals, with every place's button shown again.
    void OnStart() override;
    void OnButtonUp(Root::MinigameElementButton* button) override;
    void OnUpdate(float deltaTime) override;
    void OnMinigameSkip() override { ROOT_Minigame::OnMinigameSkip(); }
    // A further minigame still running at the go-to's end (a skip) is broken off with it:
    // left running, it would hold the tick and the input with nothing shown.
    void OnMinigameFinish(bool interrupted) override;
    // The base's: a further minigame nested into this run hands the tick back at its end, so
    // the walks of the other errands go on.
    void CheckMinigameFinish(bool skip);
    engine::Routine OnReachTarget(size_t targetIndex, bool skip);
    // The autoplay's run: each place's button in list order, the next once the last errand's
    // worker is free again, so every walk, work and further minigame plays as a player's
    // would; the last arrival ends the run. A run that cannot get round in the time allowed
    // ends not interrupted, as the base's autoplay does. Only the autoplay calls it.
    engine::Routine AutoPlayToFinish() override;
    static constexpr float AUTOPLAY_TIME_LIMIT = 60;

    // "walk@spd:2" with the defaults.
    std::string MovementAnimation() const;
};

// The parts that do not depend on the target type.
namespace GoTo {
TM_Operative* Worker(const GoToTargetFields& target);
void ShowButton(const GoToTargetFields& target, bool show);
std::string Number(float value);
void Send(Root::ROOT_Minigame& game, TM_Operative& worker, const GoToTargetFields& target, bool useStorySpeed,
          const std::string& animation, std::function<void()> arrived);
void TickActors();
void ShowProgress(size_t reached, size_t total);
// Steps 3 to 9 of an arrival, after the place is counted.
// A further minigame is prepared and nested as any run is, and reopen gives the go-to its
// popup back after it.
engine::Routine Arrive(GoToTargetFields target, std::string finishAnimation, std::function<void()> reopen);
}  // namespace GoTo

template <class TargetT>
void GoToMinigame<TargetT>::OnStart() {
    _reachedTargets.clear();
    for (const Target& target : targets) GoTo::ShowButton(target, true);
    ROOT_Minigame::OnStart();
}

template <class TargetT>
void GoToMinigame<TargetT>::OnButtonUp(Root::MinigameElementButton* button) {
    // An ended run sends nobody, whoever still holds one of its buttons.
    if (!button || finished) return;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].button.Get() != button) continue;
        TM_Operative* worker = GoTo::Worker(targets[i]);
        if (!worker) {
            LogError("No worker for the place of " + button->GetGameObject().Name() + "!");
            return;
        }
        engine::Weak<GoToMinigame> self(this);
        GoTo::Send(*this, *worker, targets[i], useStorySpeed, MovementAnimation(), [self, i] {
            if (GoToMinigame* game = self.Get()) game->StartRoutine(game->OnReachTarget(i, false));
        });
        return;
    }
}

template <class TargetT>
void GoToMinigame<TargetT>::OnUpdate(float /*deltaTime*/) {
    GoTo::TickActors();
}

template <class TargetT>
void GoToMinigame<TargetT>::OnMinigameFinish(bool interrupted) {
    if (Root::ROOT_Minigame* further = nestedGameplay.Get(); further && further->IsActive && !finished)
        further->OnMinigameFinish(true);
    ROOT_Minigame::OnMinigameFinish(interrupted);
}

template <class TargetT>
void GoToMinigame<TargetT>::CheckMinigameFinish(bool /*skip*/) {
    if (_reachedTargets.size() == targets.size()) OnMinigameFinish(false);
}

template <class TargetT>
engine::Routine GoToMinigame<TargetT>::OnReachTarget(size_t targetIndex, bool /*skip*/) {
    if (targetIndex >= targets.size()) co_return;
    const Target& target = targets[targetIndex];
    GoTo::ShowButton(target, false);
    _reachedTargets.push_back(&target);
    if (displayProgress) GoTo::ShowProgress(_reachedTargets.size(), targets.size());
    engine::Weak<GoToMinigame> self(this);
    // A named local, not a temporary of the co_await: the compiler ends such temporaries twice.
    std::function<void()> reopen = [self] {
        if (GoToMinigame* game = self.Get()) game->ReopenPopup();
    };
    co_await GoTo::Arrive(target, OnFinishAnimationName, reopen);
    if (TM_Operative* worker = GoTo::Worker(target)) worker->targetLock = false;
    CheckMinigameFinish(false);
}

template <class TargetT>
engine::Routine GoToMinigame<TargetT>::AutoPlayToFinish() {
    constexpr float kStep = 0.1f;
    engine::Weak<GoToMinigame> self(this);
    for (float waited = 0; waited < AUTOPLAY_TIME_LIMIT; waited += kStep) {
        GoToMinigame* game = self.Get();
        if (!game || game->finished) co_return;
        for (const Target& target : game->targets) {
            if (std::find(game->_reachedTargets.begin(), game->_reachedTargets.end(), &target) != game->_reachedTargets.end()) continue;
            const TM_Operative* worker = GoTo::Worker(target);
            Root::MinigameElementButton* button = target.button.Get();
            // The first place not reached yet: sent when its worker is free and its button shows.
            if (worker && !worker->targetLock && button && button->GetGameObject().ActiveInHierarchy()) game->OnButtonUp(button);
            break;
        }
        co_await engine::WaitSeconds{kStep};
    }
    if (GoToMinigame* game = self.Get(); game && !game->finished) {
        game->LogWarning("Autoplay: the places were not all reached in time; the run ends.");
        game->OnMinigameFinish(false);
    }
}

template <class TargetT>
std::string GoToMinigame<TargetT>::MovementAnimation() const {
    return movementAnimationName + "@spd:" + GoTo::Number(movementSpeed);
}

// The time-management go-to minigame.
struct TM_MinigameGoToTarget : GoToTargetFields {};
class TM_MinigameGoTo : public GoToMinigame<TM_MinigameGoToTarget> {};

}  // namespace TimeManagement

// The same minigame outside the mechanic's namespace, with a target type of its own.
struct MinigameGoToTarget : TimeManagement::GoToTargetFields {};
class MinigameGoTo : public TimeManagement::GoToMinigame<MinigameGoToTarget> {};
