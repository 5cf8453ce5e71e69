#include "core/SaveJson.h"

#include "engine/io/JsonFileDefinitions.h"

// Saves keep their own JSON type (members in insertion order, found by hash), so the engine's
// reader is instantiated for it here.
namespace engine {
template std::optional<Root::SaveJson> JsonFile::Parse<Root::SaveJson>(std::string_view, const std::string&, JsonProblem&);
template std::optional<Root::SaveJson> JsonFile::Read<Root::SaveJson>(const std::filesystem::path&, JsonProblem&);
template std::string JsonFile::Preview<Root::SaveJson>(const Root::SaveJson&);
}  // namespace engine
