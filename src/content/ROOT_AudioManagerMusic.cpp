// The audio manager's music: taking over playlists, playing them and cross-fading.
#include <algorithm>

#include "content/ROOT_AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Root {

namespace {

bool HasClip(const engine::AudioClipPtr& clip) { return clip && !clip->Empty(); }

float Rest(const engine::AudioSource& source) {
    const double length = source.Clip() ? source.Clip()->Length() : 0.0;
    return static_cast<float>(std::max(0.0, length - source.PlaybackTime()));
}

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

void ROOT_AudioManager::SetMusicList(MusicList ml, float duration) {
    if (!initialized_) return;
    if (duration < 0) duration = crossFadeMusicDuration;
    _newMusicList = ml ? std::move(ml) : std::make_shared<std::vector<engine::AudioClipPtr>>();
    // Tracks decode while earlier ones play or fade; one played at once waits for its own.
    for (const engine::AudioClipPtr& clip : *_newMusicList)
        if (clip) clip->PrepareInBackground();
    if (changeRoutine_.IsRunning()) StopRoutine(changeRoutine_);
    changeRoutine_ = StartRoutine(ChangeMusicRoutine(duration));
}

engine::Routine ROOT_AudioManager::ChangeMusicRoutine(float duration) {
    // A running fade is never cut: the newest waiting list is taken over once it ends.
    while (IsCrossFading()) co_await engine::NextFrame{};
    _musicList = _newMusicList;
    if (playlistRoutine_.IsRunning()) StopRoutine(playlistRoutine_);
    playlistRoutine_ = StartRoutine(PlaylistRoutine(duration));
}

void ROOT_AudioManager::AdvanceIndex() {
    const int count = static_cast<int>(_musicList->size());
    ++_musicIndex;
    if (count >= 1) _musicIndex %= count;
}

engine::Routine ROOT_AudioManager::PlaylistRoutine(float duration) {
    // The list object itself: dropping a missing clip changes the theme's own list.
    const MusicList list = _musicList;
    if (_fadeOutMusic->IsPlaying()) {
        const auto found = std::find(list->begin(), list->end(), _fadeOutMusic->Clip());
        if (found != list->end()) {
            // The playing track is in the new list: it plays on, the list follows it.
            _musicIndex = static_cast<int>(found - list->begin());
            co_await engine::WaitRealSeconds{Rest(*_fadeOutMusic)};
            AdvanceIndex();
        } else {
            _musicIndex = 0;
            if (!list->empty()) {
                _fadeInMusic->SetClip(list->front());
                _fadeInMusic->SetEnabled(musicEnabled);
                _fadeInMusic->Play();
            } else {
                _fadeInMusic->Stop();
                _fadeInMusic->SetClip(nullptr);
            }
            StartCrossFade(duration);
            while (IsCrossFading()) co_await engine::NextFrame{};
            if (_fadeOutMusic->Clip()) co_await engine::WaitRealSeconds{Rest(*_fadeOutMusic)};
            AdvanceIndex();
        }
    } else {
        if (list->empty()) co_return;
        // From silence: the first track fades in while it plays.
        _fadeOutMusic->SetClip(nullptr);
        _fadeInMusic->SetClip(list->front());
        _fadeInMusic->SetEnabled(musicEnabled);
        _fadeInMusic->Play();
        StartCrossFade(fadeInMusicDuration);
        _musicIndex = 0;
        if (const auto& first = list->front(); HasClip(first))
            co_await engine::WaitRealSeconds{static_cast<float>(first->Length())};
        AdvanceIndex();
    }

    while (!list->empty()) {
        const int count = static_cast<int>(list->size());
        if (_musicIndex >= 0 && _musicIndex < count) _fadeOutMusic->SetClip((*list)[_musicIndex]);
        const engine::AudioClipPtr clip = _fadeOutMusic->Clip();
        if (HasClip(clip)) {
            if (!musicEnabled) {
                // Music switched off keeps the playlist whole: the track waits for music to
                // come back rather than being dropped like a missing clip.
                co_await engine::NextFrame{};
                continue;
            }
            _musicIndex = (_musicIndex + 1) % count;
            // Music switched back on has already restarted this track.
            if (!_fadeOutMusic->IsPlaying()) _fadeOutMusic->Play();
            co_await engine::WaitRealSeconds{Rest(*_fadeOutMusic)};
            continue;
        }
        // A missing clip leaves the playlist when its turn comes.
        if (_musicIndex >= 0 && _musicIndex < count) list->erase(list->begin() + _musicIndex);
        if (!list->empty()) _musicIndex %= static_cast<int>(list->size());
        co_await engine::NextFrame{};
    }
}

void ROOT_AudioManager::StartCrossFade(float duration) {
    if (crossFade_.IsRunning()) StopRoutine(crossFade_);
    crossFade_ = StartRoutine(CrossFadeRoutine(duration));
}

engine::Routine ROOT_AudioManager::CrossFadeRoutine(float duration) {
    engine::AudioSource* current = _fadeOutMusic;
    engine::AudioSource* next = _fadeInMusic;
    next->volume = 0;
    current->volume = _musicVolume;
    current->SetEnabled(musicEnabled);
    next->SetEnabled(musicEnabled);
    float d = duration;
    while (d > 0) {
        co_await engine::NextFrame{};
        const float dt = GetWorld().GetTime().UnscaledDeltaTime();
        const float t = std::min(dt / d, 1.0f);
        // Volumes are read back each frame, so a new MusicVolume is picked up at once.
        current->volume = Lerp(current->volume, 0, t);
        next->volume = Lerp(next->volume, _musicVolume, t);
        d -= dt;
    }
    next->volume = _musicVolume;
    next->SetEnabled(musicEnabled);
    current->volume = 0;
    std::swap(_fadeOutMusic, _fadeInMusic);
}

}  // namespace Root
