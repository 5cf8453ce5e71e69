#pragma once
#include "mechanics/gameplay/BaseGameplayCore.h"

namespace Example {

// The template's main gameplay: a score and nothing else.
class E_GameplayCore : public Mechanics::BaseGameplayCore {
public:
    void AddScore(int score, engine::GameObject* source, bool showLabel, bool showOnBubble) override;
    // Keeps the larger of the current and the new score.
    void AdjustScore(int newScore) override;

protected:
    // The first star needs no points, so any score wins the level.
    void InitInputView() override;
};

}  // namespace Example
