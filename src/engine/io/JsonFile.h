#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why a text or file gave no JSON: its source (file name or label) and the problem, worded
// to follow the source ("is not valid JSON at byte 12: ...").
struct JsonProblem {
    std::string source;
    std::string what;
    std::string Message() const { return source + " " + what; }
};

// The one way JSON from outside the program (files, saves, web answers) is parsed. Nesting
// deeper than MaxDepth is refused while parsing: copying, printing and comparing a value
// recurse once per level, so a hostile file could otherwise overflow the stack.
class JsonFile {
public:
    static constexpr int MaxDepth = 256;
    static constexpr size_t PreviewLength = 80;

    // Null after filling problem when the text is not JSON or is nested too deeply.
    template <class Json = nlohmann::json>
    static std::optional<Json> Parse(std::string_view text, const std::string& source, JsonProblem& problem);
    // A file's text; null after filling problem when it cannot be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& file, JsonProblem& problem);
    // Reads and parses a file; problems name the file.
    template <class Json = nlohmann::json>
    static std::optional<Json> Read(const std::filesystem::path& file, JsonProblem& problem);

    // The value as JSON text cut after PreviewLength characters (then "…"), for messages: a
    // bad value is quoted, never printed whole.
    template <class Json>
    static std::string Preview(const Json& value);
};

}  // namespace engine
