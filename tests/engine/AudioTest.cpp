#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "TestComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "engine/io/Paths.h"
#include "support/TempFolder.h"

using namespace engine;
using enginetest::TestWorld;

namespace {

constexpr float kDt = 0.125f;  // exact in binary, so frame counts at clip ends are exact too

enum class Output { Silent, DummyDevice };

const char* Name(Output output) { return output == Output::Silent ? "Silent" : "DummyDevice"; }
std::string OutputName(const ::testing::TestParamInfo<Output>& info) { return Name(info.param); }
void PrintTo(Output output, std::ostream* os) { *os << Name(output); }

void UseOutput(Output output) {
    if (output == Output::DummyDevice) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioDevice::SetEnabled(true);
    } else {
        AudioDevice::SetEnabled(false);
    }
}

// Every behaviour runs twice: with no device at all and through the mixer on SDL's dummy
// driver. Both must keep the same time.
struct AudioTest : ::testing::TestWithParam<Output> {
    TestWorld tw;
    bool device = false;

    void SetUp() override {
        UseOutput(GetParam());
        device = GetParam() == Output::DummyDevice;
        if (device) {
            ASSERT_TRUE(AudioDevice::Open());
        }
        ASSERT_EQ(AudioDevice::IsOpen(), device);
    }
    void TearDown() override { AudioDevice::SetEnabled(false); }

    // Unique per output, since the clip cache lives for the whole process.
    std::string Unique(const std::string& stem) const { return stem + (device ? "_device" : "_silent"); }

    AudioSource* NewSource(const std::string& clip, bool loop = false) {
        auto* s = tw.world.CreateObject("Speaker")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->loop = loop;
        s->SetClip(AudioClip::Load(clip));
        return s;
    }
    int Channels(int whenOpen) const { return device ? whenOpen : 0; }
    void Frames(int n) { tw.Step(n, kDt); }
};

INSTANTIATE_TEST_SUITE_P(Audio, AudioTest, ::testing::Values(Output::Silent, Output::DummyDevice), OutputName);

TEST_P(AudioTest, ClipLengthComesFromTheFileWithoutPlaying) {
    struct Case {
        const char* path;
        const char* name;
        int frames;
    };
    // Frame counts as tools/make_sounds.py writes them, at 22050 Hz mono.
    const Case cases[] = {
        {"audio/click.wav", "click", 1323},
        {"audio/chime.wav", "chime", 17640},
        {"audio/music_bed_a.wav", "music_bed_a", 66150},
        {"audio/music_bed_b.wav", "music_bed_b", 66150},
    };
    for (const Case& c : cases) {
        AudioClipPtr clip = AudioClip::Load(c.path);
        ASSERT_TRUE(clip) << c.path;
        EXPECT_FALSE(clip->Empty()) << c.path;
        EXPECT_EQ(clip->Frequency(), 22050) << c.path;
        EXPECT_EQ(clip->Channels(), 1) << c.path;
        EXPECT_DOUBLE_EQ(clip->Length(), c.frames / 22050.0) << c.path;
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_EQ(AudioClip::Load(c.path), clip) << "cached";
    }
    EXPECT_EQ(AudioClip::Load(""), nullptr);
}

