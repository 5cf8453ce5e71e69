/*
 * Shows up to two goals alongside a payment offer and takes them down again. Open lets the core
 * popup set itself up, clears both goal widgets and then shows the ones named in the goals map;
 * OnClose runs the core's closing and clears both again. The two static helpers do the widget work
 * and accept a widget that is missing or has no game object.
 */
#include "mechanics/time_management/guidance/TM_PaymentPopup.h"

#include "core/Difficulty.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "screens/ROOT_ContentBonus.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

void TM_PaymentPopup::Open(const std::string& title, const std::string& message, const PaymentButtonData& cancelButtonData,
                           const PaymentButtonData* confirmButtonData, const std::string& infoPanelMessage,
                           const engine::Sprite& infoPanelSprite, const std::map<Goal, bool>& goals) {
    ROOT_COMMON_PaymentPopup::Open(title, message, cancelButtonData, confirmButtonData, infoPanelMessage, infoPanelSprite,
                                   goals);
    // Both start hidden, so a goal absent from the map cannot linger from an earlier Open. With
    // only {Critter: false} the critter appears with its cross and the objective stays down.
    HideGoal(critterGoal.Get());
    HideGoal(objectiveGoal.Get());
    for (const auto& [goal, achieved] : goals) {
        if (goal == Goal::Objective) {
            const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
            // Without a UI manager the goal still shows its tick or cross, just with an empty
            // sprite as its icon.
            ShowGoal(objectiveGoal.Get(), ui ? ui->GetDifficultyDiamondSprite(Root::Difficulty::Medium, false) : engine::Sprite{},
                     achieved);
        } else if (goal == Goal::Critter) {
            const TM_UIManager* ui = Root::Reach<TM_UIManager>();
            ShowGoal(critterGoal.Get(), ui ? ui->GetDifficultyCritterSprite(Root::Difficulty::Medium, false) : engine::Sprite{},
                     achieved);
        }
    }
}

void TM_PaymentPopup::OnClose() {
    ROOT_COMMON_PaymentPopup::OnClose();
    HideGoal(critterGoal.Get());
    HideGoal(objectiveGoal.Get());
}

void TM_PaymentPopup::HideGoal(Root::ROOT_ContentBonus* goal) {
    if (goal && goal->gameObject()) goal->gameObject()->SetActive(false);
}

void TM_PaymentPopup::ShowGoal(Root::ROOT_ContentBonus* goal, const engine::Sprite& icon, bool achieved) {
    if (!goal || !goal->gameObject()) return;
    goal->gameObject()->SetActive(true);
    if (engine::Image* image = goal->BonusIcon()) {
        image->sprite = icon;
        image->SetEnabled(achieved);
    }
    if (engine::GameObject* tick = goal->BonusTickObject()) tick->SetActive(achieved);
    if (engine::GameObject* cross = goal->BonusCrossObject()) cross->SetActive(!achieved);
}

}  // namespace TimeManagement
