#pragma once

namespace TimeManagement {

// The mechanic's achievement kinds: as components, and as kinds the achievements
// configuration can build from its sheet.
void RegisterMechanicAchievements();

}  // namespace TimeManagement
