#pragma once
#include <string>
#include <utility>

#include "ui/RewardAction.h"

namespace Root {

// How the briefing and the summary show one reward id: the template of its icon (a
// RewardPlaceHolder at the template's root, built by name from the template folder) and
// what the summary does with it.
class LevelRewardUIData {
public:
    LevelRewardUIData() = default;
    explicit LevelRewardUIData(std::string rewardPrefab) : _rewardPrefab(std::move(rewardPrefab)) {}

    std::string _id;
    std::string _rewardPrefab;
    Root::RewardAction _rewardAction;

    const std::string& ID() const { return _id; }
    const std::string& RewardPrefab() const { return _rewardPrefab; }
    const Root::RewardAction& RewardAction() const { return _rewardAction; }
};

}  // namespace Root
