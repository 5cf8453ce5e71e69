#pragma once
#include <functional>
#include <string>

#include "mechanics/framework/BaseBriefingManager.h"

namespace Example {

// The template mechanic's briefing: one star icon per star of the level record, no bonus or
// additional rewards, and the level caption.
class E_BriefingManager : public Mechanics::BaseBriefingManager {
public:
    Mechanics::RewardPlaceHolders PrepareAndSpawnMainRewards(const Root::ROOT_LevelData* /*levelData*/,
                                                             Root::ROOT_BriefingPopup& /*popup*/,
                                                             Root::Difficulty /*difficulty*/,
                                                             const std::string& /*levelId*/) override {
        return {};  // TODO(rewards)
    }
    Mechanics::RewardPlaceHolders PrepareAndSpawnBonusRewards(const Root::LevelData* /*levelData*/,
                                                              Root::ROOT_BriefingPopup& /*popup*/,
                                                              Root::Difficulty /*difficulty*/,
                                                              const std::string& /*levelId*/) override {
        return {};  // TODO(rewards)
    }
    Mechanics::RewardPlaceHolders PrepareAndSpawnAdditionalRewards(const Root::LevelData* /*levelData*/,
                                                                   Root::ROOT_BriefingPopup& /*popup*/,
                                                                   Root::Difficulty /*difficulty*/,
                                                                   const std::string& /*levelId*/) override {
        return {};  // TODO(rewards)
    }
    // The briefing's play button runs onClick.
    void PreparePlayButton(std::function<void()> /*onClick*/) override {}  // TODO(rewards)
    void PreparePopupUI(Root::ROOT_BriefingPopup& /*popup*/, const std::string& /*levelId*/,
                        Root::Difficulty /*difficulty*/, std::function<void()> /*onClick*/,
                        std::function<void()> /*onBack*/) override {}  // TODO(rewards)
    void OnBriefingOpenAction(const std::string& /*levelId*/) override {}
    void OnBriefingClosedAction() override {}
};

}  // namespace Example
