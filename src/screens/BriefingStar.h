#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Root {

// A star widget of the briefing (the summary's star derives from it).
class BriefingStar : public engine::Component {
public:
    engine::Weak<engine::Image> icon;
    std::vector<engine::Weak<engine::GameObject>> currentGoals;
    engine::Vec3 _startPosition{};

    // Remembers the local position.
    void Start() override {}  // TODO(rewards)
    // Active again, back at the remembered position.
    virtual void Init() {}  // TODO(rewards)
    virtual void RefreshBonusesOccupied() {}
};

}  // namespace Root
