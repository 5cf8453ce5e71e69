/*
 * Moves a cursor object through the world and switches UI input between the ordinary pointer and
 * the reticle module. It remembers at most one receiver, through a weak reference, and GetReceiver
 * checks that it is still active each time it is asked.
 */
#include "ui/ControllerCursor.h"

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "ui/CursorReceiver.h"
#include "ui/InputManager.h"
#include "ui/ReticleCursorInputModule.h"
#include "ui/SelectableObject.h"

namespace Root {

void ControllerCursor::SetActive(bool value) {
    // With no input manager in reach, the flag and the object still switch.
    if (InputManager* input = Reach<InputManager>()) {
        // Either the ordinary pointer or the cursor drives the UI, never both.
        if (auto* standalone = input->standaloneInputModule.Get()) standalone->SetEnabled(!value);
        if (auto* reticle = input->reticleCursorInputModule.Get()) reticle->SetEnabled(value);
    }
    _isActive = value;
    GetGameObject().SetActive(value);
}

void ControllerCursor::Move(engine::Vec2 axis) {
    engine::Transform& transform = GetTransform();
    // Unscaled: the cursor works while the game clock stands still.
    const float step = speed * GetWorld().GetTime().UnscaledDeltaTime();
    // At speed 5 and full stick, a frame of 0.02 seconds moves it 0.1 units. Clamping follows the
    // move, so an overshoot is pulled back in the same call.
    transform.Translate({axis.x * step, axis.y * step, 0});
    if (ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>())
        cameras->ClampToBoundaries(transform, cameras->gameplayCamera.Get(), 0, 0);
}

void ControllerCursor::SetPosition(const SelectableObject* selectable) {
    if (!selectable) return;
    const engine::Vec3 target = selectable->GetTransform().Position();
    engine::Transform& transform = GetTransform();
    transform.SetPosition({target.x, target.y, transform.Position().z});
}

void ControllerCursor::ResetCursorPosition() {
    engine::Transform& transform = GetTransform();
    transform.SetPosition({0, 0, transform.Position().z});
}

// The latest registration replaces the previous one.
void ControllerCursor::RegisterReceiver(CursorReceiver* receiver) { _currentReceiver.Reset(receiver); }

void ControllerCursor::UnregisterReceiver(const CursorReceiver* receiver) {
    // If A registers and then B, a late unregister from A must not drop B.
    if (_currentReceiver.Get() == receiver) _currentReceiver.Reset();
}

engine::GameObject* ControllerCursor::GetReceiver() {
    CursorReceiver* receiver = _currentReceiver.Get();
    if (!receiver) return nullptr;
    if (!receiver->IsActive()) {
        UnregisterReceiver(receiver);
        return nullptr;
    }
    return receiver->gameObject();
}

}  // namespace Root
