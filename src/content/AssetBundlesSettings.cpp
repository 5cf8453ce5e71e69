/*
 * Turns the packaged JSON settings into lookup tables of bundles and their recorded hashes. Load
 * resolves and parses the file, then hands the document to FromJson, which reads the two row lists
 * and the hash map through the shared helpers above it. A bad row or entry costs just itself: its
 * reason is collected and the rest is kept, so a settings object and a non-empty problem text can
 * come back together. The lookups then scan those lists in order, and the pointers they return
 * point into the settings object, which has to outlive them.
 */
#include "content/AssetBundlesSettings.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "content/ROOT_AssetBundlesManager.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "engine/io/JsonFile.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"

namespace Root {

namespace {

using json = nlohmann::json;

// Digits pass both tests, while "A" to "F" fail the second one. The lambda takes unsigned char
// because the cctype functions are undefined for negative values.
bool IsSha256Hex(const std::string& text) {
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

// Reads one optional member; a member of the wrong type is a problem, an absent one is not.
template <class T>
bool ReadMember(const json& row, const char* name, T& out, std::string& problem) {
    // An absent or null member returns true with `out` untouched, so the caller's initial value
    // acts as the default.
    auto it = row.find(name);
    if (it == row.end() || it->is_null()) return true;
    try {
        out = it->get<T>();
        return true;
    } catch (const json::exception&) {
        problem = std::string("member \"") + name + "\" has the wrong type";
        return false;
    }
}

// Both members are optional here, so an empty hash passes. A caller that needs one has to test for
// it, as the bundleHashes loop in FromJson does.
bool ReadHash(const json& row, std::string& sha256, int64_t& sizeInBytes, std::string& problem) {
    if (!ReadMember(row, "sha256", sha256, problem) || !ReadMember(row, "sizeInBytes", sizeInBytes, problem)) return false;
    if (!sha256.empty() && !IsSha256Hex(sha256)) {
        problem = "\"sha256\" is not a lower-case SHA-256 hex digest";
        return false;
    }
    if (sizeInBytes < 0) {
        problem = "\"sizeInBytes\" is negative";
        return false;
    }
    return true;
}

bool ReadBase(const json& row, AssetBundleSetting& setting, std::string& problem) {
    if (!row.is_object()) {
        problem = "a row is not an object";
        return false;
    }
    // The mode is read as a plain int so that its range can be checked before the cast to the
    // enum; a row without "deliveryMode" keeps InstallTime.
    int mode = static_cast<int>(DeliveryMode::InstallTime);
    if (!ReadMember(row, "providerTag", setting.providerTag, problem) ||
        !ReadMember(row, "assetBundleName", setting.assetBundleName, problem) ||
        !ReadMember(row, "deliveryMode", mode, problem) || !ReadMember(row, "sizeInMb", setting.sizeInMb, problem))
        return false;
    if (!ROOT_AssetBundlesManager::IsSafeBundleName(setting.assetBundleName)) {
        problem = "bundle name \"" + setting.assetBundleName + "\" is empty or holds a path";
        return false;
    }
    if (mode < 0 || mode > 3) {
        problem = "deliveryMode " + std::to_string(mode) + " is none of 0..3";
        return false;
    }
    setting.deliveryMode = static_cast<DeliveryMode>(mode);
    // On failure the setting may already be partly filled, which is harmless because ReadRows
    // drops it.
    return ReadHash(row, setting.sha256, setting.sizeInBytes, problem);
}

// Rows that do not read are reported and left out; the others stay usable.
template <class Setting, class ReadRow>
std::vector<Setting> ReadRows(const json& doc, const char* member, ReadRow readRow, std::vector<std::string>& problems) {
    std::vector<Setting> rows;
    auto it = doc.find(member);
    if (it == doc.end() || it->is_null()) return rows;
    if (!it->is_array()) {
        problems.push_back(std::string("\"") + member + "\" is not an array");
        return rows;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        // A fresh setting for each row keeps members that a row omits from inheriting the values
        // of the row before. The index in a report counts from 0 in the source array, so the third
        // row is reported as [2], even if earlier rows were left out.
        Setting setting;
        std::string problem;
        if (readRow((*it)[i], setting, problem)) rows.push_back(std::move(setting));
        else problems.push_back(std::string(member) + "[" + std::to_string(i) + "]: " + problem);
    }
    return rows;
}

}  // namespace

std::unique_ptr<AssetBundlesSettings> AssetBundlesSettings::Load() {
    const std::string relative = CONSTANTS::SETTINGS_PATH + "/" + CONSTANTS::ASSET_BUNDLES_SETTINGS + ".json";
    const auto path = engine::Paths::Of(engine::World::Current()).ResolveResource(relative);
    std::error_code ec;
    // The error_code overload reports a failed file system check as false instead of throwing, so
    // such a path is treated as not found.
    if (!path || !std::filesystem::exists(*path, ec)) {
        ROOT_DebugManager::LogError("AssetBundlesSettings not found at resources/" + relative);
        return nullptr;
    }
    engine::JsonProblem jsonProblem;
    const std::optional<json> doc = engine::JsonFile::Read(*path, jsonProblem);
    if (!doc) {
        ROOT_DebugManager::PromptError("AssetBundlesSettings could not be read: " + jsonProblem.Message());
        return nullptr;
    }
    std::string problem;
    auto settings = FromJson(*doc, problem);
    // The text can be set while `settings` is valid, when some rows were left out. It is therefore
    // tested on its own, and the usable remainder is still returned.
    if (!problem.empty()) ROOT_DebugManager::PromptError("AssetBundlesSettings " + path->string() + ": " + problem);
    return settings;
}

std::unique_ptr<AssetBundlesSettings> AssetBundlesSettings::FromJson(const json& doc, std::string& problem) {
    // Clearing comes first because Load tests this text afterwards, and the join at the end uses
    // its emptiness to decide on a separator.
    problem.clear();
    if (!doc.is_object()) {
        problem = "the document is not an object";
        return nullptr;
    }
    std::vector<std::string> problems;
    auto settings = std::make_unique<AssetBundlesSettings>();
    settings->nonSceneBundlesSettings = ReadRows<NonSceneBundleSetting>(
        doc, "nonSceneBundlesSettings",
        [](const json& row, NonSceneBundleSetting& s, std::string& p) {
            // ReadBase runs first and the chain stops at the first failure, so `p` holds one
            // reason for each rejected row.
            return ReadBase(row, s, p) && ReadMember(row, "id", s.id, p) && ReadMember(row, "assetNames", s.assetNames, p);
        },
        problems);
    settings->sceneBundlesSettings = ReadRows<SceneBundleSetting>(
        doc, "sceneBundlesSettings",
        [](const json& row, SceneBundleSetting& s, std::string& p) {
            return ReadBase(row, s, p) && ReadMember(row, "sceneNameWithExtension", s.sceneNameWithExtension, p) &&
                   ReadMember(row, "nonSceneBundlesIds", s.nonSceneBundlesIds, p);
        },
        problems);
    if (auto it = doc.find("bundleHashes"); it != doc.end() && !it->is_null()) {
        if (!it->is_object()) problems.push_back("\"bundleHashes\" is not an object");
        else
            for (const auto& [name, entry] : it->items()) {
                BundleHash hash;
                std::string p;
                if (!ROOT_AssetBundlesManager::IsSafeBundleName(name)) p = "the name is empty or holds a path";
                else if (!entry.is_object()) p = "not an object";
                else if (ReadHash(entry, hash.sha256, hash.sizeInBytes, p) && hash.sha256.empty()) p = "no \"sha256\"";
                if (p.empty()) settings->bundleHashes[name] = hash;
                else problems.push_back("bundleHashes[\"" + name + "\"]: " + p);
            }
    }
    // try_emplace keeps the first hash seen for a name. With the non-scene rows remembered first,
    // a scene row that repeats a bundle name does not replace their hash. Rows without a hash are
    // skipped, so they cannot block a later row that has one.
    const auto remember = [&settings](const AssetBundleSetting& s) {
        if (!s.sha256.empty()) settings->fromSettings_.try_emplace(s.assetBundleName, BundleHash{s.sha256, s.sizeInBytes});
    };
    for (const auto& s : settings->nonSceneBundlesSettings) remember(s);
    for (const auto& s : settings->sceneBundlesSettings) remember(s);
    for (const std::string& p : problems) problem += (problem.empty() ? "" : "; ") + p;
    return settings;
}

const NonSceneBundleSetting* AssetBundlesSettings::GetNonSceneBundle(const std::string& nonSceneId) const {
    // The reference in the loop matters: the address returned is that of the element in the
    // vector, so it holds until the vector is changed.
    for (const auto& s : nonSceneBundlesSettings)
        if (s.id == nonSceneId) return &s;
    return nullptr;
}

const SceneBundleSetting* AssetBundlesSettings::GetSceneBundle(const std::string& sceneNameWithExtension) const {
    for (const auto& s : sceneBundlesSettings)
        if (s.sceneNameWithExtension == sceneNameWithExtension) return &s;
    return nullptr;
}

std::vector<const SceneBundleSetting*> AssetBundlesSettings::GetSceneBundlesForNonScene(const std::string& nonSceneId) const {
    std::vector<const SceneBundleSetting*> found;
    // A scene bundle is added once even if its id list repeats the id, which keeps
    // GetDownloadSizeInMb from counting it twice.
    for (const auto& s : sceneBundlesSettings)
        if (std::find(s.nonSceneBundlesIds.begin(), s.nonSceneBundlesIds.end(), nonSceneId) != s.nonSceneBundlesIds.end())
            found.push_back(&s);
    return found;
}

bool AssetBundlesSettings::HasAnyBundleForNonScene(const std::string& nonSceneId) const {
    return GetNonSceneBundle(nonSceneId) != nullptr;
}

float AssetBundlesSettings::GetDownloadSizeInMb(const std::string& nonSceneId) const {
    const NonSceneBundleSetting* own = GetNonSceneBundle(nonSceneId);
    if (!own) return 0;
    float size = own->sizeInMb;
    // An own bundle of 10 with two scene bundles of 4 and 6 that list this id gives 20.
    for (const SceneBundleSetting* scene : GetSceneBundlesForNonScene(nonSceneId)) size += scene->sizeInMb;
    return size;
}

const AssetBundlesSettings::BundleHash* AssetBundlesSettings::GetBundleHash(const std::string& bundleName) const {
    // Both maps hold their entries in nodes, so a returned pointer survives later insertions and
    // ends with the erasure of its entry or with the settings object.
    if (auto it = bundleHashes.find(bundleName); it != bundleHashes.end()) return &it->second;
    if (auto it = fromSettings_.find(bundleName); it != fromSettings_.end()) return &it->second;
    return nullptr;
}

}  // namespace Root
