#pragma once

namespace engine {

// Registers the component types of animation, skeletons, 2D picking and audio.
void RegisterAnimationComponents();

}  // namespace engine
