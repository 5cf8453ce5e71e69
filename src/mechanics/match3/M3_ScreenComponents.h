#pragma once

namespace Match3 {

// Registers the duel's screens: the HUD and its panels, the in-game menu, the UI manager, the
// level button and the briefing.
void RegisterScreenComponents();

}  // namespace Match3
