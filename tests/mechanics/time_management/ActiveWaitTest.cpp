// The order targets' shared wait in seconds of active time.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/TM_ActiveWait.h"

namespace {

using TimeManagement::WaitActiveSeconds;

constexpr float kFrame = 0.25f;  // exact in binary: the counts add up without rounding

struct Host : engine::Component {};

// A routine on a host that awaits the wait and notes the frame it went on in.
class ActiveWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.GetTime().SetMaximumDeltaTime(10);
        host = world.CreateObject("host")->AddComponent<Host>();
        world.Step(kFrame);  // the start frame has a frame time, as in play
    }
    engine::Routine Waiting(float seconds) {
        const std::function<bool()> present = [this] { return !gone.count(frame); };
        const std::function<bool()> counts = [this] { return !paused.count(frame); };
        co_await WaitActiveSeconds(world, seconds, present, counts);
        endedAt = frame;
    }
    // Starts the wait in frame 0, then steps frames 1.. until it ends or limit frames passed.
    void Run(float seconds, int limit = 20) {
        host->StartRoutine(Waiting(seconds));
        while (endedAt < 0 && frame < limit) {
            ++frame;
            world.Step(kFrame);
        }
    }

    engine::World world;
    Host* host = nullptr;
    std::set<int> paused, gone;  // frames in which the level is paused / the waiter is gone
    int frame = 0;
    int endedAt = -1;
};

TEST_F(ActiveWaitTest, EndsInTheFrameTheActiveSecondsReachTheAmount) {
    struct Case {
        const char* name;
        float seconds;
        std::set<int> paused;
        int endsAt;
    } const cases[] = {
        {"four frames of a second", 1.0f, {}, 4},
        {"a part frame rounds up to a whole one", 0.3f, {}, 2},
        {"nothing to wait goes on at once", 0.0f, {}, 0},
        {"paused frames do not count", 1.0f, {1, 2}, 6},
        {"a pause from the start", 0.5f, {0, 1, 2}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame = 0;
        endedAt = -1;
        paused = c.paused;
        Run(c.seconds);
        EXPECT_EQ(endedAt, c.endsAt);
    }
}

TEST_F(ActiveWaitTest, EndsWithoutCountingOnceTheWaiterIsGone) {
    gone = {2};
    paused = {};
    Run(10.0f);
    EXPECT_EQ(endedAt, 2);  // the caller sees what is gone and stops
}

TEST_F(ActiveWaitTest, AWaitThatCannotCountNeverEnds) {
    for (int f = 0; f <= 20; ++f) paused.insert(f);
    Run(0.25f, 20);
    EXPECT_EQ(endedAt, -1);
}

}  // namespace
