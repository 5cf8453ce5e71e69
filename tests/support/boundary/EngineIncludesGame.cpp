// Must not compile with the engine's include flags: the engine knows nothing of the game.
#include "core/CONSTANTS.h"
