#pragma once
#include <memory>
#include <string>

#include "framework/MechanicsForward.h"

namespace Mechanics {

// The mechanic's side of the player profile.
class IPlayerProfile {
public:
    virtual ~IPlayerProfile() = default;

    // Writes the level's stars and diamonds into the profile and returns its rewards.
    virtual std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelName) = 0;
};

}  // namespace Mechanics