TEST_P(AudioTest, BrokenWavFilesAreReportedAndCutOffOnesMeasuredByWhatTheyHold) {
    // Clips come from the data folder only: the broken files make one of their own.
    const auto dir = std::filesystem::temp_directory_path() / ("audio_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    Paths::Of(tw.world).SetDataFolder(dir);
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // 16-bit mono PCM at 1000 Hz: 2 bytes a frame.
    const std::string fmt = "fmt " + le32(16) + le16(1) + le16(1) + le32(1000) + le32(2000) + le16(2) + le16(16);
    auto riff = [&](const std::string& body) { return "RIFF" + le32(uint32_t(4 + body.size())) + "WAVE" + body; };
    struct Case {
        const char* stem;
        std::string bytes;
        bool empty;
        double length;
    };
    const Case cases[] = {
        {"no_data", riff(fmt), true, 0},
        {"data_before_format", riff("data" + le32(4) + std::string(4, '\0') + fmt), true, 0},
        // Claims 1000 frames but holds 100; an odd-sized chunk before it is padded.
        {"cut_off", riff("LIST" + le32(3) + "abc" + std::string(1, '\0') + fmt + "data" + le32(2000) + std::string(200, '\0')),
         false, 0.1},
    };
    for (const Case& c : cases) {
        const std::string name = Unique(c.stem) + ".wav";
        std::ofstream(dir / name, std::ios::binary) << c.bytes;
        LogCapture log;
        AudioClipPtr clip = AudioClip::Load(name);
        EXPECT_EQ(clip->Empty(), c.empty) << c.stem;
        EXPECT_DOUBLE_EQ(clip->Length(), c.length) << c.stem;
        EXPECT_EQ(log.Contains("not a readable WAV", LogLevel::Error), c.empty) << c.stem;
    }
    std::filesystem::remove_all(dir);
}

// Vorbis files made with ffmpeg's libvorbis: 1.25 s of a 440 Hz tone at 22050 Hz mono, and 8 s of
// noise at 44100 Hz stereo, longer than the 65,307 bytes at a file's end searched for its last page.
struct OggFixture {
    const char* file;
    int frequency, channels, frames;
};
const OggFixture kOggFixtures[] = {{"tone.ogg", 22050, 1, 27563}, {"noise_stereo.ogg", 44100, 2, 352800}};
const char* const kOggFixtureFolder = GAME_TEST_FIXTURES_DIR "/audio";

TEST_P(AudioTest, OggVorbisFormatAndLengthComeFromItsPagesWithoutDecoding) {
    Paths::Of(tw.world).SetDataFolder(kOggFixtureFolder);
    for (const OggFixture& c : kOggFixtures) {
        AudioClipPtr clip = AudioClip::Load(c.file);
        ASSERT_FALSE(clip->Empty()) << c.file;
        EXPECT_EQ(clip->Frequency(), c.frequency) << c.file;
        EXPECT_EQ(clip->Channels(), c.channels) << c.file;
        EXPECT_DOUBLE_EQ(clip->Length(), static_cast<double>(c.frames) / c.frequency) << c.file;
        EXPECT_FALSE(clip->IsDecoded()) << c.file;

        // Plays until its length has passed, decoded only where a mixer is open.
        AudioSource* s = NewSource(c.file);
        const int framesToEnd = static_cast<int>(std::ceil(clip->Length() / kDt));
        s->Play();
        Frames(framesToEnd - 1);
        EXPECT_TRUE(s->IsPlaying()) << c.file;
        EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(1)) << c.file;
        Frames(1);
        EXPECT_FALSE(s->IsPlaying()) << c.file;
        EXPECT_EQ(clip->IsDecoded(), device) << c.file;
        tw.world.Destroy(s->gameObject());
        Frames(1);
    }
}

TEST_P(AudioTest, ACutOffOggIsMeasuredToItsLastWholePageAndABrokenOneIsNotMeasured) {
    testsupport::TempFolder dir("audio-ogg");
    Paths::Of(tw.world).SetDataFolder(dir.Path());
    std::ifstream in(std::string(kOggFixtureFolder) + "/tone.ogg", std::ios::binary);
    const std::string tone{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(tone.size(), 4750u);
    std::string corrupt = tone;
    corrupt[40] ^= 0x5A;  // in the identification header: the first page's checksum fails
    struct Case {
        const char* stem;
        std::string bytes;
        double length;  // 0: not measured from the pages
    };
    const Case cases[] = {
        // The last page starts at byte 4449; the one before it ends at sample frame 22016.
        {"cut_off", tone.substr(0, 4650), 22016 / 22050.0},
        {"bad_checksum", corrupt, 0},
        {"not_vorbis", "OggS" + std::string(200, '\x01'), 0},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.stem) + ".ogg";
        std::ofstream(dir.Path() / name, std::ios::binary) << c.bytes;
        LogCapture log;
        AudioClipPtr clip = AudioClip::Load(name);
        if (c.length > 0) {
            EXPECT_FALSE(clip->Empty()) << c.stem;
            EXPECT_DOUBLE_EQ(clip->Length(), c.length) << c.stem;
            EXPECT_FALSE(clip->IsDecoded()) << c.stem;
        } else if (!device) {
            EXPECT_EQ(clip->Length(), 0) << c.stem;
            EXPECT_TRUE(log.Contains("length unknown until an audio device decodes it", LogLevel::Info)) << c.stem;
        } else {
            // Left to the mixer, which measures what it can decode.
            EXPECT_TRUE(clip->Empty() || clip->IsDecoded()) << c.stem;
            EXPECT_EQ(clip->Empty(), log.Contains("could not be decoded", LogLevel::Error)) << c.stem;
        }
    }
}

