/*
 * Plays animation state machines. Each frame AnimatorSystem calls Advance, which moves the layers'
 * clocks, collects the events passed, tries transitions, writes the mixed pose and sends the
 * events last. epoch_ goes up when a parameter changes, on Play and on a reset; gates and steady
 * marks carry the epoch they were made in, so a raise outdates them. An animator whose layers are
 * all steady is put to sleep, and code that reads or changes its clocks must call Wake first to
 * count the missed time.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/SlotList.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// Runs every enabled animator after the components' Update, in the order they were enabled.
// A sleeping one (Animator::Wake) keeps its place and is passed over on its mark, which holds
// the step it fell asleep at; the frames' delta times are kept while anyone sleeps.
struct AnimatorSystem {
    struct Step {
        float scaled, unscaled;
    };
    static constexpr size_t kOutsideRun = ~size_t{0};
    // Past this many kept frames every sleeper counts its time, and the log starts again.
    static constexpr size_t kMaxSteps = 4096;

    explicit AnimatorSystem(World& world) : world_(world) {
        world.AddSystem(FramePhase::Update, [this] { Run(); });
    }
    void Add(Animator* a) {
        list_.Add(a, a->systemSlot_);
        a->system_ = this;
    }
    // Waking comes first, while the slot is still valid: it counts the missed time and keeps
    // sleepers_ right.
    void Remove(Animator* a) {
        Wake(*a);
        list_.Remove(a->systemSlot_);
    }
    void Run() {
        const Time& time = world_.GetTime();
        const Step now{time.DeltaTime(), time.UnscaledDeltaTime()};
        // Logged before the pass: an animator that falls asleep during it marks steps_.size(), the
        // index the next frame will get, so the frame it has just run is not counted again.
        if (sleepers_ > 0) steps_.push_back(now);
        const auto& list = list_.Items();
        // Advance sends events whose receivers may enable or disable animators, so the size is
        // read anew on each turn and a slot may hold null.
        for (cursor_ = 0; cursor_ < list.size(); ++cursor_) {
            if (list_.Marks()[cursor_] != SlotList<Animator>::kNoMark) continue;
            Animator* a = list[cursor_];
            if (!a) continue;
            a->Advance(a->updateMode == Animator::UpdateMode::UnscaledTime ? now.unscaled : now.scaled);
            // A receiver may have disabled this animator or given it another slot; one that no
            // longer sits at the cursor must not be marked.
            if (a->systemSlot_ == static_cast<int>(cursor_) && a->CanSleep()) Sleep(*a);
        }
        cursor_ = kOutsideRun;
        // At 60 frames a second the log fills in about 68 seconds. Waking the sleepers brings
        // their clocks up to date, and the last one empties the log. Sleeping needs its own loop:
        // a sleeper added in the first would keep sleepers_ above 0 and the old steps in place.
        if (steps_.size() >= kMaxSteps) {
            for (Animator* a : list)
                if (a && a->asleep_) Wake(*a);
            for (Animator* a : list)
                if (a && a->CanSleep()) Sleep(*a);
        }
        list_.Compact([](Animator* a) -> int& { return a->systemSlot_; });
    }
    void Sleep(Animator& a) {
        list_.SetMark(a.systemSlot_, steps_.size());
        a.asleep_ = true;
        ++sleepers_;
    }
    // Replays the steps since the mark. With mark 5 and 8 steps logged it counts 5, 6 and 7; woken
    // in the pass with its turn still ahead, it counts 5 and 6, and Run then finds it without a
    // mark and advances it by 7. Such a sleeper was asleep when the pass began, so this frame's
    // step is in the log and end is at least 1.
    void Wake(Animator& a) {
        if (!a.asleep_ || a.systemSlot_ < 0) return;
        const auto slot = static_cast<size_t>(a.systemSlot_);
        size_t end = steps_.size();
        // Woken during the pass before its turn (by another's event): this frame still runs it.
        if (cursor_ != kOutsideRun && slot > cursor_) --end;
        const bool unscaled = a.updateMode == Animator::UpdateMode::UnscaledTime;
        for (size_t i = list_.Marks()[slot]; i < end; ++i) a.CountStill(unscaled ? steps_[i].unscaled : steps_[i].scaled);
        list_.SetMark(a.systemSlot_, SlotList<Animator>::kNoMark);
        a.asleep_ = false;
        if (--sleepers_ == 0) steps_.clear();
    }

    World& world_;
    SlotList<Animator> list_;
    std::vector<Step> steps_;
    size_t sleepers_ = 0;
    size_t cursor_ = kOutsideRun;
};

void Animator::CatchUp() { system_->Wake(*this); }

// One layer whose steady mark is from an earlier epoch keeps the whole animator awake. An
// unwritten pose does too, since a sleeper does not write it.
bool Animator::CanSleep() const {
    if (!shortcuts_ || !poseWritten_ || !ctrl_ || !gameObject() || !pendingEvents_.empty()) return false;
    for (const LayerRun& run : layers_)
        if (run.steadyEpoch != epoch_) return false;
    return true;
}

// Must match the steady branch of Advance. Wake adds the steps one by one rather than as a sum, so
// the clock ends where it would have had the animator stayed awake.
void Animator::CountStill(float dt) {
    dt *= speed;
    if (dt < 0) dt = 0;
    for (LayerRun& run : layers_) run.time += dt * run.steadyRate;
}

namespace {

AnimValue Mix(const AnimValue& a, const AnimValue& b, float t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, a[3] + (b[3] - a[3]) * t};
}

const char* ParamTypeName(AnimParamType t) {
    switch (t) {
        case AnimParamType::Trigger: return "trigger";
        case AnimParamType::Bool: return "bool";
        case AnimParamType::Float: return "float";
        case AnimParamType::Int: return "int";
    }
    return "?";
}

}  // namespace

// Takes "Run" or "Base.Run" for state Run on layer Base. The length is tested first (8 = 4 + 1 +
// 3), which keeps the index of the dot in range.
bool AnimatorStateInfo::IsName(std::string_view n) const {
    if (n == name) return true;
    return n.size() == layerName.size() + 1 + name.size() && n.substr(0, layerName.size()) == layerName &&
           n[layerName.size()] == '.' && n.substr(layerName.size() + 1) == name;
}

std::string Animator::Where() const {
    return "Animator on '" + (gameObject() ? gameObject()->Path() : std::string("?")) + "'";
}

void Animator::Awake() {
    if (!ctrl_ && !controller.empty()) SetController(controller);
}

void Animator::OnEnable() { GetWorld().Module<AnimatorSystem>().Add(this); }

void Animator::OnDisable() {
    if (auto* s = GetWorld().FindModule<AnimatorSystem>()) s->Remove(this);
}

void Animator::OnDestroy() {
    if (auto* s = GetWorld().FindModule<AnimatorSystem>()) s->Remove(this);
}

bool Animator::SetController(std::string_view name) {
    // name may view the field itself (Awake passes it): read only the new copy after assigning.
    controller = std::string(name);
    auto c = AnimatorController::Find(GetWorld(), controller);
    SetController(c);
    return c != nullptr;
}

// The order matters. RestoreDefaults needs the old controller beside the old bindings, as they
// match by index. It must also run before Bind, which reads the object's current values as the new
// defaults and would otherwise take the old clip's pose for them.
void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    Wake();
    RestoreDefaults();
    ctrl_ = std::move(c);
    bindings_.clear();
    report_.Clear();
    Bind();
    ResetMachine();
}

std::vector<std::string> Animator::ClipNames() const {
    std::vector<std::string> out;
    if (ctrl_)
        for (auto& c : ctrl_->clips) out.push_back(c.name);
    return out;
}

// Finds each binding's object and, the first time, the values it rests at. After SetController the
// list is empty and the defaults are read anew; after Rebind the entries are still there, and a
// bound one only has its target looked up again.
void Animator::Bind() {
    if (!ctrl_ || !gameObject()) return;
    bindings_.resize(ctrl_->bindings.size());
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const AnimBinding& what = ctrl_->bindings[i];
        Binding& b = bindings_[i];
        GameObject* target = what.path.empty() ? gameObject() : gameObject()->Find(what.path);
        b.target.Reset(target);
        b.hasWritten = false;
        poseWritten_ = false;
        if (!target) {
            report_.Warn("path:" + what.path, Where() + ": '" + ctrl_->name + "' animates '" + what.path + "', which is missing");
            continue;
        }
        if (b.bound) continue;  // a rebind keeps the first defaults
        Transform& t = target->GetTransform();
        switch (what.property) {
            case AnimProperty::Position: {
                Vec3 p = t.LocalPosition();
                b.defaults = {p.x, p.y, p.z, 0};
                break;
            }
            case AnimProperty::Scale: {
                Vec3 s = t.LocalScale();
                b.defaults = {s.x, s.y, s.z, 0};
                break;
            }
            case AnimProperty::Rotation: b.defaults = {t.LocalRotation(), 0, 0, 0}; break;
            case AnimProperty::Color:
            case AnimProperty::Alpha: {
                b.color = AnimColorTarget::Find(*target);
                auto c = b.color.Get();
                if (!c) {
                    report_.Warn("color:" + what.path, Where() + ": '" + what.path + "' has nothing with a colour to animate");
                    continue;
                }
                b.defaults = {c->r, c->g, c->b, c->a};
                if (what.property == AnimProperty::Alpha) b.defaults = {c->a, 0, 0, 0};
                break;
            }
            case AnimProperty::Active: b.defaults = {target->ActiveSelf() ? 1.0f : 0.0f, 0, 0, 0}; break;
        }
        b.bound = true;
    }
}

void Animator::RestoreDefaults() {
    if (!ctrl_) return;
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].bound) Write(bindings_[i], ctrl_->bindings[i], bindings_[i].defaults);
}

// The raised epoch outdates marks made before. params_ and layers_ are filled in the controller's
// order, so an index found there fits here. Triggers start unset whatever default the data gives.
void Animator::ResetMachine() {
    poseWritten_ = false;
    ++epoch_;
    params_.clear();
    layers_.clear();
    pendingEvents_.clear();
    if (!ctrl_) return;
    for (auto& p : ctrl_->parameters) params_.push_back(p.type == AnimParamType::Trigger ? 0.0f : p.defaultValue);
    layers_.resize(ctrl_->layers.size());
    for (size_t i = 0; i < layers_.size(); ++i) layers_[i].state = ctrl_->layers[i].defaultState;
}

// Keeps the controller and the bindings with their first defaults. hasWritten is cleared after
// RestoreDefaults, because Write sets it, so the next pose is written in full.
void Animator::Rebind() {
    Wake();
    RestoreDefaults();
    for (auto& b : bindings_) b.hasWritten = false;
    poseWritten_ = false;
    Bind();
    ResetMachine();
}

// --- Parameters ---

int Animator::Param(std::string_view name, AnimParamType type, const char* call) const {
    // -1 covers no controller, an unknown name and a wrong type; only the last two warn. The key
    // leaves out the call, so SetBool and GetBool on the same unknown name warn once between them.
    if (!ctrl_) return -1;
    int i = ctrl_->FindParameter(name);
    if (i < 0) {
        report_.Warn("param:" + std::string(name), Where() + ": " + call + " of unknown parameter '" + std::string(name) + "'");
        return -1;
    }
    if (ctrl_->parameters[i].type != type) {
        report_.Warn("type:" + std::string(name), Where() + ": " + call + " on '" + std::string(name) + "', which is a " +
                                                      ParamTypeName(ctrl_->parameters[i].type));
        return -1;
    }
    return i;
}

// Setting the value a parameter already has leaves a sleeper asleep, which makes it cheap to set
// one every frame. A change must wake the animator, as Run passes over sleepers and would miss a
// transition it opens.
void Animator::SetParam(int i, float value) {
    // Bit for bit, so that a NaN set again still counts as a change.
    if (std::memcmp(&params_[i], &value, sizeof value) == 0) return;
    Wake();
    params_[i] = value;
    ++epoch_;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Param(name, AnimParamType::Trigger, "SetTrigger"); i >= 0) SetParam(i, 1);
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, AnimParamType::Trigger, "ResetTrigger"); i >= 0) SetParam(i, 0);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, AnimParamType::Bool, "SetBool"); i >= 0) SetParam(i, value ? 1.0f : 0.0f);
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, AnimParamType::Float, "SetFloat"); i >= 0) SetParam(i, value);
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, AnimParamType::Int, "SetInteger"); i >= 0) SetParam(i, static_cast<float>(value));
}
bool Animator::GetBool(std::string_view name) const {
    int i = Param(name, AnimParamType::Bool, "GetBool");
    return i >= 0 && params_[i] != 0;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Param(name, AnimParamType::Float, "GetFloat");
    return i >= 0 ? params_[i] : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    int i = Param(name, AnimParamType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(std::lround(params_[i])) : 0;
}

// --- States ---

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Wake();
    if (!ctrl_) return;
    // A negative layer searches them all, and the first that has the state plays it.
    int from = layer < 0 ? 0 : layer, to = layer < 0 ? LayerCount() - 1 : layer;
    if (layer >= LayerCount()) {
        report_.Warn("layer:" + std::to_string(layer), Where() + ": Play on missing layer " + std::to_string(layer));
        return;
    }
    for (int l = from; l <= to; ++l) {
        const AnimLayer& data = ctrl_->layers[l];
        int s = data.FindState(state);
        if (s < 0) continue;
        LayerRun& run = layers_[l];
        run.state = s;
        run.time = normalizedTime * StateLength(data.states[s]);
        run.fresh = true;
        run.next = -1;
        ++epoch_;
        return;
    }
    report_.Warn("state:" + std::string(state), Where() + ": Play of unknown state '" + std::string(state) + "'");
}

bool Animator::HasParameter(std::string_view name) const { return ctrl_ && ctrl_->FindParameter(name) >= 0; }

bool Animator::HasState(int layer, std::string_view state) const {
    return ctrl_ && layer >= 0 && layer < LayerCount() && ctrl_->layers[layer].FindState(state) >= 0;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (ctrl_)
        for (int i = 0; i < LayerCount(); ++i)
            if (ctrl_->layers[i].name == layerName) return i;
    return -1;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    // Reads the layer's time, which a sleeping animator has yet to count (no animator is const).
    const_cast<Animator*>(this)->Wake();
    AnimatorStateInfo info;
    if (!ctrl_ || layer < 0 || layer >= LayerCount()) return info;
    // During a fade this is still the state being left; the next one takes over when the fade
    // ends.
    const AnimLayer& data = ctrl_->layers[layer];
    const LayerRun& run = layers_[layer];
    const AnimState& s = data.states[run.state];
    info.name = s.name;
    info.layerName = data.name;
    info.length = StateLength(s);
    info.normalizedTime = info.length > 0 ? static_cast<float>(run.time / info.length) : 0.0f;
    info.speed = StateSpeed(s);
    info.loop = s.clip >= 0 && ctrl_->clips[s.clip].loop;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    // No Wake is needed: a steady layer has no next state, and sleeping does not change that.
    return layer >= 0 && layer < LayerCount() && layers_[layer].next >= 0;
}

float Animator::StateSpeed(const AnimState& s) const {
    return s.speed * (s.speedParameter >= 0 ? params_[s.speedParameter] : 1.0f);
}

float Animator::StateLength(const AnimState& s) const {
    // Empty states last a second so exit times still mean something.
    return s.clip >= 0 ? ctrl_->clips[s.clip].length : 1.0f;
}

// An empty list holds. Equals and NotEqual round both sides, so 2.4 equals 2.
bool Animator::ConditionsHold(const AnimTransition& t) const {
    for (const AnimCondition& c : t.conditions) {
        float v = params_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case AnimConditionMode::If: ok = v != 0; break;
            case AnimConditionMode::IfNot: ok = v == 0; break;
            case AnimConditionMode::Greater: ok = v > c.threshold; break;
            case AnimConditionMode::Less: ok = v < c.threshold; break;
            case AnimConditionMode::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
            case AnimConditionMode::NotEqual: ok = std::lround(v) != std::lround(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clearing a set trigger raises the epoch, so layers further on in the same Advance reopen their
// gates and no longer see it.
void Animator::ConsumeTriggers(const AnimTransition& t) {
    for (const AnimCondition& c : t.conditions)
        if (ctrl_->parameters[c.parameter].type == AnimParamType::Trigger) SetParam(c.parameter, 0);
}

// The gate holds what depends on parameters and is kept until the epoch or state changes, or
// rebuilt on each call with shortcuts off. Exit times depend on the clock and are tested every
// time. The first open transition that has reached its exit wins, any-state ones ahead of the
// state's own.
bool Animator::TryTransitions(const AnimLayer& layer, LayerRun& run, double prevTime, bool fresh) {
    const AnimState& current = layer.states[run.state];
    const double length = StateLength(current);
    const double prevNorm = prevTime / length, norm = run.time / length;
    const bool loop = current.clip >= 0 && ctrl_->clips[current.clip].loop;
    auto exitReached = [&](const AnimTransition& t) {
        if (!t.hasExitTime) return true;
        // Below 1 on a looping state the exit point comes round on every pass.
        if (loop && t.exitTime < 1) {
            // Finds the latest exit point at or before now. With exit 0.75, going from 1.7 to 1.8
            // gives k 1 and mark 1.75, which was just crossed; from 1.8 to 1.9 the mark is 1.75
            // again, already behind. At 0.5 the mark is -0.25, before the state began. A fresh
            // state also accepts a mark behind its start.
            double k = std::floor(norm - t.exitTime);
            double mark = k + t.exitTime;
            return mark >= 0 && (mark > prevNorm || fresh) && mark <= norm;
        }
        return norm >= t.exitTime;
    };
    if (!shortcuts_ || run.gateEpoch != epoch_ || run.gateState != run.state) OpenGate(layer, run);
    const int anyCount = static_cast<int>(layer.anyState.size());
    for (int i : run.open) {
        const AnimTransition& t = i < anyCount ? layer.anyState[i] : current.transitions[i - anyCount];
        if (!exitReached(t)) continue;
        ConsumeTriggers(t);
        StartTransition(layer, run, t);
        return true;
    }
    return false;
}

void Animator::OpenGate(const AnimLayer& layer, LayerRun& run) {
    run.open.clear();
    const int anyCount = static_cast<int>(layer.anyState.size());
    for (int i = 0; i < anyCount; ++i) {
        const AnimTransition& t = layer.anyState[i];
        if (t.to == run.state && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t)) run.open.push_back(i);
    }
    const auto& own = layer.states[run.state].transitions;
    for (size_t i = 0; i < own.size(); ++i)
        if (ConditionsHold(own[i])) run.open.push_back(anyCount + static_cast<int>(i));
    // TryTransitions and Steady use the list only while both stamps match; the state counts
    // because the transitions and the self check above depend on it.
    run.gateEpoch = epoch_;
    run.gateState = run.state;
}

// Tells whether the pose and events stay settled until the epoch changes. It relies on the gate
// TryTransitions has just checked; an open transition is still waiting for its exit time, so it
// rules steadiness out.
bool Animator::Steady(const AnimLayer& layer, const LayerRun& run) const {
    if (run.next >= 0 || run.fresh || !run.open.empty() || run.gateEpoch != epoch_ || run.gateState != run.state)
        return false;
    const AnimState& s = layer.states[run.state];
    if (s.clip < 0) return true;
    const AnimClip& clip = ctrl_->clips[s.clip];
    const float rate = StateSpeed(s);
    if (rate == 0) return true;  // time stands: the same pose, no event
    if (!(rate > 0)) return false;
    // Time only grows from here: no event may lie ahead, and the pose must be still from now on.
    if (clip.loop) return clip.events.empty() && clip.poseStart == clip.poseEnd;
    if (!clip.events.empty() && !(run.time >= clip.events.back().time)) return false;
    return clip.poseStart == clip.poseEnd || SampleTime(s, run.time) >= clip.poseEnd;
}

void Animator::StartTransition(const AnimLayer& layer, LayerRun& run, const AnimTransition& t) {
    // A duration that is not fixed is a share of the current state's length: 0.25 of 2 seconds is
    // 0.5.
    float duration = t.fixedDuration ? t.duration : t.duration * StateLength(layer.states[run.state]);
    // A cut replaces the state at once, so fadeDuration is above 0 wherever a fade divides by it.
    if (duration <= 0) {
        run.state = t.to;
        run.time = 0;
        run.fresh = true;
        run.next = -1;
        return;
    }
    run.next = t.to;
    run.nextTime = 0;
    run.fadeElapsed = 0;
    run.fadeDuration = duration;
}

// Takes the events in (from, to], so one on a frame's edge fires once: at 0.5 it belongs to the
// step 0..0.5 and not to 0.5..1. inclusive adds from itself. On a looping clip pass k shifts the
// times by k lengths: with length 2 an event at 0.5 comes at 4.5 in pass 2. A clock running
// backwards collects nothing.
void Animator::CollectEvents(const AnimState& s, double from, double to, bool inclusive) {
    if (s.clip < 0 || to < from) return;
    const AnimClip& clip = ctrl_->clips[s.clip];
    if (clip.events.empty()) return;
    const double len = clip.length;
    long first = 0, last = 0;
    // A huge step fires a bounded number of passes.
    if (clip.loop && !LoopPasses(from, to, len, 64, first, last)) return;
    for (long k = first; k <= last; ++k) {
        auto after = [&](const AnimClipEvent& e) {
            double at = k * len + e.time;
            return at > from || (inclusive && at >= from);
        };
        // Events are in time order: skip those before the span without testing each.
        auto it = clip.events.begin();
        if (shortcuts_) it = std::partition_point(clip.events.begin(), clip.events.end(), std::not_fn(after));
        for (; it != clip.events.end(); ++it) {
            double at = k * len + it->time;
            if (after(*it) && at <= to) pendingEvents_.push_back(it->event);
            else if (shortcuts_ && at > to) break;
        }
    }
}

void Animator::Advance(float dt) {
    Wake();
    if (!ctrl_ || !gameObject()) return;
    dt *= speed;
    if (dt < 0) dt = 0;
    // Every layer steady and its pose written: this frame would make the same pose again.
    bool still = shortcuts_ && poseWritten_;
    for (size_t l = 0; l < layers_.size(); ++l) {
        LayerRun& run = layers_[l];
        if (shortcuts_ && run.steadyEpoch == epoch_) {
            run.time += dt * run.steadyRate;
            continue;
        }
        still = false;
        const AnimLayer& layer = ctrl_->layers[l];
        const AnimState& s = layer.states[run.state];
        const bool wasFresh = run.fresh;
        const double prev = run.time;
        run.time += dt * StateSpeed(s);
        CollectEvents(s, prev, run.time, wasFresh);
        run.fresh = false;
        if (run.next >= 0) {
            const AnimState& n = layer.states[run.next];
            const double prevNext = run.nextTime;
            run.nextTime += dt * StateSpeed(n);
            CollectEvents(n, prevNext, run.nextTime, false);
            run.fadeElapsed += dt;
            if (run.fadeElapsed >= run.fadeDuration) {
                // The new state keeps the time it gathered while fading in, so its clip does not
                // jump. Transitions are not tried during a fade.
                run.state = run.next;
                run.time = run.nextTime;
                run.next = -1;
            }
            continue;
        }
        if (!TryTransitions(layer, run, prev, wasFresh)) {
            if (shortcuts_ && Steady(layer, run)) {
                run.steadyEpoch = epoch_;
                run.steadyRate = StateSpeed(s);
            }
            continue;
        }
        // The state just entered fires its start events now, like the rest of its first frame.
        CollectEvents(layer.states[run.next >= 0 ? run.next : run.state], 0, 0, true);
        // A cut has set fresh again; left so, the next Advance would fire the events at 0 a second
        // time.
        run.fresh = false;
    }
    if (!still) WritePose();
    if (pendingEvents_.empty()) return;
    // Receivers may change this animator (even its controller), so they run last on copies.
    std::vector<AnimationEvent> events;
    // The swap empties the member first, so a receiver that resets this animator does not disturb
    // the list being sent.
    events.swap(pendingEvents_);
    Weak<GameObject> self(gameObject());
    for (const AnimationEvent& e : events) {
        GameObject* o = self.Get();
        if (!o) break;
        if (!SendAnimationEvent(*o, e))
            report_.Warn("receiver:" + e.function, Where() + ": no receiver for animation event '" + e.function + "'");
    }
}

// --- Pose ---

double Animator::SampleTime(const AnimState& s, double time) const {
    if (s.clip < 0) return 0;
    const AnimClip& clip = ctrl_->clips[s.clip];
    double t = time;
    if (clip.loop) {
        // With length 2, 3.5 gives 1.5 and -0.5 gives 1.5; at 4 fmod gives 0 and the clip's end,
        // 2, is used.
        t = std::fmod(time, static_cast<double>(clip.length));
        if (t < 0) t += clip.length;
        // The last frame of a pass shows the clip's end, not its start.
        if (t == 0 && time > 0) t = clip.length;
    } else if (t > clip.length) {
        t = clip.length;
    }
    return t;
}

double Animator::PoseSample(const AnimState& s, double time) const {
    const double t = SampleTime(s, time);
    // Times at which the curves hold still fold to one edge: with poseEnd 0.5, 0.7 and 0.9 both
    // give 0.5, so WritePose sees equal keys and skips its work.
    return shortcuts_ && s.clip >= 0 ? ctrl_->clips[s.clip].PoseTime(t) : t;
}

void Animator::ApplyClip(const AnimState& s, double t, std::vector<AnimValue>& values) const {
    if (s.clip < 0) return;
    const AnimClip& clip = ctrl_->clips[s.clip];
    for (const AnimCurve& c : clip.curves) {
        AnimValue v = c.Evaluate(static_cast<float>(t));
        AnimValue& out = values[c.binding];
        // Components past count keep what values held: a position of [x, y] leaves z to the layers
        // below or the default.
        for (int i = 0; i < c.count; ++i) out[i] = v[i];
    }
}

// First gathers, per layer, the states, sample times and fade the pose depends on. Layer weights
// are not in the key, since they come from the const controller. When the keys equal the last ones
// the rest is skipped; otherwise the layers are laid over the defaults in order and the bindings
// whose value changed are written.
void Animator::WritePose() {
    keyScratch_.clear();
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimLayer& layer = ctrl_->layers[l];
        const LayerRun& run = layers_[l];
        const bool fading = run.next >= 0;
        keyScratch_.push_back({run.state, run.next, PoseSample(layer.states[run.state], run.time),
                               fading ? PoseSample(layer.states[run.next], run.nextTime) : 0.0,
                               fading ? Clamp01(run.fadeElapsed / run.fadeDuration) : 0.0f});
    }
    if (shortcuts_ && poseWritten_ && keyScratch_ == poseKey_) return;
    poseKey_.swap(keyScratch_);
    const size_t n = bindings_.size();
    pose_.resize(n);
    // Starting from the defaults lets a property that the current states do not drive go back to
    // rest.
    for (size_t i = 0; i < n; ++i) pose_[i] = bindings_[i].defaults;
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimLayer& layer = ctrl_->layers[l];
        const LayerRun& run = layers_[l];
        const PoseKey& key = poseKey_[l];
        const float weight = l == 0 ? 1.0f : Clamp01(layer.weight);
        if (run.next < 0 && weight >= 1) {
            ApplyClip(layer.states[run.state], key.time, pose_);  // nothing to mix: straight in
            continue;
        }
        // Both sides of a fade start from the layers below, so a property only one state drives
        // fades against them: with alpha 1 below, 0 in the next state and fade 0.25, the result is
        // 0.75.
        layerA_ = pose_;
        ApplyClip(layer.states[run.state], key.time, layerA_);
        if (run.next >= 0) {
            layerB_ = pose_;
            ApplyClip(layer.states[run.next], key.nextTime, layerB_);
            const float w = key.fade;
            for (size_t i = 0; i < n; ++i) layerA_[i] = Mix(layerA_[i], layerB_[i], w);
        }
        for (size_t i = 0; i < n; ++i) pose_[i] = weight >= 1 ? layerA_[i] : Mix(pose_[i], layerA_[i], weight);
    }
    for (size_t i = 0; i < n; ++i) {
        Binding& b = bindings_[i];
        if (!b.bound || (b.hasWritten && b.written == pose_[i])) continue;
        Write(b, ctrl_->bindings[i], pose_[i]);
    }
    // Last, because Write clears it.
    poseWritten_ = true;
}

void Animator::Write(Binding& b, const AnimBinding& what, const AnimValue& v) {
    poseWritten_ = false;  // a write that is not the pose's (defaults restored)
    GameObject* o = b.target.Get();
    if (!o) return;
    b.written = v;
    b.hasWritten = true;
    Transform& t = o->GetTransform();
    switch (what.property) {
        case AnimProperty::Position: t.SetLocalPosition({v[0], v[1], v[2]}); break;
        case AnimProperty::Scale: t.SetLocalScale({v[0], v[1], v[2]}); break;
        case AnimProperty::Rotation: t.SetLocalRotation(v[0]); break;
        case AnimProperty::Color: b.color.Set({v[0], v[1], v[2], v[3]}); break;
        case AnimProperty::Alpha:
            // The colour is read back first to keep its r, g and b.
            if (auto c = b.color.Get()) {
                c->a = v[0];
                b.color.Set(*c);
            }
            break;
        case AnimProperty::Active: {
            // Evaluate and Mix blend false and true as 0 and 1 like other values, so the flag
            // flips half way.
            bool active = v[0] >= 0.5f;
            if (o->ActiveSelf() != active) o->SetActive(active);
            break;
        }
    }
}

}  // namespace engine
