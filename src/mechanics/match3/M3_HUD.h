#pragma once
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "screens/ROOT_ScoreBased_HUD.h"

namespace engine {
class Button;
}

namespace Match3 {

class M3_CharacterStatsUI;

// One of the duel's two HUD layouts: the common score HUD with its menu button (wired by the
// base to the settings popup), a hint button, and the player's and the opponent's panels.
class M3_HUD : public Root::ROOT_ScoreBased_HUD {
public:
    // --- Scene fields ---
    engine::Weak<M3_CharacterStatsUI> characterStats;
    engine::Weak<M3_CharacterStatsUI> opponentStats;
    engine::Weak<engine::Button> hintButton;

    M3_CharacterStatsUI* CharacterStatsUI() const { return characterStats.Get(); }
    M3_CharacterStatsUI* OpponentStatsIU() const { return opponentStats.Get(); }

    // The common HUD's Init; in a duel the hint button asks for one hint per tap, however
    // often this runs.
    void Init() override;
    static void ShowHint();

private:
    engine::Subscription hintClick_;
};

}  // namespace Match3
