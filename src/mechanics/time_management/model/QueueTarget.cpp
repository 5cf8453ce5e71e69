/*
 * Implements a waiting line as a tree of spots, each pointing to those directly behind it.
 * Recursive searches find a free spot, a customer to call forward, the last spot, or whether a
 * spot belongs to the line. Each holds a Visit while it looks behind a spot, so a loop in the
 * links ends the descent instead of recursing forever. Depths are stored by IncrementQueueDepth
 * and compared by the searches, so they should be counted again after the links change.
 */
#include "mechanics/time_management/model/QueueTarget.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"

namespace TimeManagement {

// The flag is mutable so that const searches can mark their path too.
QueueTarget::Visit::Visit(const QueueTarget& spot) : spot_(spot), entered_(!spot.onSearchPath_) {
    if (entered_) spot_.onSearchPath_ = true;
    else spot_.ReportCycle();
}

QueueTarget::Visit::~Visit() {
    // Only the visit that set the mark clears it; a refused one must leave it, as the outer visit
    // is still under way. Clearing on exit also lets another branch enter the same spot later.
    if (entered_) spot_.onSearchPath_ = false;
}

void QueueTarget::ReportCycle() const {
    if (cycleReported_) return;
    cycleReported_ = true;
    Root::ROOT_DebugManager::LogError("Queue spots form a cycle at " + GetGameObject().Name() + "; the loop back is ignored");
}

// Three follower spots give a capacity of 4, none gives 1.
int QueueTarget::Capacity() const { return static_cast<int>(GetGameObject().GetComponents<FollowerTarget>().size()) + 1; }

void QueueTarget::Interact(Root::PathWalker* walker, std::function<void()> /*onFinish*/) {
    if (auto* waiting = dynamic_cast<TM_Customer*>(walker)) {
        // Patience falls while queuing.
        waiting->AllowSatisfactionDrop(true);
        const Item* keyItem = waiting->key.Get();
        // A customer without a key gets neither bubble nor order activation here, but its patience
        // falls all the same.
        if (keyItem) {
            Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
            const std::optional<engine::Sprite> sprite = keyItem->InventorySprite();
            if (canvas && sprite)
                canvas->ShowBubble(waiting->GetComponent<Root::BubbleSpeaker>(), *sprite, Root::Bubble::BubbleType::Hearts,
                                   Root::Bubble::TipType::Simple, false, false, nullptr, {}, true, false);
            // Does not depend on the bubble: the order is activated even when the canvas or the
            // sprite is missing.
            if (waiting->order) waiting->order->Activate();
        }
    }
    if (walker) walker->Idle();
}

std::vector<Item*> QueueTarget::GetOrderItems() const {
    const TM_Customer* waiting = customer.Get();
    Item* keyItem = waiting ? waiting->key.Get() : nullptr;
    if (!keyItem) return {};
    return {keyItem};
}

QueueTarget* QueueTarget::GetFreeQueueTarget(bool includeSelf) {
    const Visit visit(*this);
    if (!visit.Entered()) return nullptr;
    // Callers pass false to search only behind this spot; the recursion passes true.
    if (includeSelf) {
        const engine::GameObject& self = GetGameObject();
        const auto* target = self.GetComponent<TM_OrderTarget>();
        // Dirt blocks a spot only when its order target is cleanable.
        const bool dirty = target && target->cleanable && target->isDirty;
        // Registers and variant switches head lines but are not waiting places themselves. A
        // usable spot is returned at once, without looking behind it.
        if (!self.GetComponent<CheckoutRegister>() && !self.GetComponent<OrderTargetVariantSwitch>() && !IsReserved() && !dirty)
            return this;
    }
    QueueTarget* best = nullptr;
    for (const auto& next : queueTargets) {
        QueueTarget* spot = next.Get();
        if (!spot) continue;
        QueueTarget* free = spot->GetFreeQueueTarget(true);
        // Uncounted depths (all 0) let every later candidate replace the previous one.
        if (free && (!best || best->depth == 0 || free->depth < best->depth)) best = free;
    }
    return best;
}

TM_Customer* QueueTarget::GetCustomerFromQueue(const QueueTarget* caller, QueueTarget*& queueTarget) {
    // Set first, so the caller gets a valid spot even when nobody is found or the visit is
    // refused.
    queueTarget = this;
    const Visit visit(*this);
    if (!visit.Entered()) return nullptr;
    TM_Customer* waiting = customer.Get();
    // A customer on a spot that is itself an order target is not called away, though the search
    // goes on behind it. Without a caller nobody is taken.
    if (waiting && caller && !GetComponent<TM_OrderTarget>()) {
        const int capacity = caller->Capacity();
        // A caller with capacity 3 takes a group of 3 but not of 4; a capacity below 2 sets no
        // limit on the group.
        const bool fits = capacity < 2 || capacity >= waiting->GroupSize();
        // A caller without a key takes customers with any key or none.
        const bool keyMatches = !caller->key || caller->key.Get() == waiting->key.Get();
        if (fits && keyMatches) return waiting;
    }
    for (const auto& next : queueTargets) {
        QueueTarget* spot = next.Get();
        if (!spot) continue;
        // A separate variable, so that a branch without a match does not overwrite the result.
        QueueTarget* where = nullptr;
        if (TM_Customer* found = spot->GetCustomerFromQueue(caller, where)) {
            queueTarget = where;
            return found;
        }
    }
    return nullptr;
}

QueueTarget* QueueTarget::GetLastQueueTarget() {
    const Visit visit(*this);
    QueueTarget* last = this;
    if (!visit.Entered()) return last;
    for (const auto& next : queueTargets) {
        QueueTarget* spot = next.Get();
        // Checked before descending, because a refused call returns the spot itself, and a spot
        // further up the path could then win the comparison below.
        if (!spot || spot->onSearchPath_) {
            if (spot) spot->ReportCycle();
            continue;
        }
        QueueTarget* deepest = spot->GetLastQueueTarget();
        // With depths 1, 3 and 3 the second 3 is returned.
        if (deepest->depth >= last->depth) last = deepest;
    }
    return last;
}

void QueueTarget::IncrementQueueDepth() {
    // Each count keeps what it found in front of every spot and numbers everything it reached
    // from those links, parents first. Counting only down from the head would leave a head
    // counted before the line it stands in with its own queue one step too near the front.
    std::vector<QueueTarget*> postOrder;
    // Lasts for the whole count, unlike the path marks, so a spot reached by two paths is walked
    // and listed once.
    std::vector<const QueueTarget*> seen;
    LinkForCount(postOrder, seen);
    // Reversed, the list has every spot after those in front of it. If a head leads to A and C,
    // and A also leads to C, the order is head, A, C: depths 0, 1, and 1 for C, the smaller of 1
    // and 2.
    for (auto it = postOrder.rbegin(); it != postOrder.rend(); ++it) (*it)->depth = (*it)->DepthFromFront();
}

void QueueTarget::LinkForCount(std::vector<QueueTarget*>& postOrder, std::vector<const QueueTarget*>& seen) {
    const Visit visit(*this);
    if (!visit.Entered()) return;
    seen.push_back(this);
    for (const auto& next : queueTargets) {
        QueueTarget* spot = next.Get();
        if (!spot) continue;
        // A loop back up the path would put a spot behind one that stands behind it.
        if (spot->onSearchPath_) {
            spot->ReportCycle();
            continue;
        }
        // Links stay from earlier counts, so a repeated count must not add the same front twice.
        const bool linked = std::any_of(spot->countedFrom_.begin(), spot->countedFrom_.end(),
                                        [this](const engine::Weak<QueueTarget>& front) { return front.Get() == this; });
        if (!linked) spot->countedFrom_.emplace_back(this);
        // The link above is made even for a spot already seen, since the second path may be the
        // shorter one.
        if (std::find(seen.begin(), seen.end(), spot) == seen.end()) spot->LinkForCount(postOrder, seen);
    }
    postOrder.push_back(this);
}

int QueueTarget::DepthFromFront() const {
    int nearest = 0;
    for (const auto& weak : countedFrom_) {
        const QueueTarget* front = weak.Get();
        // Here 0 means nothing found yet, as a real candidate is at least 1. Fronts at depths 3
        // and 1 give 4, then 2.
        if (front && (nearest == 0 || front->depth + 1 < nearest)) nearest = front->depth + 1;
    }
    return nearest;
}

bool QueueTarget::QueueContainsTarget(const QueueTarget* target) const {
    if (!target) return false;
    // Compared before the visit, so a match needs no descent.
    if (target == this) return true;
    const Visit visit(*this);
    if (!visit.Entered()) return false;
    return std::any_of(queueTargets.begin(), queueTargets.end(), [target](const engine::Weak<QueueTarget>& next) {
        const QueueTarget* spot = next.Get();
        return spot && spot->QueueContainsTarget(target);
    });
}

void QueueTarget::ClearQueueTarget(QueueTarget* place, CustomerTarget* /*despawnPoint*/) {
    if (!place || !place->IsReserved()) return;
    if (TM_Customer* waiting = place->customer.Get()) {
        // Released before the customer acts, so that the place no longer refers to it while its
        // leaving runs.
        place->customer.Reset();
        waiting->PerformAction(TM_Customer::Action::ForcedLeave);
    }
    place->customer.Reset();
}

void QueueTarget::DisableQueueToThisTarget(QueueTarget* target) {
    // Drops the backward link too; otherwise the next count would still number target from this
    // spot.
    if (target) {
        auto& fronts = target->countedFrom_;
        fronts.erase(std::remove_if(fronts.begin(), fronts.end(), [this](const engine::Weak<QueueTarget>& front) { return front.Get() == this; }),
                     fronts.end());
    }
    // Dead references read as null, so passing null removes those entries.
    queueTargets.erase(std::remove_if(queueTargets.begin(), queueTargets.end(),
                                      [target](const engine::Weak<QueueTarget>& next) { return next.Get() == target; }),
                       queueTargets.end());
}

}  // namespace TimeManagement
