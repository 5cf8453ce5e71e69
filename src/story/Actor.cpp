/*
 * Turns the script's animation strings into what a story character shows: a skeleton, its
 * mirroring, a skin, slot attachments and a track on the engine's SkeletonAnimation. Init binds
 * the neighbouring components and starts the first animation; before it there is no movement, so
 * OnUpdate does nothing. PlayAnimation and PlaySequence parse a string, switch the skeleton
 * through SetSkeleton and then look the name up with FindAnimation, which searches the skeleton
 * shown, so the switch has to come first. What is on show is kept in shownSkeleton_ and in the
 * sign of the object's x scale. Started and missing animations are passed to the event hub when
 * one is reachable.
 */
#include "story/Actor.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/CONSTANTS.h"
#include "core/ClipSet.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "core/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Roster.h"
#include "engine/render/SpriteRenderer.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"
#include "story/ROOT_PathTarget.h"  // PathWalker.h resets a target inline
#include "story/ROOT_Movement.h"
#include "story/ROOT_ActorStateManager.h"
#include "story/SpeechVisualizer.h"

namespace Root {

namespace {

// The key under which the parsed parameters hold the animation's own name, the "walk" of
// "walk(skl=e)".
const std::string kAnimationKey = "animation";
const std::string kAmbient = "ambient";

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Null means the key is absent, which differs from a key with an empty value. The pointer leads
// into params, so it must not outlive the table.
const std::string* Param(const FUNCTIONS::ParamTable& params, const std::string& key) {
    auto it = params.find(key);
    return it == params.end() ? nullptr : &it->second;
}

engine::Roster<Actor>& RosterOf(engine::World& world) { return Services::Of(world).Get<engine::Roster<Actor>>(); }

}  // namespace

// Hands out a reference to the roster's list, not a copy. OnEnable and OnDisable change that
// roster, so a caller should not enable or disable actors while walking the list.
const std::vector<Actor*>& Actor::Findable(engine::World& world) { return RosterOf(world).Members(); }

BubbleSpeaker* Actor::Speaker() const {
    // Components are only appended, so a live one found stays the first.
    if (BubbleSpeaker* kept = speaker_.Get()) return kept;
    BubbleSpeaker* found = GetComponent<BubbleSpeaker>();
    speaker_.Reset(found);
    return found;
}

void Actor::OnEnable() { RosterOf(GetWorld()).Join(this); }
void Actor::OnDisable() { RosterOf(GetWorld()).Leave(this); }

// --- Set-up ---

void Actor::Init(const std::string& initAnimationName, const std::string& initGenericName) {
    initialized_ = true;
    genericName_ = initGenericName;
    // Runs after genericName_ is set, so the launcher can already read the name from the actor it
    // is given.
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->ValidateActorName(*this);
    _speechVisualizer.Reset(GetComponent<SpeechVisualizer>());
    // Taken first: an actor whose skeleton data is missing still walks.
    _movement.Reset(GetComponent<ROOT_Movement>());
    // A renderer set in the scene wins; the search among the children, inactive ones included,
    // runs only without one.
    if (!skeletonAnimation) skeletonAnimation.Reset(gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true));
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        // A template that names no skeleton per type shows the one its renderer was given.
        if (defaultSkeleton.empty()) defaultSkeleton = skeleton->skeleton;
        // An empty shown name keeps SetSkeleton from taking its first early return, so a named
        // default skeleton is handed to the renderer again even when Init runs a second time.
        shownSkeleton_.clear();
        SetSkeleton(SkeletonType::Default, false);
        const engine::SkeletonData* data = skeleton->Data();
        // Checked after SetSkeleton, which may just have supplied the data. Without data Init ends
        // here: no worn attachment, clip set or first animation is set up. An actor with no
        // SkeletonAnimation at all skips this block and goes on.
        if (!data) {
            ROOT_DebugManager::PromptError("Actor: " + gameObject()->Name() + " has no Skeleton Data Asset assigned");
            return;
        }
        animations.clear();
        for (const auto& animation : data->animations) animations.push_back(animation.name);
        skeleton->ClearTracks();
        // SetSkeleton also does this, but not when it returns early because nothing changed; the
        // second call costs nothing, since ListenToStarts adds one listener per renderer.
        ListenToStarts();
    }
    if (engine::SpriteRenderer* legs = sitLegs.Get()) legs->SetEnabled(false);
    ROOT_ActorStateManager& states = Service<ROOT_ActorStateManager>();
    // Comes before PlayAnimation below, so that the first animation already picks the variant of
    // the attachment worn.
    if (states.ActorContainsAnimationAttachment(initGenericName))
        ToggleAnimationAttachment(states.GetActorsAnimationAttachment(initGenericName));
    if (ClipSet* clips = GetComponent<ClipSet>()) clips->Init();
    PlayAnimation(initAnimationName.empty() ? idleAnimationText : initAnimationName, true, false, 1, false);
}

