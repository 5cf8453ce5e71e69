#include "mechanics/time_management/model/ClickableActor.h"

#include "core/ROOT_DebugManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "story/Actor.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"
#include "story/ROOT_PathTarget.h"

namespace TimeManagement {

void ClickableActor::Init(Root::ROOT_PathTarget* homeTarget, bool ignoreClicksBetweenStops) {
    _ignoreClicksBetweenStops = ignoreClicksBetweenStops;
    _homeTarget.Reset(homeTarget);
    engine::GameObject& self = GetGameObject();
    Root::Actor* actor = self.GetComponent<Root::Actor>();
    engine::SkeletonAnimation* skeleton = actor ? actor->skeletonAnimation.Get() : nullptr;
    if (!skeleton) skeleton = self.GetComponentInChildren<engine::SkeletonAnimation>(true);
    // The tap area covers the actor's figure, standing on its feet.
    auto* area = self.GetComponent<engine::BoxCollider2D>();
    if (!area) area = self.AddComponent<engine::BoxCollider2D>();
    if (skeleton) {
        const engine::Rect bounds = skeleton->Bounds();
        area->size = {bounds.width, bounds.height};
        area->offset = {0, bounds.height / 2};
    }
    area->Changed();
    _pathWalker.Reset(self.GetComponent<Root::PathWalker>());
    _targets.clear();
    _associatedActors.clear();
    currentTargetIndex = 0;
}

bool ClickableActor::TryReachTarget() {
    Root::PathWalker* walker = _pathWalker.Get();
    Root::ROOT_PathTarget* stop = currentTargetIndex >= 0 && currentTargetIndex < static_cast<int>(_targets.size())
                                      ? _targets[static_cast<size_t>(currentTargetIndex)].Get()
                                      : nullptr;
    if (!walker || !stop) {
        Root::ROOT_DebugManager::LogWarning("Clickable actor " + GetGameObject().Name() + " has no stop " +
                                            std::to_string(currentTargetIndex) + " to walk to");
        return false;
    }
    if (auto* speaker = GetGameObject().GetComponent<Root::BubbleSpeaker>()) {
        Root::BubbleSpeaker::HideBubble(speaker);
        speaker->bubble.Reset();
    }
    walks_ = true;
    walker->WalkTo(stop, [this] { walks_ = false; }, [this] { walks_ = false; }, true, _walkAnimationName);
    return true;
}

}  // namespace TimeManagement
