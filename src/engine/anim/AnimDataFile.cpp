#include "engine/anim/AnimDataFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace engine {

std::optional<nlohmann::json> AnimDataFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ++errors_;
        Log::Error(label_ + ": cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

std::optional<nlohmann::json> AnimDataFile::Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        ++errors_;
        Log::Error(label_ + ": not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what());
        return std::nullopt;
    }
}

void AnimDataFile::Error(const std::string& pointer, const std::string& message) {
    ++errors_;
    Log::Error(label_ + " at " + (pointer.empty() ? "/" : pointer) + ": " + message);
}

float AnimDataFile::Number(const nlohmann::json& j, const char* key, float fallback, const std::string& at) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) {
        Error(at + "/" + key, "expects a number");
        return fallback;
    }
    return it->get<float>();
}

std::string AnimDataFile::String(const nlohmann::json& j, const char* key, const std::string& at, bool required) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) Error(at + "/" + key, "is missing");
        return {};
    }
    if (!it->is_string()) {
        Error(at + "/" + key, "expects a string");
        return {};
    }
    return it->get<std::string>();
}

bool AnimDataFile::Bool(const nlohmann::json& j, const char* key, bool fallback, const std::string& at) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) {
        Error(at + "/" + key, "expects true or false");
        return fallback;
    }
    return it->get<bool>();
}

const nlohmann::json& AnimDataFile::List(const nlohmann::json& j, const char* key, const std::string& at) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_array()) {
        Error(at + "/" + key, "expects a list");
        return empty;
    }
    return *it;
}

std::optional<std::filesystem::path> AnimDataPath(std::string_view folder, std::string_view name, std::string_view suffix) {
    return Paths::JoinInside(Paths::DataFolder() / std::string(folder), std::string(name) + std::string(suffix));
}

}  // namespace engine
