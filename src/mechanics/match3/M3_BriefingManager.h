#pragma once
#include <functional>
#include <string>

#include "framework/BaseBriefingManager.h"

namespace Match3 {

// A duel level's briefing shows only what the core prepares: the mechanic adds no reward
// slots and has nothing to do when the popup opens or closes.
class M3_BriefingManager : public Mechanics::BaseBriefingManager {
public:
    Mechanics::RewardPlaceHolders PrepareAndSpawnMainRewards(const Root::ROOT_LevelData*, Root::ROOT_BriefingPopup&,
                                                             Root::Difficulty, const std::string&) override {
        return {};
    }
    Mechanics::RewardPlaceHolders PrepareAndSpawnBonusRewards(const Root::LevelData*, Root::ROOT_BriefingPopup&,
                                                              Root::Difficulty, const std::string&) override {
        return {};
    }
    Mechanics::RewardPlaceHolders PrepareAndSpawnAdditionalRewards(const Root::LevelData*, Root::ROOT_BriefingPopup&,
                                                                   Root::Difficulty, const std::string&) override {
        return {};
    }
    void PreparePlayButton(std::function<void()>) override {}
    void PreparePopupUI(Root::ROOT_BriefingPopup&, const std::string&, Root::Difficulty, std::function<void()>,
                        std::function<void()>) override {}
    void OnBriefingOpenAction(const std::string&) override {}
    void OnBriefingClosedAction() override {}
};

}  // namespace Match3
