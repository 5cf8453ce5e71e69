#pragma once
#include "framework/MechanicsForward.h"

namespace Mechanics {

// The main gameplay's score and stars as the level screens below it read them (the HUD never
// computes either); mechanics/gameplay's BaseGameplayCore implements it.
class IGameplayScore {
public:
    virtual ~IGameplayScore() = default;

    virtual int GameplayScore() const = 0;
    virtual int GameplayStarsReached() const = 0;
    // The score of star 1, 2 or 3 for index 0, 1 or 2; 0 for any other index.
    virtual int GameplayStarThreshold(int index) const = 0;
    virtual Root::Difficulty GameplayDifficulty() const = 0;
};

}  // namespace Mechanics
