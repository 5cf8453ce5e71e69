#pragma once
#include <functional>
#include <string>

#include "framework/BaseBriefingManager.h"

namespace Mechanics {

// A briefing that shows only what the core prepares: the mechanic adds no reward
// slots and has nothing to do when the popup opens or closes.
class PlainBriefingManager : public BaseBriefingManager {
public:
    RewardPlaceHolders PrepareAndSpawnMainRewards(const Root::ROOT_LevelData*, Root::ROOT_BriefingPopup&, Root::Difficulty,
                                                  const std::string&) override {
        return {};
    }
    RewardPlaceHolders PrepareAndSpawnBonusRewards(const Root::LevelData*, Root::ROOT_BriefingPopup&, Root::Difficulty,
                                                   const std::string&) override {
        return {};
    }
    RewardPlaceHolders PrepareAndSpawnAdditionalRewards(const Root::LevelData*, Root::ROOT_BriefingPopup&, Root::Difficulty,
                                                        const std::string&) override {
        return {};
    }
    void PreparePlayButton(std::function<void()>) override {}
    void PreparePopupUI(Root::ROOT_BriefingPopup&, const std::string&, Root::Difficulty, std::function<void()>,
                        std::function<void()>) override {}
    void OnBriefingOpenAction(const std::string&) override {}
    void OnBriefingClosedAction() override {}
};

}  // namespace Mechanics
