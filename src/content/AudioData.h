#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Root {

// One marker and the clips that may sound for it (one is chosen at random).
template <class T>
struct AudioData {
    T marker{};
    std::vector<engine::AudioClipPtr> clip;
};

}  // namespace Root
