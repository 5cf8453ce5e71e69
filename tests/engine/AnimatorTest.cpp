/*
 * Puts animators into a test world, runs time forward and checks what they leave behind: the
 * current state, transform values, a child's active flag and alpha, and the moments at which clip
 * events arrive. The first fixture plays one small machine whose numbers can be worked out by
 * hand. The second plays a richer machine on two like objects, one with its shortcuts switched
 * off, and asks for exactly equal results. The remaining tests read parsed controllers directly or
 * build a world of their own. Stepping the world moves its clock and the animators in it, while
 * Advance moves a single animator by a given time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "TestComponents.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/io/Paths.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneFiles.h"
#include "support/TempFolder.h"

using namespace engine;
using enginetest::TestWorld;

namespace {

// Something with a tint, as sprites have.
class AnimTint : public Component {
public:
    Color color = Color::White();
};

// The registry is global and outlives a single test, and both fixtures call this from SetUp, so
// the lookup keeps the type from being registered a second time.
void RegisterTint() {
    auto& r = ComponentRegistry::Global();
    if (!r.Find("AnimTint")) r.Register<AnimTint>("AnimTint").Field("color", &AnimTint::color);
}

// Idle loops (event at 0.5); "go" leads to Walk (events at 0.25 and 1); Walk leaves for
// Rest at its end.
constexpr const char* kMachine = R"({
  "parameters": [{"name": "go", "type": "trigger"}, {"name": "open", "type": "bool"},
                 {"name": "rate", "type": "float", "default": 1}, {"name": "level", "type": "int"}],
  "clips": {
    "Idle": {"length": 1, "loop": true, "events": [{"time": 0.5, "function": "OnIdle"}]},
    "Walk": {"length": 1, "curves": [{"property": "position", "keys": [[0, [0, 0]], [1, [10, 0]]]},
                                     {"path": "Flag", "property": "active", "keys": [[0, false], [0.5, true]]},
                                     {"path": "Flag", "property": "alpha", "keys": [[0, 0], [1, 1]]}],
             "events": [{"time": 0.25, "function": "Step", "int": 1}, {"time": 1, "function": "Done"}]},
    "Rest": {"length": 2, "loop": true}
  },
  "layers": [{"name": "Base", "default": "Idle",
    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk", "speedParameter": "rate"},
               {"name": "Rest", "clip": "Rest"}, {"name": "Open"}, {"name": "High"}],
    "transitions": [
      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "go", "mode": "if"}]},
      {"from": "Walk", "to": "Rest", "hasExitTime": true, "exitTime": 1},
      {"from": "Idle", "to": "Open", "conditions": [{"parameter": "open", "mode": "if"}]},
      {"from": "*", "to": "High", "conditions": [{"parameter": "level", "mode": "greater", "threshold": 2}]}
    ]}]
})";

struct EventLog {
    // The function name of an event and the reading of the chosen clock when its receiver ran, in
    // order of arrival.
    std::vector<std::pair<std::string, double>> calls;
};

// A Hero with a child named Flag, matching the path used by the curves of Walk. The pointers refer
// to objects made through tw.world, so they are good for as long as tw is.
struct AnimatorFixture : ::testing::Test {
    TestWorld tw;
    GameObject* obj = nullptr;
    GameObject* flag = nullptr;
    Animator* anim = nullptr;
    enginetest::Recorder* owner = nullptr;
    EventLog log;
    // Picks the clock the receivers log. They read it when an event arrives, so a test may still
    // change it after SetUp.
    bool realTime = false;

    // The child, its tint and the event receivers are in place before the controller is set, so
    // the paths and function names in the machine have something to refer to from the first frame
    // on.
    void SetUp() override {
        RegisterTint();
        obj = tw.world.CreateObject("Hero");
        flag = tw.world.CreateObject("Flag", obj);
        // The starting alpha of 0.5 differs from the values the curve test expects, 0.1 and 0.6,
        // so those can't be leftovers.
        flag->AddComponent<AnimTint>()->color = {1, 1, 1, 0.5f};
        owner = obj->AddComponent<enginetest::Recorder>();
        auto& receivers = AnimEventReceivers::On(*obj);
        for (const char* name : {"OnIdle", "Step", "Done"})
            receivers.Add(owner, name, [this](const AnimationEvent& e) {
                // The clock is that of the frame being run, not the event's own time within the
                // clip. The tests therefore place events on frame ends, where the two agree.
                const Time& t = tw.world.GetTime();
                log.calls.emplace_back(e.function, realTime ? t.RealTime() : t.GameTime());
            });
        anim = obj->AddComponent<Animator>();
        anim->SetController(AnimatorController::Parse(kMachine, "machine.controller.json"));
        ASSERT_TRUE(anim->HasController());
    }
    // Layer 0 is the one layer, Base, of the machine set up here, and also the one layer of the
    // controllers that tests put in its place.
    std::string State() { return anim->GetCurrentStateInfo(0).name; }
};

TEST_F(AnimatorFixture, TriggerRunsTheTransitionsAndFiresEventsOnTime) {
    tw.Step(10, 0.05f);  // 0.5 s in Idle: its event fires once
    // An assertion that ends the test, since the next lines index into the list and would read
    // past its end if nothing had been logged.
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0].first, "OnIdle");
    // The tolerance is there because 0.05 has no exact binary form, so ten of them needn't add up
    // to precisely 0.5.
    EXPECT_NEAR(log.calls[0].second, 0.5, 1e-4);

    anim->SetTrigger("go");
    // The trigger is taken in this eleventh frame, which ends at 0.55 s. Walk starts from 0 there
    // and gets none of the frame's time.
    tw.Step(1, 0.05f);
    EXPECT_EQ(State(), "Walk");
    tw.Step(10, 0.05f);  // 0.25 s into Walk at 0.8 s of game time
    ASSERT_EQ(log.calls.size(), 2u);
    EXPECT_EQ(log.calls[1].first, "Step");
    // Five frames after Walk began at 0.55 s its clip stands at 0.25, where Step is placed, so the
    // log reads 0.8 s. The other five frames bring the clip to 0.5 without passing another event.
    EXPECT_NEAR(log.calls[1].second, 0.55 + 0.25, 1e-4);
    EXPECT_NEAR(obj->GetTransform().LocalPosition().x, 5.0f, 1e-3);  // half-way of 1 s to 10

    tw.Step(10, 0.05f);  // Walk ends: Done fires, exit time leads to Rest
    // Done sits exactly at the clip's end, the same point at which the exit time of 1 is met. It
    // has to be delivered even though the state is left in that frame.
    ASSERT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(log.calls[2].first, "Done");
    EXPECT_EQ(State(), "Rest");
    // The trigger was used up: it does not fire again from Rest (there is no path) nor linger.
    tw.Step(40, 0.05f);
    // Forty frames are 2 s, one whole pass of Rest, whose clip has no events, so the log must
    // still hold three entries.
    EXPECT_EQ(State(), "Rest");
    EXPECT_EQ(log.calls.size(), 3u);
}

TEST_F(AnimatorFixture, RealTimeMachineRunsWhenGameTimeIsStopped) {
    // Game time will stand at 0 for the whole test, so only the real clock can tell when an event
    // came.
    realTime = true;
    tw.world.GetTime().SetTimeScale(0);
    anim->updateMode = Animator::UpdateMode::UnscaledTime;
    anim->SetTrigger("go");
    tw.Step(1, 0.05f);
    EXPECT_EQ(State(), "Walk");
    tw.Step(10, 0.05f);
    // Eleven frames of 0.05 leave Walk at 0.5, past Step at 0.25 and short of Done at 1, so Step
    // is the last entry.
    ASSERT_GE(log.calls.size(), 1u);
    EXPECT_EQ(log.calls.back().first, "Step");
    EXPECT_NEAR(log.calls.back().second, 0.05 + 0.25, 1e-4);  // Walk began at the end of the first frame
    EXPECT_EQ(tw.world.GetTime().GameTime(), 0.0);
}

TEST_F(AnimatorFixture, GameTimeMachineStandsStillAtTimeScaleZero) {
    tw.world.GetTime().SetTimeScale(0);
    anim->SetTrigger("go");
    // At normal speed these 30 frames would be 1.5 s, enough to run Walk past its end and log both
    // of its events. With a scale of 0 the state must stay at exactly 0 and the log empty.
    tw.Step(30, 0.05f);
    EXPECT_EQ(State(), "Walk");  // the transition needs no time
    EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 0.0f);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(AnimatorFixture, CurvesDriveChildActiveFlagAndAlpha) {
    EXPECT_TRUE(flag->ActiveSelf());
    anim->Play("Walk");
    // After Play the step's time counts in full, unlike a state entered by a transition, so the
    // clip stands at 0.1. The active curve holds its last key until the next one: false from 0,
    // true from 0.5. The alpha is written although the child is inactive.
    tw.Step(1, 0.1f);
    EXPECT_FALSE(flag->ActiveSelf());
    EXPECT_NEAR(flag->GetComponent<AnimTint>()->color.a, 0.1f, 1e-4);
    // Six frames make 0.6, past the active key at 0.5, and alpha runs straight from 0 to 1 over
    // the second.
    tw.Step(5, 0.1f);
    EXPECT_TRUE(flag->ActiveSelf());
    EXPECT_NEAR(flag->GetComponent<AnimTint>()->color.a, 0.6f, 1e-4);
    EXPECT_FLOAT_EQ(flag->GetComponent<AnimTint>()->color.r, 1.0f);  // alpha leaves the colour
}

TEST_F(AnimatorFixture, ParametersChooseTransitions) {
    // One parameter change and the state expected a single frame later; the name shows up in a
    // failure message.
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    // The mode "greater" is strict: with a threshold of 2, a level of 3 leads to High while 2
    // stays in Idle. A trigger that is reset before the next frame leaves no trace.
    const Case cases[] = {
        {"bool true", [](Animator& a) { a.SetBool("open", true); }, "Open"},
        {"bool false", [](Animator& a) { a.SetBool("open", false); }, "Idle"},
        {"int above threshold", [](Animator& a) { a.SetInteger("level", 3); }, "High"},
        {"int at threshold", [](Animator& a) { a.SetInteger("level", 2); }, "Idle"},
        {"trigger then reset", [](Animator& a) { a.SetTrigger("go"); a.ResetTrigger("go"); }, "Idle"},
    };
    for (const Case& c : cases) {
        // Puts the machine back into Idle. Neither Open nor High has a transition to Idle, so
        // without this a later case would start from wherever the last one ended.
        anim->Rebind();
        c.set(*anim);
        tw.Step(1, 0.05f);
        EXPECT_EQ(State(), c.expected) << c.name;
    }
}

TEST_F(AnimatorFixture, SpeedParameterAndAnimatorSpeedScaleTime) {
    anim->SetFloat("rate", 2);
    anim->speed = 0.5f;
    anim->Play("Walk", 0, 0.25f);
    tw.Step(1, 0.1f);  // 0.1 * 0.5 * 2 = 0.1 s on top of 0.25
    auto info = anim->GetCurrentStateInfo(0);
    // IsName takes the bare state name as well as the name with its layer in front.
    EXPECT_TRUE(info.IsName("Walk"));
    EXPECT_TRUE(info.IsName("Base.Walk"));
    EXPECT_FALSE(info.IsName("Base.Idle"));
    // The clip is 1 s long, so normalized time and seconds are the same number here: 0.25 to start
    // with plus the 0.1 of this step.
    EXPECT_NEAR(info.normalizedTime, 0.35f, 1e-4);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_FLOAT_EQ(anim->GetFloat("rate"), 2.0f);
}

TEST_F(AnimatorFixture, CrossFadeBlendsBothStates) {
    // Both clips hold one fixed position, A at (0, 0) and B at (10, 10), so the position shows the
    // weight of B alone, whatever time either clip has reached. The layer names no default, and
    // its first state, A, is the one that starts.
    auto c = AnimatorController::Parse(R"({
      "parameters": [{"name": "go", "type": "trigger"}],
      "clips": {"A": {"length": 1, "loop": true, "curves": [{"property": "position", "keys": [[0, [0, 0]], [1, [0, 0]]]}]},
                "B": {"length": 1, "loop": true, "curves": [{"property": "position", "keys": [[0, [10, 10]], [1, [10, 10]]]}]}},
      "layers": [{"states": [{"name": "A", "clip": "A"}, {"name": "B", "clip": "B"}],
                  "transitions": [{"from": "A", "to": "B", "duration": 0.4, "conditions": [{"parameter": "go"}]}]}]})",
                                       "fade");
    ASSERT_TRUE(c);
    anim->SetController(c);
    anim->SetTrigger("go");
    // The fade begins in this step, which adds nothing to its progress. The next 0.2 s are half of
    // the 0.4 s duration, giving x = 5, and another 0.2 s complete it.
    anim->Advance(0.1f);
    EXPECT_TRUE(anim->IsInTransition(0));
    anim->Advance(0.2f);
    EXPECT_NEAR(obj->GetTransform().LocalPosition().x, 5.0f, 1e-3);
    anim->Advance(0.2f);
    // Once the duration is used up the fade is over and B stands alone as the current state, at
    // its full position.
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_EQ(State(), "B");
    EXPECT_NEAR(obj->GetTransform().LocalPosition().y, 10.0f, 1e-3);
}

// A clip held at its end keeps its pose without writing it again, so what code sets later
// stays; once the defaults are restored the same held pose is written anew.
TEST_F(AnimatorFixture, AHeldPoseIsWrittenOnceAndAgainAfterDefaultsWereRestored) {
    anim->SetController(AnimatorController::Parse(R"({
      "clips": {"Open": {"length": 1, "curves": [{"property": "position", "keys": [[0, [0, 0]], [1, [10, 0]]]}]}},
      "layers": [{"name": "Base", "default": "Open", "states": [{"name": "Open", "clip": "Open"}]}]})",
                                                  "open.controller.json"));
    // 1.5 s against a clip of 1 s, so the end pose has already been held for several frames when
    // the position is changed by hand.
    tw.Step(30, 0.05f);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalPosition().x, 10.0f);
    obj->GetTransform().SetLocalPosition({3, 0, 0});
    tw.Step(5, 0.05f);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalPosition().x, 3.0f) << "a held pose is not written again";
    anim->Rebind();
    // The default is back at once, with no step in between. It also means the object no longer
    // shows the held pose, which is why the next frames must write it again.
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalPosition().x, 0.0f);
    tw.Step(30, 0.05f);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalPosition().x, 10.0f) << "the same end pose, after the defaults";
    anim->Play("Open", 0, 0.5f);
    // Advancing by zero applies the pose that Play chose without moving time: half of the clip
    // gives half of the way to 10.
    anim->Advance(0);
    EXPECT_NEAR(obj->GetTransform().LocalPosition().x, 5.0f, 1e-4);
}

TEST_F(AnimatorFixture, RebindAndSwapRestoreDefaults) {
    // Moves the object after the controller was bound in SetUp, with a z other than 0 so that the
    // check of z below means something.
    obj->GetTransform().SetLocalPosition({3, 4, 1});
    anim->Rebind();  // takes no new defaults: the first bind's are kept
    anim->Play("Walk", 0, 0.5f);
    anim->Advance(0);
    EXPECT_NEAR(obj->GetTransform().LocalPosition().x, 5.0f, 1e-4);
    // Rebind had already put z back from 1 to the default 0, and the two-number keys of Walk don't
    // touch it afterwards.
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalPosition().z, 0.0f);  // [x, y] keys leave z
    anim->Rebind();
    EXPECT_EQ(obj->GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(State(), "Idle");

    EXPECT_EQ(anim->ClipNames(), (std::vector<std::string>{"Idle", "Rest", "Walk"}));  // in name order
    EXPECT_EQ(anim->GetLayerIndex("Base"), 0);
    // An unknown layer name gives -1, and asking for a state in a layer that doesn't exist gives
    // false; neither stops the program.
    EXPECT_EQ(anim->GetLayerIndex("Face"), -1);
    EXPECT_TRUE(anim->HasState(0, "Rest"));
    EXPECT_FALSE(anim->HasState(1, "Rest"));

    anim->Play("Walk", 0, 1.0f);
    anim->Advance(0);
    // A new controller takes effect at once, so the checks below need no step. The new machine has
    // no curves at all, so a position of 0 can come only from giving back the defaults of the old
    // one.
    anim->SetController(AnimatorController::Parse(R"({"layers": [{"name": "Other", "states": [{"name": "Still"}]}]})", "other"));
    EXPECT_EQ(obj->GetTransform().LocalPosition().x, 0.0f);  // the old machine let go of its values
    EXPECT_EQ(State(), "Still");
    EXPECT_TRUE(flag->ActiveSelf());
}

TEST_F(AnimatorFixture, UnknownNamesAreReportedOncePerName) {
    // Capturing starts after SetUp, so the count below covers just the calls made in this test.
    LogCapture capture;
    for (int i = 0; i < 3; ++i) {
        anim->SetTrigger("jump");
        anim->SetBool("go", true);  // a trigger, not a bool
        anim->Play("Fly");
    }
    anim->SetTrigger("run");
    // Three rounds of the loop give one warning each for 'jump', for 'go' used as a bool and for
    // 'Fly'; 'run' is a new name and adds the fourth.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(capture.Contains("'jump'"));
    EXPECT_TRUE(capture.Contains("'Fly'"));
    EXPECT_TRUE(capture.Contains("'run'"));
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, EventWithoutReceiverIsReportedOnce) {
    auto c = AnimatorController::Parse(R"({"clips": {"Tick": {"length": 0.1, "loop": true,
        "events": [{"time": 0.05, "function": "Nobody"}]}},
        "layers": [{"states": [{"name": "T", "clip": "Tick"}]}]})", "ticks");
    anim->SetController(c);
    LogCapture capture;
    // Every step is one full pass of the clip, so the event at 0.05 comes up ten times, yet the
    // missing receiver is mentioned once.
    for (int i = 0; i < 10; ++i) anim->Advance(0.1f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("Nobody"));
}

// --- The shortcuts against every frame worked out in full ---

// Two layers. Base: Idle loops and moves (events at its start and end), Hold plays once and
// stops moving half-way (events half-way and at its end), Still loops without moving, Empty
// has no clip, Wave stops moving before its events and has no way out but a parameter.
// Over: Blink flashes the child, Off leaves it.
constexpr const char* kTwinMachine = R"({
  "parameters": [{"name": "go", "type": "trigger"}, {"name": "open", "type": "bool"},
                 {"name": "rate", "type": "float", "default": 1}, {"name": "level", "type": "int"},
                 {"name": "hit", "type": "trigger"}],
  "clips": {
    "Idle": {"length": 1, "loop": true,
             "curves": [{"property": "position", "keys": [[0, [0, 0]], [0.5, [2, 1]], [1, [0, 0]]]}],
             "events": [{"time": 0, "function": "Mark", "int": 1}, {"time": 1, "function": "Mark", "int": 2}]},
    "Hold": {"length": 1,
             "curves": [{"property": "scale", "keys": [[0, [1, 1]], [0.5, [2, 3]]]},
                        {"property": "position", "keys": [[0, [4, 4]], [1, [4, 4]]]}],
             "events": [{"time": 0.5, "function": "Mark", "int": 3}, {"time": 1, "function": "Mark", "int": 4}]},
    "Wave": {"length": 1,
             "curves": [{"property": "position", "keys": [[0, [0, 0]], [0.25, [0, 5]]]}],
             "events": [{"time": 0.5, "function": "Mark", "int": 6}, {"time": 1, "function": "Mark", "int": 7}]},
    "Still": {"length": 0.5, "loop": true,
              "curves": [{"property": "position", "keys": [[0, [3, 3]], [0.5, [3, 3]]]},
                         {"path": "Child", "property": "alpha", "keys": [[0, 0.25]]}]},
    "Blink": {"length": 0.375, "loop": true,
              "curves": [{"path": "Child", "property": "active", "keys": [[0, true], [0.25, false]]},
                         {"path": "Child", "property": "rotation", "keys": [[0, 0], [0.375, 90]]}],
              "events": [{"time": 0.25, "function": "Mark", "int": 5}]}
  },
  "layers": [
    {"name": "Base", "default": "Idle",
     "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Hold", "clip": "Hold", "speedParameter": "rate"},
                {"name": "Still", "clip": "Still"}, {"name": "Empty"}, {"name": "Wave", "clip": "Wave"}],
     "transitions": [
       {"from": "Idle", "to": "Hold", "conditions": [{"parameter": "go", "mode": "if"}]},
       {"from": "Idle", "to": "Still", "hasExitTime": true, "exitTime": 0.5,
        "conditions": [{"parameter": "level", "mode": "equals", "threshold": 3}]},
       {"from": "Hold", "to": "Still", "hasExitTime": true, "exitTime": 1,
        "conditions": [{"parameter": "open", "mode": "if"}]},
       {"from": "Hold", "to": "Empty", "hasExitTime": true, "exitTime": 2},
       {"from": "Still", "to": "Idle", "duration": 0.25, "conditions": [{"parameter": "open", "mode": "ifNot"}]},
       {"from": "Wave", "to": "Idle", "conditions": [{"parameter": "level", "mode": "equals", "threshold": 2}]},
       {"from": "Empty", "to": "Idle", "conditions": [{"parameter": "level", "mode": "equals", "threshold": 1}]},
       {"from": "*", "to": "Hold", "conditions": [{"parameter": "level", "mode": "greater", "threshold": 5}]},
       {"from": "*", "to": "Still", "canTransitionToSelf": true, "conditions": [{"parameter": "hit", "mode": "if"}]}
     ]},
    {"name": "Over", "weight": 0.5, "default": "Blink",
     "states": [{"name": "Blink", "clip": "Blink"}, {"name": "Off"}],
     "transitions": [
       {"from": "Blink", "to": "Off", "conditions": [{"parameter": "open", "mode": "if"}]},
       {"from": "Off", "to": "Blink", "duration": 0.125, "conditions": [{"parameter": "open", "mode": "ifNot"}]}
     ]}
  ]
})";

// One of the objects being compared. Its event receiver keeps a reference to this struct, so a
// Twin must stay where it is once Make has run on it.
struct Twin {
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    Animator* anim = nullptr;
    // The integer arguments of the Mark events since the last Snap, which empties the list.
    std::vector<std::string> frameEvents;
};

// What a frame left behind, compared bit for bit.
struct TwinFrame {
    // Words separated by spaces: one state name per layer, with ">" added while that layer is in a
    // transition, and the event numbers in order of arrival.
    std::string states, events;
    std::vector<float> numbers;
    std::vector<bool> flags;
    // Floats are compared without a tolerance, so a sum rounded differently in its last place
    // already counts as a difference. A shortcut has to repeat the same arithmetic, not just come
    // close.
    bool operator==(const TwinFrame&) const = default;
};

// GoogleTest finds this operator through the type's namespace and uses it to print both frames
// when they differ; otherwise the message would show raw bytes.
std::ostream& operator<<(std::ostream& o, const TwinFrame& f) {
    o << f.states << " [" << f.events << "]";
    for (float v : f.numbers) o << ' ' << v;
    for (bool b : f.flags) o << ' ' << b;
    return o;
}

struct AnimatorTwinsFixture : ::testing::Test {
    TestWorld tw;
    // Both live in one world and so get the same clock and the same frames. What differs between
    // them is the shortcut setting made in SetUp.
    Twin fast, full;

    void SetUp() override {
        RegisterTint();
        Make(fast, "Fast");
        Make(full, "Full");
        full.anim->SetShortcuts(false);
    }
    // Builds one twin with the child that the clips address by the path "Child". It returns void
    // because ASSERT_TRUE leaves the function with a plain return.
    void Make(Twin& t, const char* name) {
        t.root = tw.world.CreateObject(name);
        t.child = tw.world.CreateObject("Child", t.root);
        t.child->AddComponent<AnimTint>()->color = {1, 1, 1, 1};
        auto* owner = t.root->AddComponent<enginetest::Recorder>();
        AnimEventReceivers::On(*t.root).Add(owner, "Mark", [&t](const AnimationEvent& e) {
            t.frameEvents.push_back(std::to_string(e.intParameter));
        });
        t.anim = t.root->AddComponent<Animator>();
        t.anim->SetController(AnimatorController::Parse(kTwinMachine, "twin.controller.json"));
        ASSERT_TRUE(t.anim->HasController());
    }
    // Reads a twin through its public face and takes the events gathered so far. It changes the
    // twin by emptying that list, so both twins must be snapped equally often or their events
    // would no longer line up.
    static TwinFrame Snap(Twin& t) {
        TwinFrame f;
        for (int l = 0; l < t.anim->LayerCount(); ++l) {
            AnimatorStateInfo info = t.anim->GetCurrentStateInfo(l);
            f.states += info.name + (t.anim->IsInTransition(l) ? "> " : " ");
            f.numbers.push_back(info.normalizedTime);
        }
        for (const std::string& e : t.frameEvents) f.events += e + " ";
        t.frameEvents.clear();
        const Transform& r = t.root->GetTransform();
        for (Vec3 v : {r.LocalPosition(), r.LocalScale()}) f.numbers.insert(f.numbers.end(), {v.x, v.y, v.z});
        f.numbers.push_back(t.child->GetTransform().LocalRotation());
        const Color& c = t.child->GetComponent<AnimTint>()->color;
        f.numbers.insert(f.numbers.end(), {c.r, c.g, c.b, c.a});
        f.flags.push_back(t.child->ActiveSelf());
        return f;
    }
};

// Each script plays both twins frame by frame; what they show must never differ, and the
// script must have reached what it is about (the states listed were current at some frame,
// the events listed fired).
TEST_F(AnimatorTwinsFixture, ShortcutsChangeNothingFrameByFrame) {
    using Step = std::function<void(Twin&)>;
    // A script entry runs on both twins just before the frame whose number it carries, counted
    // from 0. The words in mustReach are those Snap writes, such as "Still>" for a fade into or
    // out of that state, or "event 3".
    struct Case {
        const char* name;
        // Seconds per frame. The case with 0.125 has no rounding: a pass of Idle is eight frames
        // and one of Blink, 0.375 long, is three, so their events fall exactly on frame ends.
        float dt;
        // Has to be long enough for the slowest thing awaited. In the case that stops Hold by its
        // speed, the clip gets to 0.3 in 18 frames, stands until frame 60 and then needs 1.7 s at
        // half speed, 204 frames, to reach its exit time of 2; 300 frames cover that.
        int frames;
        std::vector<std::pair<int, Step>> script;
        std::vector<std::string> mustReach;
    };
    // The helpers keep the name as a plain pointer, which is fine for the string literals passed
    // to them.
    auto trigger = [](const char* p) { return [=](Twin& t) { t.anim->SetTrigger(p); }; };
    auto setBool = [](const char* p, bool v) { return [=](Twin& t) { t.anim->SetBool(p, v); }; };
    auto setInt = [](const char* p, int v) { return [=](Twin& t) { t.anim->SetInteger(p, v); }; };
    auto setFloat = [](const char* p, float v) { return [=](Twin& t) { t.anim->SetFloat(p, v); }; };
    // In the first case Hold starts at frame 10 and ends its clip near frame 70, but goes on
    // counting past its end, so the exit time of 2 falls near frame 130. The bool "open" is true
    // in frame 40 alone, too early for the conditional exit at 1, and so the way leads to Empty
    // and not to Still. The second case sets "open" at frame 120, after the exit time of 1 has
    // passed and before 2, so the conditional exit is still taken late.
    const Case cases[] = {
        {"a trigger, then exit times with and without conditions", 1.0f / 60, 200,
         {{10, trigger("go")}, {40, setBool("open", true)}, {41, setBool("open", false)}},
         {"Hold", "Empty", "event 3", "event 4"}},
        {"an exit time on a condition met late, and the fade back", 1.0f / 60, 200,
         {{5, trigger("go")}, {120, setBool("open", true)}, {150, setBool("open", false)}},
         {"Hold", "Still", "Still>", "Off", "Off>"}},
        {"events on frame edges of a looping clip", 0.125f, 60,
         {{20, setFloat("rate", 2)}, {33, setInt("level", 3)}},
         {"Idle", "Still", "event 1", "event 2", "event 5"}},
        {"any state, then a parameter that moves on", 1.0f / 30, 120,
         {{10, setInt("level", 6)}, {40, setInt("level", 1)}, {70, setInt("level", 6)}, {71, setInt("level", 0)}},
         {"Hold", "Empty", "Idle"}},
        {"a held clip stopped and restarted by its speed", 1.0f / 60, 300,
         {{1, trigger("go")}, {20, setFloat("rate", 0)}, {60, setFloat("rate", 0.5f)}, {62, setFloat("rate", 0.5f)}},
         {"Hold", "Empty", "event 3", "event 4"}},
        {"gameplay changes animated values between frames", 1.0f / 60, 160,
         {{3, [](Twin& t) { t.root->GetTransform().SetLocalPosition({7, 7, 0}); }},
          {4, trigger("go")},
          {50, [](Twin& t) { t.root->GetTransform().SetLocalScale({5, 5, 1}); }},
          {51, [](Twin& t) { t.child->SetActive(false); }},
          {80, [](Twin& t) { t.anim->Play("Still"); }},
          {90, [](Twin& t) { t.root->GetTransform().SetLocalPosition({-1, 0, 0}); }},
          {100, [](Twin& t) { t.anim->Play("Idle", 0, 0.5f); }},
          {101, [](Twin& t) { t.root->GetTransform().SetLocalPosition({9, 0, 0}); }}},
         {"Hold", "Still>", "Idle"}},
        {"a clip that stops moving before its last events", 1.0f / 60, 150,
         {{5, [](Twin& t) { t.anim->Play("Wave"); }}, {100, setInt("level", 2)}},
         {"Wave", "event 6", "event 7", "Idle"}},
        {"a trigger that restarts the state it leads to", 1.0f / 60, 100,
         {{2, setBool("open", true)}, {10, trigger("hit")}, {40, trigger("hit")}, {70, setBool("open", false)}},
         {"Still", "Still>", "Idle"}},
        {"a trigger set and reset, a bool set twice", 1.0f / 60, 90,
         {{10, [](Twin& t) { t.anim->SetTrigger("go"); t.anim->ResetTrigger("go"); }},
          {20, setBool("open", true)}, {21, setBool("open", true)}, {60, trigger("go")}},
         {"Idle", "Off", "Hold"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same two objects serve all cases, so each case begins by putting both machines back
        // to their default states.
        fast.anim->Rebind();
        full.anim->Rebind();
        std::set<std::string> reached;
        for (int frame = 0; frame < c.frames; ++frame) {
            for (auto& [at, step] : c.script)
                if (at == frame) {
                    step(fast);
                    step(full);
                }
            tw.Step(1, c.dt);
            const TwinFrame a = Snap(fast), b = Snap(full);
            // Ends the test at the first difference, because later frames would mostly repeat it.
            // The frame number tells where to look in the script.
            ASSERT_EQ(a, b) << "frame " << frame;
            // Splitting at spaces works because no state name in the machine contains one. The
            // prefix "event " keeps event numbers apart from state names in the one set.
            std::istringstream states(a.states), events(a.events);
            for (std::string w; states >> w;) reached.insert(w);
            for (std::string w; events >> w;) reached.insert("event " + w);
        }
        // Two twins that do nothing are equal as well. This check makes sure the script got to the
        // states and events it was written for.
        for (const std::string& r : c.mustReach) EXPECT_TRUE(reached.count(r)) << r;
    }
}

// An animator left only counting time sleeps through frames and counts them when next asked.
// Its twin without shortcuts never sleeps; asked only now and then, after speeds, update modes,
// time scales, switching off and long sleeps changed under the sleeper, both must show the same
// bits, and the sleeper must have slept.
TEST_F(AnimatorTwinsFixture, ASleepingAnimatorCountsTheFramesItSleptThroughAsTheyWere) {
    using Step = std::function<void(TestWorld&, Twin&)>;
    // Looks are few on purpose: asking is what makes a sleeper count its frames, so the time
    // between two looks is what gets tested.
    struct Case {
        const char* name;
        int frames;
        std::vector<std::pair<int, Step>> script;  // applied to both twins
        std::vector<int> looks;                    // the frames after which both are asked
    };
    auto speed = [](float v) { return [=](TestWorld&, Twin& t) { t.anim->speed = v; }; };
    // The clock belongs to the world both twins share, so running this once for each of them just
    // sets the same value twice.
    auto scale = [](float v) { return [=](TestWorld& w, Twin&) { w.world.GetTime().SetTimeScale(v); }; };
    auto unscaled = [](TestWorld&, Twin& t) { t.anim->updateMode = Animator::UpdateMode::UnscaledTime; };
    auto enabled = [](bool on) { return [=](TestWorld&, Twin& t) { t.anim->SetEnabled(on); }; };
    // Some scripts set a value it already has, such as the second speed of 0.375, which must not
    // disturb the count. In the case woken by a change, "open" is false for two frames, so Still
    // fades to Idle; Idle keeps moving, and Play at frame 200 brings back the loop in which the
    // animator can sleep again.
    const Case cases[] = {
        {"asked now and then", 400, {}, {1, 90, 91, 399}},
        {"its speed changed while asleep", 300, {{100, speed(0.375f)}, {150, speed(0.375f)}, {200, speed(-1)}}, {299}},
        {"the time scale changed while asleep", 300, {{100, scale(0.5f)}, {180, scale(0)}, {220, scale(2)}}, {150, 299}},
        {"unscaled time chosen while asleep", 300, {{50, scale(0.25f)}, {120, unscaled}, {200, scale(3)}}, {299}},
        {"switched off and on while asleep", 300, {{100, enabled(false)}, {160, enabled(true)}}, {130, 299}},
        {"a sleep longer than the frames kept", 9000, {{4000, speed(1.5f)}}, {8999}},
        {"woken by a change, then asleep again", 400,
         {{100, [](TestWorld&, Twin& t) { t.anim->SetBool("open", false); }},
          {102, [](TestWorld&, Twin& t) { t.anim->SetBool("open", true); }},
          {200, [](TestWorld&, Twin& t) { t.anim->Play("Still", 0, 0.25f); }}},
         {150, 399}},
        {"advanced by hand while asleep", 200, {{100, [](TestWorld&, Twin& t) { t.anim->Advance(0.3f); }}}, {199}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scale, speed and update mode are set back by hand because earlier cases leave them
        // changed; one of them ends at a scale of 3 with unscaled time.
        tw.world.GetTime().SetTimeScale(1);
        for (Twin* t : {&fast, &full}) {
            t->anim->speed = 1;
            t->anim->updateMode = Animator::UpdateMode::Normal;
            t->anim->Rebind();
            // Both layers steady: a still loop, and the overlay switched off.
            t->anim->SetBool("open", true);
            // Still has flat curves and no events, and "open" being true blocks its transition to
            // Idle. The same bool sends the upper layer from Blink to Off, which has no clip. What
            // remains is the passing of time.
            t->anim->Play("Still");
        }
        bool slept = false;
        for (int frame = 0; frame < c.frames; ++frame) {
            for (auto& [at, step] : c.script)
                if (at == frame) {
                    step(tw, fast);
                    step(tw, full);
                }
            tw.Step(1, 1.0f / 60);
            // Noted after each frame, since the sleeper may be awake again by the end. One frame
            // asleep is enough.
            slept = slept || fast.anim->Asleep();
            ASSERT_FALSE(full.anim->Asleep());
            if (std::find(c.looks.begin(), c.looks.end(), frame) != c.looks.end()) {
                ASSERT_EQ(Snap(fast), Snap(full)) << "frame " << frame;
            }
        }
        EXPECT_TRUE(slept);
        // The last look of each case falls on its final frame, so this asks again with no frame in
        // between. Frames already counted must not be added a second time.
        EXPECT_EQ(Snap(fast), Snap(full));
    }
}

// A sleeper woken during the frame's pass by another animator's event counts that frame
// whether its turn came before the event or comes after it.
TEST_F(AnimatorTwinsFixture, ASleeperWokenDuringTheFramesPassCountsThatFrameOnce) {
    Twin waker;
    // Made after the twins of SetUp, so in the first round its turn in a frame comes after theirs.
    Make(waker, "Waker");  // plays Idle, whose loop fires events at its start and end
    std::vector<float> seen[2];
    // A second receiver for Mark beside the one from Make. Reading the state from inside the event
    // is what wakes the sleeper in the middle of the frame's pass; the twin without shortcuts is
    // read at the same moment for comparison.
    AnimEventReceivers::On(*waker.root).Add(waker.root->GetComponent<enginetest::Recorder>(), "Mark", [&](const AnimationEvent&) {
        seen[0].push_back(fast.anim->GetCurrentStateInfo(0).normalizedTime);
        seen[1].push_back(full.anim->GetCurrentStateInfo(0).normalizedTime);
    });
    for (const bool afterTheWaker : {false, true}) {
        SCOPED_TRACE(afterTheWaker ? "sleepers after the waker" : "sleepers before the waker");
        if (afterTheWaker)
            for (Twin* t : {&fast, &full}) {  // enabled again, they run after it
                t->anim->SetEnabled(false);
                t->anim->SetEnabled(true);
            }
        for (Twin* t : {&fast, &full}) {
            t->anim->SetBool("open", true);
            t->anim->Play("Still");
        }
        // Drops the samples of the first round, so that the count below speaks for this round
        // alone.
        seen[0].clear();
        seen[1].clear();
        for (int frame = 0; frame < 200; ++frame) tw.Step(1, 1.0f / 60);
        // 200 frames are about 3.3 s, in which the one-second loop of Idle comes round at least
        // three times. Without this check two empty lists would pass as equal.
        ASSERT_GE(seen[0].size(), 3u);
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_EQ(Snap(fast), Snap(full));
    }
}

// The span of a clip outside which its pose stands still.
TEST(AnimClipTest, PoseSpanLeavesOutHeldAndUnchangingCurves) {
    struct Case {
        const char* curves;
        // The expected first and last moment at which the pose changes. Both are 0 when nothing in
        // the clip changes.
        float start, end;
    };
    // The span runs from the earliest start to the latest end of the curves that change. In the
    // case of three curves the flat alpha adds nothing, scale changes from 0.2 to 0.4 and rotation
    // from 0.5 to 0.6, giving 0.2 to 0.6 with the quiet gap between them inside. A curve with a
    // single key doesn't count either.
    const Case cases[] = {
        {R"([{"property": "position", "keys": [[0.25, [0, 0]], [0.75, [1, 0]]]}])", 0.25f, 0.75f},
        {R"([{"property": "alpha", "keys": [[0, 0.5], [1, 0.5]]}])", 0, 0},
        {R"([])", 0, 0},
        {R"([{"property": "alpha", "keys": [[0.5, 1]]}, {"property": "rotation", "keys": [[0.1, 5], [0.2, 5]]}])", 0, 0},
        {R"([{"property": "alpha", "keys": [[0, 0.5], [1, 0.5]]}, {"property": "rotation", "keys": [[0.5, 0], [0.6, 1]]},
             {"property": "scale", "keys": [[0.2, [1, 1]], [0.4, [1, 2]]]}])", 0.2f, 0.6f},
        // A negative zero between equal keys comes out positive: that curve changes.
        {R"([{"property": "rotation", "keys": [[0.1, -0.0], [0.9, -0.0]]}])", 0.1f, 0.9f},
    };
    for (const Case& c : cases) {
        // A case holds just the curve list, which is wrapped here in the smallest controller that
        // parses: one clip and one state using it.
        auto ctrl = AnimatorController::Parse(std::string(R"({"clips": {"C": {"length": 1, "curves": )") + c.curves +
                                                  R"(}}, "layers": [{"states": [{"name": "S", "clip": "C"}]}]})",
                                              "span");
        ASSERT_TRUE(ctrl) << c.curves;
        const AnimClip& clip = ctrl->clips[0];
        EXPECT_FLOAT_EQ(clip.poseStart, c.start) << c.curves;
        EXPECT_FLOAT_EQ(clip.poseEnd, c.end) << c.curves;
        // PoseTime clamps to the span: a time before it gives its start and one after it gives its
        // end. Times with the same pose thus map to the same number.
        EXPECT_EQ(clip.PoseTime(-1), c.start) << c.curves;
        EXPECT_EQ(clip.PoseTime(2), c.end) << c.curves;
    }
}

TEST(AnimatorControllerTest, BrokenFilesAreReportedWithPathAndPosition) {
    struct Case {
        const char* text;
        // Text the error must contain: the byte where reading the JSON stopped, or the path to the
        // faulty value, with list positions counted from 0.
        const char* fragment;
    };
    // In the first text the 26th byte, counted from 1, is the closing brace right after the
    // opening of "states", where a value or the end of the list was due. For the states A, B, A
    // the path names position 2, the repeated one and not the first A.
    const Case cases[] = {
        {R"({"layers": [ {"states": [}]})", "at byte 26"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]}]})",
         "/layers/0/transitions/0/to"},
        {R"({"clips": {"C": {"curves": [{"property": "wobble", "keys": [[0, 1]]}]}}, "layers": [{"states": [{"name": "A"}]}]})",
         "/clips/C/curves/0/property"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "layers": [{"states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "p", "mode": "if"}]}]}]})",
         "/layers/0/transitions/0/conditions/0/mode"},
        {R"({"layers": []})", "/layers"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}, {"name": "A"}]}]})", "/layers/0/states/2/name"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "Nope"}]}]})", "/layers/0/states/0/clip"},
        {R"({"layers": [{"default": "B", "states": [{"name": "A"}]}]})", "/layers/0/default"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "B", "to": "A", "hasExitTime": true}]}]})",
         "/layers/0/transitions/0/from"},
    };
    const auto dir = std::filesystem::temp_directory_path() / "anim_controller_test";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        const auto file = dir / "broken.controller.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load opens the file. Opening it again for the next case replaces the old text.
        std::ofstream(file) << c.text;
        // A new capture for each case, so an error from an earlier one can't satisfy the checks.
        LogCapture capture;
        EXPECT_EQ(AnimatorController::Load(file), nullptr) << c.text;
        EXPECT_TRUE(capture.Contains(file.string(), LogLevel::Error)) << c.text;
        EXPECT_TRUE(capture.Contains(c.fragment, LogLevel::Error)) << c.fragment;
    }
    std::filesystem::remove_all(dir);
}

TEST(AnimatorControllerTest, NamesFindTheirStatesClipsAndSharedBindings) {
    // More states and clips than a handful, each clip animating the same two bindings.
    std::string clips, states, transitions;
    // Numbers are crossed on purpose: state S0 plays C11 and leads to S5, S7 plays C4 and leads
    // back to S0. An index taken from the wrong list would show. Even clips animate the alpha of
    // Icon, odd ones that of Panel.
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(i);
        clips += (i ? ", " : "") + std::string(R"("C)") + n + R"(": {"curves": [)" +
                 R"({"path": "Panel", "property": "scale", "keys": [[0, [1, 1]]]},)" +
                 R"({"path": ")" + (i % 2 ? "Panel" : "Icon") + R"(", "property": "alpha", "keys": [[0, 1]]}]})";
        states += (i ? ", " : "") + std::string(R"({"name": "S)") + n + R"(", "clip": "C)" + std::to_string(11 - i) + R"("})";
        transitions += (i ? ", " : "") + std::string(R"({"from": "S)") + n + R"(", "to": "S)" + std::to_string((i + 5) % 12) +
                       R"(", "hasExitTime": true})";
    }
    const std::string text = R"({"clips": {)" + clips + R"(}, "layers": [{"default": "S7", "states": [)" + states +
                             R"(], "transitions": [)" + transitions + "]}]}";
    auto c = AnimatorController::Parse(text, "many.controller.json");
    ASSERT_TRUE(c);
    const AnimLayer& layer = c->layers[0];
    EXPECT_EQ(layer.defaultState, 7);
    for (int i = 0; i < 12; ++i) {
        const AnimState& s = layer.states[static_cast<size_t>(i)];
        ASSERT_GE(s.clip, 0);
        // Follows the clip index to a name instead of comparing the index itself, since the order
        // of clips needn't be that of their numbers.
        EXPECT_EQ(c->clips[static_cast<size_t>(s.clip)].name, "C" + std::to_string(11 - i));
        ASSERT_EQ(s.transitions.size(), 1u);
        EXPECT_EQ(s.transitions[0].to, (i + 5) % 12);
    }
    // Panel scale, Icon alpha and Panel alpha: three bindings for 24 curves.
    ASSERT_EQ(c->bindings.size(), 3u);
    for (const AnimClip& clip : c->clips) {
        // Curves keep the order of the file, scale first and alpha second, while their binding
        // indices point into the list shared by the whole controller.
        ASSERT_EQ(clip.curves.size(), 2u);
        const AnimBinding& scale = c->bindings[static_cast<size_t>(clip.curves[0].binding)];
        const AnimBinding& alpha = c->bindings[static_cast<size_t>(clip.curves[1].binding)];
        EXPECT_EQ(scale.path, "Panel");
        EXPECT_EQ(scale.property, AnimProperty::Scale);
        EXPECT_EQ(alpha.property, AnimProperty::Alpha);
    }
}

TEST(AnimatorControllerTest, AnimatorWithBrokenControllerStaysStill) {
    TestWorld tw;
    GameObject* o = tw.world.CreateObject("Broken");
    LogCapture capture;
    auto* a = o->AddComponent<Animator>();
    // A name that leads to no file gives false and logs an error. The animator stays on the object
    // without a controller.
    EXPECT_FALSE(a->SetController("no_such_controller_anywhere"));
    EXPECT_FALSE(a->HasController());
    a->SetTrigger("go");
    a->Play("Any");
    tw.Step(3);
    // Without a controller, parameters, Play and frames have no effect, and the state info comes
    // back with an empty name. None of these calls adds to the single error from loading.
    EXPECT_EQ(a->GetCurrentStateInfo(0).name, "");
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(AnimatorControllerTest, ATinyLoopOrAHugeSpeedKeepsTimeWithoutOverflowing) {
    // Pass numbers soon leave any integer's range.
    auto c = AnimatorController::Parse(R"({"clips": {"Blink": {"length": 1e-18, "loop": true,
        "events": [{"time": 0, "function": "Tick"}]}, "Walk": {"length": 1, "loop": true,
        "events": [{"time": 0.5, "function": "Tick"}]}},
        "layers": [{"states": [{"name": "Blink", "clip": "Blink"}, {"name": "Walk", "clip": "Walk", "speed": 1e30}]}]})",
                                       "tiny.controller.json");
    ASSERT_TRUE(c);
    for (const char* state : {"Blink", "Walk"}) {
        SCOPED_TRACE(state);
        // Each state gets its own world and tick count, while the parsed controller is used by
        // both.
        TestWorld tw;
        GameObject* o = tw.world.CreateObject("Blinker");
        auto* owner = o->AddComponent<enginetest::Recorder>();
        int ticks = 0;
        AnimEventReceivers::On(*o).Add(owner, "Tick", [&ticks](const AnimationEvent&) { ++ticks; });
        auto* anim = o->AddComponent<Animator>();
        anim->SetController(c);
        anim->Play(state);
        // For Blink, 6 s at a length of 1e-18 are 6e18 passes in one step, and four steps make
        // 2.4e19, more than a 64-bit integer can hold. Walk makes about 6e30 passes per step
        // through its speed. Firing an event for each pass would never end, so the number fired in
        // a step has to be bounded.
        for (int i = 0; i < 4; ++i) anim->Advance(6);
        tw.Step();
        EXPECT_LE(ticks, 4 * 65);  // the latest passes of a step at most
        EXPECT_EQ(anim->GetCurrentStateInfo(0).name, state);
    }
}

TEST(AnimatorControllerTest, AControllerNamedInSceneDataLoadsOnAwakeWhateverTheNameLength) {
    // Names past the short-string length live on the heap, where a stale view would show.
    const std::string names[] = {"short_ctl", "a_controller_whose_name_is_well_past_the_inline_length"};
    testsupport::TempFolder data("controller-names");
    std::filesystem::create_directories(data.Path() / "animation");
    // A controller given by bare name is looked up under "animation" in the data folder, with
    // ".controller.json" added to the name.
    for (const std::string& name : names) std::ofstream(data.Path() / "animation" / (name + ".controller.json")) << kMachine;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TestWorld tw;
        // Has to come before the scene is loaded, because the controller file is looked up during
        // that load.
        Paths::Of(tw.world).SetDataFolder(data.Path());
        LogCapture capture;
        // In nlohmann's JSON a braced list made up of name and value pairs becomes an object, and
        // other lists become arrays. The extra braces around the Hero and around its component
        // make "objects" and "components" arrays of one entry.
        const nlohmann::json doc = {
            {"objects", {{{"name", "Hero"}, {"components", {{{"type", "Animator"}, {"controller", name}}}}}}}};
        Scene* scene = engine::SceneFiles::Of(tw.world).LoadSceneFromJson("heroes", doc, "heroes.json", LoadSceneMode::Additive);
        auto* anim = scene->FindRoot("Hero")->GetComponent<Animator>();
        // No frame has been stepped yet, so loading the scene alone must have given the animator
        // its controller and put it into its default state.
        ASSERT_TRUE(anim->HasController());
        EXPECT_EQ(anim->controller, name);
        EXPECT_EQ(anim->GetCurrentStateInfo(0).name, "Idle");
    }
}

}  // namespace
