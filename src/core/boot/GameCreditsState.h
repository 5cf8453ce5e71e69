#pragma once
#include "core/State.h"

namespace Root {

// Least form: the game cutscene states come with the app states.
class GameCreditsState : public State {};

}  // namespace Root