TEST_P(AudioTest, AMissingClipIsReportedOnceAndPlaysNothing) {
    LogCapture log;
    const std::string missing = "audio/" + Unique("missing") + ".wav";
    AudioSource* s = NewSource(missing);
    ASSERT_TRUE(s->Clip());
    EXPECT_TRUE(s->Clip()->Empty());
    s->Play();
    s->PlayOneShot(AudioClip::Load(missing));
    s->PlayOneShot(nullptr);
    EXPECT_FALSE(s->IsPlaying());
    MusicPlayer::Of(tw.world).Play(missing);
    EXPECT_FALSE(MusicPlayer::Of(tw.world).IsPlaying());
    EXPECT_EQ(MusicPlayer::Of(tw.world).CurrentTrack(), "");
    Frames(3);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->PlaybackTime(), 0);
    EXPECT_EQ(AudioDevice::ChannelsInUse(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(missing + "' not found", LogLevel::Error));

    // A path that climbs out of the data folder is refused the same way.
    EXPECT_TRUE(AudioClip::Load("../" + Unique("outside") + ".wav")->Empty());
    EXPECT_TRUE(log.Contains("outside the data folder", LogLevel::Error));
}

TEST_P(AudioTest, ASingleSourceStopsAtItsLengthAndALoopGoesOn) {
    struct Case {
        const char* clip;
        bool loop;
    };
    const Case cases[] = {{"audio/chime.wav", false}, {"audio/chime.wav", true}, {"audio/click.wav", false}, {"audio/click.wav", true}};
    for (const Case& c : cases) {
        AudioSource* s = NewSource(c.clip, c.loop);
        const double length = s->Clip()->Length();
        const int framesToEnd = static_cast<int>(std::ceil(length / kDt));
        s->Play();
        EXPECT_TRUE(s->IsPlaying());
        EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(1));
        Frames(framesToEnd - 1);
        EXPECT_TRUE(s->IsPlaying()) << c.clip;
        EXPECT_DOUBLE_EQ(s->PlaybackTime(), (framesToEnd - 1) * kDt) << c.clip;
        Frames(1);
        EXPECT_EQ(s->IsPlaying(), c.loop) << c.clip;
        EXPECT_DOUBLE_EQ(s->PlaybackTime(), c.loop ? std::fmod(framesToEnd * kDt, length) : 0) << c.clip;
        EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(c.loop ? 1 : 0)) << c.clip;
        if (c.loop) {
            Frames(3 * framesToEnd);
            EXPECT_TRUE(s->IsPlaying()) << c.clip;
            EXPECT_LT(s->PlaybackTime(), length);
        }
        tw.world.Destroy(s->gameObject());
        Frames(1);
        EXPECT_EQ(AudioDevice::ChannelsInUse(), 0);
    }
}

