#pragma once
#include <string>

#include "core/Difficulty.h"
#include "core/Services.h"

namespace Root {

// What content and the mechanics framework ask of the player's profile (progress/), which
// sits above them.
class IPlayerProgress {
public:
    virtual ~IPlayerProgress() = default;

    virtual Difficulty PlayerDifficulty() const = 0;
    // Whether the selected slot has the level open.
    virtual bool IsLevelOpen(const std::string& levelId) const = 0;
};

}  // namespace Root
