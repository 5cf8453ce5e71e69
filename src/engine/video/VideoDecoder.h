#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Reads one video file front to back with FFmpeg: picture frames converted to RGBA32 in
// presentation order, and the whole sound track decoded to 16-bit PCM at once. Nothing of
// FFmpeg shows here. Errors end the stream and leave their reason in Problem().
class VideoDecoder {
public:
    struct Frame {
        double time = 0;  // seconds from the start of the clip
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top first
    };
    struct Sound {
        int frequency = 0, channels = 0;
        std::vector<int16_t> samples;  // interleaved
    };

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False (with Problem() set) when the file cannot be opened or has no decodable picture.
    bool Open(const std::string& file);
    void Close();
    bool IsOpen() const;
    // The next picture, or false at the end of the stream or on an error.
    bool NextFrame(Frame& out);
    // Back to the first picture.
    bool Rewind();
    // The sound track, when the file has one that decodes; read from a second opening of the
    // file, so picture decoding is not disturbed.
    static bool ReadSound(const std::string& file, Sound& out, std::string& problem);

    int Width() const;
    int Height() const;
    double Length() const;
    double FrameRate() const;
    bool HasAudio() const;
    const std::string& Problem() const { return problem_; }

private:
    struct State;
    std::unique_ptr<State> state_;
    std::string problem_;
};

}  // namespace engine