void Actor::ListenToStarts() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    // The renderer keeps its listeners across skeleton changes: one is enough.
    if (listenedTo_.Get() == skeleton) return;
    // Remembered before adding, so later calls for the same renderer stop above. If
    // skeletonAnimation is pointed at another renderer, the comparison fails and that one gets its
    // own listener.
    listenedTo_.Reset(skeleton);
    skeleton->Start.Add(this, [this](engine::SkeletonTrackEntry& entry) { OnAnimationStarted(entry); });
}

// --- Skeletons ---

const std::string& Actor::GetSkeletonDataAsset(SkeletonType type) const {
    switch (type) {
        case SkeletonType::S: return skeletonS;
        case SkeletonType::E: return skeletonE;
        case SkeletonType::N: return skeletonN;
        case SkeletonType::Sit: return skeletonSit;
        case SkeletonType::Boat: return skeletonBoat;
        default: return defaultSkeleton;
    }
}

// Works back from the data name to a type, and the first match wins. If skeletonS and
// defaultSkeleton both name "cat", showing the default reports S; Default comes out only when no
// specific type has the shown name.
Actor::SkeletonType Actor::ShownSkeletonType() const {
    if (shownSkeleton_.empty()) return SkeletonType::Default;
    for (SkeletonType type : {SkeletonType::Boat, SkeletonType::Sit, SkeletonType::S, SkeletonType::E, SkeletonType::N})
        if (GetSkeletonDataAsset(type) == shownSkeleton_) return type;
    return SkeletonType::Default;
}

// The mirroring is kept nowhere else than in the sign of the x scale, so code that writes the
// scale directly also changes the answer here.
bool Actor::Flipped() const { return gameObject() && gameObject()->GetTransform().LocalScale().x < 0; }

const engine::SkeletonData* Actor::ShownSkeletonData() const {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    return skeleton ? skeleton->Data() : nullptr;
}

void Actor::SetSkeleton(SkeletonType skel, bool flip) {
    const int value = static_cast<int>(skel);
    // The range stops at Boat (4); Default (5) and any stray number end up as Default.
    if (value < 0 || value > 4) skel = SkeletonType::Default;
    const bool mirrorChanges = flip != Flipped();
    // Nothing to do when type and mirroring both stay. This compares types; the check further down
    // compares data names, for types that share a skeleton or fall back to the default one.
    if (skel == ShownSkeletonType() && !shownSkeleton_.empty() && !mirrorChanges) return;
    _sitting = skel == SkeletonType::Sit;
    // A type without a skeleton of its own shows the default one.
    std::string wanted = GetSkeletonDataAsset(skel);
    if (wanted.empty()) wanted = defaultSkeleton;
    // Done before the second early return: Sit may show the same data as the type before it, and
    // the legs must still appear or vanish.
    if (engine::SpriteRenderer* legs = sitLegs.Get()) legs->SetEnabled(_sitting);
    if (wanted == shownSkeleton_ && !mirrorChanges) return;
    engine::Transform& transform = gameObject()->GetTransform();
    engine::Vec3 scale = transform.LocalScale();
    // Taking the absolute value first keeps the size and makes repeated calls harmless: -1.2 with
    // flip stays -1.2, without flip it becomes 1.2.
    scale.x = std::fabs(scale.x) * (flip ? -1.0f : 1.0f);
    transform.SetLocalScale(scale);
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) {
        // The name is recorded even without a renderer, so ShownSkeletonType still answers for
        // such an actor.
        shownSkeleton_ = wanted;
        return;
    }
    if (wanted != shownSkeleton_) {
        shownSkeleton_ = wanted;
        // Reached when neither the type nor the default names a skeleton while one was shown
        // before; the renderer's data is then taken away.
        if (wanted.empty()) skeleton->SetSkeletonData(nullptr);
        else skeleton->SetSkeleton(wanted);
    }
    ListenToStarts();
    skeleton->Advance(0);
}

