#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Root {

// A badge on a button.
class Notification : public engine::Component {
public:
    engine::Weak<engine::GameObject> label;
    engine::Weak<engine::Animator> animator;

    void StartNotification();
    void StopNotification();
};

}  // namespace Root
