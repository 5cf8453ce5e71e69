/*
 * Plays music, an ambient loop and short sounds through four audio sources, and keeps their
 * volumes and switches in step with the settings store and the audio host. Init has to run first,
 * because the volume setters and the toggles return at once until it has. Short sounds arrive as
 * markers or animation names, are looked up from the most specific configuration to the most
 * general, and end in one shared PlaySound. Clips found in the world are prepared before use, at
 * start-up and again whenever content has loaded.
 */
#include "content/ROOT_AudioManager.h"

#include <algorithm>

#include "content/IAudioHost.h"
#include "content/MusicConfig.h"
#include "content/ObjectSoundConfig.h"
#include "content/ROOT_AssetsManager.h"
#include "content/SoundConfig.h"
#include "core/ClipSet.h"
#include "core/FUNCTIONS.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_TimelineData.h"
#include "core/Reach.h"
#include "core/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"

namespace Root {

// --- Start-up ---

void ROOT_AudioManager::Init() {
    // Set before anything else because InitSounds, further down, goes through the volume setters,
    // which do nothing while this is false.
    initialized_ = true;
    // Listed once, before any source is added, so a place refers to what the object began with.
    // With two sources present, music1 takes own[0] and ambient own[1], while sound and music2 get
    // new ones.
    const std::vector<engine::AudioSource*> own = GetGameObject().GetComponents<engine::AudioSource>();
    // An empty field takes the object's source at its place, or a new one.
    auto take = [&](engine::Weak<engine::AudioSource>& field, size_t place, bool music) {
        // A field already filled keeps its source, and the source at its place is then not handed
        // to another field.
        if (field) return;
        if (place < own.size()) {
            field.Reset(own[place]);
            return;
        }
        auto* added = GetGameObject().AddComponent<engine::AudioSource>();
        added->playOnAwake = false;
        // Music and short sounds keep sounding while the game clock is paused (menus, popups).
        added->ignoreTimeScale = music || place == 2;
        if (music) added->group = engine::AudioGroup::Music;
        field.Reset(added);
    };
    // Place 2 is also what the lambda tests to let short sounds ignore the time scale, so these
    // numbers and fields have to change together.
    take(music1, 0, true);
    take(ambient, 1, false);
    take(sound, 2, false);
    take(music2, 3, true);

    music1->playOnAwake = false;
    music1->loop = false;
    ambient->playOnAwake = false;
    ambient->loop = true;
    sound->playOnAwake = false;
    sound->loop = false;

    // The volume setter, the music switch and the restart act on _fadeOutMusic, so it must be
    // assigned before InitSounds applies the stored volume.
    _fadeOutMusic = music1.Get();
    _fadeInMusic = music2.Get();
    _mainAudioSources = {music1, music2, ambient, sound};

    InitSounds();
    if (IAudioHost* host = Reach<IAudioHost>()) host->SubscribeEventSounds(*this);
    // The test on contentLoaded_ keeps a second Init from subscribing twice, which would prepare
    // everything two times per loaded content.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>(); hub && !contentLoaded_)
        contentLoaded_ = hub->ContentLoaded.Add(this, [this](const std::string&) { PrepareLoadedSounds(true); });
    // Start-up prepares in the background, while the content-loaded handler above asks for short
    // sounds at once.
    PrepareLoadedSounds(false);
}

// Without a stored value a volume starts at 0.5. The setters write back what they are given, so
// that default is in the store after the first run.
void ROOT_AudioManager::InitSounds() {
    const engine::SettingsStore& store = engine::SettingsStore::Of(GetWorld());
    SetMusicVolume(store.GetFloat(MUSIC_VOLUME_KEY, 0.5f));
    SetSoundVolume(store.GetFloat(SOUND_VOLUME_KEY, 0.5f));
    musicEnabled = true;
    soundEnabled = true;
}

// --- Volumes and switches ---

void ROOT_AudioManager::SetMusicVolume(float v) {
    if (!initialized_) return;
    _musicVolume = v;
    // A running fade moves the sources toward the new value itself.
    if (!IsCrossFading() && _fadeOutMusic) _fadeOutMusic->volume = v;
    engine::SettingsStore::Of(GetWorld()).SetFloat(MUSIC_VOLUME_KEY, v);
}

void ROOT_AudioManager::SetSoundVolume(float v) {
    if (!initialized_) return;
    _soundVolume = v;
    if (sound) sound->volume = v;
    if (ambient) ambient->volume = v;
    engine::SettingsStore::Of(GetWorld()).SetFloat(SOUND_VOLUME_KEY, v);
    // These are the foreign sources gathered by UpdateAudioSources; the weak references let
    // destroyed ones be skipped.
    for (auto& other : _additionalAudioSources)
        if (engine::AudioSource* s = other.Get()) s->volume = v;
}

void ROOT_AudioManager::ToggleMusic(bool play) {
    if (!initialized_) return;
    // Read before the flag is overwritten: the music restarts only on a change from off to on, so
    // switching on what is already on does not interrupt the track.
    const bool wasEnabled = musicEnabled;
    musicEnabled = play;
    if (!IsCrossFading() && _fadeOutMusic) _fadeOutMusic->SetEnabled(play);
    if (!wasEnabled && play) RestartMusic();
    if (IAudioHost* host = Reach<IAudioHost>()) host->StorePlayMusic(play);
}

void ROOT_AudioManager::ToggleSound(bool play) {
    if (!initialized_) return;
    soundEnabled = play;
    if (sound) sound->SetEnabled(play);
    if (ambient) ambient->SetEnabled(play);
    if (IAudioHost* host = Reach<IAudioHost>()) host->StorePlaySound(play);
}

void ROOT_AudioManager::ToggleAudio(bool toggle) {
    ToggleMusic(toggle);
    ToggleSound(toggle);
}

void ROOT_AudioManager::RestartMusic() {
    if (!_fadeOutMusic) return;
    _fadeOutMusic->Stop();
    _fadeOutMusic->Play();
}

float ROOT_AudioManager::GetFadeoutMusicVolume() const { return _fadeOutMusic ? _fadeOutMusic->volume : 0.0f; }

void ROOT_AudioManager::StopSound() {
    if (sound) sound->Stop();
}

// --- Short sounds ---

template <class Marker>
float ROOT_AudioManager::PlayMarker(Marker marker, engine::GameObject* object) {
    // The object's own configuration comes first, then the location's, then the global one. An
    // object whose configuration lacks the marker therefore still sounds with the location's clip.
    // The result is the clip's length, or 0 when nothing plays.
    engine::AudioClipPtr clip;
    if (object)
        if (const auto* own = object->GetComponent<ObjectSoundConfig>()) clip = own->GetAudio(marker);
    if (!clip)
        if (const SoundConfig* location = _locationSoundConfig.Get()) clip = location->GetAudio(marker);
    if (!clip) {
        // The warning tells of an absent global configuration; one that merely has no clip for the
        // marker stays silent.
        if (const SoundConfig* global = _soundConfig.Get()) clip = global->GetAudio(marker);
        else ROOT_DebugManager::PromptWarning("_soundConfig not set");
    }
    return clip ? PlaySound(clip) : 0.0f;
}

float ROOT_AudioManager::PlaySound(UISoundMarker marker, engine::GameObject* object) { return PlayMarker(marker, object); }
float ROOT_AudioManager::PlaySound(GameSoundMarker marker, engine::GameObject* object) { return PlayMarker(marker, object); }
float ROOT_AudioManager::PlaySound(MinigameSoundMarker marker, engine::GameObject* object) {
    return PlayMarker(marker, object);
}

// Returns 0 for a null or empty clip or a missing source, so a caller can tell that nothing was
// started.
float ROOT_AudioManager::PlaySound(const engine::AudioClipPtr& clip) {
    if (!clip || clip->Empty() || !sound) return 0.0f;
    sound->PlayOneShot(clip);
    return static_cast<float>(clip->Length());
}

void ROOT_AudioManager::OnPlayUISoundDelegate(UISoundMarker soundMarker, engine::GameObject* object) {
    PlaySound(soundMarker, object);
}

void ROOT_AudioManager::OnPlayGameSoundDelegate(GameSoundMarker soundMarker, engine::GameObject* object) {
    // Game sounds need a host that allows them; without a host they stay silent, unlike the UI
    // sounds above.
    const IAudioHost* host = Reach<IAudioHost>();
    if (host && host->GameSoundsAllowed()) PlaySound(soundMarker, object);
}

void ROOT_AudioManager::OnPlayAnimationSoundDelegate(const std::string& animationName, engine::GameObject* actor) {
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!launcher || !launcher->IsPlayingGameplay()) return;
    // A missing timeline does not block the sound; only one that is a cutscene does.
    if (const ROOT_TimelineData* timeline = launcher->PlayingTimeline(); timeline && timeline->IsCutscene()) return;
    if (engine::AudioClipPtr clip = AnimationClip(animationName, actor)) PlaySound(clip);
}

