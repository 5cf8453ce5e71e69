#pragma once
#include "content/SoundConfig.h"

namespace Root {

// An object's own sounds: found on the object that asks for a sound, registered nowhere.
class ObjectSoundConfig : public SoundConfig {
public:
    void SetConfigToManager() override {}
};

}  // namespace Root
