#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

// Random decorations of a bought collectible, each shown by its chance, one name at most once
// under a parent.
class RandomObjectSpawner : public engine::Component {
public:
    struct RandomObject {
        std::string name;
        engine::Weak<engine::GameObject> object;
        float chance = 0;  // used clamped to 0..1
    };

    std::vector<RandomObject> randomObjects;

    // Walks the list in order, skipping forbidden names; a pick joins forbidden.
    std::vector<RandomObject> GetRandomObjects(std::vector<std::string>& forbiddenObjects) {
        (void)forbiddenObjects;
        return {};  // TODO(collect)
    }
    std::vector<RandomObject> GetRandomObjects() {
        return {};  // TODO(collect)
    }
    std::vector<RandomObject> GetAllObjects() const { return randomObjects; }
};

}  // namespace Root
