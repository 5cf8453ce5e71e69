#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts collections bought whole: any, or the one of _locationName (letter case ignored).
class AchievementPurchaseAllCollectibles : public Achievement {
public:
    std::string _locationName;

    std::string ClassName() const override { return "AchievementPurchaseAllCollectibles"; }
    void SubscribeToEvents() override {}  // TODO(ach)
    bool ApplySettings(const AchievementRow& row, std::string& problem) override { (void)row; (void)problem; return true; }  // TODO(ach)

    void OnCollectiblePurchased(Collectible* collectible, bool allCollectiblesPurchased, const std::string& locationName) { (void)collectible; (void)allCollectiblesPurchased; (void)locationName; }  // TODO(ach)
};

}  // namespace Root
