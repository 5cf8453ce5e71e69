#include "mechanics/time_management/shell/TM_PlayerProfile.h"

#include "progress/LevelRewardData.h"

namespace TimeManagement {

// TODO(reg): every body below.
std::shared_ptr<Root::LevelRewardData> TM_PlayerProfile::HandleScore(const std::string&) {
    return std::make_shared<Root::LevelRewardData>();
}
TM_LevelData* TM_PlayerProfile::GetLevelData(const std::string&) const { return {}; }
bool TM_PlayerProfile::TrySetStar(const std::string&, int) { return {}; }
bool TM_PlayerProfile::CurrentlyStarReachedOnLevel(const std::string&, int) { return {}; }
void TM_PlayerProfile::HandleStars(const std::string&, Root::LevelRewardData&, int&) {}
void TM_PlayerProfile::HandleCritter(const std::string&, Root::LevelRewardData&, int&) {}
void TM_PlayerProfile::HandleNoCritter(const std::string&, int&) {}
void TM_PlayerProfile::HandleDiamond(const std::string&, Root::LevelRewardData&, int&) {}
void TM_PlayerProfile::HandleNoDiamondForSideObjective(const std::string&, int&) {}

}  // namespace TimeManagement
