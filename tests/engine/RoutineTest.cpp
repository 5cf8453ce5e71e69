/*
 * Drives coroutines through a test World frame by frame and checks in which frame each one moves
 * on, ends or is freed. A test starts a routine on the Fixture's host, which runs it up to its
 * first wait, then calls Step and reads back a flag or the log the routine wrote. Routines keep
 * references to the test's locals, so whatever they write to has to live as long as they do.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"

using namespace engine;
using namespace enginetest;

namespace {

struct Host : Component {};

struct Guard {  // notes when a routine's frame is destroyed
    // Not owned. A Fixture destroys its log before its world, so a routine holding a Guard has to
    // end before the Fixture does.
    std::vector<std::string>* log;
    std::string name;
    ~Guard() { log->push_back(name + ".freed"); }
};

struct Fixture {
    // Must stay first: the initialisers of object and host below use it.
    TestWorld t;
    GameObject* object = t.world.CreateObject("Host");
    Host* host = object->AddComponent<Host>();
    std::vector<std::string> log;
    void Step(int n = 1, float dt = 0.1f) { t.Step(n, dt); }
};

// Writes a step before each of its n waits and "end" after the last. With n = 2 that is step0 at
// the start, step1 in the first frame and end in the second.
Routine Steps(std::vector<std::string>& log, int n) {
    for (int i = 0; i < n; ++i) {
        log.push_back("step" + std::to_string(i));
        co_await NextFrame{};
    }
    log.push_back("end");
}

TEST(Routine, RunsAtOnceUpToItsFirstWait) {
    Fixture f;
    auto h = f.host->StartRoutine(Steps(f.log, 2));
    EXPECT_EQ(f.log, (std::vector<std::string>{"step0"}));
    EXPECT_TRUE(h.IsRunning());
    f.Step();
    EXPECT_EQ(f.log, (std::vector<std::string>{"step0", "step1"}));
    f.Step();
    EXPECT_EQ(f.log.back(), "end");
    EXPECT_FALSE(h.IsRunning());
}

TEST(Routine, EachWaitResumesOnTheRightFrame) {
    struct Case {
        const char* name;
        std::function<Routine(Fixture&, bool&)> make;
        int framesUntilDone;  // at 0.1 s per frame
    };
    static bool condition = false;
    // A wait ends in the first frame that reaches its time: 0.35 s needs 4 frames, as 3 give only
    // 0.3, and 0.25 s needs 3.
    const Case cases[] = {
        {"next frame", [](Fixture&, bool& done) -> Routine { co_await NextFrame{}; done = true; }, 1},
        {"end of frame", [](Fixture&, bool& done) -> Routine { co_await EndOfFrame{}; done = true; }, 1},
        {"game seconds", [](Fixture&, bool& done) -> Routine { co_await WaitSeconds{0.35f}; done = true; }, 4},
        {"zero seconds still waits a frame", [](Fixture&, bool& done) -> Routine { co_await WaitSeconds{0}; done = true; }, 1},
        {"real seconds", [](Fixture&, bool& done) -> Routine { co_await WaitRealSeconds{0.25f}; done = true; }, 3},
        {"until", [](Fixture& fx, bool& done) -> Routine {
             // Taking 5 frames relies on a fresh world counting from 0, which is why each case
             // gets its own Fixture.
             co_await WaitUntil{[&fx] { return fx.t.world.GetTime().FrameCount() >= 5; }};
             done = true;
         }, 5},
        {"while", [](Fixture& fx, bool& done) -> Routine {
             co_await WaitWhile{[&fx] { return fx.t.world.GetTime().FrameCount() < 2; }};
             done = true;
         }, 2},
    };
    for (const Case& c : cases) {
        Fixture f;
        bool done = false;
        f.host->StartRoutine(c.make(f, done));
        EXPECT_FALSE(done) << c.name;
        int frames = 0;
        // The limit turns a routine that never resumes into a failed count instead of an endless
        // loop.
        while (!done && frames < 50) {
            f.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilDone) << c.name;
    }
    (void)condition;
}

TEST(Routine, GameTimeWaitsStopWhileTimeScaleIsZeroButRealTimeGoesOn) {
    Fixture f;
    bool game = false, real = false;
    auto g = [](bool& d) -> Routine { co_await WaitSeconds{0.2f}; d = true; };
    auto r = [](bool& d) -> Routine { co_await WaitRealSeconds{0.2f}; d = true; };
    f.host->StartRoutine(g(game));
    f.host->StartRoutine(r(real));
    f.t.world.GetTime().SetTimeScale(0);
    // Five frames are 0.5 real seconds, well past the 0.2 asked for, while game time stands still.
    f.Step(5);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    f.t.world.GetTime().SetTimeScale(1);
    // Two frames at normal scale supply the 0.2 game seconds still owed.
    f.Step(2);
    EXPECT_TRUE(game);
}

struct DriftCase {
    const char* name;
    float scaleBefore;  // a stretch before the waits start, setting game and real time apart
    int framesBefore;
    float scaleDuring;
    // At 0.1 s a frame, scale 1 needs 3 frames for 0.27. At 0.5 a frame adds 0.05, so 5 give 0.25
    // and the 6th ends the wait; at 2 it adds 0.2, so 2 are enough.
    int gameFrames;  // frames until a wait of 0.27 game seconds ends; -1: not within 50
    int realFrames;  // frames until a wait of 0.27 real seconds ends
};

// Waits that start once game and real time have drifted apart, at 0.1 s a frame: a game
// wait counts only scaled time from its start, a real wait only unscaled time, whichever
// clock its deadline or its check would wrongly take.
TEST(Routine, WaitsCountTheirOwnClockFromTheirStartAfterTheClocksDrift) {
    // Ten frames at scale 2 leave game time at 2.0 and real time at 1.0. A real wait then ends at
    // 1.27, and checking that against the game clock would end it in the first frame instead of
    // the third.
    const DriftCase cases[] = {
        {"after a paused stretch", 0, 10, 1, 3, 3},
        {"after a fast stretch", 2, 10, 1, 3, 3},
        {"at half speed", 1, 0, 0.5f, 6, 3},
        {"at double speed after a pause", 0, 10, 2, 2, 3},
        {"paused after a pause", 0, 10, 0, -1, 3},
        {"at half speed after a fast stretch", 2, 10, 0.5f, 6, 3},
    };
    // Takes the flag by reference because the routine sets it during the loop; -1 matches the
    // table's mark for a wait that does not end.
    auto framesUntil = [](Fixture& f, const bool& done) {
        for (int frames = 1; frames <= 50; ++frames) {
            f.Step();
            if (done) return frames;
        }
        return -1;
    };
    for (const DriftCase& c : cases) {
        for (const bool realTime : {false, true}) {
            Fixture f;
            Time& time = f.t.world.GetTime();
            time.SetTimeScale(c.scaleBefore);
            f.Step(c.framesBefore);
            time.SetTimeScale(c.scaleDuring);
            bool done = false;
            // The flag goes in as a parameter, not a capture. A coroutine reads captures through
            // its lambda object, and this one is a temporary that is gone after the statement,
            // while the routine is still waiting.
            if (realTime) f.host->StartRoutine([](bool& d) -> Routine { co_await WaitRealSeconds{0.27f}; d = true; }(done));
            else f.host->StartRoutine([](bool& d) -> Routine { co_await WaitSeconds{0.27f}; d = true; }(done));
            EXPECT_EQ(framesUntil(f, done), realTime ? c.realFrames : c.gameFrames)
                << c.name << (realTime ? ", real seconds" : ", game seconds");
        }
    }
}

TEST(Routine, AwaitedRoutineStartsAtOnceAndTheParentGoesOnWhenItEnds) {
    Fixture f;
    auto child = [](std::vector<std::string>& log) -> Routine {
        log.push_back("child.begin");
        co_await NextFrame{};
        co_await NextFrame{};
        log.push_back("child.end");
    };
    // Has no wait, so the parent gets past it within the same StartRoutine call.
    auto instant = [](std::vector<std::string>& log) -> Routine {
        log.push_back("instant");
        co_return;
    };
    auto parent = [&](std::vector<std::string>& log) -> Routine {
        log.push_back("parent.begin");
        co_await instant(log);
        log.push_back("parent.after-instant");
        co_await child(log);
        log.push_back("parent.end");
    };
    f.host->StartRoutine(parent(f.log));
    EXPECT_EQ(f.log, (std::vector<std::string>{"parent.begin", "instant", "parent.after-instant", "child.begin"}));
    f.Step();
    // This frame only takes the child from its first wait to its second, so nothing new is logged.
    EXPECT_EQ(f.log.size(), 4u);
    f.Step();  // the child ends and the parent goes on in the same frame
    EXPECT_EQ(f.log, (std::vector<std::string>{"parent.begin", "instant", "parent.after-instant", "child.begin",
                                               "child.end", "parent.end"}));
}

TEST(Routine, ExceptionInANestedRoutineEndsTheChainAndIsReported) {
    Fixture f;
    auto failing = []() -> Routine {
        // Waiting first makes the exception come out of a Step rather than out of StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("Levels validation error.");
    };
    bool after = false;
    auto parent = [&]() -> Routine {
        co_await failing();
        after = true;
    };
    LogCapture log;
    f.host->StartRoutine(parent());
    f.Step(2);
    EXPECT_FALSE(after);
    EXPECT_TRUE(log.Contains("Levels validation error.", LogLevel::Error));
    // The report has to carry "Host" too, the name the Fixture gives the object.
    EXPECT_TRUE(log.Contains("Host", LogLevel::Error));
}

TEST(Routine, StopByHandleDestroysTheFrameAtOnce) {
    Fixture f;
    auto r = [](std::vector<std::string>& log) -> Routine {
        // Lives in the coroutine's frame, so its destructor runs when the frame is destroyed, even
        // though the loop has no end.
        Guard g{&log, "r"};
        while (true) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    };
    auto h = f.host->StartRoutine(r(f.log));
    f.Step();
    f.host->StopRoutine(h);
    // No Step comes in between, so the frame must have been freed inside StopRoutine.
    EXPECT_EQ(f.log.back(), "r.freed");
    EXPECT_FALSE(h.IsRunning());
    size_t n = f.log.size();
    f.Step(3);
    EXPECT_EQ(f.log.size(), n);
}

TEST(Routine, StoppedFromInsideFinishesItsCurrentStep) {
    Fixture f;
    // Captured by reference, since the handle exists only once StartRoutine has returned. The
    // routine's first wait puts off reading it until then.
    RoutineHandle self;
    auto r = [&](std::vector<std::string>& log) -> Routine {
        Guard g{&log, "r"};
        co_await NextFrame{};
        f.host->StopRoutine(self);
        log.push_back("rest of step");
        // The stop takes effect at this wait: the frame is freed here and the line below is not
        // reached.
        co_await NextFrame{};
        log.push_back("never");
    };
    self = f.host->StartRoutine(r(f.log));
    f.Step(3);
    EXPECT_EQ(f.log, (std::vector<std::string>{"rest of step", "r.freed"}));
}

TEST(Routine, EndsWithItsOwnersDestructionOrDeactivation) {
    for (bool destroy : {true, false}) {
        Fixture f;
        auto r = [](std::vector<std::string>& log) -> Routine {
            Guard g{&log, "r"};
            while (true) {
                log.push_back("tick");
                co_await WaitSeconds{0.05f};
            }
        };
        auto h = f.host->StartRoutine(r(f.log));
        f.Step();
        if (destroy) f.t.world.Destroy(f.object);
        else f.object->SetActive(false);
        // Checked before another Step, so destroying or deactivating the object has to free the
        // routine within that call.
        EXPECT_EQ(f.log.back(), "r.freed") << destroy;
        EXPECT_FALSE(h.IsRunning());
        f.Step(2);
        // One tick comes from the start and one from the first Step, as 0.05 s is less than a
        // frame. The two later frames must add none.
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "tick"), 2) << destroy;
    }
}

TEST(Routine, StoppingAParentStopsTheChildItAwaits) {
    Fixture f;
    auto child = [](std::vector<std::string>& log) -> Routine {
        Guard g{&log, "child"};
        while (true) co_await NextFrame{};
    };
    auto parent = [&](std::vector<std::string>& log) -> Routine {
        Guard g{&log, "parent"};
        co_await child(log);
        log.push_back("never");
    };
    auto h = f.host->StartRoutine(parent(f.log));
    f.Step();
    // The handle is the parent's; the child is reached only through the parent's await.
    f.host->StopRoutine(h);
    f.Step();
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "never"), 0);
    // Exactly one each: a child left waiting would give 0, and a frame freed twice would give 2.
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "child.freed"), 1);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "parent.freed"), 1);
}

TEST(Routine, WaitsForAnAsyncOperationAndForAnotherRoutine) {
    // Lets the test finish the operation by hand, at a moment it chooses.
    struct Op : AsyncOperation {
        void Done() { Finish(); }
    };
    Fixture f;
    auto op = std::make_shared<Op>();
    bool gotOp = false, gotOther = false;
    auto waitOp = [&]() -> Routine { co_await op; gotOp = true; };
    auto other = [](int frames) -> Routine { for (int i = 0; i < frames; ++i) co_await NextFrame{}; };
    f.host->StartRoutine(waitOp());
    auto h = f.host->StartRoutine(other(5));
    auto waitOther = [&]() -> Routine { co_await WaitRoutine{h}; gotOther = true; };
    f.host->StartRoutine(waitOther());
    f.Step(2);
    EXPECT_FALSE(gotOp);
    op->Done();
    f.Step();
    EXPECT_TRUE(gotOp);
    EXPECT_FALSE(gotOther);
    // Frames 4 and 5: the other routine's fifth wait ends in the last one, and its waiter has to
    // go on in that same frame.
    f.Step(2);
    EXPECT_TRUE(gotOther);
}

TEST(Routine, CannotStartOnAnInactiveObject) {
    Fixture f;
    f.object->SetActive(false);
    LogCapture log;
    auto h = f.host->StartRoutine(Steps(f.log, 1));
    EXPECT_FALSE(h.IsRunning());
    // A started routine would have logged step0 at once, so an empty log shows that the body did
    // not run at all.
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(log.Contains("inactive", LogLevel::Warning));
}

}  // namespace
