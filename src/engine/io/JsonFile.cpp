#include "engine/io/JsonFile.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// At most length bytes, cut before a split UTF-8 sequence, then "…".
std::string Shorten(std::string text, size_t length) {
    if (text.size() <= length) return text;
    size_t cut = length;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "…";
}

template <class Json>
void AppendQuoted(const std::string& text, size_t limit, std::string& out) {
    // Only what can show is escaped; a cut inside a UTF-8 sequence prints as a replacement.
    const size_t room = out.size() < limit ? limit - out.size() : 0;
    out += Json(text.substr(0, room + 1)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Stops once past limit, so a deep or long value costs no more than the preview. Every level
// adds a bracket first, which also bounds the recursion by limit.
template <class Json>
void AppendPreview(const Json& v, size_t limit, std::string& out) {
    if (out.size() > limit) return;
    if (v.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& e : v) {
            if (out.size() > limit) return;
            if (!first) out += ',';
            first = false;
            AppendPreview(e, limit, out);
        }
        out += ']';
    } else if (v.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, e] : v.items()) {
            if (out.size() > limit) return;
            if (!first) out += ',';
            first = false;
            AppendQuoted<Json>(key, limit, out);
            out += ':';
            AppendPreview(e, limit, out);
        }
        out += '}';
    } else if (v.is_string()) {
        AppendQuoted<Json>(v.template get_ref<const typename Json::string_t&>(), limit, out);
    } else {
        out += v.dump();
    }
}

}  // namespace

template <class Json>
std::optional<Json> JsonFile::Parse(std::string_view text, const std::string& source, JsonProblem& problem) {
    // Depth counts the containers around a value. A refused container is skipped without
    // being built; the whole text is refused after.
    bool tooDeep = false;
    auto limitDepth = [&tooDeep](int depth, typename Json::parse_event_t event, Json&) {
        if (depth >= MaxDepth &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    problem = JsonProblem{source, {}};
    std::optional<Json> doc;
    try {
        doc = Json::parse(text, limitDepth);
    } catch (const typename Json::parse_error& e) {
        if (!tooDeep) {
            // The parser's message quotes the last token read, which may be a whole long string.
            problem.what = "is not valid JSON at byte " + std::to_string(e.byte) + ": " + Shorten(e.what(), 2 * PreviewLength);
            return std::nullopt;
        }
    } catch (const typename Json::exception& e) {
        // A number past the range of a double ("1e999") ends the parse the same way.
        problem.what = "cannot be read: " + Shorten(e.what(), 2 * PreviewLength);
        return std::nullopt;
    }
    if (tooDeep) {
        problem.what = "is too deeply nested (more than " + std::to_string(MaxDepth) + " levels)";
        return std::nullopt;
    }
    return doc;
}

template <class Json>
std::optional<Json> JsonFile::Read(const std::filesystem::path& file, JsonProblem& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = JsonProblem{file.string(), "cannot be read"};
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse<Json>(text.str(), file.string(), problem);
}

template <class Json>
std::string JsonFile::Preview(const Json& value) {
    std::string out;
    AppendPreview(value, PreviewLength, out);
    return Shorten(std::move(out), PreviewLength);
}

template std::optional<nlohmann::json> JsonFile::Parse<nlohmann::json>(std::string_view, const std::string&, JsonProblem&);
template std::optional<nlohmann::ordered_json> JsonFile::Parse<nlohmann::ordered_json>(std::string_view, const std::string&,
                                                                                       JsonProblem&);
template std::optional<nlohmann::json> JsonFile::Read<nlohmann::json>(const std::filesystem::path&, JsonProblem&);
template std::optional<nlohmann::ordered_json> JsonFile::Read<nlohmann::ordered_json>(const std::filesystem::path&, JsonProblem&);
template std::string JsonFile::Preview<nlohmann::json>(const nlohmann::json&);
template std::string JsonFile::Preview<nlohmann::ordered_json>(const nlohmann::ordered_json&);

}  // namespace engine
