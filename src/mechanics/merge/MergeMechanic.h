#pragma once

namespace Merge {

// Registers the merge component types and its classes' factories with the registry.
void RegisterMergeMechanic();

}  // namespace Merge
