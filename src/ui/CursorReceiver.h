#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Collider2D;
}

namespace Root {

class ControllerCursor;

// A world object the free cursor can point at: it makes itself the cursor's receiver while
// the cursor is within the cursor's interaction range.
class CursorReceiver : public engine::Component {
public:
    // Its object is active and its collider enabled.
    bool IsActive() const;

    void Start() override;
    void Update() override;

private:
    engine::Weak<ControllerCursor> _cursor;
    engine::Weak<engine::Collider2D> _collider;
};

}  // namespace Root
