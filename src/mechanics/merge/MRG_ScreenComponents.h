#pragma once

namespace Merge {

// Registers the merge screens' components: HUD, in-game menu, UI manager and configuration,
// level button, briefing and diary.
void RegisterScreenComponents();

}  // namespace Merge
