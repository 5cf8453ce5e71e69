#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// data/<folder>/<name><suffix> inside the data folder, or nullopt for a name that leaves it.
// Animation data files (controllers, skeletons) are read with a JsonReader.
std::optional<std::filesystem::path> AnimDataPath(std::string_view folder, std::string_view name, std::string_view suffix);

}  // namespace engine
