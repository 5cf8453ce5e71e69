#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "support/TempFolder.h"

// Shared by every fuzz target: each target defines LLVMFuzzerTestOneInput, which both
// libFuzzer and the corpus replay test call.
namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Called at the start of every input. The readers report each fault they meet, and fuzzed
// input is nothing but faults: the console would drown the fuzzer's own output. A fixed seed
// keeps inputs reproducible (a world made for one input starts from the default seed).
inline void StartInput() {
    static const bool muted = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)muted;
    if (engine::World* world = engine::World::CurrentOrNull()) engine::Random::Of(*world).Seed(1);
}

// This process's own scratch folder, so parallel fuzzing jobs never share files.
inline const std::filesystem::path& Scratch() {
    static const testsupport::TempFolder folder("fuzz");
    return folder.Path();
}

// For readers that only take a file: the input becomes that file.
inline std::filesystem::path WriteInput(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzz
