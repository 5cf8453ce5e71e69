#pragma once
#include <vector>

#include "ui/SelectableObject.h"

namespace Root {

class Button;

// A game button: face buttons in interactionButtons click it on press; stick directions in
// directionButtons click it once per push.
class SelectableButton : public SelectableObject {
public:
    engine::Weak<Button> _button;
    // Right, left and up by default: the bottom face button is kept for other uses.
    std::vector<ActionButtonType> interactionButtons;
    std::vector<AxisDirection> directionButtons;

    SelectableButton();

    // Takes the button on the same object when none is set.
    void Awake() override;
    engine::Selectable* Selectable() const override;
    engine::GameObject* GetInteractionSceneObject(ActionButtonType button) override;
    // Interactable and, unless DontRequireVisibility, active and fully on screen.
    bool CheckIfActive() const override;
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) override;
    // A held stick fires once: only a direction that differs from the previous one clicks.
    bool TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                            ActionButtonEventType eventType) override;

private:
    void FireAction();
};

}  // namespace Root
