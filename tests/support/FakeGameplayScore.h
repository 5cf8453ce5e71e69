#pragma once
#include "core/Difficulty.h"
#include "framework/IGameplayScore.h"
#include "support/FakeLevelManager.h"

namespace testsupport {

// The main gameplay's score and stars as the test sets them.
class FakeGameplayScore : public Mechanics::IGameplayScore {
public:
    int score = 0, stars = 0;
    int thresholds[3] = {100, 200, 300};
    Root::Difficulty difficulty = Root::Difficulty::Medium;
    int GameplayScore() const override { return score; }
    int GameplayStarsReached() const override { return stars; }
    int GameplayStarThreshold(int index) const override { return index >= 0 && index < 3 ? thresholds[index] : 0; }
    Root::Difficulty GameplayDifficulty() const override { return difficulty; }
};

// A level manager whose main gameplay is the fake score, or none; counts the marks that its
// summary was seen.
class ScoreLevelManager : public FakeLevelManager {
public:
    FakeGameplayScore gameplay;
    bool hasGameplay = true;
    int seenMarks = 0;
    Mechanics::IGameplayScore* MainGameplayScore() const override {
        return hasGameplay ? const_cast<FakeGameplayScore*>(&gameplay) : nullptr;
    }
    void MarkSummarySeen() override { ++seenMarks; }
};

}  // namespace testsupport
