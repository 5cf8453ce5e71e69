#pragma once
#include "engine/core/Weak.h"
#include "screens/ROOT_HUD.h"

namespace engine {
class Text;
}

namespace Root {

// A HUD that shows the main gameplay's score; base of the mechanics' HUDs. The clock and the
// star bar are not built yet.
class ROOT_ScoreBased_HUD : public ROOT_HUD {
public:
    // The label that shows the score, if the HUD has one.
    engine::Weak<engine::Text> scoreLabel;

    // Shows the score at once; counting up is not built yet.
    void UpdateScoreLabel(int score);
    int ShownScore() const { return shownScore_; }

private:
    int shownScore_ = 0;
};

}  // namespace Root
