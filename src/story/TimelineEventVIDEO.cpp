/*
 * Finds a clip by name, borrows the gameplay camera and the music group while it plays, and gives
 * both back along one path. TryPrepareForPlay has to load the clip before Play hands it to the
 * player. Play saves the culling mask and music volume before changing them and sets _playing. The
 * clip's end, a playback error, a failed start and destruction during play all lead to Skip, which
 * restores the saved values only if _playing was set.
 */
#include "story/TimelineEventVIDEO.h"

#include <filesystem>

#include "content/ROOT_AudioManager.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"

namespace Root {

namespace {

engine::Camera* GameplayCamera() {
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    return cameras ? cameras->gameplayCamera.Get() : nullptr;
}

}  // namespace

void TimelineEventVIDEO::Init(const std::string& arg) {
    _arg = arg;
    if (_arg.empty()) ROOT_DebugManager::LogError("Timeline Event VIDEO got empty arg. It should be name of video.");
}

TimelineEventVIDEO::~TimelineEventVIDEO() = default;

engine::VideoClipPtr TimelineEventVIDEO::GetVideoFromResources(const std::string& videoName) {
    if (videoName.empty()) return nullptr;
    const std::string relative = MoviesFolder + "/" + videoName;
    const engine::Paths& paths = engine::Paths::Of(engine::World::Current());
    const auto folder = paths.ResolveResource(MoviesFolder);
    if (!folder || !paths.ResolveResource(relative)) return nullptr;
    // The name comes without its extension, as the clips are named in the resources.
    std::error_code ec;
    // An error opening the folder yields an empty listing, which ends in null. Names are compared
    // without extension, so "intro" matches "intro.mp4"; if two files share that stem, the first
    // one listed is taken, and the listing order is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().stem().string() != videoName) continue;
        return engine::VideoClip::Load("resources/" + MoviesFolder + "/" + entry.path().filename().string());
    }
    return nullptr;
}

bool TimelineEventVIDEO::TryPrepareForPlay() {
    // Drops the clip of an earlier attempt, so the checks below judge only what this call found.
    _videoToPlay.reset();
    if (CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES()) {
        _videoToPlay = GetVideoFromResources(_arg);
    } else if (ROOT_MainConfig* config = Reach<ROOT_MainConfig>()) {
        // Main config entries are full paths compared by stem; the first match is loaded, even if
        // it then proves unplayable.
        for (const std::string& path : config->videoClips)
            if (std::filesystem::path(path).stem().string() == _arg) {
                _videoToPlay = engine::VideoClip::Load(path);
                break;
            }
    }
    if (!_videoToPlay) {
        ROOT_DebugManager::LogError("Couldn't find video of name " + _arg + " in Video Clips on Main Config.");
        return false;
    }
    // A clip can be found and still not be playable, so this is reported apart from a missing one.
    if (!_videoToPlay->Ok()) {
        ROOT_DebugManager::LogError("Video " + _arg + " cannot be played: it " + _videoToPlay->Problem() + ".");
        return false;
    }
    return true;
}

// A video that cannot play is reported by its preparation and finishes, so the block goes
// on rather than waiting for a skip.
void TimelineEventVIDEO::NotPlay() { TimelineEvent::Skip(); }

void TimelineEventVIDEO::Play() {
    engine::Camera* camera = GameplayCamera();
    if (!camera) {
        ROOT_DebugManager::LogError("Video " + _arg + " has no gameplay camera to play on.");
        // Nothing has been changed yet at this point, so the base Skip is enough and there is
        // nothing to restore.
        TimelineEvent::Skip();
        return;
    }
    engine::VideoPlayer* player = camera->GetGameObject().GetComponent<engine::VideoPlayer>();
    // The player component stays on the camera and is used again by later videos.
    if (!player) player = camera->GetGameObject().AddComponent<engine::VideoPlayer>();
    videoPlayer.Reset(player);

    // Both values must be read before the changes below, or Restore would write back the video's
    // own mask and silence.
    cullingMaskBeforeVideo = camera->cullingMask;
    // The music is silenced on its group, never through the player's volume setting, so
    // nothing of the silence is stored; the group's volume comes back afterwards.
    engine::AudioSystem& audio = engine::AudioSystem::Of(GetWorld());
    musicVolumeBeforeVideo = audio.MasterVolume(engine::AudioGroup::Music);
    // Set only once both values are saved: from here on any Skip restores them.
    _playing = true;
    camera->cullingMask = static_cast<int>(engine::Physics2D::GetMask({"UI"}));
    audio.SetMasterVolume(engine::AudioGroup::Music, 0);

    player->SetEnabled(true);
    player->playOnAwake = false;
    player->isLooping = false;
    player->renderMode = engine::VideoPlayer::RenderMode::CameraFarPlane;
    player->targetCamera.Reset(camera);
    player->clip = _videoToPlay;
    // A reused player may still carry the handlers of an earlier video, which would otherwise run
    // for this clip too.
    player->loopPointReached.RemoveAll();
    player->errorReceived.RemoveAll();
    // The player belongs to the camera and can outlive this event, so its callbacks hold a weak
    // reference.
    engine::Weak<TimelineEventVIDEO> self(this);
    player->loopPointReached.Add(this, [self](engine::VideoPlayer&) {
        if (TimelineEventVIDEO* event = self.Get()) event->Skip();
    });
    player->errorReceived.Add(this, [self](engine::VideoPlayer&, const std::string& why) {
        if (TimelineEventVIDEO* event = self.Get()) {
            ROOT_DebugManager::LogError("Video " + event->_arg + " stopped: " + why);
            event->Skip();
        }
    });
    // The clip's own tracks follow the sound volume, not the silenced music group; without an
    // audio manager they play at full volume.
    const ROOT_AudioManager* manager = Reach<ROOT_AudioManager>();
    for (int track = 0; track < player->AudioTrackCount(); ++track)
        player->SetDirectAudioVolume(track, manager ? manager->SoundVolume() : 1.0f);
    // The error callback may already have skipped the event inside Play. Testing _playing then
    // prevents a second Skip.
    if (!player->Play() && _playing) Skip();
}

// The camera is looked up afresh, since it may have gone during the video; the music is restored
// even without it. The volume is put back before the music restarts.
void TimelineEventVIDEO::Restore() {
    if (engine::Camera* camera = GameplayCamera()) camera->cullingMask = cullingMaskBeforeVideo;
    engine::AudioSystem::Of(GetWorld()).SetMasterVolume(engine::AudioGroup::Music, musicVolumeBeforeVideo);
    if (ROOT_AudioManager* manager = Reach<ROOT_AudioManager>()) manager->RestartMusic();
}

void TimelineEventVIDEO::Skip() {
    // The flag is cleared before restoring, so a Skip arriving meanwhile or later does not restore
    // again. For an event that never played, the saved fields still hold -1 and 1, and those
    // defaults must not overwrite the real mask and volume.
    const bool started = _playing;
    _playing = false;
    if (started) Restore();
    TimelineEvent::Skip();
    // A video that never played has no player to switch off; none is added for it.
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->SetEnabled(false);
}

void TimelineEventVIDEO::OnDestroy() {
    // The camera and the music must not stay as the video left them.
    if (_playing) Skip();
}

}  // namespace Root
