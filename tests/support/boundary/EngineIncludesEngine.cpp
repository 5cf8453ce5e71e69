// Compiles with the engine's include flags: the engine's headers resolve as "engine/...",
// and its most-included headers leave the JSON library out.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#ifdef INCLUDE_NLOHMANN_JSON_HPP_
#error "the engine's core headers include <nlohmann/json.hpp>"
#endif
