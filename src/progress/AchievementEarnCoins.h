/*
 * Gives the coin-earning kind its class name, which keeps its type key apart from other kinds with
 * the same title and goals.
 */
#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts virtual currency earned.
class AchievementEarnCoins : public Achievement {
public:
    std::string ClassName() const override { return "AchievementEarnCoins"; }
    void SubscribeToEvents() override {}  // TODO(ach)

    void OnCoinsEarned(int amount, const std::string& sourceType, const std::string& source) { (void)amount; (void)sourceType; (void)source; }  // TODO(ach)
};

}  // namespace Root
