#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "content/AssetBundleData.h"

namespace Root {

// The record of downloaded bundles. Lookups compare exactly and take the first match.
// Stored as {"Count":N,"paths":[{"name":..,"path":..},...]}: "Count" comes first so readers
// that know only the count still read it.
class SavedAssetPaths {
public:
    std::vector<AssetBundleData> paths;

    size_t Count() const { return paths.size(); }
    AssetBundleData& operator[](size_t index) { return paths.at(index); }
    const AssetBundleData& operator[](size_t index) const { return paths.at(index); }

    void AddPath(const AssetBundleData& assetBundleData) { paths.push_back(assetBundleData); }
    void AddPath(const std::string& path, const std::string& assetBundleName) { paths.push_back({assetBundleName, path}); }
    void RemovePath(const std::string& path);
    void RemoveAssetBundle(const std::string& assetBundleName);

    const AssetBundleData* GetAssetBundleData(const std::string& assetBundleName) const;
    // Null when the record lacks the bundle.
    const std::string* GetPathForAssetBundle(const std::string& assetBundleName) const;
    static const std::string* GetPathForAssetBundleFromList(const std::vector<AssetBundleData>& list,
                                                            const std::string& assetBundleName);
    bool ContainsPath(const std::string& path) const;
    bool ContainsAssetBundle(const std::string& assetBundleName) const;

    // The stored form.
    std::string ToJson() const;
    // An empty, unreadable or count-only text gives an empty record; entries that are not a
    // pair of texts are skipped. Says in `problem` what was skipped, empty when nothing.
    static SavedAssetPaths FromJson(const std::string& text, std::string& problem);
};

}  // namespace Root
