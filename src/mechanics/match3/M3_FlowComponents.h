#pragma once

namespace Match3 {

// The scene components of the level flow, its managers, the gameplay core, the profile and the bus. The mechanic's registration calls it.
void RegisterFlowComponents();

}  // namespace Match3
