#pragma once
#include "engine/core/Component.h"

namespace Root {

// Marks the level summary popup's object: the audio manager plays the game's finish sound
// when a popup carrying it opens.
class ROOT_SummaryPopup : public engine::Component {};

}  // namespace Root
