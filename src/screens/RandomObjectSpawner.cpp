/*
 * Rolls every listed decoration that is not forbidden against its own chance and returns copies of
 * the winners in list order. The overload without arguments starts from an empty forbidden list,
 * so its exclusions last for one call.
 */
#include "screens/RandomObjectSpawner.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Root {

std::vector<RandomObjectSpawner::RandomObject> RandomObjectSpawner::GetRandomObjects(std::vector<std::string>& forbiddenObjects) {
    std::vector<RandomObject> picked;
    for (RandomObject& entry : randomObjects) {
        if (std::find(forbiddenObjects.begin(), forbiddenObjects.end(), entry.name) != forbiddenObjects.end()) continue;
        // Entries are walked by reference, so the clamped chance stays in randomObjects.
        entry.chance = std::clamp(entry.chance, 0.0f, 1.0f);
        const float roll = engine::Random::Of(engine::World::Current()).Value();
        // 0.3 wins on a roll of 0.2 and loses on 0.3; a chance of 1 wins even on a roll of 1.
        if (entry.chance >= 1.0f || entry.chance > roll) {
            // Added while the loop runs, so a later entry with the same name is skipped in this
            // very call.
            forbiddenObjects.push_back(entry.name);
            picked.push_back(entry);
        }
    }
    return picked;
}

std::vector<RandomObjectSpawner::RandomObject> RandomObjectSpawner::GetRandomObjects() {
    std::vector<std::string> forbidden;
    return GetRandomObjects(forbidden);
}

}  // namespace Root
