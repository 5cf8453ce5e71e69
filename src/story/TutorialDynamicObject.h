#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
class Text;
class Transform;
}  // namespace engine

namespace Root {

// An animated panel a tutorial shows: it grows in from its start place and shrinks away
// towards its exit target.
class TutorialDynamicObject : public engine::Component {
public:
    engine::Weak<engine::GameObject> exitTarget;
    engine::Vec3 startPosition{};
    engine::Vec3 targetExitScale{};
    engine::Weak<engine::Text> messageText;
    float animationsTime = 0.4f;
    std::vector<std::string> showAnimationTriggers;
    engine::Weak<engine::Animator> animator;
    // Runs once at the end of the next hide.
    engine::Event<> OnNextHide;
    bool isHiding = false;

    void Show(const std::string& message);
    void Hide();
    void OnShowEnd();
    void OnHideEnd();
    void SetExitTarget(engine::GameObject* target) { exitTarget = target; }
};

}  // namespace Root
