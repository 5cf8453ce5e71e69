#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "mechanics/gameplay/ROOT_Objective.h"

namespace Root {

class ROOT_PathTarget;

// Fails when the named tappable actor reaches the end of its path; succeeds at the end of
// gameplay otherwise.
class SideObjectiveStopActorFromReachingTarget : public ROOT_Objective {
public:
    struct ActorAnimPair {
        std::string actorName;
        std::string animationName;
        bool loopAnimation = false;
        const std::string& ActorName() const { return actorName; }
        const std::string& AnimationName() const { return animationName; }
        bool LoopAnimation() const { return loopAnimation; }
    };

    std::string actorName;
    // Played when the objective fails, once the story's actors can play animations.
    std::vector<ActorAnimPair> failAnimations;

    void Init() override;
    void UnsubscribeFromEvents() override;
    std::string GetObjectivesName() const override { return "_stop_actor_from_reaching_target"; }

private:
    void OnReachedTarget(engine::Component* actor);  // a tappable actor of time management

    engine::Subscription subscription_;
};

}  // namespace Root
