/*
 * Turns failed reads of a JSON document into counted log lines, so that loading can go on with
 * fallback values. Read and Parse get the document through JsonFile; the typed getters then look
 * up one key of it, and a value they refuse goes through Error, which raises the same count as a
 * failed load. Callers pass the enclosing object's pointer as at, and the getter appends the key.
 */
#include "engine/io/JsonReader.h"

#include "engine/io/JsonFile.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

// The report names the file's own path; Parse has no path and uses label_.
std::optional<json> JsonReader::Read(const std::filesystem::path& file) {
    JsonProblem problem;
    auto doc = JsonFile::Read(file, problem);
    if (!doc) {
        ++errors_;
        Log::Error(problem.Message());
    }
    return doc;
}

std::optional<json> JsonReader::Parse(std::string_view text) {
    JsonProblem problem;
    auto doc = JsonFile::Parse(text, label_, problem);
    if (!doc) {
        ++errors_;
        Log::Error(problem.Message());
    }
    return doc;
}

void JsonReader::Error(const std::string& pointer, const std::string& message) {
    ++errors_;
    Log::Error(label_ + " at " + (pointer.empty() ? "/" : pointer) + ": " + message);
}

float JsonReader::Number(const json& j, const char* key, float fallback, const std::string& at) {
    // On a value that is not an object, find gives end(), so this counts as a missing key and is
    // not reported.
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    float v = fallback;
    if (!ToFloat(*it, v)) {
        // A value such as 1e300 is a number but beyond FLT_MAX, so the message tells it apart from
        // a wrong type.
        Error(at + "/" + key, (it->is_number() ? "is out of range: " : "expects a number, got ") + JsonFile::Preview(*it));
        return fallback;
    }
    return v;
}

int JsonReader::Int(const json& j, const char* key, int fallback, const std::string& at) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    int v = fallback;
    // 2.0 is read as 2, while 2.5 and 3000000000 give the fallback.
    if (!ToInt(*it, v)) {
        Error(at + "/" + key, "expects a whole number, got " + JsonFile::Preview(*it));
        return fallback;
    }
    return v;
}

std::string JsonReader::String(const json& j, const char* key, const std::string& at, bool required) {
    auto it = j.find(key);
    if (it == j.end()) {
        // The caller still gets an empty string, the same as for a key that holds one; only the
        // error count tells them apart.
        if (required) Error(at + "/" + key, "is missing");
        return {};
    }
    if (!it->is_string()) {
        Error(at + "/" + key, "expects a string, got " + JsonFile::Preview(*it));
        return {};
    }
    return it->get<std::string>();
}

bool JsonReader::Bool(const json& j, const char* key, bool fallback, const std::string& at) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) {
        Error(at + "/" + key, "expects true or false, got " + JsonFile::Preview(*it));
        return fallback;
    }
    return it->get<bool>();
}

const json& JsonReader::List(const json& j, const char* key, const std::string& at) {
    // Static because a reference is returned. Otherwise the result points into j, which must
    // outlive it.
    static const json empty = json::array();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_array()) {
        Error(at + "/" + key, "expects a list, got " + JsonFile::Preview(*it));
        return empty;
    }
    return *it;
}

const json& JsonReader::Object(const json& j, const char* key, const std::string& at) {
    static const json empty = json::object();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_object()) {
        Error(at + "/" + key, "expects an object, got " + JsonFile::Preview(*it));
        return empty;
    }
    return *it;
}

}  // namespace engine
