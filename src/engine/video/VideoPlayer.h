#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/video/VideoClip.h"

namespace engine {

class TextureCache;

class AudioSource;
class Camera;
class VideoDecoder;
class VideoSurface;

// Plays a video clip into a texture of the texture cache, on the world's game clock (scaled
// frame time), so a headless run steps it frame by frame like everything else. With the
// far-plane mode it draws the texture behind everything its camera shows, filling the
// camera's view, whatever the camera's culling mask. Its sound, when the clip has any,
// plays through an audio source on the player's object at the track's volume; a muted
// track stays silent. A clip that does not decode is reported through errorReceived and
// the player stays stopped.
class VideoPlayer : public Component {
public:
    enum class RenderMode { CameraFarPlane, Texture };

    VideoClipPtr clip;
    bool playOnAwake = false;
    bool isLooping = false;
    RenderMode renderMode = RenderMode::CameraFarPlane;
    // The camera the far-plane mode draws for; the camera on the player's object when unset.
    Weak<Camera> targetCamera;

    // Raised once when playback reaches the end of a clip that does not loop.
    Event<VideoPlayer&> loopPointReached;
    // Raised when the clip cannot be played, with the reason.
    Event<VideoPlayer&, const std::string&> errorReceived;

    VideoPlayer();
    ~VideoPlayer() override;

    // Opens the clip (if not open) and starts or resumes it; false when it cannot play.
    bool Play();
    void Pause();
    // Back to the start; the texture is released.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    // Seconds of the clip played.
    double Time() const { return time_; }
    // Pictures shown since the start, counting the first as 1.
    int64_t FrameCount() const { return framesShown_; }
    // The texture cache id of the current picture; 0 before the first.
    int Texture() const { return texture_; }
    // 1 for a clip with sound, else 0 (known once the clip was loaded).
    int AudioTrackCount() const;
    void SetDirectAudioVolume(int track, float volume);
    float GetDirectAudioVolume(int track) const;
    void SetDirectAudioMute(int track, bool mute);
    bool IsAudioTrackMuted(int track) const;
    // The source the sound plays on; null for a clip without sound or before Play.
    AudioSource* SoundSource() const { return sound_.Get(); }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Open();
    void Close();
    void ShowFrame();
    void Fail(const std::string& why);
    void ApplyVolume();
    void PlaceSurface();

    std::unique_ptr<VideoDecoder> decoder_;
    VideoClipPtr opened_;
    int texture_ = 0;
    // Its world's cache, which outlives the player: a player ending with an older world
    // must not release its id in whichever world is current then.
    TextureCache* textures_ = nullptr;
    bool playing_ = false, paused_ = false, ended_ = false;
    double time_ = 0;
    int64_t framesShown_ = 0;
    std::vector<uint8_t> pending_;
    double pendingTime_ = -1;
    bool pendingValid_ = false;
    float volume_ = 1;
    bool mute_ = false;
    AudioClipPtr soundClip_;
    Weak<AudioSource> sound_;
    Weak<VideoSurface> surface_;
};

// Registers VideoPlayer for scenes and templates.
void RegisterVideoComponents();

}  // namespace engine
