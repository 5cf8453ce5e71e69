#pragma once
// Shared by the bundle tests: a temp folder, bundle files written there, small PNG and WAV
// files made on the spot, and a clean slate of open bundles after each test.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/FileRequest.h"
#include "support/BundleFileWriter.h"
#include "support/TempFolder.h"

namespace enginetest {

// PNG bytes of a w x h picture of one colour.
inline std::string PngBytes(int w, int h, uint32_t rgba = 0xff8040ffu) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff));
    std::string bytes(static_cast<size_t>(w * h * 4 + 1024), '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(s, rw, 0);
    bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

// A mono 16-bit WAV of that many sample frames at 22050 Hz.
inline std::string WavBytes(uint32_t frames) {
    auto le = [](std::string& out, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const uint32_t data = frames * 2;
    std::string w = "RIFF";
    le(w, 36 + data, 4);
    w += "WAVEfmt ";
    le(w, 16, 4);
    le(w, 1, 2);      // PCM
    le(w, 1, 2);      // mono
    le(w, 22050, 4);  // frames per second
    le(w, 44100, 4);  // bytes per second
    le(w, 2, 2);      // block
    le(w, 16, 2);     // bits
    w += "data";
    le(w, data, 4);
    w.append(data, '\0');
    return w;
}

inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

class BundleFixture : public ::testing::Test {
protected:
    testsupport::TempFolder dir{"bundle-test"};
    engine::LogCapture log;
    // Bundles open in this world and close with it.
    engine::World world;

    std::filesystem::path Write(const testsupport::BundleFileWriter& w, const std::string& file = "") {
        auto path = dir.Path() / (file.empty() ? w.name : file);
        w.Write(path);
        return path;
    }

    // Polls as a frame loop would, with the worker on its own thread.
    static void WaitDone(const engine::BundleLoadRequest& r) {
        for (int i = 0; i < 10000 && !r.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(r.IsDone());
    }

    std::shared_ptr<engine::AssetBundle> Open(const std::filesystem::path& file) {
        auto r = engine::AssetBundle::LoadFromFileAsync(file);
        WaitDone(*r);
        EXPECT_TRUE(r->assetBundle) << r->error;
        return r->assetBundle;
    }
};

}  // namespace enginetest
