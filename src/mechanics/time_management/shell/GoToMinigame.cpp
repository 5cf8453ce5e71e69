/*
 * Helpers for a minigame that sends workers to places in the level. Worker finds who serves a
 * target, Send walks that worker there and reports the arrival through a callback, and Arrive
 * plays what follows: work animation, delay, optional nested minigame, speech bubble and closing
 * animation. Walks and routines outlast the call that starts them, so objects are held by weak
 * links and checked again before use. Send takes the worker's targetLock and gives it back itself
 * only when the walk cannot start.
 */
#include "mechanics/time_management/shell/GoToMinigame.h"

#include <sstream>

#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "engine/core/Transform.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_LevelContext.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "screens/ROOT_IngameMenu.h"
#include "story/Actor.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "ui/ROOT_LangManager.h"

namespace TimeManagement::GoTo {

TM_Operative* Worker(const GoToTargetFields& target) {
    OperativeTarget* place = target.operativeTarget.Get();
    // The level's workers by role, as the level manager lists them.
    return place ? LevelStaff(place->GetWorld()).GetOperativeByRole(static_cast<int>(place->operativeRole)) : nullptr;
}

void ShowButton(const GoToTargetFields& target, bool show) {
    if (Root::MinigameElementButton* button = target.button.Get()) button->GetGameObject().SetActive(show);
}

// Default stream formatting drops trailing zeros and keeps six significant digits: 2.0 becomes "2"
// and 0.5 becomes "0.5".
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

void Send(Root::ROOT_Minigame& game, TM_Operative& worker, const GoToTargetFields& target, bool useStorySpeed,
          const std::string& animation, std::function<void()> arrived) {
    OperativeTarget* place = target.operativeTarget.Get();
    // One errand at a time for a worker.
    if (!place || worker.targetLock) return;
    worker.targetLock = true;
    // The callbacks run later, when the worker, place, button or game may be gone, so they capture
    // weak links instead of the references passed in.
    engine::Weak<TM_Operative> who(&worker);
    engine::Weak<OperativeTarget> where(place);
    engine::Weak<Root::MinigameElementButton> button = target.button;
    engine::Weak<Root::ROOT_Minigame> owner(&game);
    worker.WalkTo(
        place,
        [who, where, arrived] {
            TM_Operative* w = who.Get();
            OperativeTarget* p = where.Get();
            // If either one has disappeared during the walk, arrived is not called, so the caller
            // must not count on it.
            if (!w || !p) return;
            p->Interact(w, [who] {
                if (TM_Operative* idle = who.Get()) idle->Idle();
            });
            // Called as soon as Interact returns, without waiting for the callback that sends the
            // worker back to idle.
            arrived();
        },
        // A walk that cannot start frees the worker and leaves the place to be tried again.
        [who, button, owner] {
            if (TM_Operative* w = who.Get()) w->targetLock = false;
            if (Root::MinigameElementButton* b = button.Get()) b->GetGameObject().SetActive(true);
            if (Root::ROOT_Minigame* g = owner.Get()) g->LogWarning("A worker could not walk to its place; its button is shown again.");
        },
        useStorySpeed, animation);
}

void TickActors() {
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (!launcher) return;
    for (Root::Actor* actor : launcher->GetActorsList())
        if (actor) actor->OnUpdate();
}

void ShowProgress(size_t reached, size_t total) {
    Root::ROOT_IngameMenu* menu = Root::Reach<Root::ROOT_IngameMenu>();
    auto* panel = menu ? dynamic_cast<Root::ROOT_ObjectivesUI*>(menu->ingameBriefing()) : nullptr;
    // The cast to float comes before the division, so 2 of 4 gives 0.5 and not 0. A total of 0 is
    // skipped to avoid dividing by zero, and a briefing of another type shows no progress.
    if (panel && total > 0) panel->SetProgress(static_cast<float>(reached) / static_cast<float>(total));
}

// The parameters are taken by value because the routine pauses: references to the caller's data
// could dangle after the first wait. Without a worker the sequence still runs its delay and nested
// minigame, but plays no animation and shows no bubble.
engine::Routine Arrive(GoToTargetFields target, std::string finishAnimation, std::function<void()> reopen) {
    TM_Operative* worker = Worker(target);
    engine::Weak<Root::BubbleSpeaker> speaker = worker ? worker->bubbleSpeaker : engine::Weak<Root::BubbleSpeaker>();
    engine::Weak<Root::Actor> actor(worker ? worker->GetActor() : nullptr);
    const OperativeTarget* place = target.operativeTarget.Get();
    if (Root::Actor* a = actor.Get(); a && place) {
        bool flip = false;
        // The work direction gives both the skeleton to use and, through flip, whether it is
        // mirrored.
        const Root::Actor::SkeletonType skeleton = Root::Actor::DirectionToSkeletonType(static_cast<int>(place->workDirection), flip);
        const std::string work = place->interactionAnimation.empty() ? OperativeTarget::kDefaultWorkAnimation : place->interactionAnimation;
        a->PlayAnimation(skeleton, work, true, flip, 1, false);
    }
    co_await engine::WaitSeconds{target.onReachDelay};
    // The actor is resolved again after each wait, since it may have been destroyed meanwhile.
    if (Root::Actor* a = actor.Get()) a->PlayAnimation(Root::Actor::SkeletonType::Default, target.onReachAnimation, true, false, 1, false);
    if (Root::ROOT_Minigame* further = target.minigamePopup.Get()) {
        engine::Weak<Root::ROOT_Minigame> shown(further);
        // Started bare it would have no popup, elements or input, and no tick: prepared as any
        // run (paying nothing of its own), it nests into the go-to in a level, which starts it.
        further->Init(Root::MinigameParameters{});
        if (!Mechanics::MechanicsConnector::CurrentLevelManager()) further->OnStart();
        // The weak link is read anew every frame, so the wait ends both when the nested game goes
        // inactive and when it is destroyed.
        for (Root::ROOT_Minigame* m = shown.Get(); m && m->GetGameObject().ActiveSelf(); m = shown.Get()) co_await engine::NextFrame{};
        // Its end closed the popup the go-to plays in.
        if (reopen) reopen();
    }
    if (Root::BubbleSpeaker* s = speaker.Get(); s && !target.bubbleText.empty()) {
        if (Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main())
            canvas->ShowStoryBubble(s, Root::BubbleContent(Root::ROOT_LangManager::Translate(target.bubbleText)), Root::Bubble::BubbleType::Simple,
                                    Root::Bubble::TipType::Simple, false, false);
    }
    // Waits for whatever story bubble the launcher reports, not just the one shown above. With no
    // bubble or no launcher the routine goes straight on to the closing animation.
    co_await engine::WaitWhile([] {
        const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
        return launcher && launcher->StoryBubbleShown();
    });
    if (Root::Actor* a = actor.Get()) a->PlayAnimation(Root::Actor::SkeletonType::Default, finishAnimation, false, false, 1, false);
}

}  // namespace TimeManagement::GoTo
