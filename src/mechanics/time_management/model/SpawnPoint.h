#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "story/Node.h"

namespace TimeManagement {

// Where a worker is placed: the script looks for "Spawn_" + the actor's name.
class SpawnPoint : public engine::Component {
public:
    engine::Weak<Root::Node> spawn;
    std::vector<engine::Weak<Root::Node>> followerSpawns;
    bool _debugMode = false;

    // Copies the debug switch and, when on, draws the spot with its links to the spawn nodes.
    void Start() override;
};

}  // namespace TimeManagement
