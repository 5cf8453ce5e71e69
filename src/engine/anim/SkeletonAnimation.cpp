/*
 * Plays named animations on numbered tracks, cross-fades between them, and draws the resulting
 * bones, attachments and an optional label. Advance moves track time, raises events, hands over to
 * queued entries and then records a small key describing what is sampled. Bones are posed only
 * when something asks for them, and only if that key differs from the one last posed. Slot shapes
 * have a separate dirty flag, set by changes of skeleton, skin or attachment. Track entries point
 * into the current skeleton data, so tracks are dropped whenever the data is replaced.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Linear interpolation between keys, holding the first and last values outside them. Needs at
// least one key and as many values as times. Times {0, 1} with values {10, 20} give 12.5 at t =
// 0.25.
template <class V>
V Sample(const std::vector<float>& times, const std::vector<V>& values, float t) {
    if (t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    // The two early returns leave t strictly inside the range, so hi is at least 1 and never past
    // the last key.
    size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    float span = times[hi] - times[hi - 1];
    float u = span > 0 ? (t - times[hi - 1]) / span : 1.0f;
    return values[hi - 1] + (values[hi] - values[hi - 1]) * u;
}

// Maps ever-growing track time to a position inside the animation. With a length of 2, a looping
// track time of 5 gives 1, while 4 gives 2 rather than 0, so the exact end of a pass shows the
// last frame. Without looping the last frame is held.
float AnimationTime(const SkeletonTrackEntry& e) {
    const float d = e.Duration();
    if (d <= 0) return 0;
    if (!e.loop) return std::min(e.trackTime, d);
    float t = std::fmod(e.trackTime, d);
    return (t == 0 && e.trackTime > 0) ? d : t;
}

}  // namespace

std::string SkeletonAnimation::Where() const {
    return "Skeleton on '" + (gameObject() ? gameObject()->Path() : std::string("?")) + "'";
}

// The skeleton comes first because setting it clears the tracks, which would discard the starting
// animation. Data that was assigned before this call is kept.
void SkeletonAnimation::Awake() {
    if (!data_ && !skeleton.empty()) SetSkeleton(skeleton);
    if (data_ && !animation.empty()) SetAnimation(0, animation, loop);
}

void SkeletonAnimation::Update() {
    const Time& t = GetWorld().GetTime();
    // Unscaled time ignores the world's scaling, but Advance still applies this component's own
    // timeScale.
    Advance(unscaledTime ? t.UnscaledDeltaTime() : t.DeltaTime());
}

bool SkeletonAnimation::SetSkeleton(std::string_view name) {
    // name may view the field itself (Awake passes it): read only the new copy after assigning.
    skeleton = std::string(name);
    SetSkeletonData(SkeletonData::Find(GetWorld(), skeleton));
    return data_ != nullptr;
}

// Tracks are dropped without raising End, unlike ClearTracks. The skin goes back to "default", and
// null data leaves a component that neither advances nor draws.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    tracks_.clear();
    resolvedImages_.clear();
    shapesDirty_ = true;
    posed_ = false;  // other bones: the same key may pose them otherwise
    poseKey_.clear();
    data_ = std::move(data);
    report_.Clear();
    skin_ = "default";
    // Must follow the assignment of data_: it rebuilds attachments_ with one element per slot of
    // the new skeleton, and other methods index it by slot.
    SetToSetupPose();
}

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    // Growing may move the tracks, so a Track reference obtained earlier must not be used after
    // this. A negative index is rejected beforehand by MakeEntry.
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
    return tracks_[track];
}

// Returns null, leaving the tracks alone, when there is no skeleton, the track is negative or the
// name is unknown. The entry holds a plain pointer into data_, which must stay loaded while the
// entry plays.
std::shared_ptr<SkeletonTrackEntry> SkeletonAnimation::MakeEntry(int track, std::string_view name, bool entryLoop) {
    if (!data_ || track < 0) return nullptr;
    const SkeletonData::Animation* a = data_->FindAnimation(name);
    if (!a) {
        report_.Warn("anim:" + std::string(name), Where() + ": no animation '" + std::string(name) + "' in '" + data_->name + "'");
        return nullptr;
    }
    auto e = std::make_shared<SkeletonTrackEntry>();
    e->animation = a->name;
    e->data = a;
    e->track = track;
    e->loop = entryLoop;
    return e;
}

// Takes effect at once for GetCurrent, but Start is raised only when the next Advance plays the
// entry, so the caller can still set its mix duration and subscribe to its events. The queue is
// discarded and the former entry becomes the source of the fade.
std::shared_ptr<SkeletonTrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool entryLoop) {
    auto e = MakeEntry(track, name, entryLoop);
    if (!e) return nullptr;
    Track& t = TrackAt(track);
    t.queue.clear();
    if (t.current) {
        auto old = t.current;
        t.mixingFrom = old;
        Finish(*old);
    }
    t.current = e;
    return e;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name, bool entryLoop, float delay) {
    auto e = MakeEntry(track, name, entryLoop);
    if (!e) return nullptr;
    Track& t = TrackAt(track);
    e->delay = std::max(0.0f, delay);
    // The new entry follows the last one queued, or the one playing if the queue is empty.
    SkeletonTrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (last) {
        const float d = last->Duration();
        float end = d;
        // A looping entry playing now hands over at the end of its pass in progress.
        if (last == t.current.get() && last->loop && d > 0) end = (std::floor(last->trackTime / d) + 1) * d;
        // Measured on the preceding entry's track time. On an empty track, as below, startAt is
        // instead a countdown that Advance reduces.
        e->startAt = end + e->delay;
        t.queue.push_back(e);
    } else {
        e->startAt = e->delay;
        t.queue.push_back(e);
    }
    return e;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track].current : nullptr;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    Track& t = tracks_[track];
    t.queue.clear();
    t.mixingFrom.reset();
    if (auto old = t.current) {
        // Cleared before End is raised, so a handler finds the track already empty.
        t.current.reset();
        Finish(*old);
    }
}

void SkeletonAnimation::ClearTracks() {
    // The size is read again on each pass because End handlers may change the tracks.
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

void SkeletonAnimation::Begin(SkeletonTrackEntry& e) {
    e.started = true;
    e.Start.Raise(e);
    Start.Raise(e);
}

void SkeletonAnimation::Finish(SkeletonTrackEntry& e) {
    // End is raised at most once, and not at all for an entry replaced before it first played.
    if (!e.started || e.ended) return;
    e.ended = true;
    e.End.Raise(e);
    End.Raise(e);
}

// Raises whatever lies after the previous time and up to the new one, so each moment is reported
// once across frames. With a length of 1, moving from 0.9 to 1.2 raises the late events of pass 0,
// its Complete, then the events of pass 1 up to 0.2.
void SkeletonAnimation::Play(SkeletonTrackEntry& e, float dt) {
    const bool fresh = !e.started;
    if (fresh) Begin(e);
    const float prev = e.trackTime;
    e.trackTime += dt * e.timeScale;
    // The fade runs on dt without the entry's own timeScale, so a slowed animation still fades in
    // at the normal rate.
    e.mixTime += dt;
    const float d = e.Duration();
    if (d <= 0) {
        // An animation without length completes once, on its first play, and raises no timeline
        // events.
        if (fresh) {
            e.Complete.Raise(e);
            Complete.Raise(e);
        }
        return;
    }
    // Events, then completion, pass by pass.
    long first = 0, last = 0;
    // Without looping both bounds stay 0, so only the first pass is examined and Complete is
    // raised once, when time crosses the end.
    if (e.loop && !LoopPasses(prev, e.trackTime, d, 64, first, last)) return;
    for (long k = first; k <= last; ++k) {
        for (const auto& ev : e.data->events) {
            float at = k * d + ev.time;
            // The start of the interval is excluded to avoid raising an event twice, except on the
            // first play, where an event at time 0 would otherwise be lost.
            if ((at > prev || (fresh && at >= prev)) && at <= e.trackTime) {
                e.OnEvent.Raise(e, ev);
                OnEvent.Raise(e, ev);
            }
        }
        float end = (k + 1) * d;
        if (end > prev && end <= e.trackTime) {
            e.Complete.Raise(e);
            Complete.Raise(e);
        }
    }
}

void SkeletonAnimation::Advance(float dt) {
    if (!data_) return;
    // A negative timeScale freezes playback instead of running it backwards.
    dt = std::max(0.0f, dt * timeScale);
    for (size_t i = 0; i < tracks_.size(); ++i) {
        // Entries are held by shared pointers: callbacks may change this track.
        if (!tracks_[i].current && !tracks_[i].queue.empty()) {
            auto next = tracks_[i].queue.front();
            // Nothing is playing to measure against, so startAt counts down here. The entry then
            // begins with a step of 0, which raises Start and any events at time 0 in this frame.
            next->startAt -= dt;
            if (next->startAt > 0) continue;
            tracks_[i].queue.pop_front();
            tracks_[i].current = next;
            Play(*next, 0);
            continue;
        }
        if (auto cur = tracks_[i].current) {
            Play(*cur, dt);
            // Handlers raised by Play may have removed tracks, so the index is checked again
            // before each use.
            if (i >= tracks_.size()) break;
            // Loops so that several entries can hand over in one frame, for example ones without
            // length. It stops if a handler replaced the current entry. Time beyond the handover
            // point is not carried into the next entry.
            while (i < tracks_.size() && tracks_[i].current == cur && !tracks_[i].queue.empty() &&
                   cur->trackTime >= tracks_[i].queue.front()->startAt) {
                auto next = tracks_[i].queue.front();
                tracks_[i].queue.pop_front();
                tracks_[i].mixingFrom = next->mixDuration > 0 ? cur : nullptr;
                tracks_[i].current = next;
                Finish(*cur);
                Play(*next, 0);
                cur = next;
            }
        }
        if (i < tracks_.size()) {
            Track& t = tracks_[i];
            if (t.mixingFrom) {
                // The outgoing animation keeps moving while it fades, but raises no events because
                // it does not go through Play.
                t.mixingFrom->trackTime += dt * t.mixingFrom->timeScale;
                if (!t.current || t.current->mixTime >= t.current->mixDuration) t.mixingFrom.reset();
            }
        }
    }
    // Comes last so that the key reflects handovers and handler changes made above.
    ApplyPose();
}

// Writes offsets from the setup pose, not absolute values. Marks in touched are only set, never
// cleared, so two calls with the same buffer collect the bones of both animations.
void SkeletonAnimation::SampleBones(const SkeletonData::Animation& a, float t, std::vector<float>& dx, std::vector<float>& dy,
                                    std::vector<float>& dr, std::vector<char>& touched) const {
    for (const auto& line : a.bones) {
        if (!line.rotateTimes.empty()) dr[line.bone] = Sample(line.rotateTimes, line.rotateValues, t);
        if (!line.translateTimes.empty()) {
            Vec2 v = Sample(line.translateTimes, line.translateValues, t);
            dx[line.bone] = v.x;
            dy[line.bone] = v.y;
        }
        touched[line.bone] = 1;
    }
}

// Records what would be sampled without posing any bone. The cost of posing is left to EnsurePose.
void SkeletonAnimation::ApplyPose() {
    if (!data_) return;
    poseKey_.resize(tracks_.size());
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const Track& t = tracks_[i];
        TrackPose& k = poseKey_[i];
        // Resetting first keeps leftovers of a finished fade from making equal poses compare as
        // different.
        k = {};
        if (!t.current) continue;
        k.current = t.current->data;
        k.time = AnimationTime(*t.current);
        if (t.mixingFrom && t.current->mixDuration > 0) {
            k.from = t.mixingFrom->data;
            k.fromTime = AnimationTime(*t.mixingFrom);
            k.weight = Clamp01(t.current->mixTime / t.current->mixDuration);
        }
    }
}

const std::vector<SkeletonAnimation::BonePose>& SkeletonAnimation::Pose() const {
    EnsurePose();
    return pose_;
}

void SkeletonAnimation::EnsurePose() const {
    // A paused animation, or one holding its last frame with no fade running, produces the same
    // key each frame and skips all the work below.
    if (!data_ || (posed_ && posedKey_ == poseKey_)) return;
    const size_t n = data_->bones.size();
    // The buffers are kept between frames: every pose fills them again from zero.
    PoseScratch& p = poseScratch_;
    p.dx.assign(n, 0), p.dy.assign(n, 0), p.dr.assign(n, 0);
    p.any.assign(n, 0);
    for (const TrackPose& k : poseKey_) {
        if (!k.current) continue;
        p.cx.assign(n, 0), p.cy.assign(n, 0), p.cr.assign(n, 0);
        p.touched.assign(n, 0);
        SampleBones(*k.current, k.time, p.cx, p.cy, p.cr, p.touched);
        if (k.from) {
            // Both sides start from zero offsets, so a bone animated on one side only fades to or
            // from its setup pose. With 30 degrees in the old animation, none in the new and a
            // weight of 0.25, the bone gets 22.5.
            p.fx.assign(n, 0), p.fy.assign(n, 0), p.fr.assign(n, 0);
            SampleBones(*k.from, k.fromTime, p.fx, p.fy, p.fr, p.touched);
            p.ux.assign(n, 0), p.uy.assign(n, 0), p.ur.assign(n, 0);
            p.cur.assign(n, 0);
            SampleBones(*k.current, k.time, p.ux, p.uy, p.ur, p.cur);
            for (size_t b = 0; b < n; ++b) {
                p.cx[b] = Lerp(p.fx[b], p.ux[b], k.weight);
                p.cy[b] = Lerp(p.fy[b], p.uy[b], k.weight);
                p.cr[b] = Lerp(p.fr[b], p.ur[b], k.weight);
            }
        }
        // Higher tracks override the bones they animate.
        for (size_t b = 0; b < n; ++b)
            if (p.touched[b]) p.dx[b] = p.cx[b], p.dy[b] = p.cy[b], p.dr[b] = p.cr[b], p.any[b] = 1;
    }
    pose_.resize(n);
    // Reads the parent's finished pose, so bones must be listed with parents before their
    // children. Rotations add up along the chain.
    for (size_t b = 0; b < n; ++b) {
        const auto& bone = data_->bones[b];
        Vec2 local{bone.x + p.dx[b], bone.y + p.dy[b]};
        float rot = bone.rotation + p.dr[b];
        if (bone.parent >= 0) {
            const BonePose& parent = pose_[bone.parent];
            pose_[b] = {parent.origin + Rotate(local, parent.rotation), parent.rotation + rot};
        } else {
            pose_[b] = {local, rot};
        }
    }
    posedKey_ = poseKey_;
    posed_ = true;
}

// Restores bones and attachments without stopping playback. With no tracks in place the key comes
// out empty, which poses the bones at their setup values until the next Advance records the tracks
// again.
void SkeletonAnimation::SetToSetupPose() {
    shapesDirty_ = true;
    attachments_.clear();
    if (data_)
        for (auto& s : data_->slots) attachments_.push_back(s.attachment);
    std::vector<Track> keep;
    keep.swap(tracks_);
    ApplyPose();  // bones only: the tracks are put back untouched
    tracks_.swap(keep);
}

// An unknown skin leaves the current one in place. Attachment names are kept, but the shapes
// behind them must be looked up again.
bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!HasSkin(name)) {
        report_.Warn("skin:" + std::string(name), Where() + ": no skin '" + std::string(name) + "'");
        return false;
    }
    skin_ = std::string(name);
    shapesDirty_ = true;
    return true;
}

bool SkeletonAnimation::HasAttachment(std::string_view slot, std::string_view attachment) const {
    if (!data_) return false;
    int s = data_->FindSlot(slot);
    if (s < 0) return false;
    // The slot's setup attachment is accepted whichever skin is on; other names must be listed by
    // the current skin or by "default".
    if (data_->slots[s].attachment == attachment) return true;
    for (const std::string& skinName : {skin_, std::string("default")}) {
        auto skin = data_->skins.find(skinName);
        if (skin == data_->skins.end()) continue;
        auto list = skin->second.find(std::string(slot));
        if (list != skin->second.end() && std::find(list->second.begin(), list->second.end(), attachment) != list->second.end())
            return true;
    }
    return false;
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
    int s = data_ ? data_->FindSlot(slot) : -1;
    if (s < 0) {
        report_.Warn("slot:" + std::string(slot), Where() + ": no slot '" + std::string(slot) + "'");
        return false;
    }
    // An empty name skips the lookup and hides the slot.
    if (!attachment.empty() && !HasAttachment(slot, attachment)) {
        report_.Warn("att:" + std::string(slot) + "/" + std::string(attachment),
                     Where() + ": slot '" + std::string(slot) + "' has no attachment '" + std::string(attachment) + "'");
        return false;
    }
    attachments_[s] = std::string(attachment);
    shapesDirty_ = true;
    return true;
}

// Returns an empty string both for an unknown slot and for one that shows nothing.
std::string SkeletonAnimation::GetAttachment(std::string_view slot) const {
    int s = data_ ? data_->FindSlot(slot) : -1;
    return s >= 0 ? attachments_[s] : std::string();
}

// Covers the bone rectangles, which start at the origin and extend half the width to each side,
// plus the shapes on show. The result is in the skeleton's own space, before any object transform.
Rect SkeletonAnimation::Bounds() const {
    EnsurePose();
    if (!data_ || pose_.empty()) return {};
    // The limits start inverted, so the first corner sets all four.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (size_t b = 0; b < pose_.size(); ++b) {
        const auto& bone = data_->bones[b];
        const float h = bone.width / 2;
        for (Vec2 corner : {Vec2{0, -h}, Vec2{0, h}, Vec2{bone.length, h}, Vec2{bone.length, -h}}) {
            Vec2 p = pose_[b].origin + Rotate(corner, pose_[b].rotation);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    for (size_t s = 0; s < data_->slots.size() && !data_->attachmentShapes.empty(); ++s) {
        const SkeletonData::Slot& slot = data_->slots[s];
        const SkeletonData::Attachment* a =
            attachments_[s].empty() ? nullptr : data_->FindAttachment(skin_, slot.name, attachments_[s]);
        if (!a || slot.bone < 0) continue;
        for (Vec2 corner : a->outline.empty() ? a->fill : a->outline) {
            Vec2 p = pose_[slot.bone].origin + Rotate(corner, pose_[slot.bone].rotation);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Reads pose_ directly, so EnsurePose must have run first.
Transform::Matrix SkeletonAnimation::BoneMatrix(int bone) const {
    const float r = pose_[bone].rotation * kDeg2Rad;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), pose_[bone].origin.x, pose_[bone].origin.y};
}

void SkeletonAnimation::ResolveSlotShapes() {
    shapesDirty_ = false;
    // Slots with no attachment or an invalid bone stay null. CollectAttachments relies on this
    // when it indexes bone matrices without a range check.
    slotShapes_.assign(data_->slots.size(), nullptr);
    for (size_t s = 0; s < data_->slots.size(); ++s) {
        const SkeletonData::Slot& slot = data_->slots[s];
        if (attachments_[s].empty() || slot.bone < 0 || slot.bone >= static_cast<int>(data_->bones.size())) continue;
        slotShapes_[s] = data_->FindAttachment(skin_, slot.name, attachments_[s]);
    }
}

void SkeletonAnimation::CollectAttachments(DrawContext& ctx) {
    if (data_->attachmentShapes.empty()) return;
    if (shapesDirty_) ResolveSlotShapes();
    using Shape = SkeletonData::Attachment::Shape;
    auto image = [this](const SkeletonData::Attachment* a) -> const ResolvedSprite& {
        auto& cached = resolvedImages_[a];
        // Resolved on first use and again when the texture has been freed, so a released image
        // comes back by itself.
        if (cached.texture == 0 || TextureFreed(cached)) cached = ResolveSprite(a->sprite);
        return cached;
    };
    if (!ctx.Draws()) {
        // A frame nobody sees still loads the images a drawn one would.
        for (const SkeletonData::Attachment* a : slotShapes_)
            if (a && a->shape == Shape::Image) image(a);
        return;
    }
    const Transform::Matrix base = ctx.matrix;
    // The whole skeleton is one mesh (triangles keep their order), written straight into the
    // draw list; an image breaks it in two.
    bool meshOpen = false;
    auto shape = [&](const Transform::Matrix& bone, const std::vector<Vec2>& points, const Color* colors, Color color) {
        if (!meshOpen) ctx.OpenMesh(0);
        meshOpen = true;
        ctx.AppendConvex(bone, points, colors, color);
    };
    auto flush = [&] {
        if (meshOpen) ctx.CloseMesh();
        meshOpen = false;
    };
    EnsurePose();
    boneMatrices_.resize(pose_.size());
    for (size_t b = 0; b < pose_.size(); ++b) boneMatrices_[b] = BoneMatrix(static_cast<int>(b));
    for (size_t s = 0; s < slotShapes_.size(); ++s) {
        const SkeletonData::Attachment* a = slotShapes_[s];
        if (!a) continue;
        const Transform::Matrix& bone = boneMatrices_[static_cast<size_t>(data_->slots[s].bone)];
        // The outline goes in first so that the fill is drawn over it.
        if (!a->outline.empty()) shape(bone, a->outline, nullptr, a->lineColor);
        if (a->shape != Shape::Image) {
            shape(bone, a->fill, a->fillColors.data(), a->color);
            continue;
        }
        // Closing the mesh here keeps slot order: shapes before the image are drawn beneath it,
        // and later ones start a new mesh above it.
        flush();
        const ResolvedSprite& cached = image(a);
        const float r = a->rotation * kDeg2Rad;
        // Applied right to left: the image turns about its own centre, moves to its place on the
        // bone, follows the bone, then the object.
        ctx.matrix = base * bone * Transform::Matrix{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), a->center.x, a->center.y};
        ctx.AddSprite(cached, {-a->width / 2, -a->height / 2, a->width, a->height}, a->color);
        ctx.matrix = base;
    }
    flush();
}

void SkeletonAnimation::Collect(DrawContext& ctx) {
    if (!data_) return;
    // A frame nobody sees needs no bones posed.
    if (ctx.Draws()) EnsurePose();
    const Transform::Matrix base = ctx.matrix;
    for (size_t b = 0; ctx.Draws() && b < pose_.size(); ++b) {
        const auto& bone = data_->bones[b];
        // Bones without length or width still carry children and attachments but have no rectangle
        // to draw.
        if (bone.length <= 0 || bone.width <= 0) continue;
        const float r = pose_[b].rotation * kDeg2Rad;
        Transform::Matrix m{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), pose_[b].origin.x, pose_[b].origin.y};
        ctx.matrix = base * m;
        ctx.AddSolid({0, -bone.width / 2, bone.length, bone.width}, bone.color);
    }
    ctx.matrix = base;
    CollectAttachments(ctx);
    ctx.matrix = base;
    auto current = GetCurrent(0);
    if (!showLabel || !current) return;
    // Text is laid out again only when the animation on track 0 changes, not on every frame.
    if (labelFor_ != current->animation) {
        labelFor_ = current->animation;
        TextSettings settings;
        settings.size = 24;
        settings.wrap = false;
        label_ = LayOutText(labelFor_, settings, 0);
    }
    if (!ctx.Draws()) return;
    const Rect bounds = Bounds();
    // Layout units shrink to a hundredth: text 300 wide takes 3 units and starts 1.5 left of the
    // centre of the bounds.
    const float scale = 0.01f;
    ctx.AddText(label_, {bounds.center().x - label_.size.x * scale / 2, bounds.yMin() - 0.05f}, scale, Color::White());
}

}  // namespace engine