// Searches the actor's own clip set, then the one on the loaded content object, then the shared
// one, and returns the first match. Without an actor the name is empty and the search starts at
// the content object.
engine::AudioClipPtr ROOT_AudioManager::AnimationClip(const std::string& animationName, engine::GameObject* actor) const {
    const std::string actorName = actor ? FUNCTIONS::GetActorPrefabName(actor->Name()) : std::string();
    if (actor)
        if (const ClipSet* own = actor->GetComponent<ClipSet>())
            if (auto clip = own->GetAudio(animationName, actorName)) return clip;
    if (const ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>())
        if (const engine::GameObject* content = assets->ContentObject())
            if (const ClipSet* loaded = content->GetComponent<ClipSet>())
                if (auto clip = loaded->GetAudio(animationName, actorName)) return clip;
    if (const ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>())
        if (const ClipSet* shared = config->animationSoundConfig.Get()) {
            if (auto clip = shared->GetAudio(animationName, actorName)) return clip;
            // Only the shared set gets this second try with an empty actor name, which serves an
            // animation that has no entry for this particular actor.
            return shared->GetAudio(animationName, "");
        }
    return nullptr;
}

// --- Decoding ahead ---

namespace {

void Prepare(const engine::AudioClipPtr& clip, bool now) {
    if (!clip) return;
    if (now) clip->Prepare();
    else clip->PrepareInBackground();
}

template <class Marker>
void PrepareEntries(const std::optional<std::vector<AudioData<Marker>>>& entries, bool now) {
    // A configuration may leave a whole group of markers out; that group then adds nothing.
    if (!entries) return;
    for (const auto& entry : *entries)
        for (const engine::AudioClipPtr& clip : entry.clip) Prepare(clip, now);
}

}  // namespace