void Actor::SetSkeleton(const std::string& skeletonName, bool flip) {
    // Only the exact short names count: "W" becomes "w" and gives east mirrored whatever flip
    // says, while "east" falls through to the default.
    const std::string name = Lower(skeletonName);
    if (name == "n") SetSkeleton(SkeletonType::N, flip);
    else if (name == "e") SetSkeleton(SkeletonType::E, flip);
    else if (name == "s") SetSkeleton(SkeletonType::S, flip);
    else if (name == "sit") SetSkeleton(SkeletonType::Sit, flip);
    else if (name == "boat") SetSkeleton(SkeletonType::Boat, flip);
    else if (name == "w") SetSkeleton(SkeletonType::E, true);
    else SetSkeleton(SkeletonType::Default, flip);
}

// Flip is written on every path, so the caller need not set it first. West (3) is E with flip
// true; 2 and any number outside 0 to 3 give S.
Actor::SkeletonType Actor::DirectionToSkeletonType(int direction, bool& flip) {
    flip = false;
    switch (direction) {
        case 0: return SkeletonType::N;
        case 1: return SkeletonType::E;
        case 3: flip = true; return SkeletonType::E;
        default: return SkeletonType::S;
    }
}

// The mirror key counts by its presence, not its value. Without a skeleton key and with orDefault
// false nothing changes, so a mirror key on its own has no effect; PlaySequence passes true, so an
// emote naming no skeleton returns to the default one.
void Actor::ShowSkeletonFromParams(const FUNCTIONS::ParamTable& params, bool orDefault) {
    const bool flip = params.count(CONSTANTS::FLIP_ID) > 0;
    if (const std::string* skl = Param(params, CONSTANTS::SKELETON_ID)) SetSkeleton(*skl, flip);
    else if (orDefault) SetSkeleton(SkeletonType::Default, flip);
}

// --- Animations ---

std::string Actor::FindAnimation(const std::string& name) const {
    const engine::SkeletonData* data = ShownSkeletonData();
    if (!data || !data->FindAnimation(name)) return {};
    std::string found = name;
    // Each worn attachment builds on the name found so far, which is why the list's order matters.
    // With "bag" and "hat" worn, "walk" becomes "walk_bag" and then "walk_bag_hat" if both exist;
    // if "walk_bag" is lacking, "walk_hat" is tried instead.
    for (const std::string& attachment : animationAttachments) {
        std::string variant = found + "_" + attachment;
        if (data->FindAnimation(variant)) found = std::move(variant);
    }
    return found;
}

void Actor::ReportMissing(const std::string& name) {
    missingAnimation = name;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnAnimationMissing(this, name);
    ROOT_DebugManager::Log("Missing animation - " + gameObject()->Name() + ": " + name);
}

void Actor::ApplySlotKeys(const FUNCTIONS::ParamTable& params) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    const std::string* slot = Param(params, CONSTANTS::SLOT_ID);
    if (!skeleton || !slot) return;
    const std::string* attachment = Param(params, CONSTANTS::ATTACHMENT_ID);
    if (!attachment) {
        // A slot key without an attachment key resets the whole skeleton to its setup pose, not
        // just the named slot.
        skeleton->SetToSetupPose();
        return;
    }
    if (!skeleton->SetAttachment(*slot, *attachment)) {
        ROOT_DebugManager::LogTimelineWarning("Could not set attachment " + *attachment + " in slot", *slot);
        return;
    }
    // An outline is optional: slot "hat" with "cap" also sets "cap_outline" in "hat_outline", but
    // only when the skeleton has it, so no warning is logged for its absence.
    const std::string outline = *slot + "_outline";
    if (skeleton->HasAttachment(outline, *attachment + "_outline")) skeleton->SetAttachment(outline, *attachment + "_outline");
}

// Here the slot and the attachment share one name, so a worn "bag" goes into slot "bag". Names the
// skeleton lacks are passed over silently, as the variant animation may be all they stand for.
void Actor::ApplyWornAttachments() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    for (const std::string& attachment : animationAttachments) {
        if (skeleton->HasAttachment(attachment, attachment)) skeleton->SetAttachment(attachment, attachment);
        const std::string outline = attachment + "_outline";
        if (skeleton->HasAttachment(outline, outline)) skeleton->SetAttachment(outline, outline);
    }
}

