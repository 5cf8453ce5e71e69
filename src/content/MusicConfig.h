#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Root {

// An authored playlist kept for scene data; the music comes from themes, and nothing reads it.
class MusicConfig : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> musicList;
};

}  // namespace Root
