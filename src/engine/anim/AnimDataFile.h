#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads one animation data file (controllers, skeletons) and reports what is wrong with it
// by file and position: the byte offset of a syntax error, the JSON pointer of a bad value.
class AnimDataFile {
public:
    explicit AnimDataFile(std::string label) : label_(std::move(label)) {}

    // Null after a report when the file is missing or not valid JSON.
    std::optional<nlohmann::json> Read(const std::filesystem::path& file);
    std::optional<nlohmann::json> Parse(std::string_view text);

    // A value at pointer (e.g. "/layers/0/states/2/clip") is wrong.
    void Error(const std::string& pointer, const std::string& message);
    int Errors() const { return errors_; }
    const std::string& Label() const { return label_; }

    // Typed reads that report a wrong type and fall back to the default.
    float Number(const nlohmann::json& j, const char* key, float fallback, const std::string& at);
    std::string String(const nlohmann::json& j, const char* key, const std::string& at, bool required = false);
    bool Bool(const nlohmann::json& j, const char* key, bool fallback, const std::string& at);
    // Lists (or a missing key: empty) for iteration.
    const nlohmann::json& List(const nlohmann::json& j, const char* key, const std::string& at);

private:
    std::string label_;
    int errors_ = 0;
};

// data/<folder>/<name><suffix> inside the data folder, or nullopt for a name that leaves it.
std::optional<std::filesystem::path> AnimDataPath(std::string_view folder, std::string_view name, std::string_view suffix);

}  // namespace engine
