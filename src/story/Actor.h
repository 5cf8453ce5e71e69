#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/FUNCTIONS.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
template <class T>
class Roster;
class SkeletonAnimation;
struct SkeletonData;
struct SkeletonTrackEntry;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace Root {

class BubbleSpeaker;
class PathWalker;
class ROOT_Movement;
class SpeechVisualizer;

// A story character: shows the skeleton of the direction it faces (west is east mirrored),
// plays animation strings ("walk(skl=e, flp, skn=winter, slt=hat, atc=cap)") and emote
// sequences, wears attachments that pick variant animations (walk -> walk_bag) and reports
// the animations its skeleton lacks. Story events, walkers and the mechanics drive it.
class Actor : public engine::Component {
public:
    enum class SkeletonType { S = 0, E = 1, N = 2, Sit = 3, Boat = 4, Default = 5 };

    // The animation Idle plays.
    static inline const std::string IdleAnimationName = "ambient";

    // --- Scene fields ---
    std::string idleAnimationText = IdleAnimationName;
    // Skeleton data names (data/skeletons/NAME.skeleton.json) per type; empty for none.
    std::string defaultSkeleton, skeletonS, skeletonN, skeletonE, skeletonSit, skeletonBoat;
    engine::Weak<engine::SkeletonAnimation> skeletonAnimation;  // found at Init when not set
    engine::Weak<engine::SpriteRenderer> sitLegs;
    bool resetFlag = false;

    // --- State ---
    std::vector<std::string> animations;            // the shown skeleton's animations at Init
    std::vector<std::string> animationAttachments;  // worn, kept sorted
    std::string missingAnimation;

    // The last animation string given to PlayAnimation.
    const std::string& CurrentAnimation() const { return currentAnimation_; }

    void Init(const std::string& initAnimationName, const std::string& initGenericName);

    void SetSkeleton(SkeletonType skel, bool flip);
    // "n", "e", "s", "sit", "boat", "w" (east mirrored), any case; anything else the default.
    void SetSkeleton(const std::string& skeletonName, bool flip);
    // The skeleton of "skl" (mirrored with "flp"), else skelType mirrored by flipSkeleton;
    // then as the overload below. Walking uses it with the direction's skeleton.
    void PlayAnimation(SkeletonType skelType, const std::string& animationString, bool loop, bool flipSkeleton,
                       float timescale, bool forceAnimation);
    // On the skeleton shown (or the one "skl" names). The animation already playing on the same
    // skeleton type is not restarted unless forced; a missing one leaves the pose as it was.
    void PlayAnimation(const std::string& animationString, bool loop, bool flipSkeleton = false, float timescale = 1,
                       bool forceAnimation = false);
    // Emotes one after another; duration is their summed length. A missing one plays "ambient".
    void PlaySequence(std::deque<std::string> animationNames, float& duration, bool loopLastAnimation);

    // direction: a path node direction (N 0, E 1, S 2, W 3).
    static SkeletonType DirectionToSkeletonType(int direction, bool& flip);
    // Worn attachments toggle; adding keeps the list sorted.
    void ToggleAnimationAttachment(const std::string& attachment);
    void SetSkin(const std::string& skinName);
    void ClearAnimation();
    virtual void Idle();
    // The walker's and the movement's per-frame steps; the mechanics call it for their characters.
    virtual void OnUpdate();
    void OnPause();
    void OnResume();
    void SetCurrentAnimationTimescale(float timescale);
    // Seconds of the animation found by name with attachment variants; 0 when none.
    float GetAnimationDuration(const std::string& name) const;
    std::string GetCurrentAnimationName() const;
    void EnableSitLegs(engine::Vec3 seatPosition);
    // None without a speech visualiser or a picture of that name.
    const engine::Sprite* GetSpeechVisualsSprite(const std::string& name) const;
    const std::string& GetSkeletonDataAsset(SkeletonType type) const;
    void SetPathWalker(PathWalker* walker);
    PathWalker* GetPathWalker() const { return _pathWalker.Get(); }
    ROOT_Movement* Movement() const { return _movement.Get(); }
    // The object's first live speaker, as GetComponent finds it; kept once found, because the
    // bubbles look for every actor's head each frame. None is looked for again next time.
    BubbleSpeaker* Speaker() const;

    // The type whose skeleton data is shown (Boat, Sit, S, E, N compared in that order).
    SkeletonType ShownSkeletonType() const;
    bool Flipped() const;
    bool Sitting() const { return _sitting; }
    SkeletonType PreviousSkeletonType() const { return _previousSkeletonType; }
    bool Initialized() const { return initialized_; }
    const std::string& GenericName() const { return genericName_; }
    // The skeleton data shown, none before Init or without skeletal animation.
    const engine::SkeletonData* ShownSkeletonData() const;

    void OnAnimationStarted(engine::SkeletonTrackEntry& entry);
    void OnAnimationEnded(engine::SkeletonTrackEntry& entry);

    // The actors on show in world, in lookup order, without a search (the bubbles keep clear
    // of their heads every frame).
    static const std::vector<Actor*>& Findable(engine::World& world);
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class engine::Roster<Actor>;
    int rosterSlot_ = -1;
    // The skeleton's animation of that name, replaced by the worn attachments' variants; empty when none.
    std::string FindAnimation(const std::string& name) const;
    void ApplySlotKeys(const FUNCTIONS::ParamTable& params);
    void ApplyWornAttachments();
    void ReportMissing(const std::string& name);
    void ShowSkeletonFromParams(const FUNCTIONS::ParamTable& params, bool orDefault);
    void ListenToStarts();

    std::string currentAnimation_;
    std::string shownSkeleton_;  // the data name shown
    SkeletonType _previousSkeletonType = SkeletonType::S;
    engine::Weak<ROOT_Movement> _movement;
    engine::Weak<PathWalker> _pathWalker;
    engine::Weak<SpeechVisualizer> _speechVisualizer;
    mutable engine::Weak<BubbleSpeaker> speaker_;
    engine::Weak<engine::SkeletonAnimation> listenedTo_;
    bool _sitting = false;
    bool initialized_ = false;
    std::string genericName_;
};

}  // namespace Root
