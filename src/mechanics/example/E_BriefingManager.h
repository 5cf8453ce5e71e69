#pragma once
#include <functional>
#include <string>

#include "framework/BaseBriefingManager.h"

namespace Example {

// The template mechanic's briefing: one star icon per star of the level record (its icon
// shown once the star is won), no bonus or additional rewards, and the level caption.
class E_BriefingManager : public Mechanics::BaseBriefingManager {
public:
    // The reward display the star icons use.
    static inline const std::string STAR_REWARD_ID = "Star";

    Mechanics::RewardPlaceHolders PrepareAndSpawnMainRewards(const Root::ROOT_LevelData* levelData,
                                                             Root::ROOT_BriefingPopup& popup,
                                                             Root::Difficulty difficulty,
                                                             const std::string& levelId) override;
    Mechanics::RewardPlaceHolders PrepareAndSpawnBonusRewards(const Root::LevelData*, Root::ROOT_BriefingPopup&,
                                                              Root::Difficulty, const std::string&) override {
        return {};
    }
    Mechanics::RewardPlaceHolders PrepareAndSpawnAdditionalRewards(const Root::LevelData*, Root::ROOT_BriefingPopup&,
                                                                   Root::Difficulty, const std::string&) override {
        return {};
    }
    // The briefing's play button runs onClick.
    void PreparePlayButton(std::function<void()> onClick) override;
    // The caption: the translation of "level", a blank and the level's visible number.
    void PreparePopupUI(Root::ROOT_BriefingPopup& popup, const std::string& levelId, Root::Difficulty difficulty,
                        std::function<void()> onClick, std::function<void()> onBack) override;
    void OnBriefingOpenAction(const std::string&) override {}
    void OnBriefingClosedAction() override {}
};

}  // namespace Example
