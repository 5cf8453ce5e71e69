/*
 * Builds content packs on disk for tests, and offers helpers to wait for asynchronous work and to
 * inspect the files it leaves. PackSource::Add writes a file under its pack's folder and enters
 * the same bytes' size and hash in the catalogue, so the two agree. WaitDone polls an operation
 * through WaitUntil, while FilesUnder and ReadFile show what a folder holds.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/delivery/PackCatalogue.h"
#include "engine/io/Sha256.h"

namespace testsupport {

namespace fs = std::filesystem;

inline std::string RandomBytes(size_t size, unsigned seed) {
    // The generator's sequence is fixed by the standard, so the same size and seed give the same
    // bytes on every run.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    return body.str();
}

// Polls like a frame loop would; false when the operation is still running at the limit.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        // The condition is tested before the clock, so one that already holds succeeds even with a
        // limit of zero.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline bool WaitDone(const engine::AsyncOperation& op) {
    return WaitUntil([&] { return op.IsDone(); });
}

// Every regular file under a folder, relative to it, sorted.
inline std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    // A missing folder counts as empty instead of making the iterator throw.
    if (!fs::exists(folder, ec)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
    }
    // Directory iteration has no specified order; sorting lets tests compare the list with a fixed
    // one.
    std::sort(files.begin(), files.end());
    return files;
}

// A content server's folder with packs of generated files, and the catalogue that matches it.
struct PackSource {
    // Set this before Add, which writes to root/pack/file and creates the folders it needs.
    fs::path root;
    engine::PackCatalogue catalogue;

    void Add(const std::string& pack, const std::string& file, const std::string& bytes) {
        WriteFile(root / pack / file, bytes);
        catalogue[pack].push_back(engine::PackFile{file, bytes.size(), engine::Sha256::Hex(bytes)});
    }
};

}  // namespace testsupport
