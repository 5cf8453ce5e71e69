#pragma once
// The game reads its scenes from content bundles; a test that breaks or changes a scene does it
// inside the scene's bundle in a copy of the data folder, and records the new file in that
// copy's bundle settings as the bundle tool would.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/io/Sha256.h"
#include "support/BundleFileWriter.h"

namespace testsupport {

// The folders of the data that hold the bundles and their settings.
inline void CopyBundleFolders(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const char* folder : {"packs", "resources", "AndroidAssetBundles"})
        std::filesystem::copy(from / folder, to / folder,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// The file of bundle "ab_scene_<scene>" in data: in a pack, or among the app's own bundles.
inline std::filesystem::path SceneBundleFile(const std::filesystem::path& data, const std::string& scene) {
    const std::string bundle = "ab_scene_" + scene;
    if (std::filesystem::is_directory(data / "packs"))
        for (const auto& pack : std::filesystem::directory_iterator(data / "packs"))
            if (std::filesystem::exists(pack.path() / bundle)) return pack.path() / bundle;
    return data / "AndroidAssetBundles" / bundle;
}

// The bundle's file as it now is, recorded in data's bundle settings as the bundle tool would.
inline void RecordBundleFile(const std::filesystem::path& data, const std::string& bundle, const std::filesystem::path& file) {
    const std::string sha = engine::Sha256::HexOfFile(file).value_or("");
    const auto size = static_cast<int64_t>(std::filesystem::file_size(file));

    const std::filesystem::path settingsFile = data / "resources" / "Settings" / "AssetBundlesSettings.json";
    std::stringstream text_;
    text_ << std::ifstream(settingsFile).rdbuf();
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(text_.str());
    for (auto& setting : settings["sceneBundlesSettings"])
        if (setting.value("assetBundleName", "") == bundle) {
            setting["sha256"] = sha;
            setting["sizeInBytes"] = size;
        }
    if (settings.contains("bundleHashes") && settings["bundleHashes"].contains(bundle))
        settings["bundleHashes"][bundle] = {{"sha256", sha}, {"sizeInBytes", size}};
    std::ofstream(settingsFile, std::ios::trunc) << settings.dump(2);
}

// The scene's bundle holds `text` as its one scene; without text the bundle file is gone.
inline void WriteSceneBundle(const std::filesystem::path& data, const std::string& scene, const std::optional<std::string>& text) {
    const std::string bundle = "ab_scene_" + scene;
    const std::filesystem::path file = SceneBundleFile(data, scene);
    if (!text) {
        std::filesystem::remove(file);
        return;
    }
    BundleFileWriter writer;
    writer.name = bundle;
    writer.Add("scenes/" + scene + ".json", "scene", *text);
    writer.Write(file);
    RecordBundleFile(data, bundle, file);
}

// The scene's bundle with every asset kept and edit given each one's path and bytes to change
// (a template the scene places, the scene itself), written back and recorded.
inline void EditSceneBundle(const std::filesystem::path& data, const std::string& scene,
                            const std::function<void(const std::string& path, std::string& bytes)>& edit) {
    const std::string bundle = "ab_scene_" + scene;
    const std::filesystem::path file = SceneBundleFile(data, scene);
    int code = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (!zip) throw std::runtime_error("cannot open " + file.string());
    auto read = [&](const std::string& path) {
        zip_stat_t st;
        zip_file_t* in = zip_stat(zip, path.c_str(), 0, &st) == 0 ? zip_fopen(zip, path.c_str(), 0) : nullptr;
        if (!in) throw std::runtime_error(file.string() + " holds no " + path);
        std::string bytes(static_cast<size_t>(st.size), '\0');
        const zip_int64_t got = zip_fread(in, bytes.data(), st.size);
        zip_fclose(in);
        if (got != static_cast<zip_int64_t>(st.size)) throw std::runtime_error("cannot read " + path);
        return bytes;
    };
    BundleFileWriter writer;
    writer.name = bundle;
    const nlohmann::json manifest = nlohmann::json::parse(read("manifest.json"));
    for (const nlohmann::json& asset : manifest["assets"]) {
        const std::string path = asset["path"].get<std::string>();
        std::string bytes = read(path);
        edit(path, bytes);
        writer.Add(path, asset["kind"].get<std::string>(), std::move(bytes));
    }
    zip_discard(zip);
    writer.Write(file);
    RecordBundleFile(data, bundle, file);
}

}  // namespace testsupport
