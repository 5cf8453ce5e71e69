/*
 * Passes UI requests on to the in-game menu, which is looked up at each call; without a menu they
 * do nothing.
 */
#include "mechanics/match3/M3_UIManager.h"

#include "framework/MechanicsConnector.h"
#include "mechanics/match3/M3_IngameMenu.h"

namespace Match3 {

M3_IngameMenu* M3_UIManager::IngameMenu() const {
    if (M3_IngameMenu* menu = ingameMenu.Get()) return menu;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::MATCH_3);
    // The model's menu is held under a more general type, so the cast gives null when it is not a
    // match-3 menu.
    return model ? dynamic_cast<M3_IngameMenu*>(model->IngameMenu.Get()) : nullptr;
}

void M3_UIManager::ClearUI() {
    if (M3_IngameMenu* menu = IngameMenu()) menu->Clear();
}

void M3_UIManager::UpdateInteractableUIForCharacter(const M3_Character* character) {
    if (M3_IngameMenu* menu = IngameMenu()) menu->UpdateInteractableUIForCharacter(character);
}

}  // namespace Match3
