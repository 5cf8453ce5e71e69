#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Root {

class MinigamePopup;
class ROOT_Minigame;

// Decides for a minigame run whether the star timer runs and with which times, how the score
// is formed from the stars kept and what the player gets for a run that ended well. The times
// and the score per star are balance values qualified by the minigame's name.
class ROOT_MinigameReward : public engine::Component {
public:
    static inline const char* const StarTimesSheet = "MasterValues and LevelModifiers";

    int minigameStar1Threshold = 0;  // seconds until the bar is empty
    int minigameStar2Threshold = 0;  // seconds with two stars
    int minigameStar3Threshold = 0;  // seconds with three stars
    int scorePerStar = 0;

    // Reads "star1Time", "star2Time", "star3Time" and "scorePerStar", each followed by "%" and
    // the minigame's name, and reports times that cannot make a star timer.
    virtual void Init(ROOT_Minigame& minigame);
    // The times and the score per star into the minigame.
    virtual void ConnectMinigame(ROOT_Minigame& minigame) = 0;
    // At every start of a run, from the minigame's own Init.
    virtual void Init() {}
    // The run ended well: what the player gets.
    virtual void Apply() {}
    // Lets a reward swap the icon and animator a star lock acts on: true when it did.
    virtual bool PrepareStar1(MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator);
    virtual bool PrepareStar2(MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator);
    virtual bool PrepareStar3(MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator);
    virtual void SetPopupSprites(MinigamePopup* /*popup*/) {}
    virtual bool ToggleStars() const { return false; }
    virtual bool ToggleSpecialCurrency() const { return false; }
    virtual bool BasedOnTime() const { return true; }
    virtual bool IsCurrencyBased() const { return false; }

    // The problem with three star times, or empty when they make a timer (or are all 0).
    static std::string StarTimesProblem(int t1, int t2, int t3);

protected:
    // The gameplay that took the tick back from the ended run and applies its reward (the
    // level's main gameplay), and the run it nested; null without a connected mechanic.
    static ROOT_Minigame* ApplyingGameplay(ROOT_Minigame*& nested);
    // The three times and the score per star into the minigame.
    void ConnectTimesAndScore(ROOT_Minigame& minigame) const;
};

}  // namespace Root
