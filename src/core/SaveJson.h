#pragma once
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "core/InsertionOrderedSet.h"
#include "core/InsertionOrderedMap.h"

namespace Root {

// Saved progress keeps member order as written, so it is read and written as ordered JSON.
// Objects are insertion-ordered maps with a hash index: a slot of many levels parses in
// linear time, where a plain ordered object searches every key it already holds.
using SaveJson = nlohmann::basic_json<InsertionOrderedMap>;

// What could not be read from saved text. A reader keeps the default of each member it
// could not read; the caller uses this to keep the original text instead of losing it.
struct SaveReadReport {
    std::vector<std::string> problems;
    void Add(std::string problem) { problems.push_back(std::move(problem)); }
    bool Clean() const { return problems.empty(); }
};

// Strict conversions: a value of the wrong JSON kind is refused, never coerced.
inline bool ReadSaveValue(const SaveJson& j, int& out) {
    if (!j.is_number_integer()) return false;
    if (j.is_number_unsigned()) {
        const auto v = j.get<unsigned long long>();
        if (v > static_cast<unsigned long long>(INT_MAX)) return false;
        out = static_cast<int>(v);
        return true;
    }
    const auto v = j.get<long long>();
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}
inline bool ReadSaveValue(const SaveJson& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
inline bool ReadSaveValue(const SaveJson& j, float& out) { return engine::JsonReader::ToFloat(j, out); }
inline bool ReadSaveValue(const SaveJson& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}
inline bool ReadSaveValue(const SaveJson& j, std::optional<std::string>& out) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    std::string s;
    if (!ReadSaveValue(j, s)) return false;
    out = std::move(s);
    return true;
}
template <class T>
bool ReadSaveValue(const SaveJson& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> read;
    for (auto& item : j) {
        T value{};
        if (!ReadSaveValue(item, value)) return false;
        read.push_back(std::move(value));
    }
    out = std::move(read);
    return true;
}
template <class T>
bool ReadSaveValue(const SaveJson& j, InsertionOrderedSet<T>& out) {
    std::vector<T> items;
    if (!ReadSaveValue(j, items)) return false;
    InsertionOrderedSet<T> read;
    for (auto& item : items) read.Add(item);
    out = std::move(read);
    return true;
}
template <class V>
bool ReadSaveValue(const SaveJson& j, InsertionOrderedMap<std::string, V>& out) {
    if (!j.is_object()) return false;
    InsertionOrderedMap<std::string, V> read;
    for (auto& [key, item] : j.items()) {
        V value{};
        if (!ReadSaveValue(item, value)) return false;
        read.emplace(key, std::move(value));
    }
    out = std::move(read);
    return true;
}

// A missing member keeps its default; an unreadable one keeps it too and is reported.
template <class T>
void ReadSaveMember(const SaveJson& obj, std::string_view name, T& out, SaveReadReport& report,
                    std::string_view owner) {
    auto it = obj.find(name);
    if (it == obj.end()) return;
    if (!ReadSaveValue(*it, out))
        report.Add(std::string(owner) + "." + std::string(name) + " has an unreadable value: " + engine::JsonFile::Preview(*it));
}

inline SaveJson ToSaveJson(const std::optional<std::string>& s) { return s ? SaveJson(*s) : SaveJson(nullptr); }
template <class T>
SaveJson ToSaveJson(const InsertionOrderedSet<T>& set) {
    SaveJson a = SaveJson::array();
    for (auto& item : set) a.push_back(item);
    return a;
}
template <class V>
SaveJson ToSaveJson(const InsertionOrderedMap<std::string, V>& map) {
    SaveJson o = SaveJson::object();
    for (auto& [key, value] : map) o[key] = value;
    return o;
}

}  // namespace Root
