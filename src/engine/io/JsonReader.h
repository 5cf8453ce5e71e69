#pragma once
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads one JSON document from outside (a data file, a map) and its values by type. What is
// wrong is reported with the label (the file) and a JSON pointer to the value; a typed read
// then falls back to its default, so the rest of the document still loads.
class JsonReader {
public:
    explicit JsonReader(std::string label) : label_(std::move(label)) {}

    // Null after a report when the file is missing, not valid JSON or nested too deeply.
    std::optional<nlohmann::json> Read(const std::filesystem::path& file);
    std::optional<nlohmann::json> Parse(std::string_view text);

    // A value at pointer (e.g. "/layers/0/states/2/clip") is wrong.
    void Error(const std::string& pointer, const std::string& message);
    int Errors() const { return errors_; }
    const std::string& Label() const { return label_; }

    // Typed reads of j[key]: a missing key gives the fallback quietly, a wrong type after a report.
    float Number(const nlohmann::json& j, const char* key, float fallback, const std::string& at);
    int Int(const nlohmann::json& j, const char* key, int fallback, const std::string& at);
    std::string String(const nlohmann::json& j, const char* key, const std::string& at, bool required = false);
    bool Bool(const nlohmann::json& j, const char* key, bool fallback, const std::string& at);
    // Lists and objects (or a missing key: empty ones) for iteration.
    const nlohmann::json& List(const nlohmann::json& j, const char* key, const std::string& at);
    const nlohmann::json& Object(const nlohmann::json& j, const char* key, const std::string& at);

    // Numbers that fit: a float within its finite range; an int from a whole number within
    // int's range (a whole float such as 2.0 included).
    template <class Json>
    static bool ToFloat(const Json& j, float& out) {
        if (!j.is_number()) return false;
        const double d = j.template get<double>();
        if (!(std::fabs(d) <= FLT_MAX)) return false;
        out = static_cast<float>(d);
        return true;
    }
    template <class Json>
    static bool ToInt(const Json& j, int& out) {
        if (j.is_number_unsigned()) {
            const auto u = j.template get<unsigned long long>();
            if (u > static_cast<unsigned long long>(INT_MAX)) return false;
            out = static_cast<int>(u);
            return true;
        }
        if (j.is_number_integer()) {
            const auto i = j.template get<long long>();
            if (i < INT_MIN || i > INT_MAX) return false;
            out = static_cast<int>(i);
            return true;
        }
        if (!j.is_number_float()) return false;
        const double d = j.template get<double>();
        if (std::floor(d) != d || d < INT_MIN || d > INT_MAX) return false;
        out = static_cast<int>(d);
        return true;
    }

private:
    std::string label_;
    int errors_ = 0;
};

}  // namespace engine
