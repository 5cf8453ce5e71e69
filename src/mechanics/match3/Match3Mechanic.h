#pragma once

namespace Match3 {

// Registers the match-3 component types and its classes' factories with the registry.
void RegisterMatch3Mechanic();

}  // namespace Match3
