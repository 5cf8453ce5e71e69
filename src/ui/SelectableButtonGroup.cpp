/*
 * Turns a face-button press on one selectable into a click on the engine button bound to it, and
 * shows the hint markers while a player hovers. OnHover stores the marker in the elements whose
 * buttons are active, Update keeps moving the stored markers onto their anchors, and OnDeselect
 * forgets them and hides the player's set.
 */
#include "ui/SelectableButtonGroup.h"

#include "core/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "ui/InputEnums.h"
#include "ui/SelectableHints.h"

namespace Root {

bool SelectableButtonGroup::ButtonGroupElement::IsInteratable() const {
    const engine::Button* button = _interactionButton.Get();
    return button && button->IsInteractable() && button->Enabled() && button->GetGameObject().ActiveInHierarchy();
}

// Returns true once an active group gets ButtonDown for a bound type, whether or not the engine
// button could be clicked; other event types and unbound buttons return false.
bool SelectableButtonGroup::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) {
    const bool bound = std::any_of(_interactions.begin(), _interactions.end(),
                                   [button](const ButtonGroupElement& e) { return e._actionType == button; });
    if (!bound) return false;
    if (eventType != ActionButtonEventType::ButtonDown || !SelectableObject::CheckIfActive()) return false;
    FireAction(button);
    return true;
}

void SelectableButtonGroup::FireAction(ActionButtonType button) {
    for (auto& element : _interactions) {
        if (element._actionType != button) continue;
        // A button that cannot be used takes the press all the same, so nothing else acts on it.
        if (element.IsInteratable()) element.InteractionButton()->onClick.Raise();
        // Stops at the first element with this type, so a later duplicate never gets the press.
        return;
    }
}

void SelectableButtonGroup::OnHover(int playerId) {
    SelectableObject::OnHover(playerId);
    if (!showHints) return;
    const engine::Color playerColor = SelectableHints::PlayerColor(playerId);
    for (auto& element : _interactions) {
        engine::Button* button = element.InteractionButton();
        if (!button || !button->GetGameObject().ActiveInHierarchy()) continue;
        engine::RectTransform* marker = SelectableHints::Marker(playerId, element._actionType);
        element.SetCurrHint(marker);
        if (!marker) continue;
        // A button that is not interactable still shows its marker, in grey at alpha 0.85.
        SelectableHints::Show(*marker, button->IsInteractable() ? playerColor : SelectableHints::Grey(0.85f));
        if (engine::RectTransform* anchor = element.HintMatch()) Extensions::MatchOther(*marker, *anchor);
    }
}

void SelectableButtonGroup::OnDeselect(int playerId) {
    SelectableObject::OnDeselect(playerId);
    if (!showHints) return;
    // Drops the stored markers so Update stops moving ones this group no longer shows.
    for (auto& element : _interactions) element.SetCurrHint(nullptr);
    SelectableHints::HideAllForPlayer(playerId);
}

void SelectableButtonGroup::Update() {
    for (auto& element : _interactions) {
        engine::RectTransform* hint = element.CurrHint();
        engine::RectTransform* anchor = element.HintMatch();
        if (hint && anchor) Extensions::MatchOther(*hint, *anchor);
    }
}

}  // namespace Root
