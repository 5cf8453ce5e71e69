/*
 * Sets up a duel level's button through the shared base, then hides the bonuses where they must
 * not show. It also gives the base the levels map held by the main manager, or null when there is
 * no such manager.
 */
#include "mechanics/match3/M3_LevelButton.h"

#include "core/Reach.h"
#include "mechanics/match3/M3_MainManager.h"
#include "progress/LevelData.h"
#include "progress/ROOT_LevelData.h"

namespace Match3 {

void M3_LevelButton::Init(const std::string& levelName, const Root::LevelData& data, int index,
                          std::function<void()> onClickCallback, std::function<void()> onScoreAnimationEnd,
                          std::function<void()> onScoreAnimation, float increaseValue, float decreaseValue,
                          const std::string& levelNumber, bool onEpisodeChanged) {
    SideObjectivesLevelButton::Init(levelName, data, index, std::move(onClickCallback), std::move(onScoreAnimationEnd),
                                    std::move(onScoreAnimation), increaseValue, decreaseValue, levelNumber, onEpisodeChanged);
    // Being unlocked is not enough to keep the icons: an unlocked level with IsNextLevel set loses
    // them too.
    if (!data.RootData().unlocked || IsNextLevel) HideAllBonuses();
}

const Mechanics::LocationsLevelsMap* M3_LevelButton::LocationsLevels() const {
    const M3_MainManager* main = Root::Reach<M3_MainManager>();
    return main ? &main->LocationsLevels() : nullptr;
}

}  // namespace Match3
