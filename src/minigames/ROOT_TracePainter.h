#pragma once
#include "minigames/MinigameElementButton.h"

namespace Root {

// The brush the player drags along a traced shape. Its collider touches the shapes' bands
// and painting triggers; the engine reports those contacts without a body, so it needs no
// set-up of its own beyond the element's.
class ROOT_TracePainter : public MinigameElementButton {};

}  // namespace Root
