/*
 * Finds the world point a bubble's tip aims at and keeps the speaker's own bubble there.
 * UpdateBubblePosition takes the point from BubblePoint, which picks the order target's, the
 * child's or the object's own transform, and turns it into the canvas's local space. LateUpdate
 * compares the object's position with last frame's and snaps the bubble after a move. Init has to
 * find the child first, so Start and BubblePoint both run it if it has not run yet.
 */
#include "story/BubbleSpeaker.h"

#include "core/ROOT_DebugManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleOrderSource.h"

namespace Root {

void BubbleSpeaker::Start() {
    if (!_initialized) Init();
}

void BubbleSpeaker::Init() {
    // The first child with the name wins. With no match both points stay null, and _initialized is
    // still set, so the search is not repeated.
    for (const auto& child : GetGameObject().Children())
        if (child->Name() == _bubblePointName) {
            bubblePointTransform.Reset(&child->GetTransform());
            defaultBubblePointTransform.Reset(&child->GetTransform());
            break;
        }
    _initialized = true;
}

IBubbleCustomer* BubbleSpeaker::Customer() const {
    // A destroyed object's components are all gone with it, without a new stamp.
    if (!IsAlive()) return nullptr;
    // Adding, removing or switching a component stamps the object's tree.
    const uint64_t stamp = GetGameObject().TreeStamp();
    // customerKnown_ lets a null answer be cached too; otherwise an object without a customer
    // would be searched on each call.
    if (!customerKnown_ || customerStamp_ != stamp) {
        customer_ = GetGameObject().GetComponent<IBubbleCustomer>();
        customerStamp_ = stamp;
        customerKnown_ = true;
    }
    return customer_;
}

engine::Vec3 BubbleSpeaker::BubblePoint() {
    if (!_initialized) Init();
    engine::Transform* point = nullptr;
    // A seated customer speaks from its place.
    if (IBubbleCustomer* customer = Customer())
        if (BubbleSpeaker* target = customer->OrderTargetSpeaker(); target && target != this) {
            // The target's Start may not have run yet; without this its point would still be null
            // and the customer's own would be used.
            if (!target->Initialized()) target->Init();
            point = target->bubblePointTransform.Get();
        }
    if (!point) point = bubblePointTransform.Get();
    if (!point) point = &GetTransform();
    _currentSpeakerTransform.Reset(point);
    return point->Position();
}

bool BubbleSpeaker::HasBubblePointChild() const {
    for (const auto& child : GetGameObject().Children())
        if (child->Name() == _bubblePointName) return true;
    return false;
}

void BubbleSpeaker::UpdateBubblePosition(bool withoutGlide) {
    Bubble* own = bubble.Get();
    BubbleCanvas* canvas = BubbleCanvas::Main();
    if (!own) return;
    engine::Vec3 p = canvas ? canvas->GetLocalPointByWorldPoint(BubblePoint()) : BubblePoint();
    // The depth comes from the canvas, so the speaker's own depth does not move the bubble forward
    // or back.
    p.z = canvas ? canvas->GetTransform().LocalPosition().z : 0;
    if (withoutGlide) {
        own->SetPositions(p, p);
    } else {
        engine::Tween::MoveTo(own->gameObject(), {{"position", p}, {"time", 1.0f}, {"delay", 0.0f}, {"islocal", true},
                                                  {"ignoretimescale", true}, {"name", kMoveAnimation}});
    }
}

void BubbleSpeaker::StealBubble(Bubble* stolen) {
    if (!stolen) {
        ROOT_DebugManager::LogError("Bug #30596 bubble == null");
        bubble.Reset(nullptr);
        return;
    }
    bubble.Reset(stolen);
    stolen->SetSpeaker(this);
}

void BubbleSpeaker::HideBubble(BubbleSpeaker* speaker) {
    if (speaker)
        if (Bubble* b = speaker->bubble.Get()) b->Hide();
}

void BubbleSpeaker::LateUpdate() {
    const engine::Vec3 position = GetTransform().Position();
    if (bubble.Get() && _hasPrevious &&
        (position.x != _previousPosition.x || position.y != _previousPosition.y || position.z != _previousPosition.z))
        UpdateBubblePosition(true);
    // Recorded even without a bubble, so one gained later does not react to an earlier move. The
    // first call has nothing to compare with and only records.
    _previousPosition = position;
    _hasPrevious = true;
}

}  // namespace Root
