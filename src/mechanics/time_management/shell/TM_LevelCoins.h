#pragma once
#include <cstddef>
#include <vector>

namespace TimeManagement {

// The places of a level's earned-coin flags (the level manager's CoinsEarned, which
// LevelComplete carries): the three stars, the critter and the side-objective crown, each set
// when that reward pays for the first time in the level just completed.
struct TM_LevelCoins {
    static constexpr size_t Star1 = 0, Star2 = 1, Star3 = 2, Critter = 3, SideObjective = 4;

    // A flag the event did not carry counts as not earned.
    static bool Earned(const std::vector<bool>& coins, size_t index) { return index < coins.size() && coins[index]; }
    static int CountEarned(const std::vector<bool>& coins) {
        int n = 0;
        for (size_t i = Star1; i <= SideObjective; ++i) n += Earned(coins, i) ? 1 : 0;
        return n;
    }
};

}  // namespace TimeManagement
