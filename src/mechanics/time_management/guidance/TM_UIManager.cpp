/*
 * Opens the mechanic's popups, decides whether the game may pause and supplies the critter
 * pictures. A popup that cannot be reached is skipped without an error. Pictures are not stored
 * here: each getter asks the shared UI manager for the image of its skin type when called.
 */
#include "mechanics/time_management/guidance/TM_UIManager.h"

#include "core/Reach.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/guidance/TM_MinigameGameplayRewardPopup.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {


namespace {

// Without a UI manager the result is an empty sprite, so callers need no null check of their own.
engine::Sprite SkinImage(Root::ImageSkinType type) {
    const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    return ui ? ui->Image(type) : engine::Sprite{};
}

}  // namespace

void TM_UIManager::ShowPremiumReward(int earned, int stars) {
    if (TM_MinigameGameplayRewardPopup* popup = minigameGameplayRewardPopup.Get()) popup->Open(earned, stars);
}

void TM_UIManager::OpenDayEndPopup() {
    const TM_IngameMenu* menu = TM_gamePlayMenu.Get();
    // Both the menu and its popup may be missing, and each is checked before Open.
    if (Root::Popup* popup = menu ? menu->dayEndPopup.Get() : nullptr) popup->Open();
}

bool TM_UIManager::CanPauseGame() const {
    const Root::ROOT_TutorialManager* tutorials = Root::Reach<Root::ROOT_TutorialManager>();
    // An active tutorial chain forbids pausing; with no tutorial manager, pausing is allowed.
    return !(tutorials && tutorials->TutorialChainActive);
}

engine::Sprite TM_UIManager::critterEasySprite() const { return SkinImage(Root::ImageSkinType::PopupCritterEasy); }
engine::Sprite TM_UIManager::critterNormalSprite() const { return SkinImage(Root::ImageSkinType::PopupCritterNormal); }
engine::Sprite TM_UIManager::critterHardSprite() const { return SkinImage(Root::ImageSkinType::PopupCritterHard); }
engine::Sprite TM_UIManager::guiCritterEasySprite() const { return SkinImage(Root::ImageSkinType::HudCritterEasy); }
engine::Sprite TM_UIManager::guiCritterNormalSprite() const { return SkinImage(Root::ImageSkinType::HudCritterNormal); }
engine::Sprite TM_UIManager::guiCritterHardSprite() const { return SkinImage(Root::ImageSkinType::HudCritterHard); }

// The hud flag picks the picture set and difficulty the picture in it: Hard with hud set gives the
// HudCritterHard image.
engine::Sprite TM_UIManager::GetDifficultyCritterSprite(Root::Difficulty difficulty, bool hud) const {
    switch (difficulty) {
        case Root::Difficulty::Easy: return hud ? guiCritterEasySprite() : critterEasySprite();
        case Root::Difficulty::Medium: return hud ? guiCritterNormalSprite() : critterNormalSprite();
        case Root::Difficulty::Hard: return hud ? guiCritterHardSprite() : critterHardSprite();
    }
    // Reached only by a value outside the three cases.
    return {};
}

}  // namespace TimeManagement