TEST_P(AudioTest, LoopingSwitchedOffMidwayEndsAtTheNextEnd) {
    AudioSource* s = NewSource("audio/chime.wav", true);
    s->Play();
    Frames(3);
    s->loop = false;
    Frames(3);  // 0.75 s of 0.8
    EXPECT_TRUE(s->IsPlaying());
    Frames(1);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_P(AudioTest, TimeAdvancesAndHoldsWhilePaused) {
    AudioSource* s = NewSource("audio/music_bed_a.wav");
    s->Play();
    EXPECT_EQ(s->PlaybackTime(), 0);
    Frames(4);
    EXPECT_DOUBLE_EQ(s->PlaybackTime(), 0.5);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->IsPaused());
    Frames(40);  // longer than the clip: a paused clip does not end
    EXPECT_DOUBLE_EQ(s->PlaybackTime(), 0.5);
    EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(1));
    s->UnPause();
    Frames(2);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_DOUBLE_EQ(s->PlaybackTime(), 0.75);
    s->Play();  // from the start again
    EXPECT_EQ(s->PlaybackTime(), 0);
    Frames(1);
    EXPECT_DOUBLE_EQ(s->PlaybackTime(), kDt);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->PlaybackTime(), 0);
    EXPECT_EQ(AudioDevice::ChannelsInUse(), 0);
}

TEST_P(AudioTest, OneShotsPlayOverTheClipAndStopEndsThemAll) {
    AudioSource* s = NewSource("audio/music_bed_a.wav", true);
    s->Play();
    Frames(2);
    s->PlayOneShot(AudioClip::Load("audio/chime.wav"));
    s->PlayOneShot(AudioClip::Load("audio/click.wav"), 0.5f);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(3));
    Frames(1);  // the click (0.06 s) is over, the chime goes on
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_DOUBLE_EQ(s->PlaybackTime(), 3 * kDt);
    EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(2));
    Frames(6);  // the chime (0.8 s) is over
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(1));

    s->PlayOneShot(AudioClip::Load("audio/chime.wav"));
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(AudioDevice::ChannelsInUse(), 0);

    // A one-shot needs no clip of the source's own and no Play.
    AudioSource* bare = tw.world.CreateObject("Bare")->AddComponent<AudioSource>();
    bare->PlayOneShot(AudioClip::Load("audio/chime.wav"));
    EXPECT_FALSE(bare->IsPlaying());
    EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(1));
    Frames(7);
    EXPECT_EQ(AudioDevice::ChannelsInUse(), 0);
}

TEST_P(AudioTest, TimeScaleZeroHoldsGameTimeSourcesButNotRealTimeOnes) {
    struct Case {
        bool ignoreTimeScale;
        double timeAfterPause;
        bool playingAfterPause;
    };
    // 8 frames at time scale 0 would take the 0.8 s chime past its end on real time.
    const Case cases[] = {{false, 2 * kDt, true}, {true, 0, false}};
    for (const Case& c : cases) {
        AudioSource* s = NewSource("audio/chime.wav");
        s->ignoreTimeScale = c.ignoreTimeScale;
        s->Play();
        Frames(2);
        tw.world.GetTime().SetTimeScale(0);
        Frames(8);
        EXPECT_EQ(s->IsPlaying(), c.playingAfterPause) << c.ignoreTimeScale;
        EXPECT_DOUBLE_EQ(s->PlaybackTime(), c.timeAfterPause) << c.ignoreTimeScale;
        tw.world.GetTime().SetTimeScale(1);
        Frames(1);
        EXPECT_DOUBLE_EQ(s->PlaybackTime(), c.playingAfterPause ? 3 * kDt : 0) << c.ignoreTimeScale;
        s->Stop();
    }
}

