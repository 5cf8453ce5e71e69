#pragma once
#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace Root {

// One row of a reward popup's list: a copy of the row template with its first image and
// first text filled in.
class RewardRow {
public:
    // Null without a template or parent.
    static engine::GameObject* Spawn(engine::GameObject* rowTemplate, engine::GameObject* parent,
                                     const engine::Sprite& icon, const std::string& text);
};

}  // namespace Root
