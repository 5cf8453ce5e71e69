/*
 * Checks which clip a sound marker plays, how volumes are stored and applied, how playlists fade
 * and advance, and when clips are decoded. The shared fixture supplies the world, the manager,
 * clips of a chosen length and stepping by frames of 0.125 s. PlaySound returns the length of the
 * clip it chose, so the tests give clips different lengths and recognise them by that number.
 * Music uses two sources whose current and next roles swap once a new track has faded in, so tests
 * mostly ask for the role instead of naming a source. Init has to come first, because setters
 * called before it are ignored.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "AudioTestSupport.h"
#include "content/LocationSoundConfig.h"
#include "content/ObjectSoundConfig.h"
#include "content/SoundConfig.h"
#include "core/ClipSet.h"
#include "core/ROOT_DebugManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"

using audiotest::AudioFixture;
using engine::AudioClipPtr;
using Root::GameSoundMarker;
using Root::ROOT_AudioManager;
using Root::UISoundMarker;

namespace {

using AudioManagerTest = AudioFixture;

// Config can be any component with a uiConfig field; here it is the global or the location
// configuration. The object is made inactive before the component is added, because on an active
// one Awake would run inside AddComponent and find no clips. The pointer returned is for looking
// only: the component belongs to its object.
template <class Config>
Config* AddConfig(engine::World& world, const std::string& name, std::vector<Root::SoundConfig::UISoundData> ui) {
    auto* object = world.CreateObject(name);
    object->SetActive(false);  // fields first, then Awake registers and translates
    auto* config = object->AddComponent<Config>();
    config->uiConfig = std::move(ui);
    object->SetActive(true);
    return config;
}

TEST_F(AudioManagerTest, StoredVolumesAreReadAndAbsentOnesBecomeHalfAndAreStored) {
    // The stored flag says whether the keys are written before Init; music and sound are the
    // volumes expected afterwards, and in the stored case also the values written.
    struct Case {
        const char* name;
        bool stored;
        float music, sound;
    };
    const Case cases[] = {{"absent", false, 0.5f, 0.5f}, {"stored", true, 0.2f, 0.9f}};
    for (const Case& c : cases) {
        auto& store = engine::SettingsStore::Of(*world_);
        // Init in the first case stores 0.5 for both keys, so the store is emptied before each
        // case.
        store.DeleteAll();
        // Before Init every setter is ignored.
        audio_->SetMusicVolume(0.7f);
        // The fixture's manager has not been initialised, so its 0.7 must leave no key behind; a
        // stored value would replace the 0.5 that the absent case expects.
        EXPECT_FALSE(store.HasKey(ROOT_AudioManager::MUSIC_VOLUME_KEY)) << c.name;
        if (c.stored) {
            store.SetFloat(ROOT_AudioManager::MUSIC_VOLUME_KEY, c.music);
            store.SetFloat(ROOT_AudioManager::SOUND_VOLUME_KEY, c.sound);
        }
        // Each case gets a new manager so that Init runs from the start, while the fixture's own
        // one stays uninitialised for the next round.
        auto* object = world_->CreateObject(std::string("Audio ") + c.name);
        auto* audio = object->AddComponent<ROOT_AudioManager>();
        audio->Init();
        EXPECT_FLOAT_EQ(audio->MusicVolume(), c.music) << c.name;
        EXPECT_FLOAT_EQ(audio->SoundVolume(), c.sound) << c.name;
        // No volume here is -1, so a key that was never written shows up as a failure.
        EXPECT_FLOAT_EQ(store.GetFloat(ROOT_AudioManager::MUSIC_VOLUME_KEY, -1), c.music) << c.name;
        EXPECT_FLOAT_EQ(store.GetFloat(ROOT_AudioManager::SOUND_VOLUME_KEY, -1), c.sound) << c.name;
        EXPECT_FLOAT_EQ(audio->music1->volume, c.music) << c.name;
        EXPECT_FLOAT_EQ(audio->sound->volume, c.sound) << c.name;
        // Ambient follows the sound volume and not the music volume, which the stored case proves
        // with 0.9 against 0.2.
        EXPECT_FLOAT_EQ(audio->ambient->volume, c.sound) << c.name;
        // The four sources were added to the manager's object, in their roles.
        EXPECT_EQ(object->GetComponents<engine::AudioSource>().size(), 4u) << c.name;
        EXPECT_TRUE(audio->ambient->loop) << c.name;
        // Before the first fade music1 is current and music2 is next, which is why the first track
        // of a playlist plays on music2.
        EXPECT_EQ(audio->CurrentMusicSource(), audio->music1.Get()) << c.name;
        EXPECT_EQ(audio->NextMusicSource(), audio->music2.Get()) << c.name;
    }
}

TEST_F(AudioManagerTest, OneClipAlwaysPlaysAndTwoClipsAreChosenAboutEquallyWithASeededRandom) {
    InitAudio();
    const AudioClipPtr only = Clip("only", 0.25), left = Clip("left", 0.5), right = Clip("right", 0.75);
    AddConfig<Root::SoundConfig>(*world_, "SoundConfig",
                                 {{UISoundMarker::buttonClick, {only}}, {UISoundMarker::popupShow, {left, right}}});
    // A fixed seed makes the draws repeatable, so the shares checked below do not vary from run to
    // run.
    engine::Random::Of(engine::World::Current()).Seed(7);
    // Counts plays by returned length. Float keys work here because 0.5 and 0.75 are exact in
    // binary, so the lookups below find them.
    std::map<float, int> seen;
    constexpr int kPlays = 400;
    for (int i = 0; i < kPlays; ++i) {
        EXPECT_FLOAT_EQ(audio_->PlaySound(UISoundMarker::buttonClick), 0.25f);
        ++seen[audio_->PlaySound(UISoundMarker::popupShow)];
    }
    // The size is checked before the lookups, since operator[] would add a missing length. Each
    // clip then needs more than 400 * 2 / 5 = 160 plays, where an even split gives 200.
    ASSERT_EQ(seen.size(), 2u) << "only the two clips of the marker";
    EXPECT_GT(seen[0.5f], kPlays * 2 / 5);
    EXPECT_GT(seen[0.75f], kPlays * 2 / 5);
    // A marker without a list gives nothing and plays nothing.
    EXPECT_FLOAT_EQ(audio_->PlaySound(UISoundMarker::summaryCoin), 0.0f);
}

TEST_F(AudioManagerTest, TheObjectsOwnConfigWinsOverTheLocationsWhichWinsOverTheGlobalOne) {
    InitAudio();
    const AudioClipPtr own = Clip("own", 0.25), location = Clip("location", 0.5), global = Clip("global", 0.75);
    AddConfig<Root::SoundConfig>(*world_, "Global", {{UISoundMarker::buttonClick, {global}}});
    auto* locationConfig = AddConfig<Root::LocationSoundConfig>(*world_, "Location", {{UISoundMarker::buttonClick, {location}}});
    auto* button = world_->CreateObject("Button");
    button->AddComponent<Root::ObjectSoundConfig>()->uiConfig =
        std::vector<Root::SoundConfig::UISoundData>{{UISoundMarker::buttonClick, {own}}};
    // The object was already active when the component was added, unlike in AddConfig, so
    // InitFields is called by hand once the list is set.
    button->GetComponent<Root::ObjectSoundConfig>()->InitFields();
    auto* plain = world_->CreateObject("Plain");

    // 0.25, 0.5 and 0.75 stand for the object's, the location's and the global clip. The plain
    // object has no configuration of its own and falls through to the location.
    EXPECT_FLOAT_EQ(audio_->PlaySound(UISoundMarker::buttonClick, button), 0.25f);
    EXPECT_FLOAT_EQ(audio_->PlaySound(UISoundMarker::buttonClick, plain), 0.5f);
    // A destroyed location configuration counts as absent.
    world_->Destroy(locationConfig->gameObject());
    // A frame runs between Destroy and the next lookup, so the test covers the time when the
    // location is really gone.
    Frames(1);
    EXPECT_FLOAT_EQ(audio_->PlaySound(UISoundMarker::buttonClick, plain), 0.75f);
    EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().empty());
}

TEST_F(AudioManagerTest, WithoutAGlobalConfigEveryMissWarnsAndPlaysNothing) {
    InitAudio();
    const AudioClipPtr location = Clip("location", 0.5);
    AddConfig<Root::LocationSoundConfig>(*world_, "Location", {{UISoundMarker::buttonClick, {location}}});
    EXPECT_FLOAT_EQ(audio_->PlaySound(UISoundMarker::buttonClick), 0.5f);
    EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().empty()) << "found before the global one is asked";
    // The same miss is made twice on purpose: the warning is repeated for each lookup and not
    // given just once, so two are counted below.
    EXPECT_FLOAT_EQ(audio_->PlaySound(GameSoundMarker::levelFailed), 0.0f);
    EXPECT_FLOAT_EQ(audio_->PlaySound(GameSoundMarker::levelFailed), 0.0f);
    int warnings = 0;
    // The comparison is true for a line that holds the text, and adding it to an int counts 1.
    for (const auto& line : Root::ROOT_DebugManager::warningLog()) warnings += line.find("_soundConfig not set") != std::string::npos;
    EXPECT_EQ(warnings, 2);
    // The single one-shot is the click found at the location; the two misses started nothing.
    EXPECT_EQ(audio_->sound->OneShotCount(), 1u);
}

TEST_F(AudioManagerTest, TheFirstEntryOfAMarkerWinsAndAnAbsentListEndsTheTranslation) {
    InitAudio();
    const AudioClipPtr first = Clip("first", 0.25), second = Clip("second", 0.5), game = Clip("game", 0.75);
    auto* object = world_->CreateObject("Config");
    object->SetActive(false);
    auto* config = object->AddComponent<Root::SoundConfig>();
    config->uiConfig = std::vector<Root::SoundConfig::UISoundData>{{UISoundMarker::buttonClick, {first}},
                                                                   {UISoundMarker::buttonClick, {second}}};
    // This makes the list absent, which is not the same as empty. Translation takes the ui list
    // first, then game, then minigame, and stops at the absent one, so colorPick stays unknown
    // although its list is filled.
    config->gameConfig.reset();
    config->minigameConfig = std::vector<Root::SoundConfig::MinigameSoundData>{{Root::MinigameSoundMarker::colorPick, {game}}};
    object->SetActive(true);
    EXPECT_EQ(config->GetUISound(UISoundMarker::buttonClick), first);
    EXPECT_EQ(config->GetMinigameAudio(Root::MinigameSoundMarker::colorPick), nullptr) << "read after the absent list";
}

// --- Music on the game clock: kDt frames, clips A 2 s and B 1 s, fades 0.25 s and 0.5 s ---

TEST_F(AudioManagerTest, FromSilenceTheFirstTrackFadesInPlaysOnceAndTheSecondFollows) {
    InitAudio();
    const AudioClipPtr a = Clip("a", 2.0), b = Clip("b", 1.0);
    audio_->SetMusicList(List({a, b}), -1);
    // The new track starts at volume 0 on the next source and stays in that role until the fade-in
    // ends.
    EXPECT_EQ(audio_->NextMusicSource()->Clip(), a);
    EXPECT_TRUE(audio_->NextMusicSource()->IsPlaying());
    EXPECT_FLOAT_EQ(audio_->NextMusicSource()->volume, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(audio_->NextMusicSource()->volume, 0.25f) << "half of 0.5 after half the fade-in";
    Frames(1);
    EXPECT_FALSE(audio_->IsCrossFading());
    EXPECT_EQ(Playing(), a);
    EXPECT_EQ(audio_->CurrentMusicSource(), audio_->music2.Get()) << "the roles swapped";
    EXPECT_FLOAT_EQ(audio_->CurrentMusicSource()->volume, 0.5f);
    // With the two frames of the fade this makes 15 * 0.125 = 1.875 s, one frame short of the end.
    // The track's time counts from the start of its fade-in, not from the end of it.
    Frames(13);  // 1.875 s
    EXPECT_EQ(Playing(), a);
    Frames(1);  // 2 s: a ended, b follows without a fade
    EXPECT_EQ(Playing(), b);
    EXPECT_DOUBLE_EQ(audio_->CurrentMusicSource()->PlaybackTime(), 0.0);
    // b lasts 1 s, which is 8 frames.
    Frames(8);  // 3 s: the list starts again
    EXPECT_EQ(Playing(), a);
}

TEST_F(AudioManagerTest, AnEmptyListWhilePlayingFadesTheTrackOutAndEndsThePlaylist) {
    InitAudio();
    const AudioClipPtr a = Clip("a", 2.0);
    audio_->SetMusicList(List({a}), -1);
    Frames(2);
    // Kept as a pointer, so the loop below follows this one source even if the roles change.
    engine::AudioSource* playing = audio_->CurrentMusicSource();
    ASSERT_EQ(Playing(), a);
    audio_->SetMusicList(List({}), 0.5f);
    EXPECT_EQ(audio_->NextMusicSource()->Clip(), nullptr) << "next source stopped and cleared";
    EXPECT_FALSE(audio_->NextMusicSource()->IsPlaying());
    // A fade-out of 0.5 s takes 4 frames, so the volume goes 0.375, 0.25, 0.125, 0.
    for (int frame = 1; frame <= 4; ++frame) {
        Frames(1);
        EXPECT_NEAR(playing->volume, 0.5f * (1 - frame / 4.0f), 1e-5) << "linear fade, frame " << frame;
    }
    EXPECT_FALSE(audio_->IsCrossFading());
    // 40 frames are 5 s, more than two rounds of the 2 s track, so a playlist still running would
    // have started something.
    Frames(40);
    EXPECT_FALSE(audio_->music1->IsPlaying());
    EXPECT_FALSE(audio_->music2->IsPlaying()) << "no further track starts";
}

TEST_F(AudioManagerTest, AListHoldingThePlayingTrackKeepsItWithoutAFadeAndContinuesAfterIt) {
    InitAudio();
    const AudioClipPtr a = Clip("a", 2.0), b = Clip("b", 1.0), c = Clip("c", 1.0);
    audio_->SetMusicList(List({a, b}), -1);
    Frames(2);  // 0.25 s into a
    // The playing track a is second in the new list, so it is kept and the 0.5 s fade is not used.
    // Its place in the new list decides what follows: c, and not b, which came next in the old
    // one.
    audio_->SetMusicList(List({b, a, c}), 0.5f);
    EXPECT_FALSE(audio_->IsCrossFading());
    Frames(13);  // 1.875 s
    EXPECT_EQ(Playing(), a);
    EXPECT_DOUBLE_EQ(audio_->CurrentMusicSource()->PlaybackTime(), 1.875) << "never restarted";
    Frames(1);
    EXPECT_EQ(Playing(), c) << "the track after the playing one in the new list";
}

TEST_F(AudioManagerTest, TwoListsDuringOneFadeOnlyTheSecondIsTakenOverAfterTheFade) {
    // A fade-in of 0.5 s takes 4 frames instead of 2, so the lists handed over after the first
    // frame arrive while it is still running.
    audio_->fadeInMusicDuration = 0.5f;
    InitAudio();
    const AudioClipPtr a = Clip("a", 4.0), b = Clip("b", 1.0), c = Clip("c", 1.0);
    audio_->SetMusicList(List({a}), -1);
    Frames(1);
    ASSERT_TRUE(audio_->IsCrossFading());
    // Both lists are kept in variables so that the loop can tell which one the manager has taken
    // over.
    const Root::MusicList first = List({b}), second = List({c});
    audio_->SetMusicList(first, 0.5f);
    audio_->SetMusicList(second, 0.5f);
    bool firstTaken = false;
    int framesToTakeOver = 0;
    // Looking after every frame also catches the first list being taken for a moment. The limit of
    // 20 ends the loop if the second never arrives, and the upper bound below then fails.
    while (audio_->PlayingMusicList() != second && framesToTakeOver < 20) {
        Frames(1);
        ++framesToTakeOver;
        firstTaken |= audio_->PlayingMusicList() == first;
    }
    EXPECT_FALSE(firstTaken);
    // One of the four fade frames had passed when the lists came, so three remain, and one more is
    // allowed for the take-over.
    EXPECT_GE(framesToTakeOver, 3) << "not before the fade-in's last frame";
    EXPECT_LE(framesToTakeOver, 4);
    EXPECT_EQ(audio_->NextMusicSource()->Clip(), c) << "c comes in with a new fade";
    EXPECT_TRUE(audio_->IsCrossFading());
}

TEST_F(AudioManagerTest, MusicVolumeDuringAFadeIsReachedByTheFadeNotSetOnTheSources) {
    audio_->fadeInMusicDuration = 0.5f;
    InitAudio();
    const AudioClipPtr a = Clip("a", 4.0);
    audio_->SetMusicList(List({a}), -1);
    Frames(1);
    engine::AudioSource* incoming = audio_->NextMusicSource();
    // One frame of four toward 0.5 gives 0.125. The current source fades out over the same frames
    // although no track was on it, from 0.5 to 0.375.
    ASSERT_FLOAT_EQ(incoming->volume, 0.125f);
    audio_->SetMusicVolume(1.0f);
    EXPECT_FLOAT_EQ(incoming->volume, 0.125f) << "untouched by the setter";
    EXPECT_FLOAT_EQ(audio_->CurrentMusicSource()->volume, 0.375f) << "a quarter of the way out";
    Frames(1);
    // Three frames of the fade are left, so the way still to go, 1.0 - 0.125 = 0.875, is covered
    // in thirds and the volume reaches about 0.417. It moves on from where it was, without a jump.
    EXPECT_NEAR(incoming->volume, 0.125f + (1.0f - 0.125f) / 3, 1e-5) << "toward the new value from the next frame";
    Frames(2);
    EXPECT_FALSE(audio_->IsCrossFading());
    EXPECT_FLOAT_EQ(incoming->volume, 1.0f) << "ends on it";
}

TEST_F(AudioManagerTest, ToggleMusicOnWhileOnDoesNotRestartButOffThenOnDoes) {
    InitAudio();
    const AudioClipPtr a = Clip("a", 4.0);
    audio_->SetMusicList(List({a}), -1);
    // 8 frames are 1 s of play, so a restart would show as a playback time of 0 instead of 1.
    Frames(8);
    ASSERT_EQ(Playing(), a);
    audio_->ToggleMusic(true);
    EXPECT_DOUBLE_EQ(audio_->CurrentMusicSource()->PlaybackTime(), 1.0);
    audio_->ToggleMusic(false);
    // Off stops the source and disables it as well; the position of 1 s is not kept for the next
    // on.
    EXPECT_FALSE(audio_->CurrentMusicSource()->IsPlaying());
    EXPECT_FALSE(audio_->CurrentMusicSource()->Enabled());
    audio_->ToggleMusic(true);
    EXPECT_EQ(Playing(), a);
    EXPECT_DOUBLE_EQ(audio_->CurrentMusicSource()->PlaybackTime(), 0.0) << "restarted from the start";
}

TEST_F(AudioManagerTest, MusicOffKeepsTheThemesPlaylistWholeAndItGoesOnWhenMusicIsBack) {
    InitAudio();
    const AudioClipPtr a = Clip("a", 1.0), b = Clip("b", 1.0);
    const Root::MusicList themeList = List({a, b});
    audio_->SetMusicList(themeList, -1);
    Frames(2);
    audio_->ToggleMusic(false);
    // 60 frames are 7.5 s against 2 s of music. In that time the playlist must not take its silent
    // tracks for missing ones and drop them.
    Frames(60);  // far past both tracks
    EXPECT_EQ(themeList->size(), 2u) << "music off is not a missing clip";
    EXPECT_EQ(Playing(), nullptr);
    audio_->ToggleMusic(true);
    // a was cut off after 0.25 s and is not resumed. The turn has passed on once, to b, although
    // enough time went by for several rounds.
    EXPECT_EQ(Playing(), b) << "the track whose turn it was";
    EXPECT_DOUBLE_EQ(audio_->CurrentMusicSource()->PlaybackTime(), 0.0);
    // 7 frames are 0.875 s of the 1 s that b lasts, so the next frame brings the change.
    Frames(7);
    EXPECT_EQ(Playing(), b) << "played once, not restarted by the playlist";
    Frames(1);  // its whole length
    EXPECT_EQ(Playing(), a) << "the playlist goes on";
    EXPECT_EQ(themeList->size(), 2u);
}

TEST_F(AudioManagerTest, AMissingClipLeavesTheThemesOwnListWhenItsTurnComes) {
    InitAudio();
    const AudioClipPtr a = Clip("a", 1.0), b = Clip("b", 1.0);
    // Loading a file that does not exist still gives a clip object, marked by Empty. The list
    // below holds such a clip and also a null entry, and both have to be dropped.
    const AudioClipPtr missing = engine::AudioClip::Load("no_such_track.wav");
    ASSERT_TRUE(missing && missing->Empty());
    const Root::MusicList themeList = List({a, missing, nullptr, b});
    audio_->SetMusicList(themeList, -1);
    Frames(8);  // a ends
    Frames(3);  // one frame per dropped entry
    // The test reads its own handle here, so the entries were removed from the shared list and not
    // from a copy. Whoever else holds that list sees it shrink too.
    EXPECT_EQ(*themeList, (std::vector<AudioClipPtr>{a, b}));
    EXPECT_EQ(Playing(), b);
    // A list of missing clips only ends the playlist.
    const Root::MusicList broken = List({missing});
    audio_->SetMusicList(broken, 0.5f);
    // 20 frames are 2.5 s, longer than the 0.5 s fade-out and the 1 s of b together, so silence
    // here means that the playlist has ended.
    Frames(20);
    EXPECT_TRUE(broken->empty());
    EXPECT_FALSE(audio_->music1->IsPlaying());
    EXPECT_FALSE(audio_->music2->IsPlaying());
}

TEST_F(AudioManagerTest, UpdateAudioSourcesReachesTheSceneSourcesAndLaterVolumeChanges) {
    InitAudio();
    auto* other = world_->CreateObject("Fountain")->AddComponent<engine::AudioSource>();
    // This source sits on an inactive object, which a search limited to active objects would miss.
    auto* hidden = world_->CreateObject("Hidden");
    auto* inactive = hidden->AddComponent<engine::AudioSource>();
    hidden->SetActive(false);
    audio_->UpdateAudioSources();
    EXPECT_FLOAT_EQ(other->volume, 0.5f);
    EXPECT_FLOAT_EQ(inactive->volume, 0.5f);
    // No second UpdateAudioSources is needed: the sources found before are remembered, and the
    // setter alone reaches them.
    audio_->SetSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(other->volume, 0.3f);
    EXPECT_FLOAT_EQ(inactive->volume, 0.3f);
    EXPECT_FLOAT_EQ(audio_->music1->volume, 0.5f) << "the manager's music is not a scene source";
    // From here on the test reads only the inactive source, since the object of the other one is
    // gone.
    world_->Destroy(other->gameObject());
    Frames(1);
    audio_->SetSoundVolume(0.4f);  // a destroyed source is skipped
    EXPECT_FLOAT_EQ(inactive->volume, 0.4f);
}

// No frame of play waits on a decode: what is loaded when the manager starts, and each
// configuration and playlist handed over later, begins decoding on a worker thread; once
// content has loaded (before its level starts) its short sounds are decoded, music may go on
// in the background. Prepared clips sound as before.
TEST_F(AudioManagerTest, LoadedSoundsAreDecodedBeforeTheLevelStarts) {
    // SDL's dummy driver opens a device without sound hardware. The variable must be set before
    // Open, and the last argument replaces a value already there.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioDevice::SetEnabled(true);
    ASSERT_TRUE(engine::AudioDevice::Open());
    // click, chime and track are in place before Init; later and next are handed over after it,
    // one through a configuration and one through a playlist.
    const AudioClipPtr click = Clip("click", 0.25), chime = Clip("chime", 0.5), track = Clip("track", 4),
                       later = Clip("later", 0.75), next = Clip("next", 4);
    AddConfig<Root::SoundConfig>(*world_, "Global", {{UISoundMarker::buttonClick, {click}}});
    world_->CreateObject("Content")->AddComponent<Root::ClipSet>()->clips = {chime};
    world_->CreateObject("Theme")->AddComponent<Root::Theme>()->musicList = List({track});
    // Pending and decoded both count as begun, because a worker may finish before the check is
    // made.
    auto begun = [](const AudioClipPtr& c) { return c->DecodePending() || c->IsDecoded(); };
    for (const AudioClipPtr& c : {click, chime, track}) EXPECT_FALSE(begun(c)) << c->Name() << ": nothing before Init";

    InitAudio();
    for (const AudioClipPtr& c : {click, chime, track}) EXPECT_TRUE(begun(c)) << c->Name();
    AddConfig<Root::LocationSoundConfig>(*world_, "Location", {{UISoundMarker::popupShow, {later}}});
    EXPECT_TRUE(begun(later));

    hub_->OnContentLoaded("1_1");
    // The short clips must be finished here with nothing pending, while the music track is only
    // checked for having begun, as its decode may still be running.
    for (const AudioClipPtr& c : {click, chime, later}) {
        EXPECT_TRUE(c->IsDecoded()) << c->Name();
        EXPECT_FALSE(c->DecodePending()) << c->Name();
    }
    EXPECT_TRUE(begun(track));

    EXPECT_FLOAT_EQ(audio_->PlaySound(UISoundMarker::popupShow), 0.75f);
    audio_->SetMusicList(List({track, next}), 0.5f);
    EXPECT_TRUE(begun(next)) << "a new playlist's tracks decode while the first plays";
    Frames(4);  // the fade-in is over
    EXPECT_EQ(Playing(), track);
    EXPECT_TRUE(track->IsDecoded());
    // With the 4 frames before, this makes 40 frames or 5 s: past the 4 s of the first track and 1
    // s into the second.
    Frames(36);  // past the first track's end
    EXPECT_EQ(Playing(), next);
    EXPECT_TRUE(next->IsDecoded());
    // Later tests start from a mixer that opens on first need.
    engine::AudioDevice::SetEnabled(false);
    engine::AudioDevice::SetEnabled(true);
}

}  // namespace
