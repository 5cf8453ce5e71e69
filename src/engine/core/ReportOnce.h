#pragma once
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Warnings a world gives once: a key already reported stays quiet until the world ends, and
// another world reports it again. Without a world every report goes out.
class ReportOnce {
public:
    explicit ReportOnce(World&) {}

    // True when key was new in the current world and the warning went out.
    static bool Warn(const std::string& key, const std::string& message) {
        World* world = World::CurrentOrNull();
        if (world && !world->Module<ReportOnce>().seen_.insert(key).second) return false;
        Log::Warning(message);
        return true;
    }

private:
    std::unordered_set<std::string> seen_;
};

}  // namespace engine
