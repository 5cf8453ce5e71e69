#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What an asset of a bundle is, as manifest.json names it.
enum class AssetKind { Scene, Template, Image, Font, Sound, Data };

// "scene", "template", "image", "font", "sound", "data".
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);

// One manifest entry.
struct BundleAsset {
    std::string path;    // inside the archive, '/'-separated, e.g. "templates/Baker.json"
    std::string name;    // the file name without folder and extension, e.g. "Baker"
    AssetKind kind = AssetKind::Data;
    std::string sha256;  // lower-case hex of the uncompressed bytes
    uint64_t size = 0;   // uncompressed bytes, from the archive's directory
};

}  // namespace engine
