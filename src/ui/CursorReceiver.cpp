/*
 * Measures each frame how far the controller cursor is from this object, and registers or
 * unregisters the object with the cursor by that distance. Start looks up the cursor and the
 * collider once; without a cursor, Update does nothing.
 */
#include "ui/CursorReceiver.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "ui/ControllerCursor.h"
#include "ui/InputManager.h"

namespace Root {

bool CursorReceiver::IsActive() const {
    const engine::Collider2D* collider = _collider.Get();
    // An object without a collider counts as inactive.
    return GetGameObject().ActiveInHierarchy() && collider && collider->Enabled();
}

void CursorReceiver::Start() {
    if (InputManager* input = Reach<InputManager>()) _cursor = input->controllerCursor;
    _collider.Reset(GetComponent<engine::Collider2D>());
}

void CursorReceiver::Update() {
    ControllerCursor* cursor = _cursor.Get();
    if (!cursor || !IsActive()) return;
    const engine::Vec3 own = GetTransform().Position();
    const engine::Vec3 at = cursor->GetTransform().Position();
    // Only x and y count, so a difference in depth does not matter: offsets of 3 and 4 give a
    // distance of 5.
    const float distance = engine::Vec2::Distance({own.x, own.y}, {at.x, at.y});
    // Every frame: of several receivers in range, the last one updated wins.
    if (distance <= cursor->interactionRange) cursor->RegisterReceiver(this);
    else cursor->UnregisterReceiver(this);
}

}  // namespace Root
