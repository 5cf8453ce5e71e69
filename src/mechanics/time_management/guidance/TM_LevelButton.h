#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "screens/ROOT_LevelButton.h"

namespace Common {
struct CurrentLevelScoreAnimationData;
}

namespace Root {
class AwardIcon;
class SkinableImage;
}  // namespace Root

namespace TimeManagement {

// The mechanic's level button on the map's bar: the level number, three stars, the critter
// and the crown, each lit in the colour of the difficulty it was earned at. After a played
// level the newly earned icons wait unlit for the score animation, whose clip calls the
// Animate* hooks; locked levels and the next level to unlock show none of them.
class TM_LevelButton : public Root::ROOT_LevelButton {
public:
    // --- Scene fields ---
    engine::Weak<Root::AwardIcon> _critterIcon, _objectiveIcon;
    engine::Weak<Root::SkinableImage> _critterBackground, _objectiveBackground;
    engine::Weak<Root::SkinableImage> _MLIcon;

    // --- State ---
    engine::Sprite critterSprite, objectiveSprite;
    int _critter = -1;    // difficulty the critter was found at, or -1
    int _objective = -1;  // difficulty the crown was earned at, or -1
    bool _playScoreAnimation = false;

    // --- Virtual operations ---
    void Init(const std::string& levelName, const Root::LevelData& levelData, int index, std::function<void()> onClickCallback,
              std::function<void()> onScoreAnimationEnd, std::function<void()> onScoreAnimation, float increaseValue,
              float decreaseValue, const std::string& levelNumber, bool onEpisodeChanged) override;
    void OnScoreAnimationEnd() override;
    void SetButton(const std::string& buttonState) override;
    void PlayButtonScoreAnimation() override;
    // The critter icon waits for the score animation.
    virtual bool GetPlayingCritterAnimation() const;
    virtual void AnimateStar(int star);
    virtual void AnimateDiamond();
    virtual void AnimateCritter();

    // --- Hooks of the button's animation clips ---
    void BaseOnScoreAnimationEnd();
    void AnimateStar1() { AnimateStar(1); }
    void AnimateStar2() { AnimateStar(2); }
    void AnimateStar3() { AnimateStar(3); }
    void PlayUnlockObjectiveAnimation();
    void PlayUnlockCritterAnimation();

    // --- Operations ---
    // Shows the level as the next, still locked one.
    void LockButton();
    // Whether the first starsAmount stars are reached (every star for amounts other than 1, 2).
    static bool AllStarsUnlocked(const std::vector<int>& stars, int starsAmount);
    // A level of one star shows it in the middle slot; one of one or two hides the third.
    void SetAmountOfStarsOnNavbar(int starsAmount);

    // The last played level's button, after a level, with the bar's score still to animate.
    bool ScoreAnimationPending() const;

    void Awake() override;

private:
    static const Common::CurrentLevelScoreAnimationData& AnimationRecord();
    // Every star icon and both reward icons hidden (the mystery-location level keeps its look).
    void HideAwardIcons();
};

}  // namespace TimeManagement
