// Videos decode into a texture on the game clock, draw behind what their camera shows and
// play their sound through an audio source; files that do not decode are reported.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/core/World.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

constexpr float kDt = 0.125f;  // exact in binary
const std::string kSample = "resources/Movies/opening.mp4";

// Each test gets a fresh world with the camera and the player on one object. The clip is set but
// not started, so a test can still change looping, volume or callbacks before it calls Play.
struct VideoPlayerTest : ::testing::Test {
    enginetest::TestWorld tw;
    Camera* camera = nullptr;
    VideoPlayer* player = nullptr;

    void SetUp() override {
        // The screen has the clip's own 16:9 shape at twice its 160x90 size, so a picture that
        // fills the view needs no bars.
        RenderSystem::Of(tw.world).SetScreenSize({320, 180});
        GameObject* eye = tw.world.CreateObject("camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        player = eye->AddComponent<VideoPlayer>();
        player->clip = VideoClip::Load(kSample);
    }
    // Game time runs n / 8 s for n steps at time scale 1: 8 steps make 1 s, or ten pictures of the
    // sample.
    void Step(int frames) { tw.Step(frames, kDt); }
    // Pictures a clip of 10 a second has reached after t seconds; the first shows at once.
    static int64_t PicturesBy(double t) { return std::min<int64_t>(20, static_cast<int64_t>(std::floor(t * 10 + 1e-6)) + 1); }
};

TEST_F(VideoPlayerTest, TheSampleClipIsProbedWithItsSizeLengthRateAndSound) {
    const VideoClipPtr& clip = player->clip;
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->Ok()) << clip->Problem();
    EXPECT_EQ(clip->Name(), "opening");
    EXPECT_EQ(clip->Width(), 160);
    EXPECT_EQ(clip->Height(), 90);
    // The tolerance is a little over one picture (0.1 s), so a length counted one picture short or
    // long still passes.
    EXPECT_NEAR(clip->Length(), 2.0, 0.11);
    EXPECT_NEAR(clip->FrameRate(), 10.0, 1e-6);
    EXPECT_TRUE(clip->HasAudio());
    EXPECT_EQ(VideoClip::Load(kSample), clip);  // shared
}

TEST_F(VideoPlayerTest, PicturesFollowTheGameClockFrameByFrameAndStopWithTheTimeScale) {
    ASSERT_TRUE(player->Play());
    // No step has run yet: Play itself decodes the first picture and makes the texture.
    EXPECT_EQ(player->FrameCount(), 1);
    const int texture = player->Texture();
    ASSERT_GT(texture, 0);
    const auto& entry = TextureCache::Of(engine::World::Current()).Get(texture);
    ASSERT_TRUE(entry.ok());
    EXPECT_EQ(entry.width, 160);
    EXPECT_EQ(entry.height, 90);
    uint64_t revision = entry.revision;
    // A step covers 1.25 pictures, so the count goes up by one or sometimes two: 0.375 s gives 4,
    // 0.5 s gives 6. That is why the revision only has to grow. Step 10 expects 13, still below
    // the cap of 20.
    for (int frame = 1; frame <= 10; ++frame) {
        Step(1);
        EXPECT_EQ(player->FrameCount(), PicturesBy(frame * kDt)) << "frame " << frame;
        EXPECT_GT(TextureCache::Of(engine::World::Current()).Get(texture).revision, revision) << "a new picture each frame, frame " << frame;
        revision = TextureCache::Of(engine::World::Current()).Get(texture).revision;
    }
    const int64_t shown = player->FrameCount();
    // The steps below still pass kDt, but scaled to zero, so both the picture and the player's
    // time must hold at 1.25 s.
    tw.world.GetTime().SetTimeScale(0);
    Step(4);
    EXPECT_EQ(player->FrameCount(), shown);
    EXPECT_DOUBLE_EQ(player->Time(), 10 * kDt);
}

