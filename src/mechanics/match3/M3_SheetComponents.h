#pragma once

namespace Match3 {

// The scene components of the configuration and level sheets. The mechanic's registration calls it.
void RegisterSheetComponents();

}  // namespace Match3
