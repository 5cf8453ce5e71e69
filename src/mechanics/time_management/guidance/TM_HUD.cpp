/*
 * Runs the time-management score HUD and fills its critter slot once the critter is found. Init
 * and ResetScoreView empty the slot, the CritterFound event fills it, and the kept subscription
 * ties Init to OnDestroy. Two things are switched separately: the image component for the icon,
 * and the icon's parent object for the slot as a whole.
 */
#include "mechanics/time_management/guidance/TM_HUD.h"

#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "progress/ROOT_PlayerProfile.h"

namespace TimeManagement {

namespace {

// Disables the image component only, so the slot around it stays visible as an empty holder.
void HideCritterImage(engine::Image* image) {
    if (image) image->SetEnabled(false);
}

}  // namespace

void TM_HUD::Init() {
    ROOT_ScoreBased_HUD::Init();
    // Init runs again for every level: one subscription, not one per level.
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) {
        events->CritterFound.Remove(critterFound_);
        critterFound_ = events->CritterFound.Add(this, [this](const std::string& levelName) { OnCritterFound(levelName); });
    }
    HideCritterImage(critterRawImage.Get());
    if (InventoryView* view = inventory.Get()) {
        view->Init();
        view->Clear();
    }
}

void TM_HUD::OnDestroy() {
    // The handler captures this object, so it has to leave the event before the HUD is gone.
    if (TM_EventManager* events = Root::Reach<TM_EventManager>()) events->CritterFound.Remove(critterFound_);
    ROOT_ScoreBased_HUD::OnDestroy();
}

void TM_HUD::PrepareHUDOnEnable() {
    ROOT_ScoreBased_HUD::PrepareHUDOnEnable();
    toggleCritter(true);
}

void TM_HUD::toggleCritter(bool state) {
    engine::Image* image = critterRawImage.Get();
    if (engine::GameObject* slot = image ? image->GetGameObject().Parent() : nullptr) slot->SetActive(state);
}

void TM_HUD::ResetScoreView() {
    ROOT_ScoreBased_HUD::ResetScoreView();
    HideCritterImage(critterRawImage.Get());
}

// The level name is not looked at: any find that the event reports fills the slot.
void TM_HUD::OnCritterFound(const std::string&) {
    engine::Image* image = critterRawImage.Get();
    if (!image) return;
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    const TM_UIManager* ui = Root::Reach<TM_UIManager>();
    // Medium stands in while there is no profile. Without a UI manager the sprite stays as it was,
    // and the image is enabled all the same.
    const Root::Difficulty difficulty = profile ? profile->CurrentDifficulty() : Root::Difficulty::Medium;
    if (ui) image->sprite = ui->GetDifficultyCritterSprite(difficulty, true);
    image->SetEnabled(true);
}

engine::Vec3 TM_HUD::GetCritterPosition() const {
    if (const engine::Image* image = critterRawImage.Get()) return image->GetGameObject().GetTransform().Position();
    return GetGameObject().GetTransform().Position();
}

void TM_HUD::SetInventoryAnimationOrientation(bool vertical) {
    if (InventoryView* view = inventory.Get()) view->SetOrientation(vertical);
}

void TM_HUD::ToggleStar(int index, bool show) {
    engine::Animator* animator = nullptr;
    switch (index) {
        case 0: animator = star1Animator.Get(); break;
        case 1: animator = star2Animator.Get(); break;
        case 2: animator = star3Animator.Get(); break;
        default: return;
    }
    if (animator) animator->GetGameObject().SetActive(show);
}

void TM_HUD::ShowCritterHolder(bool show) {
    engine::Image* image = critterRawImage.Get();
    if (engine::GameObject* holder = image ? image->GetGameObject().Parent() : nullptr) holder->SetActive(show);
}

}  // namespace TimeManagement
