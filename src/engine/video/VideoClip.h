#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class VideoClip;
using VideoClipPtr = std::shared_ptr<const VideoClip>;

// A video file under the data folder (any container and codec the platform's FFmpeg
// libraries read), probed once when loaded: its size, length, frame rate and whether it has
// sound. A file that is missing or does not decode still gives a clip, one that is not Ok()
// and says why; it is reported once and plays nothing. Clips are shared through a cache
// of the world's, gone with it.
class VideoClip {
public:
    // Path relative to the data folder; null for an empty path.
    static VideoClipPtr Load(std::string_view path);

    VideoClip(std::string path, std::string file);

    // As asked for, e.g. "resources/Movies/intro.mp4".
    const std::string& Path() const { return path_; }
    // The file name without folder and extension, e.g. "intro".
    const std::string& Name() const { return name_; }
    // The resolved file on disk; empty when the path was refused.
    const std::string& File() const { return file_; }

    bool Ok() const { return problem_.empty(); }
    // Why the clip cannot play; empty when it can.
    const std::string& Problem() const { return problem_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Seconds; 0 when unknown.
    double Length() const { return length_; }
    double FrameRate() const { return frameRate_; }
    bool HasAudio() const { return hasAudio_; }

private:
    void Probe();

    std::string path_, file_, name_, problem_;
    int width_ = 0, height_ = 0;
    double length_ = 0, frameRate_ = 0;
    bool hasAudio_ = false;
};

}  // namespace engine
