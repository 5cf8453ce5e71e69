#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <istream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/io/WorkerThread.h"

namespace engine {

using ClipCache = std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>;

// A world's clips: every clip ever asked for, so a bad file is reported only the first time.
// Names that would leave the data folder are kept apart: such a name may spell a real file's
// path and must not find that file's clip. The registry is made first, so it outlives them.
struct WorldClips {
    explicit WorldClips(World& world) : world(world), bundles(OpenBundles::Of(world)) {
        OpenBundles::Listener listener;
        // A bundle's clips are kept under its key: those of a bundle unloaded with its objects
        // turn empty (holders keep an empty clip); unheld ones go in a sweep.
        listener.closed = [this](const AssetBundle& bundle, bool droppedObjects) {
            if (!droppedObjects) return;
            for (auto it = cache.begin(); it != cache.end();) {
                if (it->second->bundle_ != bundle.Serial()) {
                    ++it;
                    continue;
                }
                it->second->Release();
                it = cache.erase(it);
            }
        };
        listener.sweepUnused = [this] {
            for (auto it = cache.begin(); it != cache.end();)
                it = it->second->bundle_ != 0 && it->second.use_count() == 1 ? cache.erase(it) : std::next(it);
        };
        listenerId = bundles.AddListener(std::move(listener));
    }
    ~WorldClips() { bundles.RemoveListener(listenerId); }
    WorldClips(const WorldClips&) = delete;
    WorldClips& operator=(const WorldClips&) = delete;

