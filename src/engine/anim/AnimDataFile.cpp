/*
 * Joins folder, name and suffix into a path; JoinInside gets the subfolder as its root and the
 * name with its suffix already on.
 */
#include "engine/anim/AnimDataFile.h"

#include <string>

#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<std::filesystem::path> AnimDataPath(World& world, std::string_view folder, std::string_view name,
                                                  std::string_view suffix) {
    return Paths::JoinInside(Paths::Of(world).DataFolder() / std::string(folder), std::string(name) + std::string(suffix));
}

}  // namespace engine
