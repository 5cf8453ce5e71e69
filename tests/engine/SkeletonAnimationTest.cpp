/*
 * Plays small JSON skeletons through SkeletonAnimation and checks the events, poses, bounds and
 * draw items that come out. Parse or Load turns the text into data whose bone and slot names are
 * resolved to indices, SetSkeletonData gives it to a component, and stepping the world or calling
 * Advance moves the track entries on. The fixture tests share one figure and a log of timed
 * callbacks, while the others build their own data. Refused files and names are checked by a null
 * or false result and mostly by the captured log message as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "TestComponents.h"
#include "engine/render/Camera.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/SceneFiles.h"
#include "support/TempFolder.h"

using namespace engine;
using enginetest::TestWorld;

namespace {

// A child's x runs along its parent: the body is turned 90 degrees, so the arm's x of 0.8 puts its
// joint at (0, 0.8). Bones keep this order when read back, which makes the arm Pose()[2]. The hand
// slot names no attachment, and "mitten" exists only in the "winter" skin.
constexpr const char* kFigure = R"({
  "bones": [{"name": "root", "length": 0},
            {"name": "body", "parent": "root", "y": 0, "rotation": 90, "length": 1, "width": 0.2},
            {"name": "arm", "parent": "body", "x": 0.8, "length": 0.5, "width": 0.1}],
  "slots": [{"name": "hat", "bone": "body", "attachment": "cap"}, {"name": "hand", "bone": "arm"}],
  "skins": {"default": {"hat": ["cap", "crown"]}, "winter": {"hat": ["beanie"], "hand": ["mitten"]}},
  "animations": {
    "wave": {"duration": 0.5, "bones": {"arm": {"rotate": [[0, 0], [0.5, 90]]}}},
    "walk": {"duration": 0.8, "events": [{"time": 0.4, "name": "step", "int": 2}]},
    "idle": {"duration": 1}
  }})";

// Each callback is logged as one line of text with its time, so a single comparison of the log
// checks which callbacks came, in what order and when.
struct SkeletonFixture : ::testing::Test {
    TestWorld tw;
    SkeletonAnimation* skel = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        skel = tw.world.CreateObject("Figure")->AddComponent<SkeletonAnimation>();
        skel->SetSkeletonData(SkeletonData::Parse(kFigure, "figure.skeleton.json"));
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // with a figure that has no data.
        ASSERT_TRUE(skel->Data());
        // Game time in rounded tenths of a second, which hides the float error of many summed
        // steps: 0.6 s gives "6", and the first step of 0.05 s gives 0.5, rounded up to "1".
        auto at = [this] { return std::to_string(static_cast<int>(std::lround(tw.world.GetTime().GameTime() * 10))); };
        skel->Start.Add([this, at](SkeletonTrackEntry& e) { log.push_back("start " + e.animation + " " + at()); });
        skel->Complete.Add([this, at](SkeletonTrackEntry& e) { log.push_back("complete " + e.animation + " " + at()); });
        skel->End.Add([this, at](SkeletonTrackEntry& e) { log.push_back("end " + e.animation + " " + at()); });
        skel->OnEvent.Add([this, at](SkeletonTrackEntry&, const SkeletonData::Event& ev) {
            log.push_back(ev.name + std::to_string(ev.intValue) + " " + at());
        });
    }
    // Adding 0.5 before the cast rounds to the nearest number of steps. For 1.6 s the quotient is
    // about 32; if it came out as 31.999, plain truncation would lose a step.
    void Seconds(float s) { tw.Step(static_cast<int>(s / 0.05f + 0.5f), 0.05f); }
};

TEST_F(SkeletonFixture, QueuedAnimationFollowsAndReportsCompletion) {
    skel->SetAnimation(0, "wave", false);
    // The delay counts from the end of the wave: 0.5 s of wave and 0.1 s of delay start the walk
    // at 0.6 s. Its event at 0.4 s then falls on 1.0 s and its completion, after 0.8 s, on 1.4 s,
    // which are the times in the log below. No "end walk" is logged, because nothing follows it.
    auto walk = skel->AddAnimation(0, "walk", false, 0.1f);
    ASSERT_TRUE(walk);
    int walkCompletes = 0;
    // An entry has a Complete of its own beside the component's. Both report the same completion,
    // so the counter and the log each show the walk once.
    walk->Complete.Add([&](SkeletonTrackEntry&) { ++walkCompletes; });
    Seconds(1.6f);
    // Times in tenths of a second of game time.
    EXPECT_EQ(log, (std::vector<std::string>{"start wave 1", "complete wave 5", "end wave 6", "start walk 6", "step2 10",
                                             "complete walk 14"}));
    EXPECT_EQ(walkCompletes, 1);
    EXPECT_EQ(skel->GetCurrent(0), walk);  // a finished entry holds its last frame
}

TEST_F(SkeletonFixture, LoopingEntryHandsOverAtTheEndOfItsPass) {
    skel->SetAnimation(0, "idle", true);
    tw.Step(10, 0.125f);  // steps of 1/8 s land exactly on the ends of passes
    // Ten steps have brought the time to 1.25 s, a quarter into the second pass. The wave
    // therefore waits through 1.875 s and takes over at 2 s, where the idle logs its completion
    // and its end before the wave logs its start.
    skel->AddAnimation(0, "wave", false);
    tw.Step(5, 0.125f);
    EXPECT_EQ(skel->GetCurrent(0)->animation, "idle");  // its second pass ends at 2 s
    tw.Step(2, 0.125f);
    EXPECT_EQ(skel->GetCurrent(0)->animation, "wave");
    EXPECT_EQ(log, (std::vector<std::string>{"start idle 1", "complete idle 10", "complete idle 20", "end idle 20",
                                             "start wave 20"}));
    // End fires inside ClearTrack, without another step: the time logged is that of the 17 steps
    // so far, 2.125 s, rounded to 21.
    skel->ClearTrack(0);
    EXPECT_EQ(log.back(), "end wave 21");
    EXPECT_FALSE(skel->GetCurrent(0));
}

TEST_F(SkeletonFixture, TimeScalesAndTracks) {
    skel->timeScale = 2;
    auto e = skel->SetAnimation(1, "walk", true);
    e->timeScale = 0.5f;
    Seconds(0.5f);
    // The component's scale and the entry's multiply: 0.5 s x 2 x 0.5 = 0.5 s of track time. Track
    // 1 plays on its own here, and track 0 stays empty.
    EXPECT_NEAR(e->trackTime, 0.5f, 1e-4);
    EXPECT_FALSE(skel->GetCurrent(0));
    skel->ClearTracks();
    EXPECT_FALSE(skel->GetCurrent(1));
}

TEST_F(SkeletonFixture, PoseFollowsTheTimelineAndSetupPoseRestoresIt) {
    const Rect setup = skel->Bounds();
    EXPECT_NEAR(setup.yMax(), 1.3f, 1e-4);  // body up 1, arm from 0.8 on up 0.5
    skel->SetAnimation(0, "wave", false);
    skel->Advance(0.5f);
    // The last key turns the arm by 90 degrees on top of the 90 it inherits from the body. Its
    // joint stays at (0, 0.8), so its length of 0.5 reaches x = -0.5.
    EXPECT_NEAR(skel->Pose()[2].rotation, 180.0f, 1e-3);
    EXPECT_NEAR(skel->Bounds().xMin(), -0.5f, 1e-3);  // the arm now points left
    skel->ClearTracks();
    skel->SetToSetupPose();
    // Compared without a tolerance: the restored pose has to give the very same numbers as before
    // the wave, not merely close ones.
    EXPECT_EQ(skel->Bounds(), setup);
}

// The sway turns and shifts the body while the wave turns its child, so with both tracks playing
// the arm's place depends on both. The sway's rotation ends its pass where it began, at -20
// degrees, but its translation jumps from (0.4, 0.1) back to 0 when it loops.
constexpr const char* kDancer = R"({
  "bones": [{"name": "root", "length": 0},
            {"name": "body", "parent": "root", "rotation": 90, "length": 1, "width": 0.2},
            {"name": "arm", "parent": "body", "x": 0.8, "length": 0.5, "width": 0.1}],
  "animations": {
    "wave": {"duration": 0.5, "bones": {"arm": {"rotate": [[0, 0], [0.5, 90]]}}},
    "sway": {"duration": 0.6, "bones": {"body": {"rotate": [[0, -20], [0.3, 20], [0.6, -20]],
                                                 "translate": [[0, [0, 0]], [0.6, [0.4, 0.1]]]}}},
    "still": {"duration": 1}
  }})";

// Bones are posed only when read; whenever that is, they show the frame of the last Advance,
// exactly as posing at every Advance would, whatever the tracks and entries do after it.
TEST(SkeletonPose, AReadLaterShowsTheLastAdvancedFrame) {
    TestWorld tw;
    auto data = SkeletonData::Parse(kDancer, "dancer.skeleton.json");
    ASSERT_TRUE(data);
    // Both components play the same data and get the same calls. The eager one is read after each
    // Advance and gives the expected values; the late one is read only in the steps marked
    // readLate.
    auto* eager = tw.world.CreateObject("Eager")->AddComponent<SkeletonAnimation>();
    auto* late = tw.world.CreateObject("Late")->AddComponent<SkeletonAnimation>();
    eager->SetSkeletonData(data);
    late->SetSkeletonData(data);
    // Read before any track is set and kept for the last comparison, when both figures have long
    // been moved.
    const std::vector<SkeletonAnimation::BonePose> setup = late->Pose();
    struct Step {
        const char* what;
        std::function<void(SkeletonAnimation&)> after;  // done once the frame was advanced
        bool readLate;
    };
    auto entryOf = [](SkeletonAnimation& s, int track) { return s.GetCurrent(track); };
    // The steps run in order on the same two components, so each relies on the tracks left by
    // those before it: clearing track 1, for one, needs the wave set five rows earlier. The mix of
    // 0.3 s is begun after a frame and spans the next three frames of 0.1 s, the last of which
    // goes unread.
    const Step steps[] = {
        {"setup pose", [](SkeletonAnimation& s) { s.SetAnimation(0, "sway", true); }, true},
        {"swaying, unread", [](SkeletonAnimation&) {}, false},
        {"swaying", [](SkeletonAnimation&) {}, true},
        {"a wave on track 1 after the frame",
         [](SkeletonAnimation& s) { s.SetAnimation(1, "wave", false); }, true},
        {"the wave slowed after the frame", [&](SkeletonAnimation& s) { entryOf(s, 1)->timeScale = 0.5f; }, false},
        {"the sway's loop switched off after the frame", [&](SkeletonAnimation& s) { entryOf(s, 0)->loop = false; }, true},
        {"a mix into stillness begun",
         [](SkeletonAnimation& s) { s.SetAnimation(0, "still", true)->mixDuration = 0.3f; }, false},
        {"mixing", [](SkeletonAnimation&) {}, true},
        {"the wave cleared after the frame", [](SkeletonAnimation& s) { s.ClearTrack(1); }, true},
        {"mixed out, unread", [](SkeletonAnimation&) {}, false},
        {"still", [](SkeletonAnimation&) {}, true},
        {"still again", [](SkeletonAnimation&) {}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        eager->Advance(0.1f);
        late->Advance(0.1f);
        // Taken before the step's change is made, since that change may show from the next Advance
        // on but not in this frame. The late component is read after the change and must still
        // match these values.
        const std::vector<SkeletonAnimation::BonePose> shown = eager->Pose();
        const Rect bounds = eager->Bounds();
        step.after(*eager);
        step.after(*late);
        // Leaving a frame unread makes the next read stand behind two advances, as "swaying" does
        // after "swaying, unread". The time of the skipped frame must not be lost.
        if (!step.readLate) continue;
        const auto& pose = late->Pose();
        ASSERT_EQ(pose.size(), shown.size());
        for (size_t b = 0; b < shown.size(); ++b) {
            // Exact equality is meant here: posing late has to do the same arithmetic on the same
            // times as posing at once.
            EXPECT_EQ(pose[b].origin, shown[b].origin) << "bone " << b;
            EXPECT_EQ(pose[b].rotation, shown[b].rotation) << "bone " << b;
        }
        EXPECT_EQ(late->Bounds(), bounds);
    }
    // The setup pose shows at once, as it always did, and an advance without tracks keeps it.
    late->ClearTracks();
    late->SetToSetupPose();
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_EQ(late->Pose().size(), setup.size());
        for (size_t b = 0; b < setup.size(); ++b) {
            EXPECT_EQ(late->Pose()[b].origin, setup[b].origin) << "bone " << b;
            EXPECT_EQ(late->Pose()[b].rotation, setup[b].rotation) << "bone " << b;
        }
        late->Advance(0.1f);
    }
    // Checks the reference itself. The arm has no turn of its own and inherits the body's 90
    // degrees; any other value would mean that both sides of the loop above agreed on a wrong
    // pose.
    EXPECT_NEAR(setup[2].rotation, 90.0f, 1e-4);
}

TEST_F(SkeletonFixture, AttachmentsAndSkins) {
    struct Case {
        const char* slot;
        const char* attachment;
        bool has;
    };
    // No skin has been set yet, so "beanie" and "mitten", which belong to "winter", are not found.
    // An unknown slot such as "tail" and a name in no skin such as "wig" simply answer false.
    const Case cases[] = {{"hat", "cap", true}, {"hat", "crown", true}, {"hat", "beanie", false},
                          {"hand", "mitten", false}, {"tail", "cap", false}, {"hat", "wig", false}};
    for (const Case& c : cases) EXPECT_EQ(skel->HasAttachment(c.slot, c.attachment), c.has) << c.slot << "/" << c.attachment;
    EXPECT_EQ(skel->GetAttachment("hat"), "cap");
    EXPECT_TRUE(skel->SetSkin("winter"));
    EXPECT_TRUE(skel->HasAttachment("hat", "beanie"));
    // This works only once "winter" is set, as the table above shows for the same slot and name.
    EXPECT_TRUE(skel->SetAttachment("hand", "mitten"));
    EXPECT_EQ(skel->GetAttachment("hand"), "mitten");
    // An empty name takes the attachment off the slot and counts as success, unlike an unknown
    // name.
    EXPECT_TRUE(skel->SetAttachment("hand", ""));
    EXPECT_EQ(skel->GetAttachment("hand"), "");
    // Capturing starts here, so the count of 2 is one warning for each of the two refused calls
    // and none for the return to the setup pose.
    LogCapture capture;
    EXPECT_FALSE(skel->SetSkin("summer"));
    EXPECT_FALSE(skel->SetAttachment("hat", "wig"));
    skel->SetToSetupPose();
    // The cap is back because it is the attachment the slot names in the data.
    EXPECT_EQ(skel->GetAttachment("hat"), "cap");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
}

TEST_F(SkeletonFixture, UnknownAnimationIsReportedOnceAndIgnored) {
    LogCapture capture;
    skel->SetAnimation(0, "idle", true);
    // Six refused calls in a row give one warning, since a game may well ask for the same missing
    // name every frame. A refused SetAnimation also leaves the track alone, so the idle plays on.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(skel->SetAnimation(0, "dance", true), nullptr);
        EXPECT_EQ(skel->AddAnimation(0, "dance", true), nullptr);
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("'dance'"));
    EXPECT_EQ(skel->GetCurrent(0)->animation, "idle");
    EXPECT_TRUE(skel->HasAnimation("walk"));
    EXPECT_FALSE(skel->HasAnimation("dance"));
}

TEST_F(SkeletonFixture, DrawsItsBonesAndLabel) {
    auto* cam = tw.world.CreateObject("Camera")->AddComponent<Camera>();
    cam->GetTransform().SetPosition({0, 0, -10});
    skel->SetAnimation(0, "walk", true);
    tw.Step();
    auto& render = RenderSystem::Of(tw.world);
    render.Build();
    // Items are picked by the instance id of the object they were drawn for, so nothing else in
    // the list can enter the counts.
    auto items = render.GetDrawList().ItemsOf(skel->gameObject()->InstanceId());
    int bones = 0, label = 0;
    for (auto* item : items) {
        bones += item->kind == DrawKind::Solid;
        // The kind is tested first because text is a pointer, and it is followed only for text
        // items.
        label += item->kind == DrawKind::Text && item->text->find("walk") != std::string::npos;
    }
    EXPECT_EQ(bones, 2);  // the root has no length
    EXPECT_EQ(label, 1);
}

// A character drawn with shapes: the bones draw nothing, the slots' attachments do.
constexpr const char* kDoll = R"({
  "bones": [{"name": "root", "length": 0, "width": 0},
            {"name": "neck", "parent": "root", "y": 1, "rotation": 90, "length": 0, "width": 0}],
  "slots": [{"name": "head", "bone": "neck", "attachment": "face"}, {"name": "hat", "bone": "neck"}],
  "skins": {"default": {"head": {"face": {"shape": "ellipse", "x": 0.3, "width": 0.6, "height": 0.4,
                                          "color": [1, 0.8, 0.6], "line": 0.05}},
                        "hat": {"cap": {"shape": "polygon", "points": [[0, -0.2], [0.3, 0], [0, 0.2]],
                                        "color": [0, 0, 1], "shade": [0, 0, 0.5]}}},
            "winter": {"head": {"face": {"shape": "rect", "width": 0.5, "height": 0.5, "color": [0, 1, 0]}}}}})";

TEST_F(SkeletonFixture, ShapedAttachmentsDrawInSlotOrderAndSkinsSwapThem) {
    skel->SetSkeletonData(SkeletonData::Parse(kDoll, "doll.skeleton.json"));
    ASSERT_TRUE(skel->Data());
    auto* cam = tw.world.CreateObject("Camera")->AddComponent<Camera>();
    cam->GetTransform().SetPosition({0, 0, -10});
    auto& render = RenderSystem::Of(tw.world);
    struct Drawn {
        int solids = 0, meshes = 0;
        std::vector<Color> colors;  // of the vertices, each new colour once, in drawing order
        Rect bounds{};
    };
    // Steps the world and builds the list anew on each call, so a change of skin or attachment
    // made between two calls shows up as a difference between two results.
    auto draw = [&] {
        tw.Step();
        render.Build();
        Drawn d;
        const auto& list = render.GetDrawList();
        for (auto* item : list.ItemsOf(skel->gameObject()->InstanceId())) {
            d.solids += item->kind == DrawKind::Solid;
            if (item->kind != DrawKind::Mesh) continue;
            ++d.meshes;
            for (uint32_t v = 0; v < item->vertexCount; ++v) {
                // The vertices of an item are a run within the list's common array, so its own
                // index v has to be offset by firstVertex.
                const Color c = list.vertices[item->firstVertex + v].color;
                if (std::find(d.colors.begin(), d.colors.end(), c) == d.colors.end()) d.colors.push_back(c);
            }
        }
        d.bounds = skel->Bounds();
        return d;
    };
    const Color ink{0, 0, 0, 1}, skin{1, 0.8f, 0.6f, 1}, green{0, 1, 0, 1};
    Drawn plain = draw();
    EXPECT_EQ(plain.solids, 0);  // zero-sized bones
    EXPECT_EQ(plain.meshes, 1);  // the whole skeleton in one mesh
    EXPECT_EQ(plain.colors, (std::vector<Color>{ink, skin}));  // the outline behind the face
    // The face stands on the neck: up the bone, 0.3 + 0.3 (+ the line) above the neck at y = 1.
    EXPECT_NEAR(plain.bounds.yMax(), 1.65f, 1e-3f);

    EXPECT_TRUE(skel->SetAttachment("hat", "cap"));
    Drawn capped = draw();
    ASSERT_EQ(capped.colors.size(), 5u);  // the cap shades from dark blue at its bottom edge to blue
    EXPECT_EQ(capped.colors[2], (Color{0, 0, 0.5f, 1}));
    // The shade runs over the height of the shape. The cap's points lie at y = -0.2, 0 and 0.2, so
    // the middle one is halfway between a blue of 0.5 and one of 1: 0.75.
    EXPECT_NEAR(capped.colors[3].b, 0.75f, 1e-5f);
    EXPECT_NEAR(capped.colors[4].b, 1.0f, 1e-5f);
    EXPECT_TRUE(skel->SetSkin("winter"));
    Drawn winter = draw();
    // The winter face has no outline and adds green alone, and the cap adds its three shades: 1 +
    // 3 = 4.
    ASSERT_EQ(winter.colors.size(), 4u);  // the hat comes from the default skin
    EXPECT_EQ(winter.colors[0], green);
    EXPECT_TRUE(skel->SetAttachment("head", ""));
    EXPECT_EQ(draw().colors.size(), 3u);
    EXPECT_TRUE(skel->SetAttachment("hat", ""));
    // With head and hat both bare there is no mesh item at all, rather than one without vertices.
    EXPECT_EQ(draw().meshes, 0);
}

TEST(SkeletonDataTest, ShapedAttachmentsWithBadFieldsAreReported) {
    struct Case {
        const char* attachment;
        const char* fragment;
    };
    // Each fragment is the part of the message that lets an author find the mistake. The entry
    // without a shape is found by its path, and "/points/1" is the index of the point that has one
    // coordinate instead of two.
    const Case cases[] = {
        {R"({"shape": "star", "width": 1, "height": 1})", "unknown shape 'star'"},
        {R"({"width": 1, "height": 1})", "/skins/default/s/a"},
        {R"({"shape": "ellipse", "width": 0, "height": 1})", "greater than 0"},
        {R"({"shape": "polygon", "points": [[0, 0], [1, 0]]})", "at least three points"},
        {R"({"shape": "polygon", "points": [[0, 0], [1], [1, 1]]})", "/points/1"},
        {R"({"shape": "image", "width": 1, "height": 1})", "names its sprite"},
        {R"({"shape": "rect", "color": [1, 2]})", "a colour is"},
        {R"(7)", "an attachment is an object"},
    };
    for (const Case& c : cases) {
        // The fragment becomes attachment "a" of slot "s" in the default skin, which is where the
        // path /skins/default/s/a comes from. The four braces at the end close the slot, the skin,
        // the skins and the document.
        const std::string text = R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b"}], "skins": {"default": {"s": {"a": )" +
                                 std::string(c.attachment) + "}}}}";
        // A new capture for each case keeps an error logged by an earlier one from satisfying this
        // one.
        LogCapture capture;
        EXPECT_EQ(SkeletonData::Parse(text, "shapes.skeleton.json"), nullptr) << c.attachment;
        EXPECT_TRUE(capture.Contains(c.fragment, LogLevel::Error)) << c.fragment;
    }
    auto image = SkeletonData::Parse(
        R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "attachment": "a"}],
            "skins": {"default": {"s": {"a": {"shape": "image", "sprite": "art/ui/knob.png", "width": 1, "height": 2}}}}})",
        "image.skeleton.json");
    ASSERT_TRUE(image);
    const SkeletonData::Attachment* a = image->FindAttachment("winter", "s", "a");  // falls back to the default skin
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->sprite.texture, "art/ui/knob.png");
    EXPECT_EQ(image->FindAttachment("default", "s", "b"), nullptr);
}

TEST(SkeletonDataTest, NamesFindTheirBonesAndSlots) {
    // A tree of more bones than a handful, each child naming a parent declared before it.
    std::string bones = R"({"name": "b0"})", slots, skin;
    for (int i = 1; i < 20; ++i)
        bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string((i - 1) / 2) + R"("})";
    for (int i = 0; i < 10; ++i) {
        // Slots are tied to bones in reverse, s0 to b19 and s9 to b10, so a slot's own index can't
        // pass for that of its bone.
        slots += (i ? ", " : "") + std::string(R"({"name": "s)") + std::to_string(i) + R"(", "bone": "b)" +
                 std::to_string(19 - i) + R"("})";
        skin += (i ? ", " : "") + std::string(R"("s)") + std::to_string(i) + R"(": ["x"])";
    }
    const std::string text = R"({"bones": [)" + bones + R"(], "slots": [)" + slots + R"(], "skins": {"default": {)" + skin +
                             R"(}}, "animations": {"turn": {"duration": 1, "bones": {"b13": {"rotate": [[0, 0]]}}}}})";
    auto s = SkeletonData::Parse(text, "tree.skeleton.json");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->bones.size(), 20u);
    for (int i = 1; i < 20; ++i) EXPECT_EQ(s->bones[static_cast<size_t>(i)].parent, (i - 1) / 2) << i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s->slots[static_cast<size_t>(i)].bone, 19 - i) << i;
    EXPECT_EQ(s->FindSlot("s9"), 9);
    ASSERT_NE(s->FindAnimation("turn"), nullptr);
    // The timeline holds the index of the bone, looked up from the name "b13" when the file was
    // parsed.
    EXPECT_EQ(s->FindAnimation("turn")->bones[0].bone, 13);
}

TEST(SkeletonDataTest, BrokenFilesAreReportedWithPathAndPosition) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // In the first text byte 26, counted from 1, is the "]" after the stray comma. The others are
    // well-formed JSON with a wrong reference or value: an unknown parent, bone or slot, an event
    // at 2 s in an animation of 1 s, and a second bone named "a". Their messages give the path to
    // the entry.
    const Case cases[] = {
        {R"({"bones": [{"name": "a"},]})", "at byte 26"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "/bones/0/parent"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 1, "bones": {"zz": {}}}}})", "/animations/x/bones/zz"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 1, "events": [{"time": 2, "name": "e"}]}}})",
         "/animations/x/events/0/time"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "q"}]})", "/slots/0/bone"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "a"}, {"name": "a"}]})", "/bones/2/name"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"k": {"t": []}}})", "/skins/k/t"},
    };
    const auto dir = std::filesystem::temp_directory_path() / "skeleton_data_test";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        const auto file = dir / "broken.skeleton.json";
        // The temporary stream is closed at the end of this statement, so Load sees the whole
        // text; each case overwrites the file of the one before.
        std::ofstream(file) << c.text;
        LogCapture capture;
        EXPECT_EQ(SkeletonData::Load(file), nullptr) << c.text;
        EXPECT_TRUE(capture.Contains(file.string(), LogLevel::Error)) << c.text;
        EXPECT_TRUE(capture.Contains(c.fragment, LogLevel::Error)) << c.fragment;
    }
    std::filesystem::remove_all(dir);

    TestWorld tw;
    LogCapture capture;
    auto* s = tw.world.CreateObject("Nobody")->AddComponent<SkeletonAnimation>();
    // A name without a file is refused, and the component then has no data. It must still take
    // calls and steps: playing gives null and the track stays empty.
    EXPECT_FALSE(s->SetSkeleton("no_such_skeleton"));
    EXPECT_EQ(s->SetAnimation(0, "walk", true), nullptr);
    tw.Step(2);
    EXPECT_FALSE(s->GetCurrent(0));
}

TEST(SkeletonDataTest, ATinyDurationOrAHugeTimeScaleKeepsTimeWithoutOverflowing) {
    // Pass numbers soon leave any integer's range.
    auto data = SkeletonData::Parse(R"({"bones": [{"name": "root"}],
        "animations": {"blink": {"duration": 1e-18, "events": [{"time": 0, "name": "tick"}]},
                       "walk": {"duration": 1, "events": [{"time": 0.5, "name": "step"}]}}})",
                                    "tiny.skeleton.json");
    ASSERT_TRUE(data);
    TestWorld tw;
    for (const char* animation : {"blink", "walk"}) {
        SCOPED_TRACE(animation);
        auto* skel = tw.world.CreateObject("Figure")->AddComponent<SkeletonAnimation>();
        skel->SetSkeletonData(data);
        int events = 0;
        skel->OnEvent.Add([&events](SkeletonTrackEntry&, const SkeletonData::Event&) { ++events; });
        skel->SetAnimation(0, animation, true);
        // Compared as a std::string, since == on two char pointers would compare addresses and not
        // letters.
        if (std::string(animation) == "walk") skel->timeScale = 1e30f;
        // At a duration of 1e-18 s, 6 s are 6e18 passes. The second call reaches 1.2e19, beyond a
        // signed 64-bit integer, and the fourth 2.4e19, beyond an unsigned one. The walk gets
        // there at once with 6e30 s a call.
        for (int i = 0; i < 4; ++i) skel->Advance(6);
        EXPECT_LE(events, 4 * 65);  // the latest passes of a frame at most
        EXPECT_EQ(skel->GetCurrent(0)->animation, animation);
    }
}

TEST(SkeletonDataTest, ASkeletonNamedInSceneDataLoadsOnAwakeWhateverTheNameLength) {
    // Names past the short-string length live on the heap, where a stale view would show.
    const std::string names[] = {"short_fig", "a_figure_whose_name_is_well_past_the_inline_length"};
    testsupport::TempFolder data("skeleton-names");
    std::filesystem::create_directories(data.Path() / "skeletons");
    for (const std::string& name : names) std::ofstream(data.Path() / "skeletons" / (name + ".skeleton.json")) << kFigure;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TestWorld tw;
        // Set before the scene is loaded, because the skeleton's file is looked up under this
        // folder while the scene loads.
        Paths::Of(tw.world).SetDataFolder(data.Path());
        LogCapture capture;
        // nlohmann::json reads a braced list as an object when each element is a pair starting
        // with a string, and as an array otherwise. The additional braces thus make "objects" and
        // "components" arrays of one object each; without them the scene would have another shape.
        const nlohmann::json doc = {{"objects", {{{"name", "Figure"},
                                                  {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", name},
                                                                   {"animation", "walk"}}}}}}}};
        Scene* scene = engine::SceneFiles::Of(tw.world).LoadSceneFromJson("figures", doc, "figures.json", LoadSceneMode::Additive);
        auto* skel = scene->FindRoot("Figure")->GetComponent<SkeletonAnimation>();
        ASSERT_NE(skel->Data(), nullptr);
        EXPECT_EQ(skel->Data()->name, name);
        EXPECT_EQ(skel->skeleton, name);
        // No step has been taken since the load, so both the data and the animation named in the
        // scene are already in place when LoadSceneFromJson returns.
        ASSERT_TRUE(skel->GetCurrent(0));
        EXPECT_EQ(skel->GetCurrent(0)->animation, "walk");
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    }
}

}  // namespace
