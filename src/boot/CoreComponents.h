#pragma once

namespace Root {

// Registers the component types the core scenes ("base", "config", "spawned_objects") hold.
// Call once before loading them; a second call changes nothing.
void RegisterCoreComponents();

}  // namespace Root
