// Skeletons (data/skeletons/NAME.skeleton.json), read and then posed.
#include "FuzzSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    std::shared_ptr<const engine::SkeletonData> skeleton =
        engine::SkeletonData::Parse(fuzz::Text(data, size), "Fuzzed.skeleton.json");
    if (!skeleton) return 0;

    // Declared after the skeleton, so the world and its player are destroyed first, while this
    // function still holds the skeleton.
    engine::World world;
    auto* player = world.CreateObject("Skeleton")->AddComponent<engine::SkeletonAnimation>();
    player->SetSkeletonData(skeleton);
    for (const auto& [skin, slots] : skeleton->skins) {
        player->SetSkin(skin);
        for (const auto& [slot, attachments] : slots)
            for (const std::string& attachment : attachments) player->SetAttachment(slot, attachment);
    }
    for (const engine::SkeletonData::Animation& animation : skeleton->animations) {
        // Track 0 gets the animation looping and then queued once more, and track 1 gets it beside
        // that. Five steps of 0.1 then advance the player by 0.5 before the next animation is set
        // on track 0.
        player->SetAnimation(0, animation.name, true);
        player->AddAnimation(0, animation.name, false, 0.1f);
        player->AddAnimation(1, animation.name, false);
        for (int step = 0; step < 5; ++step) player->Advance(0.1f);
    }
    // One jump of 30 instead of small steps, so a single call has to pass the end of shorter
    // animations.
    player->Advance(30.0f);
    (void)player->Bounds();
    player->SetToSetupPose();
    player->ClearTracks();
    return 0;
}
