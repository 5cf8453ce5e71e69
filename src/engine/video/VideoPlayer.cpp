/*
 * Plays a clip by decoding pictures against an accumulated game clock and copying them into a
 * cache texture, while the sound runs on an AudioSource. Play opens the clip when needed and shows
 * the first picture; after that Update advances the clock and ShowFrame catches up with it. One
 * decoded picture is held in pending_ until its time comes. Close ends playback but keeps the
 * texture, whereas Stop also releases it and resets the clock. Errors go through Fail, which
 * closes before raising the event.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoSurface.h"

namespace engine {

namespace {

// Lowest byte first, as WAV wants, whatever the machine's byte order: 44100 (0xAC44) in two bytes
// is 44 AC.
void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit PCM WAV file of the decoded sound, so it plays through the audio system like any
// other clip.
std::shared_ptr<const std::string> WavBytes(const VideoDecoder::Sound& sound) {
    const uint32_t data = static_cast<uint32_t>(sound.samples.size() * sizeof(int16_t));
    const uint32_t channels = static_cast<uint32_t>(sound.channels);
    auto out = std::make_shared<std::string>();
    out->reserve(44 + data);
    out->append("RIFF");
    // The RIFF size leaves out the first 8 of the 44 header bytes. One second of 48000 Hz stereo
    // has 192000 data bytes, so 192036 is written here.
    PutLe(*out, 36 + data, 4);
    out->append("WAVEfmt ");
    PutLe(*out, 16, 4);
    PutLe(*out, 1, 2);  // PCM
    PutLe(*out, channels, 2);
    PutLe(*out, static_cast<uint32_t>(sound.frequency), 4);
    PutLe(*out, static_cast<uint32_t>(sound.frequency) * channels * 2, 4);
    PutLe(*out, channels * 2, 2);
    PutLe(*out, 16, 2);
    out->append("data");
    PutLe(*out, data, 4);
    const size_t at = out->size();
    out->resize(at + data);
    std::memcpy(out->data() + at, sound.samples.data(), data);
    return out;
}

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() {
    // textures_ is set in Open before texture_ gets an id, so it is valid whenever the id is not
    // 0.
    if (texture_) textures_->Release(texture_);
}

int VideoPlayer::AudioTrackCount() const { return clip && clip->HasAudio() ? 1 : 0; }

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    if (track != 0) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

float VideoPlayer::GetDirectAudioVolume(int track) const { return track == 0 ? volume_ : 0; }

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (track != 0) return;
    mute_ = mute;
    ApplyVolume();
}

bool VideoPlayer::IsAudioTrackMuted(int track) const { return track == 0 && mute_; }

void VideoPlayer::ApplyVolume() {
    // Muting leaves volume_ untouched, so unmuting restores it. Before the source exists this does
    // nothing; Open calls it again once there is one.
    if (AudioSource* source = sound_.Get()) source->volume = mute_ ? 0 : volume_;
}

void VideoPlayer::Fail(const std::string& why) {
    const std::string name = clip ? clip->Path() : std::string("(none)");
    Log::Error("Video '" + name + "' cannot play: " + why);
    Close();
    // Raised last, so a handler finds the player already closed.
    errorReceived.Raise(*this, why);
}

bool VideoPlayer::Open() {
    if (!clip) {
        Fail("no clip was given");
        return false;
    }
    if (!clip->Ok()) {
        Fail(clip->Problem());
        return false;
    }
    if (!decoder_) decoder_ = std::make_unique<VideoDecoder>();
    if (!decoder_->Open(clip->File())) {
        Fail(decoder_->Problem());
        return false;
    }
    TextureCache& cache = TextureCache::Of(GetWorld());
    textures_ = &cache;
    const auto& entry = texture_ ? cache.Get(texture_) : TextureCache::Entry{};
    // A texture of the right size is kept, so replaying a clip after its end does not change the
    // id that others may be drawing.
    if (!texture_ || !entry.ok() || entry.width != decoder_->Width() || entry.height != decoder_->Height()) {
        if (texture_) cache.Release(texture_);
        texture_ = cache.Create("video:" + clip->Path(), decoder_->Width(), decoder_->Height());
    }
    soundClip_.reset();
    if (clip->HasAudio()) {
        VideoDecoder::Sound sound;
        std::string problem;
        // A sound track that does not decode leaves the picture playing, silent.
        if (VideoDecoder::ReadSound(clip->File(), sound, problem)) soundClip_ = AudioClip::FromWav(clip->Path() + ".wav", WavBytes(sound));
        else Log::Warning("Video '" + clip->Path() + "' plays without sound: its sound track " + problem);
    }
    if (soundClip_) {
        // The source is added once and reused for later clips. It must not start by itself: Play
        // starts it together with the picture.
        AudioSource* source = sound_.Get();
        if (!source) {
            source = GetGameObject().AddComponent<AudioSource>();
            source->playOnAwake = false;
            sound_.Reset(source);
        }
        source->group = AudioGroup::Sound;
        source->SetClip(soundClip_);
        ApplyVolume();
    }
    // Remembered so that Play notices when clip has been changed since and opens the new one.
    opened_ = clip;
    time_ = 0;
    framesShown_ = 0;
    ended_ = false;
    pendingValid_ = false;
    return true;
}

void VideoPlayer::Close() {
    playing_ = paused_ = false;
    if (decoder_) decoder_->Close();
    opened_.reset();
    pendingValid_ = false;
    if (AudioSource* source = sound_.Get()) source->Stop();
}

bool VideoPlayer::Play() {
    // A paused player is still playing_, so this check must come before the next one, which would
    // return without resuming.
    if (playing_ && paused_) {
        paused_ = false;
        if (AudioSource* source = sound_.Get()) source->UnPause();
        return true;
    }
    if (playing_) return true;
    // After the end the decoder is still open but has no pictures left, so ended_ forces a fresh
    // opening.
    if (opened_ != clip || !decoder_ || !decoder_->IsOpen() || ended_)
        if (!Open()) return false;
    playing_ = true;
    paused_ = false;
    PlaceSurface();
    // The first picture appears now and not at the next Update.
    ShowFrame();
    if (AudioSource* source = sound_.Get(); source && soundClip_) source->Play();
    return true;
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    paused_ = true;
    if (AudioSource* source = sound_.Get()) source->Pause();
}

void VideoPlayer::Stop() {
    Close();
    time_ = 0;
    framesShown_ = 0;
    ended_ = false;
    // The next Play creates a new texture, so an id read from Texture() must not be kept past this
    // point.
    if (texture_) {
        textures_->Release(texture_);
        texture_ = 0;
    }
}

void VideoPlayer::PlaceSurface() {
    if (renderMode != RenderMode::CameraFarPlane) return;
    Camera* cam = targetCamera.Get();
    if (!cam) cam = GetGameObject().GetComponent<Camera>();
    VideoSurface* surface = surface_.Get();
    // The surface gets an object of its own under the player's and is reused by later plays; only
    // its camera is set anew each time.
    if (!surface) {
        GameObject* object = GetWorld().CreateObject("VideoSurface", &GetGameObject());
        surface = object->AddComponent<VideoSurface>();
        surface->player.Reset(this);
        surface_.Reset(surface);
    }
    surface->camera.Reset(cam);
    surface->Follow();
}

// Shows every picture whose time has come; the newest of them stays on the texture.
void VideoPlayer::ShowFrame() {
    if (!decoder_ || !decoder_->IsOpen()) return;
    TextureCache& cache = TextureCache::Of(GetWorld());
    bool shown = false, more = true;
    while (true) {
        // A picture decoded too early stays pending for later calls. At 25 frames a second with
        // the clock at 0.1, those at 0.04 and 0.08 are shown and the one at 0.12 waits.
        if (!pendingValid_) {
            VideoDecoder::Frame frame;
            if (!decoder_->NextFrame(frame)) {
                more = false;
                break;
            }
            pendingTime_ = frame.time;
            pending_ = std::move(frame.rgba);
            pendingValid_ = true;
        }
        // The first picture shows at once; the others when the clock reaches them.
        if (framesShown_ > 0 && pendingTime_ > time_) break;
        if (uint8_t* pixels = cache.Pixels(texture_)) {
            const auto& entry = cache.Get(texture_);
            const size_t bytes = static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4;
            // A picture that differs in size from the texture is not copied, as the copy would
            // overrun one of the buffers.
            if (pending_.size() == bytes) std::memcpy(pixels, pending_.data(), bytes);
            shown = true;
        }
        ++framesShown_;
        pendingValid_ = false;
    }
    if (shown) cache.Touch(texture_);
    if (more) return;
    // NextFrame returns false both at the end and on an error; only an error leaves a reason.
    if (!decoder_->Problem().empty()) {
        Fail(decoder_->Problem());
        return;
    }
    // No picture is left: the clip ends once its length has run.
    const double frameLength = clip && clip->FrameRate() > 0 ? 1.0 / clip->FrameRate() : 0;
    // pendingTime_ still holds the last picture's time. With an unknown length, a last picture at
    // 1.96 s and 25 frames a second end the clip at 2 s, so that picture gets its full time.
    const double length = std::max(clip ? clip->Length() : 0.0, pendingTime_ + frameLength);
    // The small margin absorbs rounding from adding up many frame times.
    if (time_ + 1e-9 < length) return;
    if (isLooping) {
        decoder_->Rewind();
        // The clock restarts with the decoder, but framesShown_ counts on over the loops.
        time_ = 0;
        pendingValid_ = false;
        if (AudioSource* source = sound_.Get(); source && soundClip_) source->Play();
        loopPointReached.Raise(*this);
        return;
    }
    playing_ = false;
    // The texture keeps the last picture, since neither Close nor Stop runs here.
    ended_ = true;
    if (AudioSource* source = sound_.Get()) source->Stop();
    // Raised after the state is settled, so a handler may call Play to start over.
    loopPointReached.Raise(*this);
}

void VideoPlayer::Update() {
    // Runs before the check below, so the surface is kept in place while paused or ended too.
    if (VideoSurface* surface = surface_.Get()) surface->Follow();
    if (!playing_ || paused_) return;
    // The game clock: a headless run steps the video with its fixed frame time.
    time_ += GetWorld().GetTime().DeltaTime();
    ShowFrame();
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && clip && !playing_) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() {
    Stop();
    // The surface lives on a separate object, which would stay behind if only this component were
    // removed.
    if (VideoSurface* surface = surface_.Get(); surface && surface->gameObject()) GetWorld().Destroy(surface->gameObject());
}

void RegisterVideoComponents() {
    ComponentRegistry::Global()
        .Register<VideoPlayer>("VideoPlayer")
        .Property<std::string>(
            "clip", [](const VideoPlayer& p) { return p.clip ? p.clip->Path() : std::string(); },
            [](VideoPlayer& p, std::string path) { p.clip = VideoClip::Load(path); })
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping);
}

}  // namespace engine
