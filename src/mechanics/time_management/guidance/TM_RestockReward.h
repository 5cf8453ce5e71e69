#pragma once
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "mechanics/time_management/shell/TM_ShellScreens.h"
#include "minigames/ROOT_MinigameReward.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace TimeManagement {

class ItemMaker;

// A minigame reward that turns the stars of a nested time-management gameplay into items
// restocked by an item maker; the star row shows the restocked item instead of stars.
class TM_RestockReward : public Root::ROOT_MinigameReward, public TM_RestockingReward {
public:
    // --- Scene fields ---
    engine::Sprite restockItemSprite, restockItemBackground, restockItemFrame;
    engine::Weak<engine::Animator> restockItemAnimator;
    engine::Weak<ItemMaker> itemMaker;

    using Root::ROOT_MinigameReward::Init;
    // Only a time-management gameplay core takes the times and restocks the maker.
    void ConnectMinigame(Root::ROOT_Minigame& minigame) override;
    // The maker starts the run with no restock won.
    void Init() override;
    bool PrepareStar1(Root::MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator) override;
    bool PrepareStar2(Root::MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator) override;
    bool PrepareStar3(Root::MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator) override;
    // Every star image, background and frame of the popup shows the item's sprites; an
    // unset sprite leaves those images as they are.
    void SetPopupSprites(Root::MinigamePopup* popup) override;

private:
    bool PrepareStar(engine::Image*& image, engine::Animator*& animator) const;
};

}  // namespace TimeManagement
