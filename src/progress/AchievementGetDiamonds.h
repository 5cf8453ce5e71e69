/*
 * Gives the premium-currency kind its class name; as part of the type key, it has to stay the same
 * for saved progress to be matched.
 */
#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts premium currency earned.
class AchievementGetDiamonds : public Achievement {
public:
    std::string ClassName() const override { return "AchievementGetDiamonds"; }
    void SubscribeToEvents() override {}  // TODO(ach)

    void OnDiamondsEarned(int amount, const std::string& sourceType, const std::string& source) { (void)amount; (void)sourceType; (void)source; }  // TODO(ach)
};

}  // namespace Root
