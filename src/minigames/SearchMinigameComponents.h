#pragma once

namespace Root {

// The search, choose and spot-the-difference kinds, their differences and hidden objects.
void RegisterSearchMinigameComponents();

}  // namespace Root
