#include "mechanics/example/E_GameplayCore.h"

#include <algorithm>

namespace Example {

void E_GameplayCore::InitInputView() { starThresholds[0] = 0; }

void E_GameplayCore::AddScore(int points, engine::GameObject* /*source*/, bool /*showLabel*/, bool /*showOnBubble*/) {
    score += points;
}

void E_GameplayCore::AdjustScore(int newScore) { score = std::max(score, newScore); }

}  // namespace Example
