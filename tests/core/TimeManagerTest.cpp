/*
 * Checks the game clock's two jobs: the time scale it derives from pause flags and a debug speed,
 * and the date it takes from a time service. The first tests call the clock directly, hand it
 * steps or answer texts and read the result back. The later ones run it against a loopback server,
 * where the world is stepped until the answer has come in. Two special dates matter there: MinDate
 * means no answer yet, NoConnectionDate means no usable one. Addresses are set before the routine
 * that requests them is started.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_TimeManager.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

using Root::ROOT_TimeManager;
using namespace std::chrono;

// The order of the members matters: the clock is created in the world, so world has to be
// constructed first. The world owns the component, and the plain pointer is good only as long as
// the world lives.
class TimeManagerTest : public ::testing::Test {
protected:
    engine::World world;
    ROOT_TimeManager* clock = world.CreateObject("Clock")->AddComponent<ROOT_TimeManager>();
    float Scale() const { return world.GetTime().TimeScale(); }
};

struct ScaleStep {
    std::function<void(ROOT_TimeManager&)> action;
    float scale;
};

struct ScaleCase {
    const char* label;
    std::vector<ScaleStep> steps;
};

class TimeScaleTest : public TimeManagerTest, public ::testing::WithParamInterface<ScaleCase> {};

// Each flag alone holds the clock at 0; flags do not nest, and the debug speed applies
// only once every flag is clear.
TEST_P(TimeScaleTest, FollowsThePauseFlags) {
    int i = 0;
    for (const ScaleStep& step : GetParam().steps) {
        // The steps of a case share one clock, so each expected scale depends on the steps before
        // it.
        step.action(*clock);
        EXPECT_FLOAT_EQ(Scale(), step.scale) << GetParam().label << " step " << i++;
    }
}

// These helpers turn a call into a value that fits the step table. The argument is captured by
// copy because the returned lambda runs long after the helper has returned.
auto Tutorial(bool on) { return [on](ROOT_TimeManager& c) { c.TimeScaleTutorial(on); }; }
auto Popup(bool on) { return [on](ROOT_TimeManager& c) { c.TimeScalePopup(on); }; }
auto Pause(bool on) { return [on](ROOT_TimeManager& c) { c.TimeScaleGameplayPause(on); }; }
auto Speed(float v) { return [v](ROOT_TimeManager& c) { c.TimeScaleDebugSet(v); }; }
auto Times(float f) { return [f](ROOT_TimeManager& c) { c.TimeScaleDebugMultiply(f); }; }
auto ClearFlags() { return [](ROOT_TimeManager& c) { c.ClearTimeFlags(); }; }

// In "speed waits for the flag" the two doublings give 1 * 2 * 2 = 4 while the scale stays 0, and
// the release shows the 4. In "clearing applies nothing" the flags are gone after ClearFlags but
// the scale stays 0 until the next call, Speed(1), applies it.
INSTANTIATE_TEST_SUITE_P(
    Flags, TimeScaleTest,
    ::testing::Values(
        ScaleCase{"tutorial", {{Tutorial(true), 0}, {Tutorial(false), 1}}},
        ScaleCase{"popup", {{Speed(2), 2}, {Popup(true), 0}, {Popup(false), 2}}},
        ScaleCase{"gameplay pause", {{Pause(true), 0}, {Pause(false), 1}}},
        ScaleCase{"tutorial outlasts the pause", {{Tutorial(true), 0}, {Pause(true), 0}, {Pause(false), 0}, {Tutorial(false), 1}}},
        ScaleCase{"flags do not nest", {{Popup(true), 0}, {Popup(true), 0}, {Popup(false), 1}}},
        ScaleCase{"multiply twice", {{Times(2), 2}, {Times(2), 4}}},
        ScaleCase{"speed waits for the flag", {{Pause(true), 0}, {Times(2), 0}, {Times(2), 0}, {Pause(false), 4}}},
        ScaleCase{"clearing applies nothing", {{Speed(3), 3}, {Tutorial(true), 0}, {ClearFlags(), 0}, {Speed(1), 1}}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) {
        // GoogleTest takes only letters, digits and underscores in the name of a parameterised
        // test, so "gameplay pause" becomes "gameplay_pause". The cast keeps std::isalnum off
        // negative char values, for which it is undefined.
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(TimeManagerTest, ClearTimeFlagsResetsTheStateForTheNextApply) {
    clock->TimeScaleGameplayPause(true);
    clock->TimeScaleDebugSet(5);
    clock->ClearTimeFlags();
    EXPECT_FALSE(clock->IsPaused);
    EXPECT_FLOAT_EQ(clock->DebugTimeScale(), 1);
    // Clearing a popup flag that was not set is used here just to make the clock apply its state.
    // The scale comes out as 1 and not 5, so the debug speed was reset along with the pause flag.
    clock->TimeScalePopup(false);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(TimeManagerTest, ParsesTheServiceAndTestDates) {
    struct Case {
        std::string text;
        std::optional<ROOT_TimeManager::DateTime> expected;
    };
    const auto day = [](int y, unsigned m, unsigned d) { return ROOT_TimeManager::DateTime(sys_days(year(y) / m / d)); };
    // A zone offset is taken off to reach UTC: 10:20 at +02:00 is 08:20. The slashed form puts the
    // month first, so 05/01 is the first of May. Days and hours that do not exist, and text left
    // over after the time, give no date at all.
    for (const Case& c : {Case{"2024-05-01T10:20Z", day(2024, 5, 1) + hours(10) + minutes(20)},
                          Case{"2024-05-01 10:20:30.5", day(2024, 5, 1) + hours(10) + minutes(20) + seconds(30) + milliseconds(500)},
                          Case{"2024-05-01T10:20:00+02:00", day(2024, 5, 1) + hours(8) + minutes(20)},
                          Case{"05/01/2024", day(2024, 5, 1)},
                          Case{"2024-02-30", std::nullopt}, Case{"2024-05-01T25:00", std::nullopt}, Case{"", std::nullopt},
                          Case{"tomorrow", std::nullopt}, Case{"2024-05-01T10:20junk", std::nullopt}})
        EXPECT_EQ(ROOT_TimeManager::ParseDateTime(c.text), c.expected) << c.text;
}

TEST_F(TimeManagerTest, ReceivedDateAdvancesWithUnscaledTimeAlsoWhilePaused) {
    clock->ReceiveDate(R"({"currentDateTime": "2024-05-01T10:00:00Z"})");
    const auto start = clock->CurrentDateTime();
    clock->TimeScaleGameplayPause(true);
    // 60 steps of 0.05 s make 3 s. The scale is 0 during them, so only unscaled time can have
    // moved the date, and the time to the new day shrinks by the same 3 s.
    for (int i = 0; i < 60; ++i) world.Step(0.05f);
    EXPECT_EQ(duration_cast<seconds>(clock->CurrentDateTime() - start), seconds(3));
    EXPECT_EQ(clock->GetTimeToNewDay(), ROOT_TimeManager::EndOfDay - hours(10) - seconds(3));
}

TEST_F(TimeManagerTest, NoAnswerOrAnUnreadableOneIsTheMissingDate) {
    // An empty optional is a request without an answer. The others are not JSON, lack the key,
    // hold an unreadable date, or hold a value that is no string; the last nests 100000 arrays, so
    // the reader has to cope with depth as well.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>{}, std::optional<std::string>{"not json"}, std::optional<std::string>{R"({"other": 1})"},
          std::optional<std::string>{R"({"currentDateTime": "soon"})"}, std::optional<std::string>{R"({"currentDateTime": 5})"},
          std::optional<std::string>{R"({"currentDateTime": )" + std::string(100000, '[') + std::string(100000, ']') + "}"}}) {
        clock->ReceiveDate(answer);
        // The missing date stands still: half a second later it is still exactly NoConnectionDate.
        world.Step(0.5f);
        EXPECT_EQ(clock->CurrentDateTime(), ROOT_TimeManager::NoConnectionDate());
        EXPECT_EQ(clock->GetTimeToNewDay(), milliseconds(0));
    }
}

TEST_F(TimeManagerTest, TestDateWithATimeIsFrozenAndADayTakesTheLocalTimeOfDay) {
    clock->ReceiveDate(std::nullopt);
    clock->TestDateNow("2023-12-24T18:30:00");
    const auto frozen = clock->CurrentDateTime();
    world.Step(0.5f);
    EXPECT_EQ(clock->CurrentDateTime(), frozen);
    EXPECT_EQ(frozen, ROOT_TimeManager::DateTime(sys_days(year(2023) / 12 / 24)) + hours(18) + minutes(30));

    // Without a time in the text only the day is taken from it; the hours come from the machine's
    // local clock, which is why the check below asks localtime_r.
    clock->TestDateNow("2023-12-24");
    const auto withClock = clock->CurrentDateTime();
    EXPECT_EQ(floor<days>(withClock), sys_days(year(2023) / 12 / 24));
    const std::time_t t = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    const auto hour = duration_cast<hours>(withClock - floor<days>(withClock)).count();
    // The tolerance of one hour covers an hour that turns between the two readings, such as 13:59
    // and 14:00.
    EXPECT_NEAR(static_cast<double>(hour), local.tm_hour, 1.0);
}

TEST_F(TimeManagerTest, InitWithoutAnAddressGivesTheMissingDate) {
    clock->Init();
    world.Step(0.1f);
    EXPECT_EQ(clock->DateTimeOnAwake(), ROOT_TimeManager::NoConnectionDate());
}

// The clock against a time service on the loopback interface: requests run on a worker, so
// the world steps until the clock has its answer or a few seconds have passed.
class TimeServiceTest : public TimeManagerTest {
protected:
    void SetUp() override {
        testsupport::DropProxySettings();
        Root::Reach<Root::Switches>().DebugMode(true);  // the clock says most in debug mode
    }
    void TearDown() override { Root::Reach<Root::Switches>().DebugMode(false); }
    // Until done holds, or ten seconds of real time.
    void StepUntil(const std::function<bool()>& done) {
        // A steady clock is used so that a change of the system time cannot shorten or stretch the
        // wait. Running into the deadline is no failure by itself; the expectations after the wait
        // have to notice it.
        const auto deadline = steady_clock::now() + seconds(10);
        while (!done() && steady_clock::now() < deadline) {
            world.Step(0.02f);
            std::this_thread::sleep_for(milliseconds(2));
        }
    }
    // DateTimeOnAwake stays at MinDate until the request is settled. The missing date ends the
    // wait too, so callers still have to check which date they got.
    void StepUntilAnswered(ROOT_TimeManager& c) {
        StepUntil([&c] { return c.DateTimeOnAwake() != ROOT_TimeManager::MinDate(); });
    }
    ROOT_TimeManager* NewClock() { return world.CreateObject("Clock")->AddComponent<ROOT_TimeManager>(); }
    static ROOT_TimeManager::DateTime May1st10h() {
        return ROOT_TimeManager::DateTime(sys_days(year(2024) / 5 / 1)) + hours(10);
    }
};

// The extra field gives the log check a text to search for that the clock has no use for.
const std::string kGoodAnswer = R"({"currentDateTime": "2024-05-01T10:00:00Z", "note": "s3rv1ce-n0te"})";

TEST_F(TimeServiceTest, AGoodAnswerSetsTheDateAndNothingOfItIsLogged) {
    testsupport::LoopbackServer service([](const std::string&) { return testsupport::Response("200 OK", kGoodAnswer); });
    clock->urlDate = service.Url("/now");
    // Capturing starts before Init, so the messages of the whole request are covered.
    engine::LogCapture capture;
    clock->Init();
    StepUntilAnswered(*clock);
    EXPECT_EQ(clock->DateTimeOnAwake(), May1st10h());
    ASSERT_EQ(service.Requests().size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the request begins
    // with that line.
    EXPECT_EQ(service.Requests()[0].rfind("GET /now HTTP/1.1\r\n", 0), 0u);
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.message.find("2024-05-01"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("s3rv1ce-n0te"), std::string::npos) << entry.message;
    }
}

// Whoever asked for the date hears of it before the rest of the game does.
TEST_F(TimeServiceTest, TheCallbackRunsBeforeTimeRefreshed) {
    testsupport::LoopbackServer service([](const std::string&) { return testsupport::Response("200 OK", kGoodAnswer); });
    auto* hub = world.CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
    std::vector<std::string> order;
    hub->TimeRefreshed.Add([&] { order.push_back("TimeRefreshed " + std::to_string(clock->DateTimeOnAwake() == May1st10h())); });
    clock->urlDate = service.Url("/now");
    bool done = false;
    // The routine is started directly instead of through Init, so that the test can pass its own
    // callback. Each entry ends in 1 if the date was already set at that moment.
    clock->StartRoutine(clock->SetDateTimeOnStart([&] {
        order.push_back("callback " + std::to_string(clock->DateTimeOnAwake() == May1st10h()));
        done = true;
    }));
    // The wait ends after the step in which the callback ran, so TimeRefreshed has to fire within
    // that same step to be in the list.
    StepUntil([&] { return done; });
    EXPECT_EQ(order, (std::vector<std::string>{"callback 1", "TimeRefreshed 1"}));
}

// A good answer padded past 64 KiB: asked, but not taken.
TEST_F(TimeServiceTest, AnAnswerOverTheSizeLimitIsTheMissingDate) {
    // 70 * 1024 is 71680 characters of padding, over the limit of 65536. The text is valid JSON
    // with a good date, so the size is the only reason to turn it down.
    const std::string padded = R"({"currentDateTime": "2024-05-01T10:00:00Z", "pad": ")" + std::string(70 * 1024, 'x') + "\"}";
    testsupport::LoopbackServer service([&](const std::string&) { return testsupport::Response("200 OK", padded); });
    clock->urlDate = service.Url("/now");
    clock->Init();
    StepUntilAnswered(*clock);
    EXPECT_EQ(service.Requests().size(), 1u);
    EXPECT_EQ(clock->DateTimeOnAwake(), ROOT_TimeManager::NoConnectionDate());
}

// A file holding a good answer is never read through the clock, however it is named.
TEST_F(TimeServiceTest, LocalAddressesAreRefusedUnread) {
    testsupport::TempFolder folder("time-service");
    const auto file = folder.Path() / "now.json";
    std::ofstream(file) << kGoodAnswer;
    const std::vector<std::string> addresses = {file.string(), "file://" + file.string(), "FILE://" + file.string(),
                                                "ftp://127.0.0.1/now.json", "now.json"};
    for (const std::string& address : addresses) {
        // Each address gets a clock of its own: on one already answered, DateTimeOnAwake would
        // have left MinDate and the wait would end at once.
        ROOT_TimeManager* fresh = NewClock();
        fresh->urlDate = address;
        fresh->Init();
        StepUntilAnswered(*fresh);
        EXPECT_EQ(fresh->DateTimeOnAwake(), ROOT_TimeManager::NoConnectionDate()) << address;
    }
}

// The probe decides whether the date is asked at all; a local probe counts as no connection.
TEST_F(TimeServiceTest, TheConnectionProbeAsksOnlyTheWeb) {
    testsupport::TempFolder folder("time-probe");
    const auto file = folder.Path() / "probe.txt";
    std::ofstream(file) << "ok";
    testsupport::LoopbackServer service([](const std::string&) { return testsupport::Response("200 OK", kGoodAnswer); });
    struct Case {
        std::string probe;
        bool connected;
    };
    for (const Case& c : {Case{file.string(), false}, Case{"file://" + file.string(), false}, Case{service.Url("/probe"), true}}) {
        ROOT_TimeManager* fresh = NewClock();
        fresh->url = c.probe;
        fresh->urlDate = service.Url("/now");
        bool checked = false;
        auto probe = fresh->StartRoutine(fresh->CheckInternetConnection([&checked] { checked = true; }));
        // A refused probe ends its routine without calling back, so the first wait accepts either
        // outcome. The second goes on only for the case that expects a connection, whose callback
        // may come after the probe's routine has ended.
        StepUntil([&] { return checked || !probe.IsRunning(); });
        StepUntil([&] { return checked || !c.connected; });
        EXPECT_EQ(checked, c.connected) << c.probe;
        // MinDate, not NoConnectionDate, is expected without a connection: the date was not even
        // asked for.
        EXPECT_EQ(fresh->DateTimeOnAwake(), c.connected ? May1st10h() : ROOT_TimeManager::MinDate()) << c.probe;
    }
    EXPECT_EQ(service.Requests().size(), 2u);  // the web probe and its date
}

}  // namespace
