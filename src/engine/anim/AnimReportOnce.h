#pragma once
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {

// Bad names coming from data or game code are reported the first time only, so a call
// made every frame does not flood the console.
class AnimReportOnce {
public:
    // True when this key was new and the warning went out.
    bool Warn(const std::string& key, const std::string& message) {
        if (!seen_.insert(key).second) return false;
        Log::Warning(message);
        return true;
    }
    void Clear() { seen_.clear(); }

private:
    std::unordered_set<std::string> seen_;
};

}  // namespace engine
