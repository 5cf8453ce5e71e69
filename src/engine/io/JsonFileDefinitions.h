#pragma once
// The definitions of JsonFile's templates, for a translation unit that instantiates them
// for a JSON type of its own (the engine instantiates the two of nlohmann-json).
#include "engine/io/JsonFile.h"

#include <simdjson.h>

#include <fstream>
#include <sstream>

namespace engine {

namespace json_file_detail {

// At most length bytes, cut before a split UTF-8 sequence, then "…".
inline std::string Shorten(std::string text, size_t length) {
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

// A "-0" outside strings that is a whole number: no fraction or exponent follows. The text
// is known to be valid JSON here, so quotes and escapes tell strings apart. nlohmann-json
// reads it as a signed integer and "0" as an unsigned one; simdjson's document holds both
// as the same zero.
inline bool HasNegativeIntegerZero(std::string_view text) {
    if (text.find("-0") == std::string_view::npos) return false;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '0') {
            const char next = i + 2 < text.size() ? text[i + 2] : ' ';
            if (next != '.' && next != 'e' && next != 'E') return true;
        }
    }
    return false;
}

// Builds the value straight from simdjson's document. False when the result could differ from
// what nlohmann-json would build: the caller then parses the text with it instead.
template <class Json>
class DomConverter {
public:
    explicit DomConverter(std::string_view text) : text_(text) {}

    bool Convert(simdjson::dom::element e, Json& out) {
        if (!Element(e, out, 0)) return false;
        // nlohmann-json reads "-0" as a signed integer and "0" as an unsigned one; the
        // document holds both as the same zero.
        return !sawZero_ || !HasNegativeIntegerZero(text_);
    }

private:
    // depth counts the containers around e, as the exact route's limit does.
    bool Element(simdjson::dom::element e, Json& out, int depth) {
        using simdjson::dom::element_type;
        const element_type type = e.type();
        if ((type == element_type::ARRAY || type == element_type::OBJECT) && depth >= JsonFile::MaxDepth) return false;
        switch (type) {
            case element_type::ARRAY: {
                // Lists and texts reuse what out holds, so converting into the same value
                // again and again (the scene builder's field values) allocates nothing.
                if (!out.is_array()) out = Json::array();
                auto& items = out.template get_ref<typename Json::array_t&>();
                simdjson::dom::array a;
                if (e.get(a) != simdjson::SUCCESS) return false;
                items.resize(a.size());
                size_t i = 0;
                for (simdjson::dom::element item : a)
                    if (!Element(item, items[i++], depth + 1)) return false;
                return true;
            }
            case element_type::OBJECT: {
                out = Json::object();
                simdjson::dom::object fields;
                if (e.get(fields) != simdjson::SUCCESS) return false;
                for (simdjson::dom::key_value_pair field : fields) {
                    // A repeated key keeps its first place and its last value, as when parsing.
                    if (!Element(field.value, out[typename Json::string_t(field.key)], depth + 1)) return false;
                }
                return true;
            }
            case element_type::STRING: {
                std::string_view text;
                if (e.get(text) != simdjson::SUCCESS) return false;
                if (out.is_string()) out.template get_ref<typename Json::string_t&>().assign(text.data(), text.size());
                else out = typename Json::string_t(text);
                return true;
            }
            case element_type::INT64: {
                int64_t i = 0;
                if (e.get(i) != simdjson::SUCCESS) return false;
                if (i >= 0) {
                    sawZero_ = sawZero_ || i == 0;
                    out = static_cast<typename Json::number_unsigned_t>(i);
                } else {
                    out = static_cast<typename Json::number_integer_t>(i);
                }
                return true;
            }
            case element_type::UINT64: {
                uint64_t u = 0;
                if (e.get(u) != simdjson::SUCCESS) return false;
                out = static_cast<typename Json::number_unsigned_t>(u);
                return true;
            }
            case element_type::DOUBLE: {
                double d = 0;
                if (e.get(d) != simdjson::SUCCESS) return false;
                out = static_cast<typename Json::number_float_t>(d);
                return true;
            }
            case element_type::BOOL: {
                bool b = false;
                if (e.get(b) != simdjson::SUCCESS) return false;
                out = b;
                return true;
            }
            case element_type::NULL_VALUE:
                out = nullptr;
                return true;
        }
        return false;
    }

    std::string_view text_;
    bool sawZero_ = false;
};

// The fast route for well-formed text within the depth limit. Anything it refuses (bad
// text, too deep, numbers past 64 bits, a byte order mark) goes the exact route, which
// words the reports.
template <class Json>
bool ParseFast(std::string_view text, Json& out) {
    // One parser per thread keeps its buffers between files; files are read on workers too.
    // The parser's own limit only refuses deep text early; the walk below enforces it.
    thread_local simdjson::dom::parser parser = [] {
        simdjson::dom::parser p;
        const simdjson::error_code sized = p.allocate(4096, JsonFile::MaxDepth);
        (void)sized;
        return p;
    }();
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size(), true).get(root) != simdjson::SUCCESS) return false;
    return DomConverter<Json>(text).Convert(root, out);
}

}  // namespace json_file_detail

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
    {
        Json fast;
        if (json_file_detail::ParseFast(text, fast)) return fast;
    }
    try {
        doc = Json::parse(text, limitDepth);
    } catch (const typename Json::parse_error& e) {
        if (!tooDeep) {
            // The parser's message quotes the last token read, which may be a whole long string.
            problem.what = "is not valid JSON at byte " + std::to_string(e.byte) + ": " + json_file_detail::Shorten(e.what(), 2 * PreviewLength);
            return std::nullopt;
        }
    } catch (const typename Json::exception& e) {
        // A number past the range of a double ("1e999") ends the parse the same way.
        problem.what = "cannot be read: " + json_file_detail::Shorten(e.what(), 2 * PreviewLength);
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
    std::optional<std::string> text = ReadText(file, problem);
    if (!text) return std::nullopt;
    return Parse<Json>(*text, file.string(), problem);
}

template <class Json>
std::string JsonFile::Preview(const Json& value) {
    std::string out;
    json_file_detail::AppendPreview(value, PreviewLength, out);
    return json_file_detail::Shorten(std::move(out), PreviewLength);
}

}  // namespace engine
