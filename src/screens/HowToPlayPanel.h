#pragma once
#include "core/HowToPlayHint.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

// The settings popup's how-to-play panel: one copy of the hint template per hint of the
// main configuration.
class HowToPlayPanel : public engine::Component {
public:
    using HowToPlayHint = Root::HowToPlayHint;

    engine::Weak<engine::GameObject> _hintPrefab;
    engine::Weak<engine::GameObject> _hintsParent;

    // Spawns the hints, then deactivates the panel.
    void Init() {}        // TODO(rewards)
    void SpawnHints() {}  // TODO(rewards)
};

}  // namespace Root
