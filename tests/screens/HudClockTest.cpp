// The HUD clock: its speed over the gameplay script's planned time, its choice among the
// HUD's clocks, and what it tells the countdown animation.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "HudWorld.h"
#include "content/TimelineSheet.h"
#include "core/ROOT_ConfigManager.h"
#include "story/ROOT_Timeline.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "screens/Clock.h"
#include "screens/ROOT_IngameMenu.h"
#include "screens/ROOT_ScoreBased_HUD.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"
#include "support/FakeLevelLauncher.h"

namespace {

using Root::Clock;

// The expected speed is 1 / (planned time - 1): 11 s gives 1/10 = 0.1, 2 s gives 1 and 101 s gives
// 0.01. At one second or less the formula would divide by zero or turn negative (0.5 s would give
// -2), so those cases expect 0, as do infinity and NaN.
TEST(HudClockSpeed, SpansThePlannedTimeLessOneSecondAndStandsStillWhenThereIsNone) {
    struct Case {
        float wholeTime, speed;
    };
    const Case cases[] = {
        {11, 0.1f}, {2, 1}, {101, 0.01f},
        // No timed rows, a single row at the start, or a broken sum: no countdown at all.
        {0, 0}, {1, 0}, {0.5f, 0}, {-4, 0},
        {std::numeric_limits<float>::infinity(), 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        const float speed = Clock::SpeedFor(c.wholeTime);
        EXPECT_TRUE(std::isfinite(speed)) << c.wholeTime;
        EXPECT_FLOAT_EQ(speed, c.speed) << c.wholeTime;
    }
}

// Nothing is escaped, so the string must hold no quotes or backslashes.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// A gameplay script of ORDER rows with these delays.
std::string OrdersScript(const std::vector<std::string>& delays) {
    // The header row names nine columns, but each row added below fills only the first two. Delays
    // "5" and "6" give the rows ["ORDER", "5"] and ["ORDER", "6"]; no delays leave the header
    // alone.
    std::string out = R"({"values": [["#event", "#delay", "#duration", "#actor", "#place", "#arg", "#text", "#textModifier", "#cond"])";
    for (const std::string& d : delays) out += ", [" + Quoted("ORDER") + ", " + Quoted(d) + "]";
    return out + "]}";
}

// The smallest controller the tests need: one state without transitions, plus the parameters. The
// tests read Countdown_Speed back from the animator instead of watching an animation play.
constexpr const char* kClockController = R"({
  "parameters": [{"name": "Reset", "type": "trigger"}, {"name": "Init", "type": "trigger"},
                 {"name": "Countdown", "type": "trigger"}, {"name": "Countdown_Speed", "type": "float"},
                 {"name": "FreezeEnter", "type": "trigger"}, {"name": "FreezeLeave", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})";

// Builds the pieces a clock test needs in the fixture's world. The tests put the script, the
// configuration and the animator in place before they call Init, except where a missing piece is
// the very thing tested.
class HudClockTest : public hudtest::HudWorld {
protected:
    Clock* MakeClock(engine::GameObject* parent, Clock::ClockType type, const std::string& name = "Clock") {
        engine::GameObject* o = UiObject(name, parent);
        auto* clock = o->AddComponent<Clock>();
        clock->clockType = type;
        return clock;
    }
    engine::Animator* Animate(Clock* clock) {
        auto* animator = clock->GetGameObject().AddComponent<engine::Animator>();
        // The controller is parsed from the text above, so no asset file is involved.
        animator->SetController(engine::AnimatorController::Parse(kClockController, "clock"));
        return animator;
    }
    Root::ROOT_Timeline* Playing(const std::vector<std::string>& delays) {
        // Init takes the sheet by reference, so the fixture keeps it. Holding it through a
        // unique_ptr keeps its address the same when the vector grows.
        sheets.push_back(std::make_unique<Root::TimelineSheet>(OrdersScript(delays), "Script"));
        // The launcher plays the timeline of a level whose gameplay runs.
        auto* launcher = world->CreateObject("launcher")->AddComponent<testsupport::FakeLevelLauncher>();
        launcher->gameplayStarted = true;
        auto* timeline = launcher->GetGameObject().AddComponent<Root::ROOT_Timeline>();
        timeline->timelineType = Root::ROOT_Timeline::TimelineType::Gameplay;
        timeline->Init(*sheets.back());
        launcher->timeline = timeline;
        return timeline;
    }
    Root::ROOT_UIConfig* Configure(Clock::ClockType type) {
        // Both components sit on one object, and the manager is then pointed at the UI
        // configuration by hand. Until a test calls this, its world has no configuration from
        // here.
        engine::GameObject* o = world->CreateObject("config");
        auto* config = o->AddComponent<Root::ROOT_ConfigManager>();
        auto* ui = o->AddComponent<Root::ROOT_UIConfig>();
        ui->clockType = type;
        config->UIConfig.Reset(ui);
        return ui;
    }

    std::vector<std::unique_ptr<Root::TimelineSheet>> sheets;
};

TEST_F(HudClockTest, ScriptsWithoutTimedRowsOrWithOneGiveAClockThatStandsStill) {
    struct Case {
        std::vector<std::string> delays;
        float speed;
    };
    // No rows and a single delay of "0" or "1" leave nothing to count down, so the speed is 0.
    // Delays of 5 and 6 plan 11 s, which gives 1/10 = 0.1.
    const Case cases[] = {{{}, 0}, {{"0"}, 0}, {{"1"}, 0}, {{"5", "6"}, 0.1f}};
    for (const Case& c : cases) {
        // Each case gets a new world, so no launcher or timeline is left from the case before. The
        // framework also calls SetUp before the body and TearDown after it, so both have to stand
        // being called twice in a row.
        SetUp();
        Root::ROOT_Timeline* timeline = Playing(c.delays);
        Clock* clock = MakeClock(nullptr, Clock::ClockType::Clock);
        engine::Animator* animator = Animate(clock);
        clock->Init();
        EXPECT_FLOAT_EQ(clock->ClockSpeed(), c.speed) << timeline->WholeTime();
        clock->StartClock();
        EXPECT_FLOAT_EQ(animator->GetFloat(Clock::COUNTDOWN_SPEED), c.speed);
        EXPECT_TRUE(std::isfinite(animator->GetFloat(Clock::COUNTDOWN_SPEED)));
        clock->StopClock();
        // Stopping writes a speed of 0 to the animator, which holds the countdown where it is.
        EXPECT_FLOAT_EQ(animator->GetFloat(Clock::COUNTDOWN_SPEED), 0);
        TearDown();
    }
}

TEST_F(HudClockTest, WithoutAnAnimatorTheClockDoesNothing) {
    // This script would give a speed of 0.1, so the 0 expected below can only come from the
    // missing animator.
    Playing({"5", "6"});
    Clock* clock = MakeClock(nullptr, Clock::ClockType::Clock);
    clock->Init();
    clock->StartClock();
    EXPECT_FLOAT_EQ(clock->ClockSpeed(), 0);
}

TEST_F(HudClockTest, TheClocksEndRaisesClockFinished) {
    int finished = 0;
    hub->ClockFinished.Add([&finished] { ++finished; });
    // The end is reported directly, without Init or a running countdown; the count also shows that
    // the event is raised once, not repeatedly.
    MakeClock(nullptr, Clock::ClockType::Clock)->OnClockFinish();
    EXPECT_EQ(finished, 1);
}

TEST_F(HudClockTest, TheConfiguredKindIsChosenAndTheOtherClockIsSwitchedOff) {
    Configure(Clock::ClockType::Hourglass);
    engine::GameObject* object = UiObject("HUD", nullptr);
    // With the parent hidden both clocks are inactive in the hierarchy, which is why the checks
    // below read each clock's own switch through ActiveSelf.
    object->SetActive(false);
    auto* hud = object->AddComponent<Root::ROOT_ScoreBased_HUD>();
    Clock* dial = MakeClock(object, Clock::ClockType::Clock, "Dial");
    Clock* hourglass = MakeClock(object, Clock::ClockType::Hourglass, "Hourglass");
    hud->Init();  // while the HUD is hidden
    // No frame is run after Init, so with the configuration already there the choice must be made
    // within that call.
    EXPECT_EQ(hud->Clock(), hourglass);
    EXPECT_FALSE(dial->GetGameObject().ActiveSelf());
    EXPECT_TRUE(hourglass->GetGameObject().ActiveSelf());
}

TEST_F(HudClockTest, TheChoiceWaitsForTheUiConfiguration) {
    engine::GameObject* object = UiObject("HUD", nullptr);
    auto* hud = object->AddComponent<Root::ROOT_ScoreBased_HUD>();
    Clock* dial = MakeClock(object, Clock::ClockType::Clock, "Dial");
    Clock* hourglass = MakeClock(object, Clock::ClockType::Hourglass, "Hourglass");
    hud->Init();
    // Without a configuration the HUD must neither pick a clock nor switch one off, however many
    // frames pass.
    Frames(3);
    EXPECT_EQ(hud->Clock(), nullptr);
    EXPECT_TRUE(hourglass->GetGameObject().ActiveSelf());
    Configure(Clock::ClockType::Clock);
    // Init is not called again: the HUD has to notice the new configuration by itself within these
    // frames.
    Frames(2);
    EXPECT_EQ(hud->Clock(), dial);
    EXPECT_FALSE(hourglass->GetGameObject().ActiveSelf());
}

// The test never starts or stops the clock itself. The timeline's Play, Pause and Resume must
// reach the animator by way of the UI manager and the mechanic menu's current HUD, so a break
// anywhere along that way leaves the wrong speed.
TEST_F(HudClockTest, TheGameplayScriptDrivesTheCurrentHudsClockThroughTheUiManager) {
    Configure(Clock::ClockType::Clock);
    auto* ui = world->CreateObject("UIManager")->AddComponent<Root::ROOT_UIManager>();
    engine::GameObject* menuObject = UiObject("GameplayMenu", nullptr);
    ui->gamePlayMenu.Reset(menuObject->AddComponent<Root::ROOT_IngameMenu>());
    auto* mechanic = UiObject("E_IngameMenu", nullptr)->AddComponent<hudtest::FakeMechanicMenu>();
    Model().IngameMenu.Set(mechanic, mechanic);
    Connect();
    engine::GameObject* hudObject = UiObject("HUD", &mechanic->GetGameObject());
    auto* hud = hudObject->AddComponent<Root::ROOT_ScoreBased_HUD>();
    Clock* clock = MakeClock(hudObject, Clock::ClockType::Clock);
    engine::Animator* animator = Animate(clock);
    hud->Init();
    // The HUD has already chosen its clock when it becomes the current one; the assertion below
    // rules out a wrong choice before the timeline is involved.
    mechanic->SetCurrentHUD(hud);
    ASSERT_EQ(hud->Clock(), clock);

    Root::ROOT_Timeline* timeline = Playing({"5", "6"});  // 11 s planned: speed 0.1
    timeline->Play(false);
    EXPECT_FLOAT_EQ(animator->GetFloat(Clock::COUNTDOWN_SPEED), 0.1f);
    timeline->Pause();
    EXPECT_FLOAT_EQ(animator->GetFloat(Clock::COUNTDOWN_SPEED), 0);
    timeline->Resume();
    // Resuming brings back the full 0.1; the speed is not worked out again from the time that
    // remains.
    EXPECT_FLOAT_EQ(animator->GetFloat(Clock::COUNTDOWN_SPEED), 0.1f);
}

}  // namespace
