#include "mechanics/example/E_GameplayCore.h"

#include <algorithm>

#include "core/Reach.h"
#include "ui/ROOT_UIManager.h"

namespace Example {

void E_GameplayCore::InitInputView() { star1Thresholds = 0; }

void E_GameplayCore::AddScore(int points, engine::GameObject* /*source*/, bool /*showLabel*/, bool /*showOnBubble*/) {
    score += points;
    // The HUD counts the gain up.
    if (Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>()) ui->AddScore(points);
}

void E_GameplayCore::AdjustScore(int newScore) { score = std::max(score, newScore); }

}  // namespace Example
