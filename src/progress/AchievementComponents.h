#pragma once

namespace Root {

// The achievements configuration and every achievement kind, with their fields.
void RegisterAchievementComponents();

}  // namespace Root