void Actor::PlayAnimation(SkeletonType skelType, const std::string& animationString, bool loop, bool flipSkeleton,
                          float timescale, bool forceAnimation) {
    const FUNCTIONS::ParamTable params = FUNCTIONS::GetTimelineParams(animationString, kAnimationKey);
    // The string's own skeleton beats the caller's. The overload called below reads the same keys
    // again, which changes nothing because SetSkeleton finds the type and mirroring already in
    // place.
    if (params.count(CONSTANTS::SKELETON_ID)) ShowSkeletonFromParams(params, false);
    else SetSkeleton(skelType, flipSkeleton);
    PlayAnimation(animationString, loop, flipSkeleton, timescale, forceAnimation);
}

// The unnamed parameter is the flip, which this overload ignores; mirroring comes from the string
// or from the SkeletonType overload.
void Actor::PlayAnimation(const std::string& animationString, bool loop, bool, float timescale, bool forceAnimation) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    currentAnimation_ = animationString;
    const FUNCTIONS::ParamTable params = FUNCTIONS::GetTimelineParams(animationString, kAnimationKey);
    ShowSkeletonFromParams(params, false);
    const std::string* mainName = Param(params, kAnimationKey);
    std::string name = mainName ? *mainName : std::string();
    std::string found = FindAnimation(name);
    // The comparison below needs the variant's name: with a bag worn the track reports "walk_bag",
    // and plain "walk" would look like a different animation and restart on every call.
    if (!found.empty()) name = found;
    // Applied before the early return, so a new skin shows even when the animation simply runs on.
    // Slot keys come after it and do not.
    if (const std::string* skin = Param(params, CONSTANTS::SKIN_ID)) SetSkin(*skin);
    const SkeletonType shown = ShownSkeletonType();
    // The type is compared too, because "walk" on S and "walk" on E share a name but need a fresh
    // start on the new skeleton.
    if (!forceAnimation && name == GetCurrentAnimationName() && shown == _previousSkeletonType) return;
    // Attachments left by the previous animation are cleared here, so the slot keys and worn
    // attachments have to be applied afterwards.
    skeleton->SetToSetupPose();
    _previousSkeletonType = shown;
    if (found.empty()) {
        // "wave_2" falls back to "wave".
        const size_t cut = name.find('_');
        // The cut is at the first underscore, so "wave_big_2" also tries "wave". The fallback goes
        // through FindAnimation and can pick up a worn variant as well.
        if (cut != std::string::npos) found = FindAnimation(name.substr(0, cut));
        if (found.empty()) {
            ReportMissing(name);
            return;
        }
    }
    ApplySlotKeys(params);
    ApplyWornAttachments();
    if (auto entry = skeleton->SetAnimation(0, found, loop)) {
        entry->loop = loop;
        entry->timeScale = timescale;
        // No blending from the previous animation; the new one takes over at once.
        entry->mixDuration = 0;
    }
    skeleton->Advance(0);
}

void Actor::PlaySequence(std::deque<std::string> animationNames, float& duration, bool loopLastAnimation) {
    duration = 0;
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) {
        if (engine::Animator* animator = GetComponent<engine::Animator>()) {
            if (animationNames.empty()) return;
            // An Animator gets just the last name as a trigger, and duration stays 0. The hub is
            // told by hand because no skeleton listener exists to report the start.
            animator->SetTrigger(animationNames.back());
            if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnAnimationStarted(this, animationNames.back());
            return;
        }
        ROOT_DebugManager::PromptWarning("Actor " + gameObject()->Name() + " has neither Animator nor SkeletonAnimation component");
        return;
    }
    skeleton->SetToSetupPose();
    bool first = true;
    while (!animationNames.empty()) {
        // Moved out before pop_front, which destroys the element.
        const std::string animationString = std::move(animationNames.front());
        animationNames.pop_front();
        const FUNCTIONS::ParamTable params = FUNCTIONS::GetTimelineParams(animationString, kAnimationKey);
        ShowSkeletonFromParams(params, true);
        if (const std::string* skin = Param(params, CONSTANTS::SKIN_ID)) SetSkin(*skin);
        const std::string* mainName = Param(params, kAnimationKey);
        const std::string name = mainName ? *mainName : std::string();
        std::string found = FindAnimation(name);
        if (found.empty()) {
            found = FindAnimation(kAmbient);
            ReportMissing(name);
        } else {
            missingAnimation.clear();
        }
        // The current name is already popped, so an empty queue means this is the last emote.
        // Earlier ones do not loop, as the next would otherwise have to wait on an endless one.
        const bool loop = animationNames.empty() && loopLastAnimation && !params.count(CONSTANTS::DONT_LOOP_ID);
        // Neither the emote nor "ambient" exists: it adds no time, and first stays true, so the
        // next one found still starts the track.
        if (found.empty()) continue;
        std::shared_ptr<engine::SkeletonTrackEntry> entry;
        // The first playable emote replaces what is on track 0; later ones queue behind it. Found
        // lengths of 1, 0.5 and 2 seconds give a duration of 3.5.
        if (first) {
            ApplySlotKeys(params);
            ApplyWornAttachments();
            entry = skeleton->SetAnimation(0, found, loop);
            skeleton->Advance(0);
            first = false;
        } else {
            entry = skeleton->AddAnimation(0, found, loop, 0);
        }
        if (entry) {
            entry->mixDuration = 0;
            duration += entry->Duration();
        }
    }
}

