#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/shell/TM_ShellScreens.h"
#include "screens/ROOT_ScoreBased_HUD.h"

namespace engine {
class Image;
}

namespace TimeManagement {

class InventoryView;

// The time-management score HUD: the base's score, stars and bar, the main worker's
// inventory strip and the critter slot the found critter flies to.
class TM_HUD : public Root::ROOT_ScoreBased_HUD, public TM_CritterHolderView {
public:
    engine::Weak<InventoryView> inventory;
    // The critter icon; its parent object is the slot itself.
    engine::Weak<engine::Image> critterRawImage;

    // Base Init, then listens for the level's critter; the slot starts empty and the
    // inventory strip cleared.
    void Init() override;
    // The critter icon's slot (its parent object) shown or hidden.
    void ShowCritterHolder(bool show) override;
    // Base, then the critter slot is shown.
    void PrepareHUDOnEnable() override;
    // 0, 1, 2: the first, second, third star animator's object; other numbers do nothing.
    void ToggleStar(int index, bool show) override;
    // Base; the critter slot is empty again.
    void ResetScoreView() override;
    void OnDestroy() override;

    // Shows or hides the critter slot (the icon's parent object).
    void toggleCritter(bool state);
    // The icon shows the HUD critter of the player's difficulty.
    void OnCritterFound(const std::string& levelName);
    // The world position of the critter icon; the HUD's own position without one.
    engine::Vec3 GetCritterPosition() const;
    void SetInventoryAnimationOrientation(bool vertical);

private:
    engine::Subscription critterFound_;
};

}  // namespace TimeManagement
