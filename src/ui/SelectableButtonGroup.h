#pragma once
#include <vector>

#include "ui/SelectableObject.h"

namespace engine {
class Button;
}

namespace Root {

// One selectable standing for several engine buttons, each bound to a face button; while it
// is hovered, each button shows the hint marker of its face button in the player's colour.
class SelectableButtonGroup : public SelectableObject {
public:
    class ButtonGroupElement {
    public:
        engine::Weak<engine::Button> _interactionButton;
        ActionButtonType _actionType{};
        // Where the hint marker goes.
        engine::Weak<engine::RectTransform> _hintMatch;

        engine::Button* InteractionButton() const { return _interactionButton.Get(); }
        ActionButtonType ActionType() const { return _actionType; }
        engine::RectTransform* HintMatch() const { return _hintMatch.Get(); }
        // The hint marker now shown for it, or null.
        engine::RectTransform* CurrHint() const { return _currHint.Get(); }
        void SetCurrHint(engine::RectTransform* hint) { _currHint.Reset(hint); }
        // Interactable, enabled and on an active object.
        bool IsInteratable() const;

    private:
        engine::Weak<engine::RectTransform> _currHint;
    };

    std::vector<ButtonGroupElement> _interactions;
    bool showHints = true;

    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) override;
    void OnHover(int playerId) override;
    void OnDeselect(int playerId) override;
    // Hints follow their anchors as they move.
    void Update() override;

private:
    void FireAction(ActionButtonType button);
};

}  // namespace Root