TEST_P(AudioTest, SourcesFromSceneDataPlayOnAwakeAndStopWhenDisabled) {
    const auto doc = nlohmann::json::parse(R"({"objects":[
        {"name":"Ambient","components":[{"type":"AudioSource","clip":"audio/music_bed_a.wav","loop":true,"volume":0.5,"group":1}]},
        {"name":"Quiet","components":[{"type":"AudioSource","clip":"audio/chime.wav","playOnAwake":false,"ignoreTimeScale":true}]}]})");
    engine::SceneFiles::Of(tw.world).LoadSceneFromJson("sounds", doc, "sounds.json", LoadSceneMode::Additive);
    auto* ambient = tw.world.FindByName("Ambient")->GetComponent<AudioSource>();
    auto* quiet = tw.world.FindByName("Quiet")->GetComponent<AudioSource>();
    ASSERT_TRUE(ambient && quiet);
    EXPECT_EQ(ambient->Clip()->Name(), "music_bed_a");
    EXPECT_TRUE(ambient->loop);
    EXPECT_FLOAT_EQ(ambient->volume, 0.5f);
    EXPECT_EQ(ambient->group, AudioGroup::Music);
    EXPECT_TRUE(quiet->ignoreTimeScale);
    EXPECT_TRUE(ambient->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());

    Frames(2);
    EXPECT_DOUBLE_EQ(ambient->PlaybackTime(), 2 * kDt);
    ambient->SetEnabled(false);
    EXPECT_FALSE(ambient->IsPlaying());
    Frames(1);
    ambient->SetEnabled(true);  // plays on awake again, from the start
    EXPECT_TRUE(ambient->IsPlaying());
    EXPECT_EQ(ambient->PlaybackTime(), 0);

    // A copy carries the clip by its path.
    GameObject* copy = engine::SceneLoader::Clone(tw.world, *ambient->gameObject());
    EXPECT_EQ(copy->GetComponent<AudioSource>()->Clip(), ambient->Clip());
    EXPECT_TRUE(copy->GetComponent<AudioSource>()->IsPlaying());

    // Changing the clip stops the one playing.
    ambient->SetClip(AudioClip::Load("audio/music_bed_b.wav"));
    EXPECT_FALSE(ambient->IsPlaying());
}

TEST_P(AudioTest, CrossFadeMovesBothTracksLinearlyOverItsDurationOnRealTime) {
    for (float timeScale : {1.0f, 0.0f}) {
        MusicPlayer& music = MusicPlayer::Of(tw.world);
        tw.world.GetTime().SetTimeScale(timeScale);
        music.Play("audio/music_bed_a.wav");
        Frames(2);
        EXPECT_EQ(music.CurrentTrack(), "audio/music_bed_a.wav");
        EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_a.wav"), 1);
        music.CrossFade("audio/music_bed_b.wav", 1.0f);
        EXPECT_EQ(music.CurrentTrack(), "audio/music_bed_b.wav");
        EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_b.wav"), 0);
        EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(2));
        for (int k = 1; k <= 8; ++k) {
            Frames(1);
            EXPECT_NEAR(music.TrackLevel("audio/music_bed_a.wav"), 1 - k / 8.0f, 1e-5) << k << " at scale " << timeScale;
            EXPECT_NEAR(music.TrackLevel("audio/music_bed_b.wav"), k / 8.0f, 1e-5) << k << " at scale " << timeScale;
        }
        EXPECT_FALSE(music.IsFading());
        EXPECT_TRUE(music.IsPlaying());
        EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(1));
        Frames(40);  // past the bed's 3 s: music loops
        EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_b.wav"), 1);
        music.Stop();
        EXPECT_FALSE(music.IsPlaying());
    }
}

TEST_P(AudioTest, FadesTurnBackFromWhereTheyAreAndStopFadesOut) {
    MusicPlayer& music = MusicPlayer::Of(tw.world);
    music.CrossFade("audio/music_bed_a.wav", 1.0f);  // from silence: a fade-in
    Frames(4);
    EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_a.wav"), 0.5f);
    music.CrossFade("audio/music_bed_b.wav", 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_a.wav"), 0.375f);
    EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_b.wav"), 0.25f);
    music.CrossFade("audio/music_bed_a.wav", 0.5f);  // back again: a keeps playing
    Frames(2);
    EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_a.wav"), 0.6875f);
    EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_b.wav"), 0.125f);
    Frames(2);
    EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_a.wav"), 1);
    EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_b.wav"), 0);
    EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(1));

    music.Stop(0.5f);
    EXPECT_EQ(music.CurrentTrack(), "");
    Frames(2);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_a.wav"), 0.5f);
    Frames(2);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(AudioDevice::ChannelsInUse(), 0);
}

