#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioClip;
struct WorldClips;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound file (WAV or OGG) under the data folder, shared through a cache for the whole
// process. A WAV's or an Ogg Vorbis file's length comes from its headers, so it is known with
// or without an audio device; other formats are measured when the open mixer decodes them. A file that cannot
// be read is reported once and gives an empty clip, which plays nothing. A sound of an open
// bundle at the same path wins over the file: its bytes are kept for decoding, and the clip
// turns empty when the bundle is unloaded with its objects. A clip is decoded when first
// played unless it was prepared before (see Prepare).
class AudioClip {
public:
    // Path relative to the data folder; null for an empty path. A path that would leave the
    // data folder (see Paths::JoinInside) is reported and gives an empty clip.
    static AudioClipPtr Load(std::string_view path);
    // A WAV file's bytes the program made (a video's sound track), under a name for reports;
    // not cached.
    static AudioClipPtr FromWav(std::string path, std::shared_ptr<const std::string> bytes);
    // Frees every decoded sound (the mixer is closing); clips decode again when next played.
    static void ReleaseDecoded();

    AudioClip(std::string path, std::string file);
    // A clip of a bundle's sound; bytes as read from the bundle.
    AudioClip(std::string path, uint64_t bundle, std::shared_ptr<const std::string> bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // As asked for, e.g. "audio/click.wav".
    const std::string& Path() const { return path_; }
    // The file name without folder and extension, e.g. "click".
    const std::string& Name() const { return name_; }
    // Seconds; 0 when unknown (an undecoded file of another format) or empty.
    double Length() const { return length_; }
    // Sample frames per second and channels as stored in the file; 0 when unknown.
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    bool Empty() const { return empty_; }
    // The sound decoded for the open mixer; null when it is closed or the clip is empty.
    // A decode begun in the background is taken over, waited for only while it still runs.
    Mix_Chunk* Decoded() const;
    // Decodes for the open mixer now (the audio device opening if it may), so playing it
    // later costs no decode: short sounds before their level starts. Nothing when silent.
    void Prepare() const;
    // The same on a worker thread, for long clips (music) whose decode would stall a frame.
    void PrepareInBackground() const;
    // Decoded for the open mixer (by a play, Prepare or a background decode taken over).
    bool IsDecoded() const { return chunk_ != nullptr; }
    // A background decode has begun and not been taken over yet.
    bool DecodePending() const { return pending_ != nullptr; }

    // The bundle it came from (AssetBundle::Serial()); 0 for a file.
    uint64_t Bundle() const { return bundle_; }

private:
    friend struct WorldClips;
    static AudioClipPtr LoadFromBundle(WorldClips& clips, std::string_view path);
    void Open();
    void Release();
    void ReadWavHeader(std::istream& in, uintmax_t fileSize);
    // Takes format and length from an Ogg Vorbis file's first and last pages; false when the
    // bytes are not one.
    bool UseOggVorbisHeader(std::string_view head, std::string_view tail);
    void Fail(const std::string& why) const;
    struct Decode {
        Mix_Chunk* chunk = nullptr;
        std::string error;
        uint64_t device = 0;  // AudioDevice::Generation() it was made for
    };
    // Safe off the main thread: reads nothing of the clip but what it is handed.
    static Decode DecodeNow(const std::string& file, const std::shared_ptr<const std::string>& bytes, uint64_t device);
    void Accept(Decode decode) const;
    struct Pending;
    // The background decode's result: made now when the worker has not begun it, else waited for.
    Decode TakePending() const;
    // Gives up a background decode, freeing what it made.
    void DropPending() const;

    std::string path_, file_, name_;
    uint64_t bundle_ = 0;
    std::shared_ptr<const std::string> bytes_;  // a bundle clip's file
    int frequency_ = 0, channels_ = 0;
    // A decode can still find an empty clip or measure a non-WAV one.
    mutable double length_ = 0;
    mutable bool empty_ = false;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable std::shared_ptr<Pending> pending_;
};

}  // namespace engine
