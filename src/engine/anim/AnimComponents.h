#pragma once

namespace engine {

// Registers the component types of animation state machines, skeletons and tweens.
void RegisterAnimationComponents();

}  // namespace engine