void ROOT_AudioManager::PrepareConfig(const SoundConfig& config, bool now) {
    PrepareEntries(config.uiConfig, now);
    PrepareEntries(config.gameConfig, now);
    PrepareEntries(config.minigameConfig, now);
}

void ROOT_AudioManager::PrepareLoadedSounds(bool shortSoundsNow) {
    const engine::World& world = GetWorld();
    for (const SoundConfig* config : world.FindObjectsOfType<SoundConfig>(true)) PrepareConfig(*config, shortSoundsNow);
    for (const ClipSet* set : world.FindObjectsOfType<ClipSet>(true))
        for (const engine::AudioClipPtr& clip : set->clips) Prepare(clip, shortSoundsNow);
    // Theme music goes to the background even when shortSoundsNow is true.
    for (const Theme* theme : world.FindObjectsOfType<Theme>(true))
        if (theme->musicList)
            for (const engine::AudioClipPtr& clip : *theme->musicList) Prepare(clip, false);
}

// --- Other sources ---

void ROOT_AudioManager::UpdateAudioSources() {
    // Rebuilt from nothing on each call, so destroyed sources drop out and new ones join. A source
    // created later does not follow the sound volume until the next call.
    _additionalAudioSources.clear();
    for (engine::AudioSource* s : GetWorld().FindObjectsOfType<engine::AudioSource>(true)) {
        const bool mine = std::any_of(_mainAudioSources.begin(), _mainAudioSources.end(),
                                      [s](const engine::Weak<engine::AudioSource>& m) { return m.Get() == s; });
        // The manager's own four are left out; otherwise the next line would put the sound volume
        // on the music sources.
        if (mine) continue;
        s->volume = _soundVolume;
        _additionalAudioSources.emplace_back(s);
    }
}

void ROOT_AudioManager::SetSoundConfig(SoundConfig* config) {
    _soundConfig.Reset(config);
    // Before Init the configuration is only remembered, and Init's walk through the world prepares
    // the ones it finds there.
    if (config && initialized_) PrepareConfig(*config, false);
}

// This layer outranks the global configuration in PlayMarker; passing null removes it, and lookups
// fall through to the global one.
void ROOT_AudioManager::SetLocationSoundConfig(SoundConfig* config) {
    _locationSoundConfig.Reset(config);
    if (config && initialized_) PrepareConfig(*config, false);
}
void ROOT_AudioManager::SetMusicConfig(MusicConfig* config) { _musicConfig.Reset(config); }

}  // namespace Root
