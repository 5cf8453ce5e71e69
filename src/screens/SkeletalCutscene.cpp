/*
 * Plays one skeletal animation as a cutscene piece and ends the piece when that very playback
 * completes. Each way out goes through Finish, which also drops the listener.
 */
#include "screens/SkeletalCutscene.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace Root {

void SkeletalCutscene::Play() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) {
        Finish();
        return;
    }
    skeleton->GetGameObject().SetActive(true);
    // A replay before the end would otherwise leave two listeners behind.
    if (complete_) skeleton->Complete.Remove(complete_);
    auto entry = skeleton->SetAnimation(0, skeleton->animation, false);
    if (!entry) {
        // An unknown animation is reported by the skeleton; the piece still ends.
        Finish();
        return;
    }
    std::weak_ptr<engine::SkeletonTrackEntry> played = entry;
    complete_ = skeleton->Complete.Add(this, [this, played](engine::SkeletonTrackEntry& done) {
        // Completions of other entries are ignored; an expired entry locks to null and matches
        // none.
        if (played.lock().get() == &done) Finish();
    });
}

void SkeletalCutscene::Finish() {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        if (complete_) skeleton->Complete.Remove(complete_);
        complete_ = {};
        skeleton->GetGameObject().SetActive(false);
    }
    Cutscene::Finish();
}

}  // namespace Root
