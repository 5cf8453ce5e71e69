#pragma once
#include "minigames/MinigameSearchDifferences.h"

namespace Root {

// A random selection of the candidates, none overlapping another, is shown and must be found.
class MinigameSearch : public MinigameSearchDifferences {
public:
    int shownDifferencesCount = 0;
    int shownCount = 0;  // during the draws

    void OnStart() override;
    void OnMinigameRestart() override;
    void OnButtonDown(MinigameElementButton* button) override;

    void HideAllDifferences();
    void RandomizeDifferencesToBeHidden();
    // Shows the candidate and tells whether it overlaps one shown before it.
    bool IsColliding(HiddenDifference& candidate);
};

}  // namespace Root