TEST_P(AudioTest, TheCurrentTrackCanBeNamedByWhatCurrentTrackReturns) {
    MusicPlayer& music = MusicPlayer::Of(tw.world);
    music.Play("audio/music_bed_a.wav");
    Frames(2);
    music.CrossFade(music.CurrentTrack(), 1.0f);  // already playing: it keeps its place
    EXPECT_EQ(music.CurrentTrack(), "audio/music_bed_a.wav");
    Frames(2);
    EXPECT_FLOAT_EQ(music.TrackLevel("audio/music_bed_a.wav"), 1);
    music.Play(music.CurrentTrack());  // from its beginning
    EXPECT_EQ(music.CurrentTrack(), "audio/music_bed_a.wav");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(AudioDevice::ChannelsInUse(), Channels(1));
}

// The volumes as the mixer's channels receive them.
struct AudioMixerTest : ::testing::Test {
    TestWorld tw;
    void SetUp() override {
        UseOutput(Output::DummyDevice);
        ASSERT_TRUE(AudioDevice::Open());
    }
    void TearDown() override { AudioDevice::SetEnabled(false); }
    // Volumes (0..128) of the channels now playing, in channel order.
    static std::vector<int> PlayingVolumes() {
        std::vector<int> out;
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
            if (Mix_Playing(ch)) out.push_back(Mix_Volume(ch, -1));
        return out;
    }
};

TEST_F(AudioMixerTest, SourceMusicAndMasterVolumesMultiply) {
    AudioSystem& audio = AudioSystem::Of(tw.world);
    auto* s = tw.world.CreateObject("Speaker")->AddComponent<AudioSource>();
    s->volume = 0.5f;
    s->loop = true;
    s->SetClip(AudioClip::Load("audio/music_bed_a.wav"));
    s->Play();
    // The longer bed, so the dummy driver cannot finish it while the test runs.
    s->PlayOneShot(AudioClip::Load("audio/music_bed_b.wav"), 0.5f);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{64, 32}));

    audio.SetMasterVolume(AudioGroup::Sound, 0.5f);
    audio.SetMasterVolume(AudioGroup::Music, 0.25f);
    tw.Step(1, kDt);  // volumes reach the mixer with the frame
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{32, 16}));
    s->group = AudioGroup::Music;
    tw.Step(1, kDt);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{16, 8}));
    s->Stop();

    MusicPlayer& music = MusicPlayer::Of(tw.world);
    music.SetVolume(0.5f);
    music.Play("audio/music_bed_b.wav");
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{16}));
    audio.SetMasterVolume(AudioGroup::Music, 2.0f);  // clamped to 1
    EXPECT_FLOAT_EQ(audio.MasterVolume(AudioGroup::Music), 1);
    tw.Step(1, kDt);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{64}));
}

TEST_F(AudioMixerTest, LoopingSwitchedOnAfterTheMixerFinishedPlaysOn) {
    auto* s = tw.world.CreateObject("Speaker")->AddComponent<AudioSource>();
    s->SetClip(AudioClip::Load("audio/click.wav"));
    s->Play();
    s->loop = true;
    SDL_Delay(300);  // the dummy driver plays in real time: the 0.06 s click is over
    ASSERT_TRUE(PlayingVolumes().empty());
    tw.Step(1, kDt);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{128}));
}

TEST_F(AudioMixerTest, AMixerClosedMidwayLeavesSourcesSilentButOnTime) {
    auto* s = tw.world.CreateObject("Speaker")->AddComponent<AudioSource>();
    s->SetClip(AudioClip::Load("audio/chime.wav"));
    s->Play();
    tw.Step(2, kDt);
    AudioDevice::SetEnabled(false);
    EXPECT_EQ(AudioDevice::ChannelsInUse(), 0);
    tw.Step(2, kDt);
    EXPECT_DOUBLE_EQ(s->PlaybackTime(), 4 * kDt);
    UseOutput(Output::DummyDevice);
    ASSERT_TRUE(AudioDevice::Open());
    s->Play();  // decodes again for the new mixer
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{128}));
    tw.Step(7, kDt);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(PlayingVolumes().empty());
}