// A second call with the same name takes the attachment off. The playing animation is not touched;
// the change shows when the next one starts.
void Actor::ToggleAnimationAttachment(const std::string& attachment) {
    auto it = std::find(animationAttachments.begin(), animationAttachments.end(), attachment);
    if (it != animationAttachments.end()) {
        animationAttachments.erase(it);
        return;
    }
    animationAttachments.insert(animationAttachments.begin(), attachment);
    std::sort(animationAttachments.begin(), animationAttachments.end());
}

void Actor::SetSkin(const std::string& skinName) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton || !skeleton->Data()) return;
    // An unknown skin name falls back to "default", so an earlier skin does not linger.
    skeleton->SetSkin(skeleton->HasSkin(skinName) ? skinName : std::string("default"));
}

void Actor::ClearAnimation() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    // The current mirroring is passed back in, so the actor keeps facing the same way.
    SetSkeleton(SkeletonType::Default, Flipped());
    skeleton->ClearTracks();
}

// Plays the fixed IdleAnimationName, not the scene's idleAnimationText that Init uses, and turns
// the actor to the unmirrored default skeleton.
void Actor::Idle() { PlayAnimation(SkeletonType::Default, IdleAnimationName, true, false, 1, false); }

void Actor::OnUpdate() {
    ROOT_Movement* movement = _movement.Get();
    if (!movement) return;
    PathWalker* walker = _pathWalker.Get();
    // An inactive walker holds the movement back too; without any walker the movement runs alone.
    // The walker steps first, so the movement works on this frame's target.
    if (walker && !walker->IsActive) return;
    if (walker) walker->OnUpdate();
    movement->OnUpdate();
}

// Stops the skeleton component only; OnUpdate does not look at this, so walking goes on for as
// long as it is called.
void Actor::OnPause() {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) skeleton->SetEnabled(false);
}

void Actor::OnResume() {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) skeleton->SetEnabled(true);
}

void Actor::SetCurrentAnimationTimescale(float timescale) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    if (auto entry = skeleton->GetCurrent(0)) entry->timeScale = timescale;
}

float Actor::GetAnimationDuration(const std::string& name) const {
    const engine::SkeletonData* data = ShownSkeletonData();
    const std::string found = FindAnimation(name);
    const engine::SkeletonData::Animation* animation = data && !found.empty() ? data->FindAnimation(found) : nullptr;
    return animation ? animation->duration : 0;
}

// Gives the name really on track 0, with variants and fallbacks resolved; CurrentAnimation gives
// the string as it was asked for.
std::string Actor::GetCurrentAnimationName() const {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    auto entry = skeleton ? skeleton->GetCurrent(0) : nullptr;
    return entry ? entry->animation : std::string();
}

void Actor::EnableSitLegs(engine::Vec3 seatPosition) {
    engine::SpriteRenderer* legs = sitLegs.Get();
    if (!legs) return;
    _sitting = true;
    engine::Transform& transform = legs->gameObject()->GetTransform();
    engine::Vec3 position = transform.Position();
    // Only the depth follows the seat; x and y stay. Whether the legs are drawn is decided by
    // SetSkeleton.
    position.z = seatPosition.z;
    transform.SetPosition(position);
}

const engine::Sprite* Actor::GetSpeechVisualsSprite(const std::string& name) const {
    SpeechVisualizer* visualizer = _speechVisualizer.Get();
    return visualizer ? visualizer->GetSpeechVisualSprite(name) : nullptr;
}

void Actor::SetPathWalker(PathWalker* walker) { _pathWalker.Reset(walker); }

void Actor::OnAnimationStarted(engine::SkeletonTrackEntry& entry) {
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnAnimationStarted(this, entry.animation);
}

void Actor::OnAnimationEnded(engine::SkeletonTrackEntry& entry) {
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnAnimationEnded(this, entry.animation);
}

}  // namespace Root
