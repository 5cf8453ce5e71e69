#pragma once
#include <memory>
#include <string>

#include "core/Reach.h"
#include "framework/BasePlayerProfile.h"

namespace Root {
class LevelRewardData;
class ROOT_LevelData;
}  // namespace Root

namespace Mechanics {
class BaseGameplayCore;
}

namespace TimeManagement {

class TM_LevelData;

// Scores a completed level: stars, critter and side-objective crown, each stored at the
// difficulty it was won at, paying premium currency the first time. Keeps no state: it
// reads the selected slot and the level manager's main gameplay.
class TM_PlayerProfile : public Mechanics::BasePlayerProfile {
public:
    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelName) override;

    // The level's time-management record in the selected slot; null when there is none.
    TM_LevelData* GetLevelData(const std::string& level) const;

    // Raises the stored star to the current difficulty when it was reached in this play
    // and stored lower; true when it changed.
    virtual bool TrySetStar(const std::string& levelName, int starIndex);
    // True when starIndex is below the main gameplay's reached stars.
    virtual bool CurrentlyStarReachedOnLevel(const std::string& levelName, int starIndex);

protected:
    // premiumCurrency counts what this completion pays.
    virtual void HandleStars(const std::string& levelName, Root::LevelRewardData& rewards, int& premiumCurrency);
    virtual void HandleCritter(const std::string& levelName, Root::LevelRewardData& rewards, int& premiumCurrency);
    virtual void HandleNoCritter(const std::string& levelName, int& premiumCurrency);
    virtual void HandleDiamond(const std::string& levelName, Root::LevelRewardData& rewards, int& premiumCurrency);
    virtual void HandleNoDiamondForSideObjective(const std::string& levelName, int& premiumCurrency);

    // The running level's main gameplay, through the mechanic's registered level manager.
    Mechanics::BaseGameplayCore* MainGameplay() const;
    // The main gameplay's difficulty as an integer (the profile's when there is none).
    int CurrentDifficulty() const;
    // The running level's earned-coin flag: stars 0 to 2, critter 3, side-objective crown 4.
    void SetCoinEarned(int index, bool earned) const;
};

}  // namespace TimeManagement

namespace Root {

// A plain object of the world, made on first use and ended with it.
template <>
struct Lookup<TimeManagement::TM_PlayerProfile> {
    static TimeManagement::TM_PlayerProfile* Find() { return &Service<TimeManagement::TM_PlayerProfile>(); }
};

}  // namespace Root
