/*
 * Runs timed animations of an object's position, scale, rotation or colour, and of plain values,
 * as entries in a list held by a module of the world. Calls that start a tween go through Start,
 * which reads the options into a Running entry and hands it to TweenSystem. In the Update phase
 * Run steps the live entries: Step counts down the delay, Begin reads the starting values, Apply
 * writes the value for the current time, and callbacks follow. Stopping, replacing or finishing
 * only marks an entry done; Run erases it after its loop, because callbacks can start or stop
 * tweens during the walk.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/AsciiText.h"
#include "engine/anim/AnimColorTarget.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/AnimReportOnce.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReportOnce.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Kind decides how the end values are worked out and blended; Channel decides which property is
// read at the start and written each frame. A punch of the scale is thus Kind::Punch on
// Channel::Scale.
enum class Kind { Move, MovePath, Scale, Rotate, Value, Color, Punch, Shake };
enum class Channel { None, Position, Scale, Rotation, Color };
enum class ValueType { Float, Vector, Color };

// Written in lower case because TweenOptions stores its keys that way. The list only serves the
// warning in Start, so an option added to Begin or Start belongs here too, or using it is reported
// as not known.
constexpr const char* kKnownKeys[] = {
    "time", "delay", "speed", "easetype", "looptype", "name", "ignoretimescale", "islocal", "onstart", "onupdate",
    "oncomplete", "onstarttarget", "onupdatetarget", "oncompletetarget", "oncompleteparams", "position", "amount",
    "x", "y", "z", "path", "movetopath", "scale", "rotation", "from", "to", "color", "alpha"};

// Holds either a function or the name of a receiver; Call prefers the function. The bool test lets
// Step skip the copy when neither is there.
struct Callback {
    std::function<void()> fn;
    std::string name;
    // When a target was set but no longer resolves, Call does nothing; it falls back to the
    // tween's own object only if none was set.
    Weak<GameObject> target;
    AnimationEvent args;
    explicit operator bool() const { return fn || !name.empty(); }
};

// One tween from Start until Run erases it. Start fills in the options and timing; from, to, path
// and the colours are settled in Begin, once the delay is over.
struct Running {
    TweenId id = 0;
    Kind kind = Kind::Move;
    Channel channel = Channel::None;  // what it drives on the object, for punch and shake too
    std::string name;
    Weak<GameObject> object;
    // Tells a value tween started without an owner, which keeps running, from a tween whose object
    // has died, which Run ends.
    bool hasObject = false;
    TweenOptions options;
    // elapsed counts within the current pass and leaves out the delay, which is used up in
    // delayLeft.
    float time = 1, delayLeft = 0, elapsed = 0;
    Ease ease = Ease::OutExpo;
    TweenLoop loop = TweenLoop::None;
    bool realTime = false, local = false, paused = false, started = false, forward = true, done = false;
    ValueType valueType = ValueType::Vector;
    // A rotation uses only z and a float value only x, so one vector formula serves them all. For
    // punch and shake, from is the resting value and to is the size of the swing, not a
    // destination.
    Vec3 from, to;
    Color colorFrom, colorTo;
    std::vector<Vec3> path;
    AnimColorTarget color;
    uint32_t noise = 1;
    Callback onStart, onComplete;
    std::function<void(float)> onUpdateFloat;
    std::function<void(Vec3)> onUpdateVector;
    std::function<void(Color)> onUpdateColor;
    Callback onUpdate;
};

// Blends from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend the curve, which makes neighbouring
// segments join smoothly.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

// Points passed through in order; the ends are mirrored so the curve starts and ends on them.
Vec3 AlongPath(const std::vector<Vec3>& pts, float t) {
    if (pts.empty()) return {};
    if (pts.size() == 1) return pts[0];
    const int segments = static_cast<int>(pts.size()) - 1;
    // Each segment gets an equal share of t whatever its length. With 4 points there are 3
    // segments, so t = 0.5 gives f = 1.5: segment 1, halfway between pts[1] and pts[2]. The clamp
    // cuts off eases that go beyond 0 or 1.
    float f = Clamp01(t) * segments;
    // At t = 1, f equals segments; the min keeps i on the last segment with u = 1, which is its
    // end point.
    int i = std::min(static_cast<int>(f), segments - 1);
    float u = f - i;
    auto at = [&](int k) {
        if (k < 0) return pts[0] * 2 - pts[1];
        if (k > segments) return pts[segments] * 2 - pts[segments - 1];
        return pts[k];
    };
    return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), u);
}

// A kick out and back that dies away by the end.
float PunchCurve(float t) {
    if (t <= 0 || t >= 1) return 0;
    // Two full swings under a squared fade: t = 0.125 gives about 0.77 and t = 0.375 about -0.39,
    // so each kick is weaker than the one before.
    return std::sin(t * kPi * 4) * (1 - t) * (1 - t);
}

// Advances a linear congruential generator and maps it to [-1, 1). The low 8 bits are dropped
// because they vary least well in such a generator, and the 24 left fit a float exactly.
float NextNoise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2 - 1;
}

struct TweenSystem {
    explicit TweenSystem(World& world) : world_(world) {
        world.AddSystem(FramePhase::Update, [this] { Run(); });
    }

    TweenId Add(Running r) {
        // Ids begin at 1, leaving 0 for Start to return when no tween was made.
        r.id = nextId_++;
        // Seeded from the id alone, so tweens shaking at the same time get different patterns.
        r.noise = static_cast<uint32_t>(r.id * 2654435761u) | 1u;
        tweens_.push_back(std::move(r));
        return tweens_.back().id;
    }

    // Entries marked done are skipped, so a tween stopped or finished earlier in the frame already
    // counts as gone. The pointer holds only until the list changes.
    Running* Find(TweenId id) {
        for (auto& t : tweens_)
            if (t.id == id && !t.done) return &t;
        return nullptr;
    }

    template <class Pred>
    void StopIf(Pred pred) {
        // Marks without erasing: this can be called from a callback inside Run, where removing
        // entries would shift the ones Run still reaches by index.
        for (auto& t : tweens_)
            if (!t.done && pred(t)) t.done = true;
    }

    void Run() {
        const Time& time = world_.GetTime();
        // During the loop the list can grow but never shrink, so indices below count stay valid
        // even when the vector reallocates.
        const size_t count = tweens_.size();  // tweens started by callbacks begin next frame
        for (size_t i = 0; i < count; ++i) {
            // A paused entry gets no Step, which freezes its remaining delay as well as its
            // elapsed time.
            if (tweens_[i].done || tweens_[i].paused) continue;
            if (tweens_[i].hasObject && !tweens_[i].object.IsAlive()) {
                tweens_[i].done = true;
                continue;
            }
            Step(i, tweens_[i].realTime ? time.UnscaledDeltaTime() : time.DeltaTime());
        }
        std::erase_if(tweens_, [](const Running& t) { return t.done; });
    }

    void Step(size_t i, float dt);
    bool Begin(Running& t);
    void Apply(Running& t, float pass);
    void Call(const Callback& c, GameObject* self);

    World& world_;
    std::vector<Running> tweens_;
    TweenId nextId_ = 1;
    AnimReportOnce report_;
};

// A function is called without arguments; args, and with them oncompleteparams, reach only a
// receiver found by name.
void TweenSystem::Call(const Callback& c, GameObject* self) {
    if (c.fn) {
        c.fn();
        return;
    }
    if (c.name.empty()) return;
    GameObject* target = c.target.WasSet() ? c.target.Get() : self;
    if (!target) return;
    if (!SendAnimationEvent(*target, c.args))
        report_.Warn("receiver:" + c.name, "Tween on '" + target->Path() + "': no receiver named '" + c.name + "'");
}

// Settles the start and end values. It runs when the delay is over, so a tween starts from where
// the object is then, not where it was when Start was called. Returning false makes Step drop the
// tween with neither onstart nor oncomplete. Tweens with a channel always have an object, and Run
// has checked it just before, so tr can be used below.
bool TweenSystem::Begin(Running& t) {
    GameObject* o = t.object.Get();
    const TweenOptions& op = t.options;
    Transform* tr = o ? &o->GetTransform() : nullptr;
    // Replaces only the axes that were given: position (1, 2, 3) with y = 5 gives (1, 5, 3).
    auto axes = [&](Vec3 v) {
        if (auto x = op.Number("x")) v.x = *x;
        if (auto y = op.Number("y")) v.y = *y;
        if (auto z = op.Number("z")) v.z = *z;
        return v;
    };
    // Starting a move, scale, rotation or colour tween replaces the one running on that object.
    if (t.kind != Kind::Punch && t.kind != Kind::Shake && t.channel != Channel::None && o) {
        // The match is by channel, so a path move replaces a plain move and a fade replaces a
        // colour tween. Entries still in their delay are left alone and will replace this one when
        // they begin. Punches and shakes neither replace nor get replaced.
        const TweenId self = t.id;
        const Channel ch = t.channel;
        for (auto& other : tweens_)
            if (other.id != self && !other.done && other.started && other.channel == ch && other.kind != Kind::Punch &&
                other.kind != Kind::Shake && other.object == o)
                other.done = true;
    }
    switch (t.channel) {
        case Channel::Position: t.from = t.local ? tr->LocalPosition() : tr->Position(); break;
        case Channel::Scale: t.from = tr->LocalScale(); break;
        case Channel::Rotation: t.from = {0, 0, t.local ? tr->LocalRotation() : tr->Rotation()}; break;
        case Channel::Color: {
            // Looked up once here and kept, so that Apply can write the colour each frame without
            // searching the object again.
            t.color = AnimColorTarget::Find(*o);
            auto c = t.color.Get();
            if (!c) {
                report_.Warn("color:" + o->Path(), "Tween on '" + o->Path() + "': nothing there has a colour");
                return false;
            }
            t.colorFrom = *c;
            break;
        }
        case Channel::None: break;
    }
    switch (t.kind) {
        case Kind::Move:
            // An absolute position wins over a relative amount. With neither, the single axes
            // replace parts of the current position, so x alone moves sideways and keeps y and z.
            if (auto p = op.Vector("position")) t.to = axes(*p);
            else if (auto a = op.Vector("amount")) t.to = t.from + *a;
            else t.to = axes(t.from);
            break;
        case Kind::MovePath: {
            const TweenValue* v = op.Find("path");
            const auto* pts = v ? std::get_if<std::vector<Vec3>>(v) : nullptr;
            if (!pts || pts->empty()) {
                report_.Warn("path", "Tween on '" + o->Path() + "': a path tween needs points");
                return false;
            }
            t.path.clear();
            // Putting the current position first makes the object travel to the first point; with
            // movetopath false it jumps there when the tween begins.
            if (op.Flag("movetopath", true)) t.path.push_back(t.from);
            t.path.insert(t.path.end(), pts->begin(), pts->end());
            break;
        }
        case Kind::Scale:
            // A single number spreads to all axes before x, y and z are applied: scale 2 with x =
            // 1 gives (1, 2, 2).
            if (auto s = op.Vector("scale")) t.to = axes(*s);
            else if (auto n = op.Number("scale")) t.to = axes({*n, *n, *n});
            else t.to = axes(t.from);
            break;
        case Kind::Rotate:
            // Angles are blended as plain numbers without taking the shorter way round: going from
            // 350 to rotation 10 turns back through 340 degrees, while amount 20 ends at 370.
            if (auto r = op.Number("rotation")) t.to = {0, 0, *r};
            else if (auto rv = op.Vector("rotation")) t.to = {0, 0, rv->z};
            else if (auto a = op.Number("amount")) t.to = {0, 0, t.from.z + *a};
            else if (auto av = op.Vector("amount")) t.to = {0, 0, t.from.z + av->z};
            else t.to = axes(t.from);
            break;
        case Kind::Value: {
            const TweenValue* f = op.Find("from");
            const TweenValue* to = op.Find("to");
            // Both values must have the same type, except that numbers mix freely: int 0 to float
            // 1 passes, Vec2 to Vec3 does not. The reads of "to" below rely on this check.
            if (!f || !to || (f->index() != to->index() && !(op.Number("from") && op.Number("to")))) {
                report_.Warn("value", "Tween value needs from and to of one type");
                return false;
            }
            if (auto a = op.Number("from")) {
                t.valueType = ValueType::Float;
                t.from = {*a, 0, 0};
                t.to = {*op.Number("to"), 0, 0};
            } else if (auto va = op.Vector("from")) {
                t.valueType = ValueType::Vector;
                t.from = *va;
                t.to = op.Vector("to").value_or(Vec3{});
            } else if (auto* ca = std::get_if<Color>(f)) {
                t.valueType = ValueType::Color;
                t.colorFrom = *ca;
                t.colorTo = std::get<Color>(*to);
            } else {
                report_.Warn("valuetype", "Tween value takes numbers, vectors or colours");
                return false;
            }
            break;
        }
        case Kind::Color:
            // Without a colour the target starts as the current one, so giving only alpha changes
            // nothing but the opacity. alpha is applied last and overrides the alpha of a given
            // colour.
            if (const TweenValue* c = op.Find("color"); c && std::holds_alternative<Color>(*c)) t.colorTo = std::get<Color>(*c);
            else t.colorTo = t.colorFrom;
            if (auto a = op.Number("alpha")) t.colorTo.a = *a;
            break;
        case Kind::Punch:
        case Kind::Shake:
            // A plain number shakes or kicks all axes alike, but for a rotation it goes to z, the
            // only part Apply uses there.
            if (auto a = op.Vector("amount")) t.to = *a;
            else if (auto n = op.Number("amount")) t.to = t.channel == Channel::Rotation ? Vec3{0, 0, *n} : Vec3{*n, *n, *n};
            else t.to = axes({});
            break;
    }
    // Comes after the switch because it needs the final to and path. Speed takes the place of
    // time: 10 units at speed 4 last 2.5 s. A path is measured along straight lines between its
    // points, a little shorter than the curve, and other kinds ignore speed.
    if (auto sp = op.Number("speed"); sp && *sp > 0 && (t.kind == Kind::Move || t.kind == Kind::MovePath)) {
        float length = 0;
        if (t.kind == Kind::Move) length = Vec3::Distance(t.from, t.to);
        else
            for (size_t k = 1; k < t.path.size(); ++k) length += Vec3::Distance(t.path[k - 1], t.path[k]);
        t.time = length / *sp;
    }
    return true;
}

// pass is the place within the pass from 0 to 1, already turned round by Step on the way back of a
// ping-pong. The values written are absolute, so if a punch and a move drive the same property,
// the later entry in the list decides the frame.
void TweenSystem::Apply(Running& t, float pass) {
    GameObject* o = t.object.Get();
    // Easing 1 - pass on the way back retraces the outward curve in reverse. Punch and shake carry
    // their own fade and take no ease.
    const float p = (t.kind == Kind::Punch || t.kind == Kind::Shake) ? pass : Evaluate(t.ease, pass);
    Vec3 v;
    switch (t.kind) {
        case Kind::Move:
        case Kind::Scale:
        case Kind::Rotate: v = t.from + (t.to - t.from) * p; break;
        case Kind::MovePath: v = AlongPath(t.path, p); break;
        case Kind::Punch: v = t.from + t.to * PunchCurve(pass); break;
        case Kind::Shake: {
            // Fades in a straight line: with amount 4, a quarter of the way through, an axis
            // strays at most 3. At the end the strength is 0, which puts the object exactly on its
            // resting value.
            const float strength = pass >= 1 ? 0.0f : 1 - pass;
            v = t.from + Vec3{t.to.x * NextNoise(t.noise), t.to.y * NextNoise(t.noise), t.to.z * NextNoise(t.noise)} * strength;
            break;
        }
        case Kind::Value:
            // Only the handler matching the value's type is called; an onupdate without parameters
            // is run by Step afterwards. Nothing is written to the object, hence the early return.
            if (t.valueType == ValueType::Color) {
                Color c = Color::Lerp(t.colorFrom, t.colorTo, p);
                if (t.onUpdateColor) t.onUpdateColor(c);
            } else {
                Vec3 x = t.from + (t.to - t.from) * p;
                if (t.valueType == ValueType::Float && t.onUpdateFloat) t.onUpdateFloat(x.x);
                if (t.valueType == ValueType::Vector && t.onUpdateVector) t.onUpdateVector(x);
            }
            return;
        case Kind::Color: t.color.Set(Color::Lerp(t.colorFrom, t.colorTo, p)); return;
    }
    if (!o) return;
    Transform& tr = o->GetTransform();
    switch (t.channel) {
        case Channel::Position:
            if (t.local) tr.SetLocalPosition(v);
            else tr.SetPosition(v);
            break;
        case Channel::Scale: tr.SetLocalScale(v); break;
        case Channel::Rotation:
            if (t.local) tr.SetLocalRotation(v.z);
            else tr.SetRotation(v.z);
            break;
        default: break;
    }
}

// Advances one entry by dt seconds: delay, start, value, onupdate, then the end of the pass. After
// each callback it checks done again, since the callback may have stopped this very tween.
void TweenSystem::Step(size_t i, float dt) {
    // Callbacks may add tweens (moving the vector), so the entry is looked up again after each.
    auto self = [&]() -> Running& { return tweens_[i]; };
    if (!self().started) {
        if (self().delayLeft > 0) {
            self().delayLeft -= dt;
            if (self().delayLeft > 0) return;
            // With 0.05 s of delay left and a frame of 0.08 s, delayLeft becomes -0.03 and the
            // tween starts with 0.03 s.
            dt = -self().delayLeft;  // the rest of this frame counts for the tween
        }
        self().started = true;
        if (!Begin(self())) {
            self().done = true;
            return;
        }
        Callback start = self().onStart;
        Call(start, self().object.Get());
        // A tween stopped by its own onstart ends here, before any value has been applied.
        if (self().done) return;
    }
    Running& t = self();
    t.elapsed += dt;
    const float duration = std::max(t.time, 0.0f);
    const bool passEnded = t.elapsed >= duration;
    // A time of zero or less goes straight to the end value and finishes the pass in its first
    // step.
    float pass = duration > 0 ? Clamp01(t.elapsed / duration) : 1.0f;
    Apply(t, t.forward ? pass : 1 - pass);
    GameObject* obj = t.object.Get();
    // Copied (the call may move the list), and only when there is one: most tweens have none.
    if (t.onUpdate) {
        Callback update = t.onUpdate;
        Call(update, obj);
    }
    // Stopping the tween from onupdate also skips oncomplete, even when this was the last frame of
    // the pass.
    if (!passEnded || self().done) return;
    Running& r = self();
    Callback complete = r.onComplete;
    // Marked done before oncomplete runs, so inside that callback IsRunning is already false and
    // Count leaves this tween out.
    if (r.loop == TweenLoop::None) r.done = true;
    else {
        // Carries the overshoot into the next pass to keep loops in time: 1.25 s into a 1 s pass
        // continues at 0.25. A step spanning several passes still gives one turn and one
        // oncomplete. Begin is not run again, so a looping MoveBy repeats the same stretch instead
        // of moving on.
        r.elapsed = duration > 0 ? std::fmod(r.elapsed - duration, duration) : 0.0f;
        if (r.loop == TweenLoop::PingPong) r.forward = !r.forward;
    }
    Call(complete, obj);
}

// Without an object, as for a value tween with no owner, the current world is used.
TweenSystem* SystemFor(GameObject* object) {
    World* w = object ? &object->GetWorld() : World::CurrentOrNull();
    return w ? &w->Module<TweenSystem>() : nullptr;
}

// Takes text as a receiver name or a function without parameters. A value of another type leaves
// the callback empty; Start reads the onupdate functions that take a value separately.
Callback ReadCallback(const TweenOptions& op, const char* key, const char* targetKey) {
    Callback c;
    if (const TweenValue* v = op.Find(key)) {
        if (auto* fn = std::get_if<std::function<void()>>(v)) c.fn = *fn;
        else if (auto* s = std::get_if<std::string>(v)) c.name = *s;
    }
    if (const TweenValue* t = op.Find(targetKey))
        if (auto* w = std::get_if<Weak<GameObject>>(t)) c.target = *w;
    c.args.function = c.name;
    return c;
}

// Shared entry of the starting calls. Returns 0 when the object is gone or there is no world;
// otherwise the id of a tween whose end values are not worked out until Begin.
TweenId Start(GameObject* object, const TweenOptions& op, Kind kind, Channel channel, bool needsObject = true) {
    if (needsObject && !Alive(object)) {
        Log::Warning("Tween started on a missing object");
        return 0;
    }
    TweenSystem* system = SystemFor(object);
    if (!system) return 0;
    for (const auto& entry : op.Entries()) {
        const std::string& key = entry.first;  // not a structured binding: clang 14 cannot capture one
        if (std::find_if(std::begin(kKnownKeys), std::end(kKnownKeys), [&](const char* k) { return key == k; }) ==
            std::end(kKnownKeys))
            ReportOnce::Warn("tween key:" + key, "Tween option '" + key + "' is not known and is ignored");
    }

    Running r;
    r.kind = kind;
    r.channel = channel;
    r.object.Reset(object);
    r.hasObject = object != nullptr;
    // Kept as a copy because Begin reads it later, after the delay.
    r.options = op;
    r.time = op.Number("time").value_or(1.0f);
    r.delayLeft = op.Number("delay").value_or(0.0f);
    r.name = op.Text("name").value_or("");
    r.realTime = op.Flag("ignoretimescale", false);
    r.local = op.Flag("islocal", false);
    if (const TweenValue* e = op.Find("easetype")) {
        if (auto* ease = std::get_if<Ease>(e)) r.ease = *ease;
        else if (auto* s = std::get_if<std::string>(e)) {
            if (auto parsed = EaseFromName(*s)) r.ease = *parsed;
            else ReportOnce::Warn("tween ease:" + *s, "Tween easetype '" + *s + "' is not known; easeOutExpo is used");
        }
    }
    if (const TweenValue* l = op.Find("looptype")) {
        if (auto* loop = std::get_if<TweenLoop>(l)) r.loop = *loop;
        else if (auto* s = std::get_if<std::string>(l)) {
            const std::string v = AsciiLower(*s);
            if (v == "loop") r.loop = TweenLoop::Loop;
            else if (v == "pingpong") r.loop = TweenLoop::PingPong;
            else if (v != "none") ReportOnce::Warn("tween loop:" + *s, "Tween looptype '" + *s + "' is not known");
        }
    }
    r.onStart = ReadCallback(op, "onstart", "onstarttarget");
    r.onComplete = ReadCallback(op, "oncomplete", "oncompletetarget");
    r.onUpdate = ReadCallback(op, "onupdate", "onupdatetarget");
    if (const TweenValue* p = op.Find("oncompleteparams")) {
        if (auto* s = std::get_if<std::string>(p)) r.onComplete.args.stringParameter = *s;
        // A number fills both fields, the integer one cut toward zero: 2.7 arrives as 2.7 and 2.
        if (auto n = op.Number("oncompleteparams")) {
            r.onComplete.args.floatParameter = *n;
            r.onComplete.args.intParameter = static_cast<int>(*n);
        }
    }
    if (const TweenValue* u = op.Find("onupdate")) {
        if (auto* f = std::get_if<std::function<void(float)>>(u)) r.onUpdateFloat = *f;
        if (auto* f = std::get_if<std::function<void(Vec3)>>(u)) r.onUpdateVector = *f;
        if (auto* f = std::get_if<std::function<void(Color)>>(u)) r.onUpdateColor = *f;
    }
    return system->Add(std::move(r));
}

}  // namespace

// With a path, the points alone set the route; position and x, y, z play no part.
TweenId Tween::MoveTo(GameObject* o, const TweenOptions& op) {
    return Start(o, op, op.Has("path") ? Kind::MovePath : Kind::Move, Channel::Position);
}
TweenId Tween::MoveBy(GameObject* o, const TweenOptions& op) {
    // x, y and z are parts of the amount here, not absolute coordinates.
    TweenOptions by;
    for (auto& [k, v] : op.Entries())
        if (k != "x" && k != "y" && k != "z") by.Set(k, v);
    // An explicit amount wins; otherwise axes not given count as 0, so x = 3 alone becomes (3, 0,
    // 0).
    if (!by.Has("amount")) by.Set("amount", Vec3{op.Number("x").value_or(0), op.Number("y").value_or(0), op.Number("z").value_or(0)});
    return Start(o, by, Kind::Move, Channel::Position);
}
TweenId Tween::ScaleTo(GameObject* o, const TweenOptions& op) { return Start(o, op, Kind::Scale, Channel::Scale); }
TweenId Tween::RotateTo(GameObject* o, const TweenOptions& op) {
    TweenOptions to = op;
    if (!to.Has("rotation") && to.Has("z")) to.Set("rotation", *op.Number("z"));
    return Start(o, to, Kind::Rotate, Channel::Rotation);
}
// rotation is left out because Begin would take it as an absolute angle ahead of the amount; z
// becomes the amount.
TweenId Tween::RotateBy(GameObject* o, const TweenOptions& op) {
    TweenOptions by;
    for (auto& [k, v] : op.Entries())
        if (k != "z" && k != "rotation") by.Set(k, v);
    if (!by.Has("amount")) by.Set("amount", op.Number("z").value_or(0));
    return Start(o, by, Kind::Rotate, Channel::Rotation);
}
// The owner is optional; when given, the tween ends with it.
TweenId Tween::ValueTo(GameObject* o, const TweenOptions& op) { return Start(o, op, Kind::Value, Channel::None, false); }
TweenId Tween::ColorTo(GameObject* o, const TweenOptions& op) { return Start(o, op, Kind::Color, Channel::Color); }
// Dropping color keeps the object's present tint, and without an alpha it fades to fully
// transparent.
TweenId Tween::FadeTo(GameObject* o, const TweenOptions& op) {
    TweenOptions fade;
    for (auto& [k, v] : op.Entries())
        if (k != "color") fade.Set(k, v);
    if (!fade.Has("alpha")) fade.Set("alpha", 0.0f);
    return Start(o, fade, Kind::Color, Channel::Color);
}
TweenId Tween::PunchPosition(GameObject* o, const TweenOptions& op) { return Start(o, op, Kind::Punch, Channel::Position); }
TweenId Tween::PunchScale(GameObject* o, const TweenOptions& op) { return Start(o, op, Kind::Punch, Channel::Scale); }
TweenId Tween::PunchRotation(GameObject* o, const TweenOptions& op) { return Start(o, op, Kind::Punch, Channel::Rotation); }
TweenId Tween::ShakePosition(GameObject* o, const TweenOptions& op) { return Start(o, op, Kind::Shake, Channel::Position); }
TweenId Tween::ShakeScale(GameObject* o, const TweenOptions& op) { return Start(o, op, Kind::Shake, Channel::Scale); }
TweenId Tween::ShakeRotation(GameObject* o, const TweenOptions& op) { return Start(o, op, Kind::Shake, Channel::Rotation); }

// Creates no tween and keeps no state: each call covers dt / time of the distance left. With time
// 1 and frames of 0.1 s, going from 0 to 10 gives 1, then 1.9, so it slows down as it nears the
// target. A time of zero or less jumps there.
void Tween::MoveUpdate(GameObject* o, const TweenOptions& op) {
    if (!Alive(o)) return;
    Transform& tr = o->GetTransform();
    const bool local = op.Flag("islocal", false);
    const Time& time = o->GetWorld().GetTime();
    const float dt = op.Flag("ignoretimescale", false) ? time.UnscaledDeltaTime() : time.DeltaTime();
    const float duration = op.Number("time").value_or(1.0f);
    Vec3 from = local ? tr.LocalPosition() : tr.Position();
    Vec3 to = op.Vector("position").value_or(from);
    if (auto x = op.Number("x")) to.x = *x;
    if (auto y = op.Number("y")) to.y = *y;
    if (auto z = op.Number("z")) to.z = *z;
    const float k = duration > 0 ? Clamp01(dt / duration) : 1.0f;
    Vec3 v = Vec3::Lerp(from, to, k);
    if (local) tr.SetLocalPosition(v);
    else tr.SetPosition(v);
}

// Also true for a tween that is paused or still waiting out its delay.
bool Tween::IsRunning(TweenId id) {
    World* w = World::CurrentOrNull();
    auto* s = w ? w->FindModule<TweenSystem>() : nullptr;
    return s && s->Find(id);
}

int Tween::Count(GameObject* o) {
    auto* s = o ? o->GetWorld().FindModule<TweenSystem>() : nullptr;
    if (!s) return 0;
    int n = 0;
    // Adds 1 for each entry on the object that is not done, including delayed and paused ones.
    for (auto& t : s->tweens_) n += !t.done && t.object == o;
    return n;
}

void Tween::Stop(GameObject* o) {
    if (auto* s = o ? o->GetWorld().FindModule<TweenSystem>() : nullptr)
        s->StopIf([o](const Running& t) { return t.object == o; });
}

// Without an object to lead to a world, this acts on the current one.
void Tween::StopByName(std::string_view name) {
    World* w = World::CurrentOrNull();
    if (auto* s = w ? w->FindModule<TweenSystem>() : nullptr) s->StopIf([name](const Running& t) { return t.name == name; });
}

void Tween::StopByName(GameObject* o, std::string_view name) {
    if (auto* s = o ? o->GetWorld().FindModule<TweenSystem>() : nullptr)
        s->StopIf([o, name](const Running& t) { return t.object == o && t.name == name; });
}

void Tween::StopAll() {
    World* w = World::CurrentOrNull();
    if (auto* s = w ? w->FindModule<TweenSystem>() : nullptr) s->StopIf([](const Running&) { return true; });
}

// Affects only tweens already in the list; one started on the object afterwards runs normally.
void Tween::Pause(GameObject* o) {
    if (auto* s = o ? o->GetWorld().FindModule<TweenSystem>() : nullptr)
        for (auto& t : s->tweens_)
            if (t.object == o) t.paused = true;
}

// Time and delay were left untouched by the pause, so each tween goes on from where it stood.
void Tween::Resume(GameObject* o) {
    if (auto* s = o ? o->GetWorld().FindModule<TweenSystem>() : nullptr)
        for (auto& t : s->tweens_)
            if (t.object == o) t.paused = false;
}

}  // namespace engine
