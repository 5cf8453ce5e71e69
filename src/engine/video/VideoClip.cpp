/*
 * Turns a path under the data folder into a shared clip whose facts were read by test-decoding its
 * first picture. Load resolves the path, looks it up in the current world's cache and, on a miss,
 * constructs and probes a clip. Failed clips are cached as well, so a bad file is probed and
 * logged once per world.
 */
#include "engine/video/VideoClip.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

namespace {

// A world's clips by file, each probed once; gone with the world.
struct WorldVideoClips {
    explicit WorldVideoClips(World&) {}
    std::mutex lock;
    std::map<std::string, VideoClipPtr> cache;
};

}  // namespace

VideoClipPtr VideoClip::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    World& world = World::Current();
    auto joined = Paths::JoinInside(Paths::Of(world).DataFolder(), path);
    const std::string file = joined ? joined->string() : std::string();
    // A refused path has no file to serve as key, so the prefix builds one: "../a.mp4" would be
    // kept as "refused:../a.mp4".
    const std::string key = joined ? file : "refused:" + std::string(path);
    WorldVideoClips& clips = world.Module<WorldVideoClips>();
    // Held through the probe, so two threads asking for the same new file cannot both decode it.
    std::lock_guard lock(clips.lock);
    if (auto it = clips.cache.find(key); it != clips.cache.end()) return it->second;
    auto clip = std::make_shared<VideoClip>(std::string(path), file);
    clip->Probe();
    if (!clip->Ok()) Log::Error("Video clip '" + clip->path_ + "' " + clip->problem_);
    clips.cache.emplace(key, clip);
    return clip;
}

VideoClip::VideoClip(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {
    name_ = std::filesystem::path(path_).stem().string();
}

// Each early return sets problem_, which makes Ok() false, and leaves size, length and rate at
// zero.
void VideoClip::Probe() {
    if (file_.empty()) {
        problem_ = "is outside the data folder and was not loaded";
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) {
        problem_ = "was not found";
        return;
    }
    VideoDecoder decoder;
    if (!decoder.Open(file_)) {
        problem_ = decoder.Problem();
        return;
    }
    // A container that opens but holds no picture that decodes is as bad as no file.
    VideoDecoder::Frame first;
    if (!decoder.NextFrame(first)) {
        problem_ = decoder.Problem().empty() ? "has no picture" : decoder.Problem();
        return;
    }
    width_ = decoder.Width();
    height_ = decoder.Height();
    length_ = decoder.Length();
    frameRate_ = decoder.FrameRate();
    hasAudio_ = decoder.HasAudio();
}

}  // namespace engine
