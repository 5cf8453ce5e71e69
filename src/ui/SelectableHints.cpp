/*
 * Finds a player's hint marker, tints and shows it, and hides the player's markers, reaching the
 * UI manager and the input manager afresh on each call and keeping no state of its own.
 */
#include "ui/SelectableHints.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

engine::RectTransform* SelectableHints::Marker(int playerId, ActionButtonType button) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui || playerId < 0) return nullptr;
    const auto& sets = ui->ControllerHintSets();
    // With two sets, ids 0 and 1 pass and 2 gives null, so a caller must check the marker before
    // showing it.
    if (static_cast<size_t>(playerId) >= sets.size()) return nullptr;
    const auto& set = sets[static_cast<size_t>(playerId)];
    switch (button) {
        case ActionButtonType::ButtonDown: return set.controllerHintDown.Get();
        case ActionButtonType::ButtonRight: return set.controllerHintRight.Get();
        case ActionButtonType::ButtonLeft: return set.controllerHintLeft.Get();
        case ActionButtonType::ButtonUp: return set.controllerHintUp.Get();
        case ActionButtonType::None: break;
    }
    return set.controllerHintAny.Get();
}

engine::Color SelectableHints::PlayerColor(int playerId) {
    InputManager* input = Reach<InputManager>();
    // Unlike Marker, a bad id or a missing manager still yields a usable value, white.
    if (!input || playerId < 0 || static_cast<size_t>(playerId) >= input->playerConfigs.size())
        return engine::Color::White();
    return input->playerConfigs[static_cast<size_t>(playerId)].color;
}

void SelectableHints::Show(engine::RectTransform& marker, engine::Color color) {
    // A marker without a Graphic is still shown, just untinted.
    if (auto* image = marker.GetComponent<engine::Graphic>()) image->color = color;
    marker.GetGameObject().SetActive(true);
}

void SelectableHints::HideAllForPlayer(int playerId) {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->HideAllHintsForPlayer(playerId);
}

}  // namespace Root
