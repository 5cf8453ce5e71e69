#pragma once
#include "ui/SelectableObject.h"

namespace Root {

class Checkbox;

// A checkbox: the right face button flips it.
class SelectableCheckbox : public SelectableObject {
public:
    engine::Selectable* Selectable() const override;
    bool CheckIfActive() const override;
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) override;

    // Taken from the same object on first use.
    Checkbox* Toggle() const;

private:
    mutable engine::Weak<Checkbox> _toggle;
};

}  // namespace Root
