#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "screens/ROOT_LevelButton.h"

namespace Root {
class AwardIcon;
}

namespace Match3 {

// A duel level's button on the navigation bar: the locked look, one bonus icon per side
// objective the level's row names, and the star, side and score animations. The side
// animations light only what the level's saved record shows reached. A locked level and the
// next level to unlock show no bonus icon.
class M3_LevelButton : public Root::ROOT_LevelButton {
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

    // Shows the bonus icons of the side objectives ("#SO1" to "#SO3") the level's row names.
    void ShowProperAmountOfBonuses(const std::string& levelName);

    // Entry points of the button's animation events.
    void AnimateStar();
    void AnimateSide1() { AnimateSide(1); }
    void AnimateSide2() { AnimateSide(2); }
    void AnimateSide3() { AnimateSide(3); }

    // "side" + number + "_unlocked".
    static std::string SideTrigger(int number);
    // The level's saved record has that side objective (1 to 3) at 0 or more.
    bool SideObjectiveReached(int number) const;

private:
    void AnimateSide(int number);
    void HideAllBonuses();
};

}  // namespace Match3
