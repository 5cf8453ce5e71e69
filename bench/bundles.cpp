// Content bundles: opening one (the archive's directory and the manifest only), and decoding
// sprites from a bundle against the same PNG files loose on disk.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/BundleSprites.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "support/BundleFileWriter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOpenAssets = 500;
constexpr int kSprites = 200;

// A 64 x 64 picture with enough detail that PNG has something to compress.
std::string Png(int seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 4 + seed), static_cast<Uint8>(y * 4),
                                                     static_cast<Uint8>((x * y + seed * 13) & 0xff), 255);
    std::string bytes(64 * 64 * 4 + 4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(s, rw, 0);
    bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

// Files written once for the whole run, removed at exit.
struct Files {
    fs::path root = fs::temp_directory_path() / ("bench-bundles-" + std::to_string(getpid()));
    fs::path openBundle = root / "ab_open";
    fs::path spriteBundle = root / "ab_sprites";
    fs::path loose = root / "loose";
    std::vector<std::string> spritePaths;

    Files() {
        fs::create_directories(loose / "art");
        testsupport::BundleFileWriter open;
        open.name = "ab_open";
        const char* kinds[] = {"template", "image", "scene", "sound", "data"};
        for (int i = 0; i < kOpenAssets; ++i)
            open.Add("assets/" + std::string(kinds[i % 5]) + "s/asset_" + std::to_string(i) + ".bin", kinds[i % 5],
                     "{\"n\": " + std::to_string(i) + "}");
        open.Write(openBundle);

        testsupport::BundleFileWriter sprites;
        sprites.name = "ab_sprites";
        for (int i = 0; i < kSprites; ++i) {
            std::string path = "art/sprite_" + std::to_string(i) + ".png";
            std::string png = Png(i);
            sprites.Add(path, "image", png);
            std::FILE* f = std::fopen((loose / path).c_str(), "wb");
            std::fwrite(png.data(), 1, png.size(), f);
            std::fclose(f);
            spritePaths.push_back(path);
        }
        sprites.Write(spriteBundle);
        engine::Log::SetConsoleEnabled(false);
    }
    ~Files() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Files& TheFiles() {
    static Files files;
    return files;
}

// Start to finish as the game sees it: the request, the worker, the poll that opens it.
void BM_OpenBundle500AssetsAsync(benchmark::State& state) {
    Files& f = TheFiles();
    for (auto _ : state) {
        auto request = engine::AssetBundle::LoadFromFileAsync(f.openBundle);
        while (!request->IsDone()) std::this_thread::yield();
        if (!request->assetBundle) {
            state.SkipWithError(request->error.c_str());
            break;
        }
        benchmark::DoNotOptimize(request->assetBundle->Assets().size());
        request->assetBundle->Unload(true);
    }
}
BENCHMARK(BM_OpenBundle500AssetsAsync)->Unit(benchmark::kMillisecond);

// The same work inline, without the thread.
void BM_OpenBundle500AssetsInline(benchmark::State& state) {
    Files& f = TheFiles();
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromFile(f.openBundle);
        if (!bundle) {
            state.SkipWithError("open failed");
            break;
        }
        bundle->Unload(true);
    }
}
BENCHMARK(BM_OpenBundle500AssetsInline)->Unit(benchmark::kMillisecond);

// 200 sprites decoded through the texture cache from an open bundle (read, checked against
// the manifest hash, decoded). Opening and unloading sit outside the timing.
void BM_LoadSprites200FromBundle(benchmark::State& state) {
    Files& f = TheFiles();
    for (auto _ : state) {
        state.PauseTiming();
        auto bundle = engine::AssetBundle::LoadFromFile(f.spriteBundle);
        state.ResumeTiming();
        std::vector<engine::Sprite> sprites = engine::LoadAllSprites(*bundle);
        benchmark::DoNotOptimize(sprites.data());
        state.PauseTiming();
        if (sprites.size() != kSprites) state.SkipWithError("not every sprite decoded");
        bundle->Unload(true);  // frees the textures, so the next round decodes again
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_LoadSprites200FromBundle)->Unit(benchmark::kMillisecond);

// The same 200 files loose on disk through the same cache. The cache keeps a file for good,
// so each round reads them through a fresh link to the folder: new names, the same files.
void BM_LoadSprites200Loose(benchmark::State& state) {
    Files& f = TheFiles();
    engine::World world;
    engine::Paths::Of(world).SetDataFolder(f.root);
    static int round = 0;  // across repetitions too: every link is new
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = "round_" + std::to_string(round++);
        fs::create_directory_symlink(f.loose, f.root / folder);
        state.ResumeTiming();
        int ok = 0;
        for (const std::string& path : f.spritePaths) {
            engine::Sprite s;
            s.texture = folder + "/" + path;
            ok += engine::ResolveSprite(s).placeholder ? 0 : 1;
        }
        benchmark::DoNotOptimize(ok);
        if (ok != kSprites) state.SkipWithError("not every sprite decoded");
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_LoadSprites200Loose)->Unit(benchmark::kMillisecond);

}  // namespace
