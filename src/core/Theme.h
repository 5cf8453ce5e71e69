#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Root {

// A playlist shared between its theme and the audio manager playing it: the manager drops
// missing clips from the theme's own list, not from a copy.
using MusicList = std::shared_ptr<std::vector<engine::AudioClipPtr>>;

// A named music playlist; the object's name is the theme's name.
class Theme : public engine::Component {
public:
    MusicList musicList = std::make_shared<std::vector<engine::AudioClipPtr>>();
};

}  // namespace Root
