#pragma once
#include "core/Difficulty.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "framework/BaseUIManager.h"
#include "mechanics/time_management/shell/TM_ShellScreens.h"

namespace TimeManagement {

class TM_IngameMenu;
class TM_MinigameGameplayRewardPopup;

// The mechanic's UI manager: its in-game menu, the minigame reward popup, the critter
// pictures of each difficulty and whether the game may pause. It is the shell's screens: the
// core and the timeline reach its popups and the critter marker through that interface.
class TM_UIManager : public Mechanics::BaseUIManager, public TM_ShellScreens {
public:
    // The mechanic's in-game menu; set by that menu's Init.
    engine::Weak<TM_IngameMenu> TM_gamePlayMenu;
    engine::Weak<TM_MinigameGameplayRewardPopup> minigameGameplayRewardPopup;

    // The in-game menu's critter marker, skinned for the difficulty; false without one.
    bool FlyCritterMarker(Root::Difficulty difficulty, std::function<void()> arrived) override;
    void ShowPremiumReward(int earned, int stars) override;
    void OpenDayEndPopup() override;

    // The game may not pause while a tutorial chain runs.
    bool CanPauseGame() const override;
    // Easy, Medium, Hard: the HUD critter when hud, else the popup one; any other value none.
    engine::Sprite GetDifficultyCritterSprite(Root::Difficulty difficulty, bool hud) const;

    // The critter pictures of the UI skin; empty without one.
    engine::Sprite critterEasySprite() const;
    engine::Sprite critterNormalSprite() const;
    engine::Sprite critterHardSprite() const;
    engine::Sprite guiCritterEasySprite() const;
    engine::Sprite guiCritterNormalSprite() const;
    engine::Sprite guiCritterHardSprite() const;
};

}  // namespace TimeManagement
