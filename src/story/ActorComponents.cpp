/*
 * Registers the actor components with the engine's global registry, each under a name and with the
 * members that can be set by field name. RegisterActorComponents has to run before anything looks
 * these names up.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "story/Actor.h"
#include "story/ActorSelfInitializer.h"
#include "story/AnimatorConfig.h"
#include "story/AnimatorSequencer.h"
#include "story/SpeechVisualizer.h"
#include "story/StoryComponents.h"

namespace Root {

void RegisterActorComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // The names are plain strings, so renaming a C++ member does not change them. Worn attachments
    // are among the fields, so an actor can start out wearing some.
    r.Register<Actor>("Actor")
        .Field("idleAnimationText", &Actor::idleAnimationText)
        .Field("defaultSkeleton", &Actor::defaultSkeleton)
        .Field("skeletonS", &Actor::skeletonS)
        .Field("skeletonN", &Actor::skeletonN)
        .Field("skeletonE", &Actor::skeletonE)
        .Field("skeletonSit", &Actor::skeletonSit)
        .Field("skeletonBoat", &Actor::skeletonBoat)
        .Field("skeletonAnimation", &Actor::skeletonAnimation)
        .Field("sitLegs", &Actor::sitLegs)
        .Field("animationAttachments", &Actor::animationAttachments);
    r.Register<ActorSelfInitializer>("ActorSelfInitializer");
    r.Register<SpeechVisualizer>("SpeechVisualizer");
    r.Register<AnimatorSequencer>("AnimatorSequencer").Field("delay", &AnimatorSequencer::delay);
    r.Register<AnimatorConfig>("AnimatorConfig");
}

}  // namespace Root
