/*
 * Puts a stack of states through its operations and checks which hooks run, in what order, and
 * what is left on the stack. Recording states write one entry per hook into a shared journal; a
 * table of sequences empties it after the setup and compares what the action alone wrote. The
 * journal and the transition action are static and outlive a test, so the fixture resets them in
 * its set-up. Further tests follow the notes handed from one state to the next. Their lifetime
 * hangs on the new state's Init, so the number of frames stepped matters there.
 */
#include <functional>

#include "CoreTestSupport.h"
#include "core/StateManager.h"

namespace {

using coretest::CoreFixture;
using Root::StateManager;

// One vector shared by Rec<'A'> to Rec<'D'>, so entries of different states keep their order
// relative to each other.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Records every hook; N names it A, B, C or D.
template <char N>
class Rec : public Root::State {
public:
    // The entry is written before the co_await, so it is there as soon as the routine starts; the
    // sequences expect "B.Init" without stepping a frame. The wait then leaves Init unfinished
    // until a later frame, which the test on a state removed during its Init depends on.
    engine::Routine Init() override {
        Note("Init");
        co_await engine::NextFrame{};
    }
    void Clear() override { Note("Clear"); }
    void OnPause() override { Note("OnPause"); }
    void OnResume() override { Note("OnResume"); }
    // Each instantiation has its own copy, so an action set on A leaves B, C and D without one.
    static std::function<void(Rec&)> onTransition;
    void OnTransition() override {
        Note("OnTransition");
        if (onTransition) onTransition(*this);
    }

private:
    void Note(const char* hook) { Journal().push_back(std::string(1, N) + "." + hook); }
};
template <char N>
std::function<void(Rec<N>&)> Rec<N>::onTransition;

using A = Rec<'A'>;
using B = Rec<'B'>;
using C = Rec<'C'>;
using D = Rec<'D'>;

class StateManagerTest : public CoreFixture {
protected:
    // The base goes first because it provides world_. The manager needs its own Init before use:
    // without it Push gives null, as OperationsBeforeInitAreReported shows.
    void SetUp() override {
        CoreFixture::SetUp();
        Journal().clear();
        A::onTransition = nullptr;
        sm_ = world_->CreateObject("States")->AddComponent<StateManager>();
        sm_->Init();
    }
    void TearDown() override {
        A::onTransition = nullptr;
        CoreFixture::TearDown();
    }
    StateManager* sm_ = nullptr;
};

struct Sequence {
    const char* label;
    std::function<void(StateManager&)> setup;  // journal is cleared after this
    std::function<void(StateManager&)> act;
    std::vector<std::string> journal;
    size_t stack;
    bool topPaused;
    bool belowPaused;  // the state under the top, when there is one
};

class StateSequenceTest : public StateManagerTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(StateSequenceTest, Runs) {
    const Sequence& s = GetParam();
    s.setup(*sm_);
    Journal().clear();
    s.act(*sm_);
    EXPECT_EQ(Journal(), s.journal) << s.label;
    EXPECT_EQ(sm_->Count(), s.stack) << s.label;
    EXPECT_EQ(sm_->IsPaused(), s.topPaused) << s.label;
    auto states = sm_->gameObject()->GetComponents<Root::State>();
    if (s.stack >= 2) {
        // States sit on the manager's object in creation order, destroyed ones excluded.
        Root::State* below = nullptr;
        // The last component that is not the top wins. With B over A the list is A, B and the loop
        // ends on A; the rows that get here expect exactly two states.
        for (auto* st : states)
            if (st != sm_->Peek()) below = st;
        ASSERT_NE(below, nullptr);
        EXPECT_EQ(below->IsPaused, s.belowPaused) << s.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Machine, StateSequenceTest,
    ::testing::Values(
        Sequence{"push pauses the top", [](StateManager& m) { m.Set<A>(); }, [](StateManager& m) { m.Push<B>(); },
                 {"A.OnPause", "B.Init"}, 2, false, true},
        Sequence{"pop resumes the one below", [](StateManager& m) { m.Set<A>(); m.Push<B>(); },
                 [](StateManager& m) { m.Pop(); }, {"B.Clear", "A.OnResume"}, 1, false, false},
        Sequence{"set clears all top first without resume",
                 [](StateManager& m) { m.Set<A>(); m.Push<B>(); m.Push<C>(); }, [](StateManager& m) { m.Set<D>(); },
                 {"C.Clear", "B.Clear", "A.Clear", "D.Init"}, 1, false, false},
        Sequence{"replace pauses the one below again", [](StateManager& m) { m.Set<A>(); m.Push<B>(); },
                 [](StateManager& m) { m.Replace<C>(); }, {"B.Clear", "A.OnPause", "C.Init"}, 2, false, true},
        Sequence{"reset state pops then pushes", [](StateManager& m) { m.Set<A>(); m.Push<B>(); },
                 [](StateManager& m) { m.ResetState<C>(m.Peek()); }, {"B.Clear", "A.OnResume", "A.OnPause", "C.Init"}, 2, false, true},
        Sequence{"reset state without source", [](StateManager& m) { m.Set<A>(); },
                 [](StateManager& m) { m.ResetState<C>(nullptr); }, {}, 1, false, false},
        Sequence{"replace on an empty stack", [](StateManager&) {}, [](StateManager& m) { m.Replace<A>(); }, {}, 0, false, false},
        Sequence{"pop on an empty stack", [](StateManager&) {}, [](StateManager& m) { m.Pop(); }, {}, 0, false, false},
        Sequence{"clear calls no resume", [](StateManager& m) { m.Set<A>(); m.Push<B>(); },
                 [](StateManager& m) { m.Clear(); }, {"B.Clear", "A.Clear"}, 0, false, false},
        Sequence{"pause and resume the top", [](StateManager& m) { m.Set<A>(); },
                 [](StateManager& m) { m.Pause(); m.Resume(); m.Pause(); }, {"A.OnPause", "A.OnResume", "A.OnPause"}, 1, true, false},
        Sequence{"transition pushes from the top state",
                 [](StateManager& m) {
                     m.Set<A>();
                     // The action runs inside A's OnTransition, and a Push from there is carried
                     // out at once: A is paused and B starts within the one call.
                     A::onTransition = [](A& a) { a.stateManager->Push<B>(); };
                 },
                 [](StateManager& m) { m.OnTransition(); }, {"A.OnTransition", "A.OnPause", "B.Init"}, 2, false, true},
        Sequence{"re-entrant transition is dropped",
                 [](StateManager& m) {
                     m.Set<A>();
                     A::onTransition = [](A& a) {
                         // Called while the outer transition still runs. If it got through, A
                         // would note a second OnTransition and enter this action again; the
                         // expected journal has the entry once.
                         a.stateManager->OnTransition();
                         a.stateManager->Push<B>();
                         // B is the top by now, so a call let through would show up as
                         // B.OnTransition.
                         a.stateManager->OnTransition();
                     };
                 },
                 [](StateManager& m) { m.OnTransition(); }, {"A.OnTransition", "A.OnPause", "B.Init"}, 2, false, true},
        Sequence{"replace refused during a transition",
                 [](StateManager& m) {
                     m.Set<A>();
                     // Unlike Push, Replace is turned down here: neither A.Clear nor B.Init is
                     // written, and A stays the only state, unpaused.
                     A::onTransition = [](A& a) { a.stateManager->Replace<B>(); };
                 },
                 [](StateManager& m) { m.OnTransition(); }, {"A.OnTransition"}, 1, false, false}));

TEST_F(StateManagerTest, RemovedStatesAreDestroyed) {
    auto* a = sm_->Set<A>();
    // The weak handles watch the states without keeping them alive. No frame is stepped between
    // the removal and the check, so a removed state must count as gone when Pop or Set returns.
    engine::Weak<A> weakA(a);
    auto* b = sm_->Push<B>();
    engine::Weak<B> weakB(b);
    sm_->Pop();
    EXPECT_FALSE(weakB.IsAlive());
    sm_->Set<C>();
    EXPECT_FALSE(weakA.IsAlive());
    EXPECT_EQ(sm_->Peek()->TypeName(), sm_->gameObject()->GetComponent<C>()->TypeName());
}

// Notes written before a new state exists are readable only during its Init.
class NoteReader : public Root::State {
public:
    // The starting values show whether Init did its work: -1 also stands for a note not found, and
    // secondSingleRead starts true so that only a failed read makes it false.
    static inline float seenInInit = -1, singleInInit = -1;
    static inline bool secondSingleRead = true;
    engine::Routine Init() override {
        float v = -1;
        seenInInit = stateManager->TransitionInformation()->TryGetInformation("cameFromGameplay", v) ? v : -1;
        float s = -1;
        singleInInit = stateManager->TransitionInformation()->TryGetInformation("escapeClicked", s) ? s : -1;
        secondSingleRead = stateManager->TransitionInformation()->TryGetInformation("escapeClicked", s);
        co_await engine::NextFrame{};
    }
};

TEST_F(StateManagerTest, NotesBeforeAndAfterTheNewStatesInit) {
    auto* notes = sm_->TransitionInformation();
    // The last argument decides how long a note lasts: false lets it go once the next state's Init
    // has finished, true keeps it until Clear(true).
    notes->AddInformation("cameFromGameplay", 1, false);
    notes->AddInformation("returnToMap", 1, true);
    notes->AddSingleReadInformation("escapeClicked", 1);
    sm_->Set<NoteReader>();
    EXPECT_EQ(NoteReader::seenInInit, 1);
    EXPECT_EQ(NoteReader::singleInInit, 1);
    EXPECT_FALSE(NoteReader::secondSingleRead);
    float v = 0;
    EXPECT_TRUE(notes->TryGetInformation("cameFromGameplay", v));  // still within Init's frame
    Steps(1);
    EXPECT_FALSE(sm_->DuringSetOrPush);
    EXPECT_FALSE(notes->TryGetInformation("cameFromGameplay", v));
    // Three rounds of Push and Set bring in six further states, each with two frames to finish its
    // Init, and returnToMap has to outlast them.
    for (int i = 0; i < 3; ++i) {
        sm_->Push<A>();
        Steps(2);
        sm_->Set<B>();
        Steps(2);
    }
    EXPECT_TRUE(notes->TryGetInformation("returnToMap", v));
    notes->Clear(true);
    EXPECT_FALSE(notes->TryGetInformation("returnToMap", v));
}

TEST_F(StateManagerTest, RunStartsAfterInitWhenAsked) {
    class Runner : public Root::State {
    public:
        int runs = 0;
        engine::Routine Run() override {
            ++runs;
            co_await engine::NextFrame{};
        }
    };
    auto* r = sm_->Set<Runner>(true);
    EXPECT_EQ(r->runs, 0);  // Init still waits
    Steps(2);
    EXPECT_EQ(r->runs, 1);
}

TEST_F(StateManagerTest, StateRemovedDuringItsInitDoesNotClearTheNotes) {
    sm_->Set<A>();
    // A's Init is still suspended at NextFrame when A is removed. If its end still cleared the
    // notes, "later" would vanish during the three frames stepped below.
    sm_->Clear();
    sm_->TransitionInformation()->AddInformation("later", 1, false);
    Steps(3);
    float v = 0;
    EXPECT_TRUE(sm_->TransitionInformation()->TryGetInformation("later", v));
}

TEST_F(StateManagerTest, OperationsBeforeInitAreReported) {
    // A fresh manager is needed because sm_ had its Init in SetUp; adding the component alone does
    // not run it.
    auto* other = world_->CreateObject("Other")->AddComponent<StateManager>();
    engine::LogCapture capture;
    EXPECT_EQ(other->Push<A>(), nullptr);
    EXPECT_EQ(other->Peek(), nullptr);
    EXPECT_TRUE(capture.Contains("before Init", engine::LogLevel::Error));
}

TEST(TransitionInformationTest, SingleReadWinsOverPlainAndSecondAddIsRefused) {
    engine::LogCapture capture;
    Root::TransitionInformation t;
    // Both kinds are kept side by side under one key: x holds a plain 2 and a single-read 5. The
    // refused 9 leaves the 5 in place, the first read returns 5 and uses it up, and the second
    // falls back to 2.
    t.AddInformation("x", 2, false);
    EXPECT_TRUE(t.AddSingleReadInformation("x", 5));
    EXPECT_FALSE(t.AddSingleReadInformation("x", 9));
    EXPECT_TRUE(capture.Contains("already set", engine::LogLevel::Error));
    float v = 0;
    ASSERT_TRUE(t.TryGetInformation("x", v));
    EXPECT_EQ(v, 5);
    ASSERT_TRUE(t.TryGetInformation("x", v));
    EXPECT_EQ(v, 2);
}

TEST(TransitionInformationTest, ConstantStaysConstant) {
    Root::TransitionInformation t;
    // Being constant belongs to the key, not to the value: the plain add changes 1 to 3 but does
    // not make the note short-lived, so Clear(false) leaves k at 3.
    t.AddConstInformation("k", 1);
    t.AddInformation("k", 3, false);
    t.Clear(false);
    float v = 0;
    ASSERT_TRUE(t.TryGetInformation("k", v));
    EXPECT_EQ(v, 3);
}

}  // namespace
