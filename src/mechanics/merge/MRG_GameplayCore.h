#pragma once
#include <string>

#include "mechanics/gameplay/BaseGameplayCore.h"

namespace Merge {

// The running merge level: its score is the coins gathered in it.
class MRG_GameplayCore : public Mechanics::BaseGameplayCore {
public:
    // Coins of a collected coin piece; the label switches are not used.
    void AddScore(int score, engine::GameObject* source, bool showLabel, bool showOnBubble) override;
    void AdjustScore(int) override {}
    void Clear() override;
    // The level counted as won with three stars: the objectives manager reads the level's
    // objectives and marks each one a success, without events.
    void DebugLevelCompletion(const std::string& levelID);
};

}  // namespace Merge
