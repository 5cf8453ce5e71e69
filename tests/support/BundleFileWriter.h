/*
 * The manifest and the archive are filled separately from one list of entries, so a test can make
 * a sound bundle or one whose halves disagree: a listed file that is absent, a stored file that is
 * unlisted, or a hash that does not match. Entries are collected first, then Write builds the
 * manifest and stores everything; each failure it detects throws std::runtime_error.
 */
#pragma once
// Writes bundle files for tests and benchmarks with libzip: a manifest.json built from the
// entries (or given whole), and the entries' bytes at their paths.
#include <zip.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Sha256.h"

namespace testsupport {

struct BundleFileWriter {
    struct Entry {
        std::string path;
        std::string kind;
        std::string bytes;
        std::optional<std::string> sha256;  // the manifest's; the bytes' own when unset
        bool inManifest = true;
        bool inArchive = true;
    };

    std::string name = "ab_test";
    // Held as JSON rather than an int, so a test can also write a version of another type, such as
    // a string.
    nlohmann::json formatVersion = 1;
    std::vector<Entry> entries;
    std::optional<std::string> manifestText;  // replaces the built manifest

    // The reference lets the caller set the hash or the flags afterwards. Use it before the next
    // Add, which may move the entries.
    Entry& Add(std::string path, std::string kind, std::string bytes) {
        entries.push_back({std::move(path), std::move(kind), std::move(bytes)});
        return entries.back();
    }

    std::string Manifest() const {
        if (manifestText) return *manifestText;
        nlohmann::json assets = nlohmann::json::array();
        for (auto& e : entries)
            if (e.inManifest)
                assets.push_back({{"path", e.path}, {"kind", e.kind}, {"sha256", e.sha256.value_or(engine::Sha256::Hex(e.bytes))}});
        nlohmann::json m = {{"name", name}, {"formatVersion", formatVersion}, {"assets", assets}};
        return m.dump(1);
    }

    void Write(const std::filesystem::path& file) const {
        int code = 0;
        zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        if (!zip) throw std::runtime_error("cannot create " + file.string());
        const std::string manifest = Manifest();  // lives until zip_close, which reads it
        auto add = [&](const std::string& path, const std::string& bytes) {
            // The last 0 leaves the buffer with the caller: libzip neither copies nor frees it, so
            // the bytes must stay unchanged until the archive is closed.
            zip_source_t* src = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
            // A successful add hands the source to the archive; after a failure it is still ours
            // to free. Overwriting means a repeated path keeps the later bytes, so an entry at
            // "manifest.json" replaces the built manifest.
            if (!src || zip_file_add(zip, path.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
                zip_source_free(src);
                zip_discard(zip);
                throw std::runtime_error("cannot add " + path);
            }
        };
        add("manifest.json", manifest);
        for (auto& e : entries)
            if (e.inArchive) add(e.path, e.bytes);
        if (zip_close(zip) != 0) {
            // A failed close leaves the archive open, and its error text belongs to it, so the
            // text is copied before the discard.
            std::string why = zip_strerror(zip);
            zip_discard(zip);
            throw std::runtime_error("cannot write " + file.string() + ": " + why);
        }
    }
};

}  // namespace testsupport
