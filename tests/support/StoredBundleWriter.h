#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Sha256.h"

namespace testsupport {

// Writes a content bundle as the bundle reader expects it: a zip archive (entries stored,
// not compressed) whose first entry is manifest.json naming every asset with its kind and
// SHA-256. Game tests link no zip library, so the few bytes of the format are written here.
class StoredBundleWriter {
public:
    explicit StoredBundleWriter(std::string bundleName) : name_(std::move(bundleName)) {}

    StoredBundleWriter& Add(const std::string& path, const std::string& kind, std::string bytes) {
        assets_.push_back({path, kind, std::move(bytes)});
        return *this;
    }
    // A template asset: templates/<name>.json holding one object of that name.
    StoredBundleWriter& AddTemplate(const std::string& name) {
        return Add("templates/" + name + ".json", "template", R"({"name": ")" + name + R"(", "components": []})");
    }
    StoredBundleWriter& AddScene(const std::string& name) {
        return Add("scenes/" + name + ".json", "scene", R"({"objects": []})");
    }

    // Writes the archive, creating its folder; returns the file's SHA-256.
    std::string WriteTo(const std::filesystem::path& file) const {
        nlohmann::json manifest{{"name", name_}, {"formatVersion", 1}, {"assets", nlohmann::json::array()}};
        for (const Asset& a : assets_)
            manifest["assets"].push_back(
                {{"path", a.path}, {"kind", a.kind}, {"sha256", engine::Sha256::Hex(a.bytes)}, {"size", a.bytes.size()}});
        std::vector<std::pair<std::string, std::string>> entries{{"manifest.json", manifest.dump()}};
        for (const Asset& a : assets_) entries.emplace_back(a.path, a.bytes);

        std::string out, central;
        for (const auto& [path, bytes] : entries) {
            const uint32_t crc = Crc32(bytes);
            const uint32_t offset = static_cast<uint32_t>(out.size());
            Put32(out, 0x04034b50);
            Header(out, crc, bytes.size(), path.size());
            out += path;
            out += bytes;
            Put32(central, 0x02014b50);
            Put16(central, 20);  // made by
            Header(central, crc, bytes.size(), path.size());
            Put16(central, 0);  // comment
            Put16(central, 0);  // disk
            Put16(central, 0);  // internal attributes
            Put32(central, 0);  // external attributes
            Put32(central, offset);
            central += path;
        }
        const uint32_t centralOffset = static_cast<uint32_t>(out.size());
        out += central;
        Put32(out, 0x06054b50);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, static_cast<uint16_t>(entries.size()));
        Put16(out, static_cast<uint16_t>(entries.size()));
        Put32(out, static_cast<uint32_t>(central.size()));
        Put32(out, centralOffset);
        Put16(out, 0);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << out;
        return engine::Sha256::Hex(out);
    }

private:
    struct Asset {
        std::string path, kind, bytes;
    };

    static void Put16(std::string& out, uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    }
    static void Put32(std::string& out, uint32_t v) {
        Put16(out, static_cast<uint16_t>(v & 0xffff));
        Put16(out, static_cast<uint16_t>(v >> 16));
    }
    // The part the local and central headers share, from "version needed" to "extra length".
    static void Header(std::string& out, uint32_t crc, size_t size, size_t nameLength) {
        Put16(out, 20);      // version needed
        Put16(out, 0);       // flags
        Put16(out, 0);       // stored
        Put16(out, 0);       // time
        Put16(out, 0x21);    // 1980-01-01
        Put32(out, crc);
        Put32(out, static_cast<uint32_t>(size));
        Put32(out, static_cast<uint32_t>(size));
        Put16(out, static_cast<uint16_t>(nameLength));
        Put16(out, 0);       // extra
    }
    static uint32_t Crc32(const std::string& bytes) {
        uint32_t crc = 0xffffffffu;
        for (unsigned char c : bytes) {
            crc ^= c;
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

    std::string name_;
    std::vector<Asset> assets_;
};

}  // namespace testsupport
