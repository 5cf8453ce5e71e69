#include "screens/ROOT_ScoreBased_HUD.h"

#include <string>

#include "engine/ui/Text.h"

namespace Root {

void ROOT_ScoreBased_HUD::UpdateScoreLabel(int score) {
    shownScore_ = score;
    if (engine::Text* label = scoreLabel.Get()) label->text = std::to_string(score);
}

}  // namespace Root
