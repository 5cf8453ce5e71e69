#pragma once
#include "content/MusicConfig.h"

namespace Root {

// A location's playlist; like MusicConfig, read by nothing.
class LocationMusicConfig : public MusicConfig {};

}  // namespace Root
