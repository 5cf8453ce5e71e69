#pragma once
#include <string>
#include <vector>

#include "content/GameSoundMarker.h"
#include "content/MinigameSoundMarker.h"
#include "content/UISoundMarker.h"
#include "core/Theme.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Root {

class SoundConfig;
class MusicConfig;

// Plays all sound of the game: a playlist on two music sources that cross-fade, a looping
// ambient source, a source for short sounds, and the volume of the other sources of the
// loaded scenes. Music waits in real time, so it keeps its timing while the game is paused.
// Volumes are stored in the settings store; nothing is applied before Init. Clips are
// decoded ahead of play (see PrepareLoadedSounds), so no frame of play waits on a decode.
class ROOT_AudioManager : public engine::Component {
public:
    static inline const std::string MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
    static inline const std::string SOUND_VOLUME_KEY = "SOUND_VOLUME_KEY";

    float crossFadeMusicDuration = 3;
    float fadeInMusicDuration = 2;
    // Left empty, Init takes the object's sources in order (music1, ambient, sound, music2)
    // and adds the ones missing.
    engine::Weak<engine::AudioSource> music1, music2, ambient, sound;

    bool musicEnabled = true;
    bool soundEnabled = true;

    virtual void Init();
    virtual void InitSounds();
    bool Initialized() const { return initialized_; }

    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float v);
    float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float v);
    void ToggleMusic(bool play);
    void ToggleSound(bool play);
    void ToggleAudio(bool toggle);
    // Stops the current music source and plays its clip from the start.
    void RestartMusic();
    // The current music source's volume.
    float GetFadeoutMusicVolume() const;
    // Cuts every short sound in flight.
    void StopSound();

    // The marker's clip, looked up on the object's ObjectSoundConfig, the location's
    // configuration, then the global one; its length in seconds, 0 when none was found.
    float PlaySound(UISoundMarker marker, engine::GameObject* object = nullptr);
    float PlaySound(GameSoundMarker marker, engine::GameObject* object = nullptr);
    float PlaySound(MinigameSoundMarker marker, engine::GameObject* object = nullptr);
    // Once on the sound source, over what plays there; the clip's length, 0 for none.
    float PlaySound(const engine::AudioClipPtr& clip);

    void OnPlayUISoundDelegate(UISoundMarker soundMarker, engine::GameObject* object);
    // Only while a mechanic is connected and its level is not interrupted by a minigame.
    void OnPlayGameSoundDelegate(GameSoundMarker soundMarker, engine::GameObject* object);
    // Only during gameplay and outside intro and outro timelines.
    void OnPlayAnimationSoundDelegate(const std::string& animationName, engine::GameObject* actor);

    // Hands over a new playlist (the list object itself, see Theme.h); a negative duration
    // means crossFadeMusicDuration. Taken over once a running cross-fade has ended.
    void SetMusicList(MusicList ml, float duration);

    // Decodes what the loaded scenes may play: the clips of every sound configuration and clip
    // set, and the themes' music. Music always decodes on a worker thread; short sounds do
    // too unless shortSoundsNow, which finishes them here (content has loaded, its level is
    // about to start). Init runs it in the background, and so does every new sound
    // configuration and playlist; the hub's ContentLoaded runs it with shortSoundsNow.
    void PrepareLoadedSounds(bool shortSoundsNow);

    // Collects the other sources of the loaded scenes and sets them to SoundVolume.
    void UpdateAudioSources();

    void SetSoundConfig(SoundConfig* config);
    void SetLocationSoundConfig(SoundConfig* config);
    void SetMusicConfig(MusicConfig* config);

    // What tests and the story timeline's sound event look at.
    engine::AudioSource* CurrentMusicSource() const { return _fadeOutMusic; }
    engine::AudioSource* NextMusicSource() const { return _fadeInMusic; }
    bool IsCrossFading() const { return crossFade_.IsRunning(); }
    const MusicList& PlayingMusicList() const { return _musicList; }
    int MusicIndex() const { return _musicIndex; }

private:
    template <class Marker>
    float PlayMarker(Marker marker, engine::GameObject* object);
    engine::AudioClipPtr AnimationClip(const std::string& animationName, engine::GameObject* actor) const;

    engine::Routine ChangeMusicRoutine(float duration);
    engine::Routine PlaylistRoutine(float duration);
    engine::Routine CrossFadeRoutine(float duration);
    void StartCrossFade(float duration);
    void AdvanceIndex();
    static void PrepareConfig(const SoundConfig& config, bool now);

    bool initialized_ = false;
    float _musicVolume = 1, _soundVolume = 1;
    engine::AudioSource* _fadeOutMusic = nullptr;
    engine::AudioSource* _fadeInMusic = nullptr;
    engine::RoutineHandle changeRoutine_, playlistRoutine_, crossFade_;
    engine::Weak<SoundConfig> _soundConfig, _locationSoundConfig;
    engine::Weak<MusicConfig> _musicConfig;
    MusicList _musicList, _newMusicList;
    int _musicIndex = 0;
    engine::Subscription contentLoaded_;
    std::vector<engine::Weak<engine::AudioSource>> _mainAudioSources, _additionalAudioSources;
};

}  // namespace Root
