#pragma once

namespace Root {

// The achievements configuration of the "config" scene (progress's AchievementsConfig, above
// core), which the configuration manager initialises when achievements are enabled.
class IAchievementsConfig {
public:
    virtual ~IAchievementsConfig() = default;
    virtual void Init() = 0;
    virtual bool Initialized() const = 0;
};

}  // namespace Root
