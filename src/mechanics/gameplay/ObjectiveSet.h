#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace Root {

class SkinableImage;

// The crown that flies from a succeeded objective's panel to its target.
class ObjectiveSet : public engine::Component {
public:
    static inline const char* const SHOW_ANIMATION = "IngameMenu_ObjectiveCompleted_Crown";
    static inline const char* const ROTATE_TRIGGER = "Rotate";

    float MoveSpeed = 0;  // world units per second
    bool StartMoving = false;
    engine::Vec3 Target;
    engine::Weak<engine::GameObject> ObjectiveCompleted;
    // The crown's picture, skinned for the player's difficulty.
    engine::Weak<Root::SkinableImage> SkinableImage;

    void Awake() override;
    // Activation puts the crown back where it woke, standing still.
    void OnEnable() override;
    void FixedUpdate() override;

    void Init(engine::Vec3 target, float speed, std::function<void()> onFlyEnd);
    void Show();
    void Rotate();
    void OnTargetReached();
    engine::Vec3 StartPosition() const { return startPosition; }

private:
    engine::Vec3 startPosition;
    std::function<void()> _onFlyEnd;
};

}  // namespace Root
