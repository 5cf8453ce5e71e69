#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Root {

class ClickCallback;

// The tutorials' full-screen click blocker: an invisible button over everything that
// swallows every click but one allowed UI button or one world click target.
class ROOT_ButtonBlocker : public engine::Component {
public:
    // The full-screen button, found among the children by Init.
    engine::Button* Button() const { return button_.Get(); }

    engine::Weak<engine::Button> _exceptionButton;
    engine::Weak<ClickCallback> _exceptionClickCallback;
    // World units where the pointer counts as over the exception; empty by default.
    engine::Rect _buttonBlockerExceptionRect{};
    bool _mouseOverExcpetion = false;
    bool blockerShown = false;

    // Takes the first button among the children as the blocker and hides.
    void Init();
    // Keeps a stored exception target as it was.
    void Show(engine::Button* blockerExceptionButton);
    // Keeps a stored exception button as it was.
    void Show(ClickCallback* blockerExceptionCallback);
    // The only way back to hidden; forgets both exceptions.
    void Hide();
    // The full-screen button was clicked: lets the exception through when allowed.
    virtual void Click();

    // The caller when it is the exception or lies under the layer of buttons above the
    // blocker; else none (blocked).
    ClickCallback* GetCallbackByCaller(ClickCallback* callerCallback) const;
    // As above for UI buttons; the blocker's own button instead of none.
    engine::Button* GetButtonByCaller(engine::Button* callerButton) const;
    engine::Button* GetBlockerButton() const { return button_.Get(); }
    engine::Button* GetExceptionButton() const { return _exceptionButton.Get(); }
    bool IsExceptionButton(const engine::Button* buttonToTest) const;

    void Update() override;

    // A button's exception rectangle in world units.
    static engine::Rect ExceptionRectOf(const engine::Button& button);

private:
    bool Allowed() const;
    // The blocker's own graphics let hits through where that object is drawn (none: nowhere).
    void OpenHoleAt(engine::GameObject* object);
    engine::Weak<engine::Button> button_;
};

}  // namespace Root
