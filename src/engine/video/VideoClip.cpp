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

std::map<std::string, VideoClipPtr>& Cache() {
    static std::map<std::string, VideoClipPtr> cache;
    return cache;
}

std::mutex& CacheLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

VideoClipPtr VideoClip::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    auto joined = Paths::JoinInside(Paths::Of(World::Current()).DataFolder(), path);
    const std::string file = joined ? joined->string() : std::string();
    const std::string key = joined ? file : "refused:" + std::string(path);
    std::lock_guard lock(CacheLock());
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    auto clip = std::make_shared<VideoClip>(std::string(path), file);
    clip->Probe();
    if (!clip->Ok()) Log::Error("Video clip '" + clip->path_ + "' " + clip->problem_);
    Cache().emplace(key, clip);
    return clip;
}

VideoClip::VideoClip(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {
    name_ = std::filesystem::path(path_).stem().string();
}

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
