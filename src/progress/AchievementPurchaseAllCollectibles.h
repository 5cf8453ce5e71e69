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
    void SubscribeToEvents() override;
    bool ApplySettings(const AchievementRow& row, std::string& problem) override;

    void OnCollectiblePurchased(Collectible* collectible, bool allCollectiblesPurchased, const std::string& locationName);
};

}  // namespace Root