TEST_F(VideoPlayerTest, PicturesAreTheClipsOwnAndChangeAsItPlays) {
    ASSERT_TRUE(player->Play());
    const int texture = player->Texture();
    // Returns a copy of the 57600 bytes (four per pixel), so the first picture can still be
    // compared after the same texture has been overwritten.
    auto pixels = [&] {
        const uint8_t* p = TextureCache::Of(engine::World::Current()).Pixels(texture);
        return std::vector<uint8_t>(p, p + 160 * 90 * 4);
    };
    const std::vector<uint8_t> first = pixels();
    size_t lit = 0;
    // Counts pixels whose red, green and blue add up to more than 60 of 765. The bound below, an
    // eighth of the bytes, is half of the 14400 pixels.
    for (size_t i = 0; i < first.size(); i += 4) lit += first[i] + first[i + 1] + first[i + 2] > 60 ? 1 : 0;
    EXPECT_GT(lit, first.size() / 8) << "the first picture is lit, not black";
    EXPECT_EQ(first[3], 255);  // opaque
    Step(8);
    EXPECT_NE(pixels(), first);
}

TEST_F(VideoPlayerTest, TheEndIsReportedOnceAndThePlayerStops) {
    int ends = 0;
    player->loopPointReached.Add([&](VideoPlayer&) { ++ends; });
    ASSERT_TRUE(player->Play());
    // 15 and 17 steps lie on either side of the end even if the length is off by the 0.11 s
    // allowed above: 1.875 is under 1.89, and 2.125 is over 2.11.
    Step(15);  // 1.875 s
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(ends, 0);
    Step(2);  // 2.125 s
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->FrameCount(), 20);
    // Steps past the end must not report it again.
    Step(4);
    EXPECT_EQ(ends, 1);
    // Played again, it starts over.
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(player->FrameCount(), 1);
}

TEST_F(VideoPlayerTest, ALoopingClipStartsOverAtItsEnd) {
    int ends = 0;
    player->isLooping = true;
    player->loopPointReached.Add([&](VideoPlayer&) { ++ends; });
    ASSERT_TRUE(player->Play());
    // One length of about 2 s plus a quarter second: the end is passed once, and a time under 0.5
    // shows that the clock went back instead of running on.
    Step(18);  // 2.25 s
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_LT(player->Time(), 0.5);
}

TEST_F(VideoPlayerTest, TheFarPlaneDrawsBehindACameraNarrowedToOneLayer) {
    // The mask leaves only layer 5, which the player's object is never put on, so the picture has
    // to be drawn without regard to the mask.
    camera->cullingMask = 1 << 5;
    GameObject* sprite = tw.world.CreateObject("ui thing");
    sprite->SetLayer(5);
    ASSERT_TRUE(player->Play());
    Step(1);
    RenderSystem::Of(tw.world).Build();
    const DrawList& list = RenderSystem::Of(tw.world).GetDrawList();
    const DrawItem* picture = nullptr;
    size_t pictureAt = 0;
    // With no break, the last match wins; with no match, picture stays null and the assertion
    // below stops the test before it is dereferenced.
    for (size_t i = 0; i < list.items.size(); ++i)
        if (list.items[i].texture == player->Texture()) {
            picture = &list.items[i];
            pictureAt = i;
        }
    ASSERT_NE(picture, nullptr);
    // 320x180 screen, 16:9 picture: it fills the view.
    const Rect bounds = list.ScreenBounds(*picture);
    EXPECT_NEAR(bounds.width, 320, 0.5);
    EXPECT_NEAR(bounds.height, 180, 0.5);
    // No order can be lower, so nothing can be ordered behind the picture by a smaller number.
    EXPECT_EQ(picture->order, INT_MIN);
    // The index is unsigned, so at 0 the subtraction below would wrap round and read far outside
    // the list.
    ASSERT_GT(pictureAt, 0u);
    EXPECT_EQ(list.items[pictureAt - 1].kind, DrawKind::Solid);  // the black behind it

    player->Stop();
    // No step follows Stop, so the list is rebuilt by hand. The picture pointer refers to the old
    // items and must not be used from here on.
    RenderSystem::Of(tw.world).Build();
    for (const DrawItem& item : RenderSystem::Of(tw.world).GetDrawList().items) EXPECT_NE(item.order, INT_MIN);
}

