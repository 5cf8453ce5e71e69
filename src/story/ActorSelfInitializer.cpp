/*
 * Initialises the Actor beside it at start, if there is one.
 */
#include "story/ActorSelfInitializer.h"

#include "engine/core/GameObject.h"
#include "story/Actor.h"

namespace Root {

void ActorSelfInitializer::Start() {
    if (Actor* actor = GetComponent<Actor>()) actor->Init("", "");
}

}  // namespace Root
