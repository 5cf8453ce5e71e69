#pragma once
// engine/anim: animation state machines and clips, tweens and easing, skeletons and
// animation events. Needs core, io (data files), scene (colour fields) and render
// (skeletons draw as renderers).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimColorTarget.h"
#include "engine/anim/AnimReportOnce.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Watched.h"
#include "engine/core/Weak.h"

namespace engine {

struct AnimatorSystem;

struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    float normalizedTime = 0;  // whole loops count up: 1.5 is half-way through the second pass
    float length = 0;          // seconds of the state's clip at speed 1
    float speed = 1;
    bool loop = false;
    // "Open" or "Base Layer.Open".
    bool IsName(std::string_view n) const;
};

// Plays a state machine (AnimatorController) on its object: parameters drive transitions,
// clips write positions, scales, rotations, colours and active flags of the object and
// its children, and clip events call the object's named receivers (AnimEventReceivers).
// Runs after every component's Update, on game time or on real time.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // Scene fields.
    // A write that changes them wakes the animator first (see Wake), so the frames it slept
    // through count as they were.
    static void WakeOnChange(Animator& a) { a.Wake(); }
    std::string controller;  // data/animation/<controller>.controller.json
    Watched<float, Animator, &Animator::WakeOnChange> speed{*this, 1};
    Watched<UpdateMode, Animator, &Animator::WakeOnChange> updateMode{*this, UpdateMode::Normal};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Swaps the state machine; the old one's animated values return to their defaults.
    bool SetController(std::string_view name);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return ctrl_.get(); }
    bool HasController() const { return ctrl_ != nullptr; }
    // Whether the state machine has a parameter of that name (false without one).
    bool HasParameter(std::string_view name) const;
    // In name order.
    std::vector<std::string> ClipNames() const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    // Jumps to a state; layer -1 takes the first layer that has it.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    bool HasState(int layer, std::string_view state) const;
    int GetLayerIndex(std::string_view layerName) const;
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Animated values back to their defaults, targets looked up again, parameters and
    // states reset.
    void Rebind();

    // Steps the machine by dt seconds (before speed) and writes the pose. The frame does
    // this; tests and tools call it directly.
    void Advance(float dt);
    // Off, every frame is worked out in full (every condition tested, every event searched,
    // the pose made and compared again): what the shortcuts must match frame by frame.
    void SetShortcuts(bool on) {
        Wake();
        shortcuts_ = on;
    }
    // An animator with nothing but time to count (every layer steady, its pose written, no
    // event due) sleeps: the frames pass it over, and the time it missed is counted into it,
    // frame by frame as Advance would have, before anything reads or changes it. Every public
    // call that does wakes it; so do the frames of a long sleep, now and then.
    void Wake() {
        if (asleep_) CatchUp();
    }
    bool Asleep() const { return asleep_; }

private:
    friend struct AnimatorSystem;
    struct Binding {
        Weak<GameObject> target;
        AnimColorTarget color;
        AnimValue defaults{0, 0, 0, 1};
        AnimValue written{};
        bool bound = false;
        bool hasWritten = false;
    };
    struct LayerRun {
        // First, together: all a steady layer's frame reads (see steadyEpoch below).
        double time = 0;
        std::uint64_t steadyEpoch = 0;
        float steadyRate = 0;
        int state = 0;
        bool fresh = true;  // just entered: events at its start time still fire
        int next = -1;
        double nextTime = 0;
        float fadeElapsed = 0, fadeDuration = 0;
        // The transitions (any state first, then the state's own; any-state ones as
        // anyState's index, the state's as anyState.size() + index) whose conditions held
        // when the parameters were last as they are (gateEpoch) in this state (gateState).
        // Only those can start until a parameter changes; exit times are still checked.
        std::vector<int> open;
        std::uint64_t gateEpoch = 0;
        int gateState = -1;
        // steadyEpoch is set when nothing of this layer can change while the parameters stay
        // as they are: no fade, no transition that can start, no event left to fire, a pose
        // that no longer moves. Such a layer only counts time, at steadyRate.
    };

    void Bind();
    void RestoreDefaults();
    void ResetMachine();
    int Param(std::string_view name, AnimParamType type, const char* call) const;
    float StateSpeed(const AnimState& s) const;
    float StateLength(const AnimState& s) const;
    bool ConditionsHold(const AnimTransition& t) const;
    void ConsumeTriggers(const AnimTransition& t);
    bool TryTransitions(const AnimLayer& layer, LayerRun& run, double prevTime, bool fresh);
    void OpenGate(const AnimLayer& layer, LayerRun& run);
    bool Steady(const AnimLayer& layer, const LayerRun& run) const;
    void SetParam(int i, float value);
    void StartTransition(const AnimLayer& layer, LayerRun& run, const AnimTransition& t);
    void CollectEvents(const AnimState& s, double from, double to, bool inclusive);
    // The time of a state's clip a pose shows (looped or held at the end); 0 without a clip.
    double SampleTime(const AnimState& s, double time) const;
    // SampleTime moved to the edge of the clip's moving span: equal poses get equal keys.
    double PoseSample(const AnimState& s, double time) const;
    void ApplyClip(const AnimState& s, double sampleTime, std::vector<AnimValue>& values) const;
    void WritePose();
    void Write(Binding& b, const AnimBinding& what, const AnimValue& v);
    std::string Where() const;

    std::shared_ptr<const AnimatorController> ctrl_;
    std::vector<float> params_;
    std::vector<LayerRun> layers_;
    std::vector<Binding> bindings_;
    std::vector<AnimValue> pose_, layerA_, layerB_;
    // What the last pose was made of, per layer. The same again (a clip held at its end, a
    // state without a clip) makes the same pose, which is written already: nothing to do.
    struct PoseKey {
        int state, next;
        double time, nextTime;
        float fade;
        bool operator==(const PoseKey&) const = default;
    };
    std::vector<PoseKey> poseKey_, keyScratch_;
    bool poseWritten_ = false;  // every binding holds the pose of poseKey_
    // Counts changes of the parameters and jumps of the states; 0 is never current.
    std::uint64_t epoch_ = 1;
    bool shortcuts_ = true;
    std::vector<AnimationEvent> pendingEvents_;
    mutable AnimReportOnce report_;
    int systemSlot_ = -1;
    AnimatorSystem* system_ = nullptr;  // the world's, once enabled
    bool asleep_ = false;
    void CatchUp();
    // Whether the next Advance would only count time.
    bool CanSleep() const;
    // What Advance does when every layer is steady and the pose written.
    void CountStill(float dt);
};

}  // namespace engine
