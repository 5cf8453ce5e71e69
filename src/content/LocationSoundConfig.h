#pragma once
#include "content/SoundConfig.h"

namespace Root {

// A location's sound configuration: the audio manager asks it before the global one while
// its scene is loaded.
class LocationSoundConfig : public SoundConfig {
public:
    void SetConfigToManager() override;
};

}  // namespace Root
