#pragma once

namespace engine {

// Registers every engine module's component types once (later calls do nothing). The game
// calls it at start-up, before its own types; tests call it before they build worlds.
void RegisterEngineComponents();

}  // namespace engine