// What the headers tell of a clip is what the mixer decodes: each of the sample game's sounds
// (WAV) and the Vorbis fixtures, at the mixer's rate, to within one output frame.
TEST_F(AudioMixerTest, LengthsFromTheHeadersEqualTheDecodedLengths) {
    const std::filesystem::path data = Paths::Of(tw.world).DataFolder();
    std::vector<std::pair<std::filesystem::path, std::string>> clips;  // data folder, clip path
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        if (entry.path().extension() == ".wav") clips.emplace_back(data, entry.path().lexically_relative(data).generic_string());
    ASSERT_FALSE(clips.empty());
    for (const OggFixture& c : kOggFixtures) clips.emplace_back(kOggFixtureFolder, c.file);
    const double perSecond = AudioDevice::Frequency() * AudioDevice::OutputChannels() * AudioDevice::BytesPerSample();
    ASSERT_GT(perSecond, 0);
    for (const auto& [folder, path] : clips) {
        Paths::Of(tw.world).SetDataFolder(folder);
        const AudioClipPtr clip = AudioClip::Load(path);
        const double header = clip->Length();
        EXPECT_GT(header, 0) << path;
        ASSERT_FALSE(clip->IsDecoded()) << path;
        const Mix_Chunk* chunk = clip->Decoded();
        ASSERT_TRUE(chunk) << path;
        EXPECT_NEAR(header, chunk->alen / perSecond, 1.0 / AudioDevice::Frequency()) << path;
        EXPECT_EQ(clip->Length(), header) << path;
    }
}

// Clips prepared ahead of play cost the play no decode: Prepare decodes at once, a background
// decode is taken over by the first play; a mixer closed meanwhile leaves no decode behind,
// and a silent run prepares nothing.
TEST_F(AudioMixerTest, PreparedClipsAreDecodedBeforeTheyPlay) {
    // Clips are cached for the process: a fresh mixer holds no decode of them yet.
    AudioDevice::Close();
    UseOutput(Output::DummyDevice);
    ASSERT_TRUE(AudioDevice::Open());
    const AudioClipPtr chime = AudioClip::Load("audio/chime.wav");
    const AudioClipPtr bedA = AudioClip::Load("audio/music_bed_a.wav");
    const AudioClipPtr bedB = AudioClip::Load("audio/music_bed_b.wav");
    ASSERT_FALSE(chime->IsDecoded());
    ASSERT_FALSE(bedA->IsDecoded());

    chime->Prepare();
    EXPECT_TRUE(chime->IsDecoded());
    EXPECT_FALSE(chime->DecodePending());

    bedA->PrepareInBackground();
    EXPECT_TRUE(bedA->DecodePending());
    auto* s = tw.world.CreateObject("Speaker")->AddComponent<AudioSource>();
    s->loop = true;
    s->SetClip(bedA);
    s->Play();
    EXPECT_FALSE(bedA->DecodePending());
    EXPECT_TRUE(bedA->IsDecoded());
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{128}));
    EXPECT_DOUBLE_EQ(bedA->Length(), 3.0);
    s->Stop();

    bedB->PrepareInBackground();
    AudioDevice::SetEnabled(false);
    EXPECT_FALSE(bedB->DecodePending());
    EXPECT_FALSE(bedB->IsDecoded());
    EXPECT_FALSE(chime->IsDecoded());
    // Silent: nothing to decode for, and preparing opens no device.
    bedB->Prepare();
    bedB->PrepareInBackground();
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_FALSE(bedB->DecodePending());
    EXPECT_FALSE(bedB->IsDecoded());

    UseOutput(Output::DummyDevice);
    ASSERT_TRUE(AudioDevice::Open());
    s->SetClip(bedB);
    s->Play();  // decodes for the new mixer
    EXPECT_TRUE(bedB->IsDecoded());
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{128}));
}

}  // namespace
