#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimReportOnce.h"
#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/TextLayout.h"

namespace engine {

// One animation playing (or queued) on a track.
struct SkeletonTrackEntry {
    std::string animation;
    int track = 0;
    bool loop = false;
    float timeScale = 1;
    float mixDuration = 0;  // seconds over which it blends in from the entry before it
    float delay = 0;
    float trackTime = 0;    // seconds played, loops included
    float Duration() const { return data ? data->duration : 0; }

    Event<SkeletonTrackEntry&> Start, Complete, End;
    Event<SkeletonTrackEntry&, const SkeletonData::Event&> OnEvent;

private:
    friend class SkeletonAnimation;
    const SkeletonData::Animation* data = nullptr;
    float startAt = 0;     // on the entry before it: the track time at which it takes over
    float mixTime = 0;
    bool started = false, ended = false;
};

// Plays skeleton data (SkeletonData) on tracks: each track has a current animation and a
// queue. Start, Complete (end of every pass), End (replaced or cleared) and event callbacks
// come from both the entry and this component. It draws the bones as coloured bars, then the
// slots' attachments that have a shape or image (in slot order, the current skin's first),
// and the name of track 0's animation.
class SkeletonAnimation : public Renderer {
public:
    // Scene fields.
    std::string skeleton;   // data/skeletons/<skeleton>.skeleton.json
    std::string animation;  // played on track 0 when it wakes
    bool loop = true;
    float timeScale = 1;
    bool unscaledTime = false;
    bool showLabel = true;

    Event<SkeletonTrackEntry&> Start, Complete, End;
    Event<SkeletonTrackEntry&, const SkeletonData::Event&> OnEvent;

    void Awake() override;
    void Update() override;

    bool SetSkeleton(std::string_view name);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }
    bool HasAnimation(std::string_view name) const { return data_ && data_->FindAnimation(name); }

    // Null (after a report, once per name) when the animation is unknown.
    std::shared_ptr<SkeletonTrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Starts delay seconds after the track's last entry ends its (current) pass; on an
    // empty track, delay seconds from now.
    std::shared_ptr<SkeletonTrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    std::shared_ptr<SkeletonTrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    void SetToSetupPose();
    bool HasSkin(std::string_view name) const { return data_ && data_->HasSkin(name); }
    bool SetSkin(std::string_view name);
    const std::string& Skin() const { return skin_; }
    // True when the slot exists and the attachment belongs to it (in the current skin, the
    // default skin or its setup pose).
    bool HasAttachment(std::string_view slot, std::string_view attachment) const;
    // An empty name clears the slot.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    std::string GetAttachment(std::string_view slot) const;

    // The bones' outline in the object's local space, as posed now.
    Rect Bounds() const;
    struct BonePose {
        Vec2 origin;
        float rotation = 0;  // degrees, skeleton space
    };
    const std::vector<BonePose>& Pose() const;

    // Advances every track by dt seconds (before timeScale) and poses the bones.
    void Advance(float dt);
    void Collect(DrawContext& ctx) override;

private:
    struct Track {
        std::shared_ptr<SkeletonTrackEntry> current, mixingFrom;
        std::deque<std::shared_ptr<SkeletonTrackEntry>> queue;
    };
    std::shared_ptr<SkeletonTrackEntry> MakeEntry(int track, std::string_view name, bool loop);
    Track& TrackAt(int track);
    void Begin(SkeletonTrackEntry& e);
    void Finish(SkeletonTrackEntry& e);
    void Play(SkeletonTrackEntry& e, float dt);
    // Notes what the bones show now; they are posed when first read (drawn, measured, asked).
    void ApplyPose();
    void EnsurePose() const;
    Transform::Matrix BoneMatrix(int bone) const;
    void CollectAttachments(DrawContext& ctx);
    void ResolveSlotShapes();
    struct TrackPose;
    void SampleBones(const SkeletonData::Animation& a, float time, std::vector<float>& dx, std::vector<float>& dy,
                     std::vector<float>& dr, std::vector<char>& touched) const;
    std::string Where() const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<std::string> attachments_;
    std::string skin_ = "default";
    // What a pose is made of, per track: the same again makes the same bones. Kept as of the
    // last Advance, so a pose made later shows that frame, whatever the entries do since.
    struct TrackPose {
        const SkeletonData::Animation* current = nullptr;
        const SkeletonData::Animation* from = nullptr;  // blended out of, while mixing
        float time = 0, fromTime = 0, weight = 0;
        bool operator==(const TrackPose&) const = default;
    };
    std::vector<TrackPose> poseKey_;
    mutable std::vector<TrackPose> posedKey_;  // what pose_ shows, when posed_
    mutable bool posed_ = false;
    mutable std::vector<BonePose> pose_;
    mutable AnimReportOnce report_;
    std::string labelFor_;
    TextLayout label_;
    std::map<const SkeletonData::Attachment*, ResolvedSprite> resolvedImages_;
    // Per slot, what its attachment draws (none for nothing); found again after changes.
    std::vector<const SkeletonData::Attachment*> slotShapes_;
    bool shapesDirty_ = true;
    std::vector<Transform::Matrix> boneMatrices_;
    // ApplyPose's per-bone working values, kept so a frame's pose allocates nothing.
    struct PoseScratch {
        std::vector<float> dx, dy, dr, cx, cy, cr, fx, fy, fr, ux, uy, ur;
        std::vector<char> any, touched, cur;
    };
    mutable PoseScratch poseScratch_;
};

}  // namespace engine
