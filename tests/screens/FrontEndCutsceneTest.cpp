// Cutscene pieces play once and report their end once; a skeletal piece ends with its
// animation, or at once without one.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "screens/Cutscene.h"
#include "screens/SkeletalCutscene.h"

namespace {

// The smallest skeleton that will do: one bone, no slots and a half-second clip, which has a
// length to wait for but nothing to draw.
constexpr const char* kCurtain = R"({
  "bones": [{"name": "root", "length": 0}],
  "slots": [],
  "animations": {"open": {"duration": 0.5}}})";

TEST(FrontEndCutscene, TheBasePieceEndsAtOnceAndReportsOnlyOnce) {
    engine::World world;
    auto* piece = world.CreateObject("Piece")->AddComponent<Root::Cutscene>();
    int ends = 0;
    piece->Play([&ends] { ++ends; });
    EXPECT_EQ(ends, 1);
    // Neither finishing again nor playing without a callback may run the old one, so the count
    // stays at 1.
    piece->Finish();  // no end action is kept after it ran
    piece->Play();
    EXPECT_EQ(ends, 1);
}

TEST(FrontEndCutscene, ASkeletalPieceWithoutAnimationEndsAtOnce) {
    engine::World world;
    auto* piece = world.CreateObject("Piece")->AddComponent<Root::SkeletalCutscene>();
    int ends = 0;
    piece->Play([&ends] { ++ends; });
    EXPECT_EQ(ends, 1);
}

TEST(FrontEndCutscene, ASkeletalPieceShowsItsAnimationOnceAndHidesWhenItCompletes) {
    engine::World world;
    auto* piece = world.CreateObject("Piece")->AddComponent<Root::SkeletalCutscene>();
    // The curtain starts inactive, so finding it active later proves that Play switched it on.
    engine::GameObject* shown = world.CreateObject("Curtain", nullptr, false);
    auto* skeleton = shown->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(engine::SkeletonData::Parse(kCurtain, "curtain.skeleton.json"));
    skeleton->animation = "open";
    piece->skeletonAnimation.Reset(skeleton);
    int ends = 0;
    piece->Play([&ends] { ++ends; });
    EXPECT_TRUE(shown->ActiveSelf());
    // Half a second of animation is still to come, so the end must not be reported yet.
    EXPECT_EQ(ends, 0);
    // Twenty steps of 0.05 make one second, twice the clip's length. A piece that looped or
    // reported on each later frame would push the count past 1.
    for (int frame = 0; frame < 20; ++frame) world.Step(0.05f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(shown->ActiveSelf());
}

}  // namespace
