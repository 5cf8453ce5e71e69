/*
 * Steps coroutines frame by frame. A co_await turns its wait into a WaitEntry through
 * await_transform, WaitAwaiter::await_suspend queues it, and RunFrameWaits or RunEndOfFrame later
 * resumes the routine. An awaited child runs inside its parent's step, and FinalAwaiter passes
 * control back up when it ends. A frame on the call stack must not be destroyed, so finished_ and
 * stoppedRunning_ hold such routines until Reap, which Resume, Stop and StopAll call only at
 * depth_ 0.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

using Promise = Routine::promise_type;

namespace {

std::string OwnerName(const RoutineState& s) {
    // owner is a raw pointer that may dangle, so the life token is tested before it is followed.
    if (s.ownerLife && s.ownerLife->alive && s.owner && s.owner->gameObject()) return s.owner->gameObject()->Path();
    return "<destroyed>";
}

void ReportError(const RoutineState& s) {
    try {
        std::rethrow_exception(s.error);
    } catch (const std::exception& e) {
        Log::Error("Routine of '" + OwnerName(s) + "' ended with an exception: " + e.what());
    } catch (...) {
        Log::Error("Routine of '" + OwnerName(s) + "' ended with an exception");
    }
}

}  // namespace

// --- Awaiters ---

Promise::WaitAwaiter Promise::await_transform(NextFrame) { return {state.get(), {WaitEntry::Kind::NextFrame}}; }
Promise::WaitAwaiter Promise::await_transform(EndOfFrame) { return {state.get(), {WaitEntry::Kind::EndOfFrame}}; }
Promise::WaitAwaiter Promise::await_transform(WaitSeconds w) {
    WaitEntry e{WaitEntry::Kind::GameTime};
    // The deadline is fixed when the wait begins: at game time 10.0, WaitSeconds{0.5f} gives 10.5,
    // and the first frame pass at or past that resumes the routine.
    e.until = state->scheduler->GetTime().GameTime() + w.seconds;
    return {state.get(), std::move(e)};
}
Promise::WaitAwaiter Promise::await_transform(WaitRealSeconds w) {
    WaitEntry e{WaitEntry::Kind::RealTime};
    e.until = state->scheduler->GetTime().RealTime() + w.seconds;
    return {state.get(), std::move(e)};
}
Promise::WaitAwaiter Promise::await_transform(WaitUntil w) {
    WaitEntry e{WaitEntry::Kind::Until};
    e.condition = std::move(w.condition);
    return {state.get(), std::move(e)};
}
Promise::WaitAwaiter Promise::await_transform(WaitWhile w) {
    WaitEntry e{WaitEntry::Kind::While};
    e.condition = std::move(w.condition);
    return {state.get(), std::move(e)};
}
Promise::WaitAwaiter Promise::await_transform(WaitRoutine w) {
    WaitEntry e{WaitEntry::Kind::Routine};
    e.routine = w.routine.Take();
    return {state.get(), std::move(e)};
}
Promise::WaitAwaiter Promise::await_transform(AsyncOperationPtr op) {
    WaitEntry e{WaitEntry::Kind::Operation};
    e.operation = std::move(op);
    return {state.get(), std::move(e)};
}
// Release leaves the Routine empty, so its destructor can't destroy the frame. An empty Routine
// gives a null child, and await_ready then skips the wait.
Promise::ChildAwaiter Promise::await_transform(Routine&& child) { return {state.get(), child.Release(), nullptr}; }

void Promise::WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    state->running = false;
    // Kill has already put this state in stoppedRunning_, so it needs no queue entry.
    if (state->stopped) return;  // stopped from inside: the frame goes at the next reap
    state->scheduler->Enqueue(state, std::move(entry));
}

bool Promise::ChildAwaiter::await_suspend(std::coroutine_handle<>) {
    // The parent stays marked running during its child's first step: its frame is on the stack.
    childState = parent->scheduler->StartChild(parent, child);
    child = {};  // the scheduler owns it now
    if (parent->stopped) {
        parent->running = false;
        return true;  // destroyed at the next reap
    }
    if (childState->Finished()) return false;  // the child ended in its first step: go on at once
    parent->running = false;
    return true;
}

void Promise::ChildAwaiter::await_resume() {
    if (childState && childState->error) std::rethrow_exception(childState->error);
}

std::coroutine_handle<> Promise::FinalAwaiter::await_suspend(std::coroutine_handle<Promise> h) noexcept {
    RoutineState* s = h.promise().state.get();
    s->running = false;
    s->done = true;
    s->scheduler->OnFinished(s);
    RoutineState* p = s->parent.get();
    // A child still in its first step must not resume the parent here: ChildAwaiter::await_suspend
    // is yet to return and does that itself by returning false. The child test makes sure the
    // parent is still waiting for this very routine.
    if (!s->starting && p && !p->stopped && p->handle && p->child.lock().get() == s) {
        p->running = true;
        return p->handle;  // the awaiting routine goes on in the same step
    }
    return std::noop_coroutine();
}

// --- Scheduler ---

void Scheduler::DestroyFrame(RoutineState& s) {
    // The handle is cleared before the frame goes, so a second call, or one from a destructor of
    // the frame's locals, finds nothing to destroy. The frame's own share of the state goes with
    // it, so s is not touched afterwards.
    if (auto h = std::exchange(s.handle, {})) h.destroy();
}

Scheduler::~Scheduler() {
    // Frames waiting on a child are reachable only through the child: destroy up the chain.
    auto destroyChain = [](std::shared_ptr<RoutineState> s) {
        while (s) {
            s->stopped = true;
            DestroyFrame(*s);
            s = s->parent;
        }
    };
    for (auto& w : frameWaits_) destroyChain(w.state);
    for (auto& w : endOfFrame_) destroyChain(w.state);
    for (auto& s : finished_) destroyChain(s);
    for (auto& s : stoppedRunning_) destroyChain(s);
    frameWaits_.clear();
    endOfFrame_.clear();
    finished_.clear();
    stoppedRunning_.clear();
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    std::shared_ptr<RoutineState> s = h.promise().state;
    s->handle = h;
    s->owner = owner;
    // Without an owner there is no life token, and both frame passes kill a waiting routine that
    // has none.
    s->ownerLife = owner ? owner->Life() : nullptr;
    s->scheduler = this;
    s->id = nextId_++;
    if (owner) Track(*owner, s);
    // Runs the routine up to its first wait, so it may already have ended when the handle is
    // returned.
    Resume(*s);
    return RoutineHandle(s);
}

void Scheduler::Track(Component& owner, const std::shared_ptr<RoutineState>& s) {
    if (!owner.routines_) owner.routines_ = std::make_unique<std::vector<std::shared_ptr<RoutineState>>>();
    // With 4 entries at capacity 4, of which 3 have ended, pruning leaves 1 and the push fits
    // without a reallocation.
    auto& list = *owner.routines_;
    // Prune ended routines only when the list would grow: amortised O(1) per start.
    if (list.size() == list.capacity()) std::erase_if(list, [](auto& r) { return r->Finished(); });
    list.push_back(s);
}

std::shared_ptr<RoutineState> Scheduler::StartChild(RoutineState* parent, std::coroutine_handle<Promise> child) {
    std::shared_ptr<RoutineState> s = child.promise().state;
    s->handle = child;
    s->owner = parent->owner;
    s->ownerLife = parent->ownerLife;
    s->scheduler = this;
    s->id = nextId_++;
    // The child owns its parent's state while the parent refers to the child weakly, which avoids
    // a cycle. While the parent waits it is in no queue, so this link is how it is found again.
    s->parent = Promise::FromHandle(parent->handle).state;
    parent->child = s;
    if (s->owner) Track(*s->owner, s);
    s->running = true;
    s->starting = true;
    ++depth_;
    child.resume();
    --depth_;
    s->starting = false;
    return s;
}

void Scheduler::Resume(RoutineState& s) {
    if (!s.handle || s.Finished()) return;
    s.running = true;
    ++depth_;
    s.handle.resume();
    --depth_;
    // Only the outermost step reaps. A routine that starts another takes depth_ from 1 to 2 and
    // back to 1, where nothing is destroyed; the frames go when it reaches 0.
    if (depth_ == 0) Reap();
}

void Scheduler::OnFinished(RoutineState* s) {
    finished_.push_back(Promise::FromHandle(s->handle).state);
    // With a live parent the error is kept for ChildAwaiter::await_resume to rethrow; otherwise
    // nobody would receive it, so it is logged.
    if (s->error && (!s->parent || s->parent->stopped)) ReportError(*s);
}

void Scheduler::Enqueue(RoutineState* s, WaitEntry&& entry) {
    auto shared = Promise::FromHandle(s->handle).state;
    if (entry.kind == WaitEntry::Kind::EndOfFrame) endOfFrame_.push_back({std::move(shared), std::move(entry)});
    else frameWaits_.push_back({std::move(shared), std::move(entry)});
}

void Scheduler::Kill(RoutineState& s) {
    if (s.Finished()) return;
    // Set before the child is killed: the child then sees its parent as finished and does not
    // queue it to go on.
    s.stopped = true;
    if (auto child = s.child.lock()) Kill(*child);
    // A parent waiting on a stopped child goes on at the next frame, as if the child had ended.
    if (s.parent && !s.parent->Finished() && s.parent->child.lock().get() == &s && s.parent->handle && !s.parent->running)
        frameWaits_.push_back({s.parent, WaitEntry{WaitEntry::Kind::NextFrame}});
    if (s.running) {
        // Finishes its current step; destroyed at the next reap.
        if (s.handle) stoppedRunning_.push_back(Promise::FromHandle(s.handle).state);
        return;
    }
    // The frame is suspended, so it can go at once. A queue entry left behind is skipped by the
    // passes, which test Finished first.
    DestroyFrame(s);
}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.Lock()) Kill(*s);
    if (depth_ == 0) Reap();
}

void Scheduler::StopAll(Component* owner) {
    // Unloading asks this of every component, and most own no routine.
    if (!owner || ((!owner->routines_ || owner->routines_->empty()) && finished_.empty() && stoppedRunning_.empty())) return;
    std::vector<std::shared_ptr<RoutineState>> list;
    // Swapped out because destroying a frame runs destructors that may change the owner's list
    // during the loop. The local list also keeps the states alive while Kill works on them.
    if (owner->routines_) list.swap(*owner->routines_);
    for (auto& s : list) Kill(*s);
    if (depth_ == 0) Reap();
}

bool Scheduler::Ready(const Waiting& w) const {
    const WaitEntry& e = w.entry;
    switch (e.kind) {
        case WaitEntry::Kind::NextFrame: return true;
        case WaitEntry::Kind::EndOfFrame: return true;
        case WaitEntry::Kind::GameTime: return time_.GameTime() >= e.until;
        case WaitEntry::Kind::RealTime: return time_.RealTime() >= e.until;
        case WaitEntry::Kind::Until: return !e.condition || e.condition();
        case WaitEntry::Kind::While: return !e.condition || !e.condition();
        case WaitEntry::Kind::Routine: {
            auto r = e.routine.lock();
            // An expired state counts as ended, so waiting on an empty handle lasts only until the
            // next pass.
            return !r || r->Finished();
        }
        case WaitEntry::Kind::Operation: return !e.operation || e.operation->IsDone();
    }
    return true;
}

void Scheduler::RunFrameWaits() {
    scratch_.clear();
    // Waits queued during the pass land in the emptied frameWaits_, so a routine looping on
    // NextFrame steps once per pass, and scratch_ does not grow under the loop.
    std::swap(scratch_, frameWaits_);
    for (size_t i = 0; i < scratch_.size(); ++i) {
        Waiting& w = scratch_[i];
        RoutineState& s = *w.state;
        if (s.Finished() || !s.handle) continue;
        if (!s.ownerLife || !s.ownerLife->alive) {
            // A parent queued by this shares the dead owner, so the next pass kills it too.
            Kill(s);
            continue;
        }
        bool ready;
        try {
            ready = Ready(w);
        } catch (const std::exception& ex) {
            Log::Error("Routine wait condition of '" + OwnerName(s) + "' threw: " + ex.what());
            // Only this routine ends and the pass goes on. Its awaiting parent continues without
            // an exception, since state.error is not set here.
            Kill(s);
            continue;
        }
        if (!ready) {
            frameWaits_.push_back(std::move(w));
            continue;
        }
        Resume(s);
    }
    scratch_.clear();
    Reap();
}

void Scheduler::RunEndOfFrame() {
    std::vector<Waiting> list;
    // A routine that awaits EndOfFrame again joins the emptied list and so runs at the next call,
    // not in this loop. No Ready test is needed, as this list holds only EndOfFrame entries.
    std::swap(list, endOfFrame_);
    for (auto& w : list) {
        RoutineState& s = *w.state;
        if (s.Finished() || !s.handle) continue;
        if (!s.ownerLife || !s.ownerLife->alive) {
            Kill(s);
            continue;
        }
        Resume(s);
    }
    Reap();
}

void Scheduler::Reap() {
    for (auto& s : finished_)
        if (!s->running) DestroyFrame(*s);
    // Entries whose frame was still running keep their handle and stay for a later reap. A routine
    // stopped during its last step can be in both lists; the second DestroyFrame then does
    // nothing.
    std::erase_if(finished_, [](auto& s) { return !s->handle; });
    for (auto& s : stoppedRunning_)
        if (!s->running) DestroyFrame(*s);
    std::erase_if(stoppedRunning_, [](auto& s) { return !s->handle; });
}

}  // namespace engine
