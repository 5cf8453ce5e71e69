/*
 * Links a nested minigame to an item maker and dresses the minigame's popup as the restocked item.
 * ConnectMinigame hands the star time thresholds and the maker to the gameplay core, Init marks
 * the maker, and the star calls and SetPopupSprites put this reward's sprites on the popup. The
 * three star calls share PrepareStar, so the stars differ only in the image and animator they pass
 * in.
 */
#include "mechanics/time_management/guidance/TM_RestockReward.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "minigames/MinigamePopup.h"

namespace TimeManagement {

namespace {

void Paint(const engine::Sprite& sprite, std::initializer_list<const engine::Weak<engine::Image>*> images) {
    if (sprite.Empty()) return;
    // An image that is gone or was not assigned is skipped, and the rest are still painted.
    for (const engine::Weak<engine::Image>* weak : images)
        if (engine::Image* image = weak->Get()) image->sprite = sprite;
}

}  // namespace

void TM_RestockReward::ConnectMinigame(Root::ROOT_Minigame& minigame) {
    auto* core = dynamic_cast<TM_GameplayCore*>(&minigame);
    if (!core) return;
    core->SetMinigameTimeTresholds(minigameStar1Threshold, minigameStar2Threshold, minigameStar3Threshold);
    core->SetRestockItemMaker(itemMaker.Get());
}

void TM_RestockReward::Init() {
    if (ItemMaker* maker = itemMaker.Get()) maker->SetItemMakerAsMinigameRestock();
}

// Needs both an item sprite and an animator: with either missing the caller gets false, a null
// animator and an untouched image. On success image still points at the caller's widget and only
// its sprite changes, while animator is redirected to the reward's own.
bool TM_RestockReward::PrepareStar(engine::Image*& image, engine::Animator*& animator) const {
    engine::Animator* ownAnimator = restockItemAnimator.Get();
    if (restockItemSprite.Empty() || !ownAnimator) {
        animator = nullptr;
        return false;
    }
    if (image) image->sprite = restockItemSprite;
    animator = ownAnimator;
    return true;
}

bool TM_RestockReward::PrepareStar1(Root::MinigamePopup*, engine::Image*& image, engine::Animator*& animator) {
    return PrepareStar(image, animator);
}

bool TM_RestockReward::PrepareStar2(Root::MinigamePopup*, engine::Image*& image, engine::Animator*& animator) {
    return PrepareStar(image, animator);
}

bool TM_RestockReward::PrepareStar3(Root::MinigamePopup*, engine::Image*& image, engine::Animator*& animator) {
    return PrepareStar(image, animator);
}

void TM_RestockReward::SetPopupSprites(Root::MinigamePopup* popup) {
    if (!popup) return;
    Paint(restockItemSprite, {&popup->star1Image, &popup->star2Image, &popup->star3Image});
    Paint(restockItemBackground, {&popup->star1Background, &popup->star2Background, &popup->star3Background});
    Paint(restockItemFrame, {&popup->star1Frame, &popup->star2Frame, &popup->star3Frame});
}

}  // namespace TimeManagement
