#pragma once

namespace Match3 {

// Registers the duel's debug, tutorial, balance and objective shells.
void RegisterShellComponents();

}  // namespace Match3
