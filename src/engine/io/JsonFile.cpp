/*
 * Loads a whole file as raw bytes and instantiates the JSON templates for nlohmann's sorted and
 * insertion-ordered value types. Read passes ReadText's result on to Parse, and code that includes
 * only JsonFile.h links against the instantiations made here.
 */
#include "engine/io/JsonFileDefinitions.h"

namespace engine {

std::optional<std::string> JsonFile::ReadText(const std::filesystem::path& file, JsonProblem& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = JsonProblem{file.string(), "cannot be read"};
        return std::nullopt;
    }
    // A file of known size is read in one go: scene files are read on every load.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::is_regular_file(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    // Pipes and other non-regular files count as size 0 and are streamed to their end. An empty
    // file comes out as an empty string, not null, so it is Parse that refuses it.
    if (ec || size == 0) {
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken gives a shorter text instead of trailing NULs.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

template std::optional<nlohmann::json> JsonFile::Parse<nlohmann::json>(std::string_view, const std::string&, JsonProblem&);
template std::optional<nlohmann::ordered_json> JsonFile::Parse<nlohmann::ordered_json>(std::string_view, const std::string&,
                                                                                       JsonProblem&);
template std::optional<nlohmann::json> JsonFile::Read<nlohmann::json>(const std::filesystem::path&, JsonProblem&);
template std::optional<nlohmann::ordered_json> JsonFile::Read<nlohmann::ordered_json>(const std::filesystem::path&, JsonProblem&);
template std::string JsonFile::Preview<nlohmann::json>(const nlohmann::json&);
template std::string JsonFile::Preview<nlohmann::ordered_json>(const nlohmann::ordered_json&);

}  // namespace engine