    World& world;
    OpenBundles& bundles;
    int listenerId = 0;
    ClipCache cache;
    ClipCache refused;
};

namespace {

uint32_t Le(const unsigned char* b, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[i];
    return v;
}

const unsigned char* Bytes(std::string_view s, size_t at = 0) { return reinterpret_cast<const unsigned char*>(s.data()) + at; }

// The Ogg page checksum: CRC-32, polynomial 0x04C11DB7, not reflected, over the page with its
// checksum field zeroed.
uint32_t OggCrc(std::string_view page) {
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        const uint32_t byte = i >= 22 && i < 26 ? 0u : Bytes(page)[i];
        crc ^= byte << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

constexpr size_t kOggPageHeader = 27;

// The whole page at this offset, checksum verified; empty when there is none.
std::string_view OggPage(std::string_view data, size_t at) {
    if (at + kOggPageHeader > data.size() || data.compare(at, 4, "OggS") != 0 || data[at + 4] != 0) return {};
    const size_t segments = Bytes(data, at)[26];
    if (at + kOggPageHeader + segments > data.size()) return {};
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += Bytes(data, at + kOggPageHeader)[i];
    const size_t size = kOggPageHeader + segments + body;
    if (at + size > data.size()) return {};
    std::string_view page = data.substr(at, size);
    return OggCrc(page) == Le(Bytes(page, 22), 4) ? page : std::string_view();
}

struct OggVorbisHeader {
    int frequency = 0, channels = 0;
    double length = 0;
};

// An Ogg Vorbis stream's format from its identification header (the first page) and its
// length from the last page's granule position, which counts sample frames: nothing decoded.
// head is the file's start, tail its end (both the whole file when it is small).
std::optional<OggVorbisHeader> ReadOggVorbis(std::string_view head, std::string_view tail) {
    const std::string_view first = OggPage(head, 0);
    if (first.empty()) return std::nullopt;
    const size_t packet = kOggPageHeader + Bytes(first)[26];
    if (first.size() < packet + 16 || first[packet] != 1 || first.compare(packet + 1, 6, "vorbis") != 0) return std::nullopt;
    OggVorbisHeader out;
    out.channels = Bytes(first, packet)[11];
    out.frequency = static_cast<int>(Le(Bytes(first, packet + 12), 4));
    if (out.channels <= 0 || out.frequency <= 0) return std::nullopt;
    const uint32_t serial = Le(Bytes(first, 14), 4);
    // The last whole page of this stream that ends a packet (a granule position of -1 ends none).
    for (size_t at = tail.rfind("OggS"); at != std::string_view::npos; at = at ? tail.rfind("OggS", at - 1) : std::string_view::npos) {
        const std::string_view page = OggPage(tail, at);
        if (page.empty() || Le(Bytes(page, 14), 4) != serial) continue;
        const uint64_t granule = uint64_t{Le(Bytes(page, 10), 4)} << 32 | Le(Bytes(page, 6), 4);
        if (granule == ~uint64_t{0}) continue;
        out.length = static_cast<double>(granule) / out.frequency;
        return out;
    }
    return std::nullopt;
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    World& world = World::Current();
    WorldClips& clips = world.Module<WorldClips>();
    if (clips.bundles.Any())
        if (auto clip = LoadFromBundle(clips, path)) return clip;
    auto joined = Paths::JoinInside(Paths::Of(world).DataFolder(), path);
    const std::string file = joined ? joined->string() : std::string();
    auto& cache = joined ? clips.cache : clips.refused;
    const std::string key = joined ? file : std::string(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto clip = std::make_shared<AudioClip>(std::string(path), file);
    cache.emplace(key, clip);
    clip->Open();
    return clip;
}

AudioClipPtr AudioClip::LoadFromBundle(WorldClips& clips, std::string_view path) {
    OpenBundles::Hit hit = clips.bundles.FindPath(path, AssetKind::Sound);
    if (!hit) return nullptr;
    const std::string key = hit.bundle->AssetKey(hit.asset->path);
    auto& cache = clips.cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto bytes = hit.bundle->ReadBytes(hit.asset->path);
    auto clip = std::make_shared<AudioClip>(std::string(path), hit.bundle->Serial(), bytes);
    cache.emplace(key, clip);
    // A refused asset was reported by the bundle; it plays nothing and never falls back to a file.
    if (bytes) clip->Open();
    else clip->empty_ = true;
    return clip;
}

AudioClipPtr AudioClip::FromWav(std::string path, std::shared_ptr<const std::string> bytes) {
    auto clip = std::make_shared<AudioClip>(std::move(path), 0, std::move(bytes));
    if (clip->bytes_) clip->Open();
    else clip->empty_ = true;
    return clip;
}

void AudioClip::Release() {
    DropPending();
    if (chunk_ && AudioDevice::IsOpen()) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    bytes_.reset();
    empty_ = true;
    length_ = 0;
}

void AudioClip::ReleaseDecoded() {
    // The mixer is the process's one device: every live world's clips lose their sound.
    World::VisitLive([](World& world) {
        WorldClips* clips = world.FindModule<WorldClips>();
        if (!clips) return;
        for (auto& [key, clip] : clips->cache) {
            clip->DropPending();
            if (clip->chunk_) {
                Mix_FreeChunk(clip->chunk_);
                clip->chunk_ = nullptr;
            }
        }
    });
}

AudioClip::AudioClip(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {
    name_ = std::filesystem::path(path_).stem().string();
}

AudioClip::AudioClip(std::string path, uint64_t bundle, std::shared_ptr<const std::string> bytes)
    : path_(std::move(path)), bundle_(bundle), bytes_(std::move(bytes)) {
    name_ = std::filesystem::path(path_).stem().string();
}

AudioClip::~AudioClip() {
    DropPending();
    if (chunk_ && AudioDevice::IsOpen()) Mix_FreeChunk(chunk_);
}

void AudioClip::Fail(const std::string& why) const {
    empty_ = true;
    length_ = 0;
    Log::Error("Audio clip '" + path_ + "' " + why);
}

void AudioClip::Open() {
    if (bytes_) {
        const std::string& b = *bytes_;
        if (b.size() >= 12 && b.compare(0, 4, "RIFF") == 0 && b.compare(8, 4, "WAVE") == 0) {
            std::istringstream in(b);
            ReadWavHeader(in, b.size());
            return;
        }
        if (UseOggVorbisHeader(b, b)) return;
        if (AudioDevice::Open()) Decoded();
        return;
    }
    if (file_.empty()) return Fail("is outside the data folder");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) return Fail("not found");
    std::ifstream in(file_, std::ios::binary);
    unsigned char riff[12] = {};
    in.read(reinterpret_cast<char*>(riff), sizeof riff);
    const uintmax_t fileSize = std::filesystem::file_size(file_, ec);
    if (in.gcount() == sizeof riff && std::equal(riff, riff + 4, "RIFF") && std::equal(riff + 8, riff + 12, "WAVE")) {
        ReadWavHeader(in, fileSize);
        return;
    }
    if (in.gcount() >= 4 && std::equal(riff, riff + 4, "OggS")) {
        // The identification header sits on a small first page; the last page is at most
        // 65,307 bytes long.
        auto read = [&](uintmax_t from, uintmax_t count) {
            std::string bytes(static_cast<size_t>(count), '\0');
            in.clear();
            in.seekg(static_cast<std::streamoff>(from));
            in.read(bytes.data(), static_cast<std::streamsize>(count));
            bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
            return bytes;
        };
        constexpr uintmax_t kHead = 4096, kTail = 65307;
        const std::string head = read(0, std::min(fileSize, kHead));
        const uintmax_t tailFrom = fileSize > kTail ? fileSize - kTail : 0;
        if (UseOggVorbisHeader(head, read(tailFrom, fileSize - tailFrom))) return;
    }
    if (AudioDevice::Open()) {
        Decoded();
        return;
    }
    Log::Info("Audio clip '" + path_ + "': length unknown until an audio device decodes it");
}

void AudioClip::ReadWavHeader(std::istream& in, uintmax_t fileSize) {
    int format = 0, blockAlign = 0;
    uintmax_t at = 12;
    unsigned char head[8], fmt[16];
    while (in.seekg(static_cast<std::streamoff>(at)) && in.read(reinterpret_cast<char*>(head), sizeof head)) {
        const uint32_t size = Le(head + 4, 4);
        const uintmax_t body = at + sizeof head;
        if (std::equal(head, head + 4, "fmt ") && size >= sizeof fmt) {
            if (!in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) break;
            format = static_cast<int>(Le(fmt, 2));
            channels_ = static_cast<int>(Le(fmt + 2, 2));
            frequency_ = static_cast<int>(Le(fmt + 4, 4));
            blockAlign = static_cast<int>(Le(fmt + 12, 2));
        } else if (std::equal(head, head + 4, "data")) {
            if (format == 0 || frequency_ <= 0 || blockAlign <= 0 || channels_ <= 0)
                return Fail("is not a readable WAV file (no format before its data)");
            // PCM, float, A-law, mu-law and extensible hold one frame per block; compressed
            // formats are measured when decoded.
            if (format != 1 && format != 3 && format != 6 && format != 7 && format != 0xFFFE) return;
            // A cut-off file holds less than its data chunk claims.
            const uintmax_t bytes = std::min<uintmax_t>(size, fileSize > body ? fileSize - body : 0);
            length_ = static_cast<double>(bytes / static_cast<uintmax_t>(blockAlign)) / frequency_;
            return;
        }
        at = body + size + (size & 1u);
    }
    Fail("is not a readable WAV file (no sound data)");
}

bool AudioClip::UseOggVorbisHeader(std::string_view head, std::string_view tail) {
    const std::optional<OggVorbisHeader> ogg = ReadOggVorbis(head, tail);
    if (!ogg) return false;
    frequency_ = ogg->frequency;
    channels_ = ogg->channels;
    length_ = ogg->length;
    return true;
}

AudioClip::Decode AudioClip::DecodeNow(const std::string& file, const std::shared_ptr<const std::string>& bytes,
                                       uint64_t device) {
    Decode d;
    d.device = device;
    d.chunk = bytes ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1)
                    : Mix_LoadWAV(file.c_str());
    // SDL keeps its error per thread.
    if (!d.chunk) d.error = Mix_GetError();
    return d;
}

void AudioClip::Accept(Decode decode) const {
    if (!decode.chunk) return Fail("could not be decoded: " + decode.error);
    chunk_ = decode.chunk;
    if (length_ <= 0) {
        const int perSecond = AudioDevice::Frequency() * AudioDevice::OutputChannels() * AudioDevice::BytesPerSample();
        if (perSecond > 0) length_ = static_cast<double>(chunk_->alen) / perSecond;
    }
}

// A background decode, done by the decoding thread or by the first play, whichever comes first.
struct AudioClip::Pending {
    ClaimableWork<Decode> work;
    std::string file;
    std::shared_ptr<const std::string> bytes;
    uint64_t device = 0;
    Decode Now() const { return DecodeNow(file, bytes, device); }
};

AudioClip::Decode AudioClip::TakePending() const {
    const std::shared_ptr<Pending> p = std::move(pending_);
    pending_ = nullptr;
    return p->work.Take([&] { return p->Now(); });
}

void AudioClip::DropPending() const {
    if (!pending_) return;
    const std::shared_ptr<Pending> p = std::move(pending_);
    pending_ = nullptr;
    if (auto d = p->work.Abandon(); d && d->chunk) Mix_FreeChunk(d->chunk);
}

Mix_Chunk* AudioClip::Decoded() const {
    if (pending_) {
        Decode d = TakePending();
        if (d.device == AudioDevice::Generation() && AudioDevice::IsOpen() && !chunk_ && !empty_) {
            Accept(std::move(d));
            return chunk_;
        }
        // Made for a mixer that has closed since (or no longer wanted): decoded again below.
        if (d.chunk) Mix_FreeChunk(d.chunk);
    }
    if (chunk_ || empty_ || !AudioDevice::IsOpen()) return chunk_;
    Accept(DecodeNow(file_, bytes_, AudioDevice::Generation()));
    return chunk_;
}

void AudioClip::Prepare() const {
    if (chunk_ || empty_ || !AudioDevice::Open()) return;
    Decoded();
}

namespace {

// The thread that decodes a world's clips ahead of play, one after another at low priority
// (many threads at once, each new one running first, kept a frame waiting on one core).
struct ClipDecoder {
    explicit ClipDecoder(World&) {}
    WorkerThread worker{"audio decode", WorkerThread::Priority::Low};
};

}  // namespace

void AudioClip::PrepareInBackground() const {
    if (chunk_ || empty_ || pending_ || !AudioDevice::Open()) return;
    World* world = World::CurrentOrNull();
    if (!world) return;  // the first play decodes it
    auto job = std::make_shared<Pending>();
    job->file = file_;
    job->bytes = bytes_;
    job->device = AudioDevice::Generation();
    // Posted or not, the job waits to be claimed: by the worker, or by the first play.
    pending_ = job;
    world->Module<ClipDecoder>().worker.Post([job] { job->work.RunIfUnclaimed([&] { return job->Now(); }); });
}

}  // namespace engine
