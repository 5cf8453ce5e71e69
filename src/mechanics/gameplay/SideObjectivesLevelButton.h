#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/IMainManager.h"
#include "screens/ROOT_LevelButton.h"

namespace Root {
class AwardIcon;
}

namespace Mechanics {

// A board mechanic's level button on the navigation bar: the locked look, one bonus icon per
// side objective the level's row names ("#SO1" to "#SO3"), and the star, side and score
// animations. The side animations light only the side objectives the level's saved record
// shows reached. Each mechanic names the levels sheets its rows come from.
class SideObjectivesLevelButton : public Root::ROOT_LevelButton {
public:
    static inline const char* const STAR_TRIGGER = "star_unlocked";
    static inline const char* const SCORE_TRIGGER = "score";

    // --- Scene fields ---
    std::vector<engine::Weak<Root::AwardIcon>> bonuses;

    void Awake() override;
    void Init(const std::string& levelName, const Root::LevelData& levelData, int index, std::function<void()> onClickCallback,
              std::function<void()> onScoreAnimationEnd, std::function<void()> onScoreAnimation, float increaseValue,
              float decreaseValue, const std::string& levelNumber, bool onEpisodeChanged) override;
    void OnScoreAnimationEnd() override;
    void PlayButtonScoreAnimation() override;

    // Shows the bonus icons of the side objectives the level's row names.
    void ShowProperAmountOfBonuses(const std::string& levelName);

    // Entry points of the button's animation events.
    void AnimateStar();
    void AnimateSide1() { AnimateSide(1); }
    void AnimateSide2() { AnimateSide(2); }
    void AnimateSide3() { AnimateSide(3); }

    // "side" + number + "_unlocked".
    static std::string SideTrigger(int number);
    // The saved record's entry for that side objective (1 to 3) is 0 or more.
    bool SideObjectiveReached(int number) const;

protected:
    // The mechanic's levels sheets by location; none while its main manager is missing.
    virtual const LocationsLevelsMap* LocationsLevels() const = 0;
    void HideAllBonuses();

private:
    void AnimateSide(int number);
};

}  // namespace Mechanics
