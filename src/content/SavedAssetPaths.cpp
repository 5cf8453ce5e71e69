/*
 * Keeps a list of bundle names with their paths and converts it to and from JSON text. Lookups and
 * removals scan the list from the front. Adding does not check for duplicates, so a removal takes
 * out one entry and a later one of the same name or path then becomes the match. FromJson returns
 * whatever it could read and describes trouble through its problem argument instead of failing.
 */
#include "content/SavedAssetPaths.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/JsonFile.h"

namespace Root {

namespace {

template <class Match>
void RemoveFirst(std::vector<AssetBundleData>& paths, Match match) {
    auto it = std::find_if(paths.begin(), paths.end(), match);
    // Erasing shifts the later entries down, so pointers handed out by the lookups must not be
    // used after a removal.
    if (it != paths.end()) paths.erase(it);
}

}  // namespace

void SavedAssetPaths::RemovePath(const std::string& path) {
    RemoveFirst(paths, [&path](const AssetBundleData& d) { return d.path == path; });
}

void SavedAssetPaths::RemoveAssetBundle(const std::string& assetBundleName) {
    RemoveFirst(paths, [&assetBundleName](const AssetBundleData& d) { return d.name == assetBundleName; });
}

const AssetBundleData* SavedAssetPaths::GetAssetBundleData(const std::string& assetBundleName) const {
    // The pointer leads into paths itself; adding an entry can reallocate the vector and leave it
    // dangling.
    for (const auto& d : paths)
        if (d.name == assetBundleName) return &d;
    return nullptr;
}

const std::string* SavedAssetPaths::GetPathForAssetBundle(const std::string& assetBundleName) const {
    return GetPathForAssetBundleFromList(paths, assetBundleName);
}

const std::string* SavedAssetPaths::GetPathForAssetBundleFromList(const std::vector<AssetBundleData>& list,
                                                                  const std::string& assetBundleName) {
    // The result points into the caller's list and is valid only as long as that list is
    // unchanged.
    for (const auto& d : list)
        if (d.name == assetBundleName) return &d.path;
    return nullptr;
}

bool SavedAssetPaths::ContainsPath(const std::string& path) const {
    return std::any_of(paths.begin(), paths.end(), [&path](const AssetBundleData& d) { return d.path == path; });
}

bool SavedAssetPaths::ContainsAssetBundle(const std::string& assetBundleName) const {
    return GetAssetBundleData(assetBundleName) != nullptr;
}

std::string SavedAssetPaths::ToJson() const {
    // Written by hand so "Count" stays the first member.
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& d : paths) entries.push_back({{"name", d.name}, {"path", d.path}});
    // dump escapes quotes and backslashes in the names and paths, and throws on text that is not
    // valid UTF-8. An empty record gives a Count of 0 and an empty array.
    return "{\"Count\":" + std::to_string(paths.size()) + ",\"paths\":" + entries.dump() + "}";
}

SavedAssetPaths SavedAssetPaths::FromJson(const std::string& text, std::string& problem) {
    // Cleared first so a message from an earlier call cannot pass for one of this call.
    problem.clear();
    SavedAssetPaths record;
    if (text.empty()) return record;
    engine::JsonProblem jsonProblem;
    const std::optional<nlohmann::json> doc = engine::JsonFile::Parse(text, "downloaded bundles record", jsonProblem);
    if (!doc || !doc->is_object()) {
        problem = doc ? "the record is not an object" : jsonProblem.Message();
        return record;
    }
    // The stored Count is not read back; Count() follows from the entries that are kept.
    auto list = doc->find("paths");
    if (list == doc->end()) return record;  // the count-only form: nothing to read back
    if (!list->is_array()) {
        problem = "\"paths\" is not an array";
        return record;
    }
    size_t skipped = 0;
    for (const auto& entry : *list) {
        // For an entry that is not an object both iterators are end(), and the test below stops at
        // is_object before either is dereferenced.
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        auto path = entry.is_object() ? entry.find("path") : entry.end();
        if (!entry.is_object() || name == entry.end() || path == entry.end() || !name->is_string() || !path->is_string()) {
            ++skipped;
            continue;
        }
        record.paths.push_back({name->get<std::string>(), path->get<std::string>()});
    }
    // Skipped entries do not void the rest: of three entries with one lacking its path, two are
    // returned and the message counts 1.
    if (skipped) problem = std::to_string(skipped) + " entries are not a name and a path";
    return record;
}

}  // namespace Root
