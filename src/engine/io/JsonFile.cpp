#include "engine/io/JsonFileDefinitions.h"

namespace engine {

template std::optional<nlohmann::json> JsonFile::Parse<nlohmann::json>(std::string_view, const std::string&, JsonProblem&);
template std::optional<nlohmann::ordered_json> JsonFile::Parse<nlohmann::ordered_json>(std::string_view, const std::string&,
                                                                                       JsonProblem&);
template std::optional<nlohmann::json> JsonFile::Read<nlohmann::json>(const std::filesystem::path&, JsonProblem&);
template std::optional<nlohmann::ordered_json> JsonFile::Read<nlohmann::ordered_json>(const std::filesystem::path&, JsonProblem&);
template std::string JsonFile::Preview<nlohmann::json>(const nlohmann::json&);
template std::string JsonFile::Preview<nlohmann::ordered_json>(const nlohmann::ordered_json&);

}  // namespace engine
