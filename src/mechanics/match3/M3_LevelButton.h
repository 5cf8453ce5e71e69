#pragma once
#include <functional>
#include <string>

#include "mechanics/gameplay/SideObjectivesLevelButton.h"

namespace Match3 {

// A duel level's button on the navigation bar: its rows come from the match-3 levels sheets,
// and the next level to unlock shows no bonus icon, as a locked one.
class M3_LevelButton : public Mechanics::SideObjectivesLevelButton {
public:
    void Init(const std::string& levelName, const Root::LevelData& levelData, int index, std::function<void()> onClickCallback,
              std::function<void()> onScoreAnimationEnd, std::function<void()> onScoreAnimation, float increaseValue,
              float decreaseValue, const std::string& levelNumber, bool onEpisodeChanged) override;

protected:
    const Mechanics::LocationsLevelsMap* LocationsLevels() const override;
};

}  // namespace Match3