TEST_F(VideoPlayerTest, TheSoundPlaysThroughAnAudioSourceAtTheTracksVolume) {
    ASSERT_EQ(player->AudioTrackCount(), 1);
    // Set before Play, while no sound has started, so the source has to take the volume over when
    // it does.
    player->SetDirectAudioVolume(0, 0.3f);
    ASSERT_TRUE(player->Play());
    AudioSource* sound = player->SoundSource();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->Clip());
    EXPECT_NEAR(sound->Clip()->Length(), 2.0, 0.1);
    EXPECT_EQ(sound->Clip()->Frequency(), 22050);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FLOAT_EQ(sound->volume, 0.3f);
    // Muting shows up as volume 0 on the source at once, without a step.
    player->SetDirectAudioMute(0, true);
    EXPECT_FLOAT_EQ(sound->volume, 0.0f);
    EXPECT_TRUE(player->IsAudioTrackMuted(0));
    player->Stop();
    EXPECT_FALSE(sound->IsPlaying());
}

TEST(VideoClipTest, FilesThatDoNotDecodeAreReportedAndNeverPlay) {
    testsupport::TempFolder data("video-data");
    World world;
    // Taken before the data folder is switched below; afterwards the same call would give the
    // temporary folder, which has no sample.
    const std::filesystem::path real = Paths::Of(world).DataFolder() / kSample;
    {
        std::ofstream(data.Path() / "junk.mp4") << "this is no video at all";
        std::ifstream in(real, std::ios::binary);
        std::vector<char> head(4000);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // Writes only as many bytes as were read, so the file is a true beginning of the sample,
        // at most 4000 bytes long.
        std::ofstream(data.Path() / "truncated.mp4", std::ios::binary).write(head.data(), in.gcount());
        std::ofstream(data.Path() / "sound.wav", std::ios::binary) << "RIFF";
    }
    Paths::Of(world).SetDataFolder(data.Path());
    struct Case {
        std::string file, problem;
    };
    // The second text is searched for within the clip's problem, so the rest of the wording may
    // change. The first file is never written.
    const std::vector<Case> cases = {
        {"missing.mp4", "was not found"},
        {"junk.mp4", "cannot be opened"},
        {"truncated.mp4", "cannot be opened"},
        {"sound.wav", "cannot be opened"},
        {"../outside.mp4", "outside the data folder"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        VideoClipPtr clip = VideoClip::Load(c.file);
        // A failed load still gives a clip object, which carries the problem; only Ok() tells it
        // from a good one.
        ASSERT_TRUE(clip) << c.file;
        EXPECT_FALSE(clip->Ok()) << c.file;
        EXPECT_NE(clip->Problem().find(c.problem), std::string::npos) << c.file << ": " << clip->Problem();
        EXPECT_TRUE(log.Contains(c.file, LogLevel::Error)) << c.file;

        enginetest::TestWorld tw;
        auto* player = tw.world.CreateObject("player")->AddComponent<VideoPlayer>();
        player->clip = clip;
        std::vector<std::string> reasons;
        player->errorReceived.Add([&](VideoPlayer&, const std::string& why) { reasons.push_back(why); });
        EXPECT_FALSE(player->Play()) << c.file;
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(player->Texture(), 0);
        // Comparing whole lists checks that Play reported exactly once, with the clip's own
        // problem as the reason.
        EXPECT_EQ(reasons, std::vector<std::string>{clip->Problem()}) << c.file;
        tw.Step(3, kDt);  // nothing runs on
        EXPECT_FALSE(player->IsPlaying());
    }
}

}  // namespace
