#pragma once
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"
#include "engine/video/VideoClip.h"

namespace engine {
class VideoPlayer;
}

namespace Root {

// "VIDEO": plays a clip from "Movies" under the resources folder on the gameplay camera's
// far plane, with the camera showing only the UI layer and the music silenced; the end of
// the clip, or a skip, puts the camera and the music volume back. The silenced volume is
// never stored as the player's setting. A clip that is missing or does not decode is
// reported and the event finishes, so its block goes on.
class TimelineEventVIDEO : public TimelineEvent {
public:
    static inline const std::string MoviesFolder = "Movies";

    void Init(const std::string& arg);
    ~TimelineEventVIDEO() override;

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;
    void OnDestroy() override;

    // The clip at resources/Movies/<name> (any extension the folder holds); null when none.
    static engine::VideoClipPtr GetVideoFromResources(const std::string& videoName);

    bool Playing() const { return _playing; }
    const std::string& Arg() const { return _arg; }
    engine::VideoPlayer* Player() const { return videoPlayer.Get(); }

    engine::Weak<engine::VideoPlayer> videoPlayer;
    int cullingMaskBeforeVideo = -1;
    float musicVolumeBeforeVideo = 1;

private:
    void Restore();

    bool _playing = false;
    std::string _arg;
    engine::VideoClipPtr _videoToPlay;
};

}  // namespace Root
