/*
 * Keeps a tween's options as a short list of key and value pairs and reads them back by type. Set
 * stores keys in lower case and Find relies on that; the typed readers build on Find and treat a
 * value of the wrong type like an absent one.
 */
#include "engine/anim/TweenOptions.h"

#include <cctype>

#include "engine/core/AsciiText.h"

namespace engine {

// Goes through Set, so a key given twice keeps its last value.
TweenOptions::TweenOptions(std::initializer_list<std::pair<std::string, TweenValue>> options) {
    for (auto& [key, value] : options) Set(key, value);
}

TweenOptions& TweenOptions::Set(std::string key, TweenValue value) {
    key = AsciiLower(key);
    for (auto& e : entries_)
        if (e.first == key) {
            e.second = std::move(value);
            return *this;
        }
    entries_.emplace_back(std::move(key), std::move(value));
    return *this;
}

// Only the asked key is lowered, character by character, which avoids building a string. The
// pointer holds until the options are next changed.
const TweenValue* TweenOptions::Find(std::string_view key) const {
    for (auto& e : entries_)
        if (e.first.size() == key.size()) {
            bool same = true;
            for (size_t i = 0; i < key.size() && same; ++i)
                same = e.first[i] == std::tolower(static_cast<unsigned char>(key[i]));
            if (same) return &e.second;
        }
    return nullptr;
}

// Accepts float, double and int; a bool or a number written as text gives nothing.
std::optional<float> TweenOptions::Number(std::string_view key) const {
    const TweenValue* v = Find(key);
    if (!v) return std::nullopt;
    if (auto* f = std::get_if<float>(v)) return *f;
    if (auto* d = std::get_if<double>(v)) return static_cast<float>(*d);
    if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<std::string> TweenOptions::Text(std::string_view key) const {
    const TweenValue* v = Find(key);
    if (auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
    return std::nullopt;
}

std::optional<Vec3> TweenOptions::Vector(std::string_view key) const {
    const TweenValue* v = Find(key);
    if (!v) return std::nullopt;
    if (auto* v3 = std::get_if<Vec3>(v)) return *v3;
    if (auto* v2 = std::get_if<Vec2>(v)) return Vec3(*v2);
    return std::nullopt;
}

// Only a real bool counts: an int 1 returns the fallback.
bool TweenOptions::Flag(std::string_view key, bool fallback) const {
    const TweenValue* v = Find(key);
    if (auto* b = v ? std::get_if<bool>(v) : nullptr) return *b;
    return fallback;
}

}  // namespace engine
