#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

class CursorReceiver;
class SelectableObject;

// The free cursor a player can show during cutscenes and move with the stick. While it is on
// it drives the UI through the reticle module instead of the ordinary pointer.
class ControllerCursor : public engine::Component {
public:
    // A receiver this close (world units) counts as under the cursor.
    float interactionRange = 0.3f;
    // World units per second at full stick.
    float speed = 5;

    bool IsActive() const { return _isActive; }
    // Exactly one of the standard pointer module and the reticle module is enabled.
    void SetActive(bool value);
    void ToggleActive() { SetActive(!_isActive); }
    // On unscaled time, so it moves while the game clock stands still; kept inside the
    // gameplay camera's view.
    void Move(engine::Vec2 axis);
    // Takes the selectable's x and y, keeps its own z.
    void SetPosition(const SelectableObject* selectable);
    void ResetCursorPosition();
    void RegisterReceiver(CursorReceiver* receiver);
    // Clears the current receiver only when it is this one.
    void UnregisterReceiver(const CursorReceiver* receiver);
    // The current receiver's object; an inactive one is dropped and gives null.
    engine::GameObject* GetReceiver();

private:
    bool _isActive = false;
    engine::Weak<CursorReceiver> _currentReceiver;
};

}  // namespace Root
