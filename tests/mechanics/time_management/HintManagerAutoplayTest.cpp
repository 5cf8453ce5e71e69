// The debug autoplay's steps of the hint manager on small levels: each one with the autoplay
// off (nothing happens) and on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WorkerFixture.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "core/TimelineEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Selectable.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "mechanics/time_management/guidance/TM_HintPointer.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/Critter.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "minigames/HiddenObject.h"
#include "story/ROOT_TutorialManager.h"
#include "story/TutorialTriggerEvent.h"
#include "ui/InputManager.h"

namespace {

using TimeManagement::OperativeTarget;
using TimeManagement::TM_HintManager;
using TimeManagement::TM_Operative;
using Role = TimeManagement::TM_Operative::Role;

// A level with its workers' graph, the debug tools and the mechanic's hint manager.
class AutoplayTest : public tmtest::WorkerFixture {
public:
    // The base set-up runs first, the mechanic is then made current, and Build comes last, so that
    // the managers and everything a test makes later come into being with TIME_MANAGEMENT already
    // set.
    void SetUp() override {
        WorkerFixture::SetUp();
        // Progress points switch themselves off outside the mechanic.
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        Build();
    }
    // The current mechanic is set through a static call and not held by the fixture, so it is put
    // back to NONE here; otherwise the next test would start with this one's mechanic.
    void TearDown() override {
        level = nullptr;
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        WorkerFixture::TearDown();
    }
    // The managers of the current world.
    void Build() {
        // All four pointers are overwritten on each call, so after a world change they name the
        // new world's components. Copies taken before the change must not be used after it.
        debug = Make<Root::ROOT_DebugManager>("debug");
        hints = Make<TM_HintManager>("hints");
        level = Make<TimeManagement::TM_LevelManager>("level");
        hub = Make<Root::ROOT_EventManager>("hub");
    }
    // Gives each row of a table-driven test its own world. The log is cleared last, so lines from
    // earlier rows or from building the managers cannot satisfy, or spoil, a check on the log. The
    // new debug manager starts with autoplay off, which several tests count on for their first
    // half.
    void Fresh() {
        NewWorld();
        Build();
        log.Clear();
    }
    TM_Operative* Hire(const std::string& name, Role role, const std::string& at = "door") { return Worker(name, role, at); }
    // An object with a 2D collider, where taps can reach it.
    engine::GameObject* Tappable(const std::string& name, engine::Vec3 at = {0, 0, 0}) {
        // The tests run a Frame between calling this and asking whether something is clickable.
        engine::GameObject* object = world->CreateObject(name);
        object->GetTransform().SetPosition(at);
        object->AddComponent<engine::BoxCollider2D>();
        return object;
    }
    // Returns one entry per delivery, in the order they were recorded, with repeats kept.
    // Comparing the whole vector therefore checks who received the target and how many times, and
    // an empty vector means nobody did.
    std::vector<TM_Operative*> ReceiversOf(const OperativeTarget* target) const {
        std::vector<TM_Operative*> who;
        for (const auto& [t, o] : shell.targetsAdded)
            if (t == target) who.push_back(o);
        return who;
    }

    engine::LogCapture log;
    Root::ROOT_DebugManager* debug = nullptr;
    TM_HintManager* hints = nullptr;
    TimeManagement::TM_LevelManager* level = nullptr;
    Root::ROOT_EventManager* hub = nullptr;
};

// --- Scheduling the hinted target ---

TEST_F(AutoplayTest, TheHintedTargetGoesToTheWorkerOfItsRoleWhenThatWorkerIsFree) {
    enum class Who { Nobody, Main, Helper1 };
    // The rows are filled by position, so a field added or moved here has to be added or moved in
    // each row too.
    struct Case {
        const char* name;
        bool autoplay;
        Role targetRole;
        bool hasHelper1, hasHelper2;
        bool mainBusy, helper1Busy;
        bool mainCooldown, helperCooldown;
        Who expected;
        const char* line;  // expected log fragment, or null
    };
    // A target goes to the worker of its role if that worker is neither busy nor cooling down, and
    // the two cooldowns are independent. The main worker stands in for a helper only when the
    // level has no helper at all: with helper2 hired, a Helper1 target goes to nobody, while with
    // no helper it goes to main, provided main is free and not cooling down.
    const std::vector<Case> cases{
        {"off", false, Role::Main, false, false, false, false, false, false, Who::Nobody, nullptr},
        {"main target, main free", true, Role::Main, false, false, false, false, false, false, Who::Main, "OnTargetAdded station (TimeManagement::OperativeTarget) Default operative: main"},
        {"main target, main busy", true, Role::Main, false, false, true, false, false, false, Who::Nobody, nullptr},
        {"main target, main cooling down", true, Role::Main, false, false, false, false, true, false, Who::Nobody, nullptr},
        {"main target, only the helper cools down", true, Role::Main, true, false, false, false, false, true, Who::Main, nullptr},
        {"helper target, helper free", true, Role::Helper1, true, false, false, false, false, false, Who::Helper1,
         "OnTargetAdded station (TimeManagement::OperativeTarget) Default operative: helper1"},
        {"helper target, helper busy", true, Role::Helper1, true, false, false, true, false, false, Who::Nobody, nullptr},
        {"helper target, helper cooling down", true, Role::Helper1, true, false, false, false, false, true, Who::Nobody, nullptr},
        {"helper target, the level's helper has another role", true, Role::Helper1, false, true, false, false, false, false, Who::Nobody, nullptr},
        {"helper target, no helper at all", true, Role::Helper1, false, false, false, false, false, false, Who::Main,
         "OnTargetAdded - can't find helper forstation (TimeManagement::OperativeTarget) Default"},
        {"helper target, no helper, main cooling down", true, Role::Helper1, false, false, false, false, true, false, Who::Nobody, nullptr},
        {"helper target, no helper, main busy", true, Role::Helper1, false, false, true, false, false, false, Who::Nobody, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        TM_Operative* main = Hire("main", Role::Main);
        // Stays null when the row has no helper1. Rows that set helper1Busy or expect Who::Helper1
        // must therefore also set hasHelper1, or the null pointer would be tapped or expected as a
        // receiver.
        TM_Operative* helper1 = c.hasHelper1 ? Hire("helper1", Role::Helper1, "counter") : nullptr;
        if (c.hasHelper2) Hire("helper2", Role::Helper2, "counter");
        Frame();
        // Workers become busy by tapping a different station, so the deliveries counted for the
        // hinted station are not affected. The assertions below confirm that the row's starting
        // state was really reached.
        if (c.mainBusy) Tap(main, Station("main job", "shelf", 30));
        if (c.helper1Busy) Tap(helper1, Station("helper job", "table", 30));
        ASSERT_EQ(main->IsBusy(), c.mainBusy);
        if (helper1) {
            ASSERT_EQ(helper1->IsBusy(), c.helper1Busy);
        }
        OperativeTarget* station = Station("station", "oven");
        station->operativeRole = c.targetRole;
        // The flags are written directly instead of through OnStartOrderService, so a row can
        // combine any cooldown with any set of workers without serving first.
        hints->isMainOperativeServeCooldown = c.mainCooldown;
        hints->isHelperServeCooldown = c.helperCooldown;
        debug->autoplay = c.autoplay;

        hints->AutoplaySchedule(station);

        std::vector<TM_Operative*> expected;
        // For Who::Nobody the vector stays empty, so the comparison also fails if the wrong worker
        // received the target or the right one received it twice.
        if (c.expected == Who::Main) expected = {main};
        if (c.expected == Who::Helper1) expected = {helper1};
        EXPECT_EQ(ReceiversOf(station), expected);
        // Rows hold only the text after the coloured prefix, which is added here. A null line
        // means the row makes no claim about the log beyond the check below.
        if (c.line) {
            EXPECT_TRUE(log.Contains(std::string("<color=orange>Autoplay: </color>") + c.line)) << c.line;
        }
        // Both the normal line and the one about the missing helper begin with this word, so one
        // search rules out either kind of delivery.
        if (c.expected == Who::Nobody) {
            EXPECT_FALSE(log.Contains("OnTargetAdded"));
        }
    }
}

TEST_F(AutoplayTest, ARestockChainIsGivenToTheMainWorkerFiveTimesOnlyInAutoplay) {
    TM_Operative* main = Hire("main", Role::Main);
    Frame();
    OperativeTarget* chain = Station("shelf chain", "shelf");
    // With autoplay off this call leaves no record, so the same station can be reused for the
    // second half and its count still starts from zero.
    hints->AutoplayGiveRestockTarget(chain);
    EXPECT_TRUE(ReceiversOf(chain).empty());

    debug->autoplay = true;
    hints->AutoplayGiveRestockTarget(chain);
    // Five equal entries are expected, one for each delivery; four or six would fail, and so would
    // any that went to another worker.
    EXPECT_EQ(ReceiversOf(chain), std::vector<TM_Operative*>(5, main));
}

// --- Serve cooldowns ---

TEST_F(AutoplayTest, AServeStartsTheCooldownOfItsWorkerKindInEveryMode) {
    struct Case {
        Role role;
        bool autoplay;
    };
    // Helper2 and Helper3 are both expected to set the one helper flag: helpers share a cooldown,
    // and only the main worker has a separate one. Each kind is tried with autoplay on and off,
    // since the cooldown must not depend on it.
    for (const Case& c : {Case{Role::Main, false}, Case{Role::Main, true}, Case{Role::Helper2, false}, Case{Role::Helper3, true}}) {
        SCOPED_TRACE(static_cast<int>(c.role));
        Fresh();
        debug->autoplay = c.autoplay;
        TM_Operative* worker = Hire("worker", c.role);
        Frame();
        const bool helper = c.role != Role::Main;
        hints->OnStartOrderService(worker);
        // Both flags are checked each time, so a serve by one kind of worker that also held back
        // the other kind would be caught.
        EXPECT_EQ(hints->isMainOperativeServeCooldown, !helper);
        EXPECT_EQ(hints->isHelperServeCooldown, helper);
        // The two waits bracket the end of the cooldown: it is still running after 1.4 seconds and
        // over after 1.6. A change to its length outside that range fails here, and also affects
        // the timings of the restart test below.
        RunFor(1.4f);
        EXPECT_EQ(hints->isMainOperativeServeCooldown, !helper) << "still cooling down";
        EXPECT_EQ(hints->isHelperServeCooldown, helper);
        RunFor(0.2f);
        EXPECT_FALSE(hints->isMainOperativeServeCooldown);
        EXPECT_FALSE(hints->isHelperServeCooldown);
    }
}

// The second serve comes at 1.0 second. At 2.0 the first wait would already be over, yet the flag
// must still be set; at 2.6, which is 1.6 after the second serve, it must be clear. An old timer
// left running would clear the flag too early and fail the middle check.
TEST_F(AutoplayTest, ASecondServeRestartsTheCooldown) {
    TM_Operative* main = Hire("main", Role::Main);
    Frame();
    hints->OnStartOrderService(main);
    RunFor(1.0f);
    hints->OnStartOrderService(main);
    RunFor(1.0f);
    EXPECT_TRUE(hints->isMainOperativeServeCooldown) << "the first wait must not end the second";
    RunFor(0.6f);
    EXPECT_FALSE(hints->isMainOperativeServeCooldown);
    // A null worker is accepted and must not start the main cooldown.
    hints->OnStartOrderService(nullptr);
    EXPECT_FALSE(hints->isMainOperativeServeCooldown);
}

// --- Clickability ---

TEST_F(AutoplayTest, AnObjectIsClickableWhenSomeColliderCarriesItsName) {
    Frame();
    engine::GameObject* decoy = Tappable("Decoy", {5, 5, 0});
    engine::GameObject* table = Tappable("Table_1", {1, 0, 0});
    // The hinted object itself has no collider; its namesake does.
    engine::GameObject* hinted = world->CreateObject("Table_1");
    // Has neither a collider nor a namesake with one, so it stands for the case that must miss.
    engine::GameObject* stranger = world->CreateObject("Nowhere");
    Frame();

    // Autoplay is off throughout this test: the answer does not depend on it. The object recorded
    // as hit is the one that owns the collider, not the one passed in, because the match is made
    // by name.
    EXPECT_TRUE(hints->GetObjectIsClickable(hinted, false));
    EXPECT_EQ(hints->hitObject.Get(), table);
    EXPECT_TRUE(log.Contains("<color=orange>Autoplay: </color>Raycast hit target object or his parent Table_1"));

    // A miss must also clear hitObject, or the table from the previous call would still look like
    // the current hit.
    EXPECT_FALSE(hints->GetObjectIsClickable(stranger, false));
    EXPECT_EQ(hints->hitObject.Get(), nullptr);
    EXPECT_TRUE(log.Contains("<color=orange>Autoplay: </color> <color=red> Raycast not hit target object or his parent Nowhere </color>"));

    EXPECT_TRUE(hints->GetObjectIsClickable(decoy, false));
    EXPECT_EQ(hints->hitObject.Get(), decoy);
    // A null target is answered with false and clears hitObject as well, here replacing the decoy
    // found just before.
    EXPECT_FALSE(hints->GetObjectIsClickable(nullptr, false));
    EXPECT_EQ(hints->hitObject.Get(), nullptr);

    // Out of debug mode the same answers come without a line.
    Root::Reach<Root::Switches>().DebugMode(false);
    // Cleared after debug mode is switched off, so the final check for "Raycast" covers only the
    // calls that follow.
    log.Clear();
    EXPECT_TRUE(hints->GetObjectIsClickable(hinted, false));
    EXPECT_EQ(hints->hitObject.Get(), table);
    EXPECT_FALSE(hints->GetObjectIsClickable(stranger, false));
    EXPECT_EQ(hints->hitObject.Get(), nullptr);
    EXPECT_FALSE(log.Contains("Raycast"));
}

// The second argument asks for a serve, which needs lowestSatisfactionCustomer in addition to a
// collider. The same table gives false with it and true without it, so the collider cannot be the
// cause of the refusal.
TEST_F(AutoplayTest, ServingIsNotClickableWhileNoCustomerIsChosen) {
    Frame();
    engine::GameObject* table = Tappable("Table_1");
    Frame();
    ASSERT_FALSE(hints->lowestSatisfactionCustomer);
    EXPECT_FALSE(hints->GetObjectIsClickable(table, true));
    EXPECT_TRUE(hints->GetObjectIsClickable(table, false));

    TimeManagement::TM_Customer* customer = Customer("guest");
    hints->lowestSatisfactionCustomer = customer;
    EXPECT_TRUE(hints->GetObjectIsClickable(table, true));
}

// --- Progress points ---

TEST_F(AutoplayTest, TheProgressPointToTapIsTheFirstWithABarNotFull) {
    struct Case {
        const char* name;
        std::vector<std::optional<float>> bars;  // nullopt: the point has no bar
        int expected;                             // index, -1 none
    };
    // A bar at 1.0 counts as full. For bars {1.0, 0.5} point 0 is passed over and point 1 is
    // returned; for {none, 0.3} the missing bar is passed over in the same way, so the search has
    // to check for a bar before reading its value.
    const std::vector<Case> cases{
        {"no point", {}, -1},
        {"a full bar", {1.0f}, -1},
        {"an empty bar", {0.0f}, 0},
        {"full, then half", {1.0f, 0.5f}, 1},
        {"no bar, then a third", {std::nullopt, 0.3f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        std::vector<TimeManagement::TM_ProgressPoint*> points;
        for (size_t i = 0; i < c.bars.size(); ++i) {
            auto* point = Make<TimeManagement::TM_ProgressPoint>("point" + std::to_string(i));
            // For nullopt the point keeps its progressBar unset instead of getting a bar with some
            // default value, which would be a different case.
            if (c.bars[i]) {
                auto* bar = Make<engine::Slider>("bar" + std::to_string(i));
                bar->value = *c.bars[i];
                point->progressBar.Reset(bar);
            }
            points.push_back(point);
        }
        // The sign is tested before the cast, because -1 turned into size_t would become a huge
        // index.
        engine::Component* expected = c.expected < 0 ? nullptr : points[static_cast<size_t>(c.expected)];
        EXPECT_EQ(hints->GetProgressPoint(), expected);
    }
}

TEST_F(AutoplayTest, BeforeTheHintAProgressPointIsTakenAndTheTargetMustBeClickable) {
    auto* point = Make<TimeManagement::TM_ProgressPoint>("Workbench");
    auto* bar = Make<engine::Slider>("bar");
    point->progressBar.Reset(bar);
    // Tapping a progress point counts as a serve, so without a chosen customer the clickability
    // check would fail whatever colliders exist.
    hints->lowestSatisfactionCustomer = Customer("guest");
    Frame();

    // Off: the target stays as the choice left it and nothing is checked.
    engine::Component* target = nullptr;
    // The target is passed by reference and may be filled in by the call. The return value tells
    // whether the hint may go on in this frame.
    EXPECT_TRUE(hints->AutoplayBeforeHint(target));
    EXPECT_EQ(target, nullptr);
    EXPECT_FALSE(log.Contains("Autoplay"));

    debug->autoplay = true;
    // No collider carries the point's name: the frame ends at the check.
    EXPECT_FALSE(hints->AutoplayBeforeHint(target));
    // The target is filled in even though the call returned false: the progress point is picked
    // first and the clickability check follows.
    EXPECT_EQ(target, point);

    // This is a second object that shares the point's name; the point itself still has no
    // collider. The match by name is what makes the next call succeed.
    Tappable("Workbench");
    Frame();
    // Reset so that the call has to pick the point again; a target left from the previous call
    // would simply be kept.
    target = nullptr;
    EXPECT_TRUE(hints->AutoplayBeforeHint(target));
    EXPECT_EQ(target, point);

    // A target already chosen is kept.
    engine::Component* chosen = Tappable("Register")->AddComponent<OperativeTarget>();
    Frame();
    target = chosen;
    EXPECT_TRUE(hints->AutoplayBeforeHint(target));
    EXPECT_EQ(target, chosen);
}

// No order leads to a minigame station, so the autoplay goes to each shown one itself, once,
// and only while the main worker is free; launchers of service points come with their orders.
TEST_F(AutoplayTest, AFreeMainWorkerIsSentToEachShownMinigameStationOnce) {
    TM_Operative* main = Hire("main", Role::Main);
    OperativeTarget* latte = Place("Latte", "oven");
    latte->GetGameObject().AddComponent<TimeManagement::MinigameLauncher>();
    // This one stays shown for the whole test, so the null results below also prove that a
    // launcher on a service point is never offered.
    auto* counter = Place<TimeManagement::TM_ServicePoint>("Counter", "counter");
    counter->GetGameObject().AddComponent<TimeManagement::MinigameLauncher>();
    OperativeTarget* oven = Place("Oven", "shelf");
    oven->GetGameObject().AddComponent<TimeManagement::MinigameLauncher>();
    oven->GetGameObject().SetActive(false);
    Frame();

    EXPECT_EQ(hints->GetLauncherStation(), nullptr) << "autoplay off";
    debug->autoplay = true;
    hints->isMainOperativeServeCooldown = true;
    EXPECT_EQ(hints->GetLauncherStation(), nullptr) << "cooling down after a serve";
    hints->isMainOperativeServeCooldown = false;
    // Asserted rather than expected, because the rest of the test sends the worker to this
    // station.
    ASSERT_EQ(hints->GetLauncherStation(), latte);

    hints->AutoplaySchedule(latte);
    EXPECT_EQ(ReceiversOf(latte), std::vector<TM_Operative*>{main});
    EXPECT_EQ(hints->GetLauncherStation(), nullptr) << "the worker is on her way";
    // The worker has to be free again before the next check. While she is busy the answer is null
    // anyway, which would say nothing about a station being offered only once.
    ASSERT_GE(SecondsUntilSettled(10), 0);
    EXPECT_EQ(hints->GetLauncherStation(), nullptr) << "each station once; the oven's is not shown";

    // Shown later by its level's script, the oven's station is next.
    oven->GetGameObject().SetActive(true);
    Frame();
    // This also confirms that the null just before came from having no station left, and not from
    // a worker who was still unavailable.
    EXPECT_EQ(hints->GetLauncherStation(), oven);
}

// The point, its bar, the collider and autoplay are all in place, and only the customer is absent.
// Compared with the earlier test that sets one, this shows that the customer alone decides the
// result.
TEST_F(AutoplayTest, WithoutAChosenCustomerNoProgressPointIsTapped) {
    auto* point = Make<TimeManagement::TM_ProgressPoint>("Workbench");
    point->progressBar.Reset(Make<engine::Slider>("bar"));
    Tappable("Workbench");
    debug->autoplay = true;
    Frame();
    engine::Component* target = nullptr;
    EXPECT_FALSE(hints->AutoplayBeforeHint(target));
}

TEST_F(AutoplayTest, ATutorialOnScreenIsClearedBeforeTheHint) {
    auto* tutorials = Make<Root::ROOT_TutorialManager>("tutorials");
    engine::GameObject* spotlight = world->CreateObject("spotlight");
    tutorials->SpotLight.Reset(spotlight);
    tutorials->TutorialChainActive = true;
    Frame();

    engine::Component* target = nullptr;
    EXPECT_TRUE(hints->AutoplayBeforeHint(target));
    EXPECT_TRUE(tutorials->TutorialChainActive) << "untouched while autoplay is off";

    debug->autoplay = true;
    // With autoplay on, either a current tutorial or an active spotlight is needed before anything
    // is cleared. Here both are absent, so the chain flag must survive.
    spotlight->SetActive(false);
    EXPECT_TRUE(hints->AutoplayBeforeHint(target));
    EXPECT_TRUE(tutorials->TutorialChainActive) << "no tutorial current and no spotlight";

    // CurrentTutorial is still null, so the active spotlight alone is enough to clear the chain.
    // The call still returns true, since there is no target whose clickability could fail.
    spotlight->SetActive(true);
    EXPECT_TRUE(hints->AutoplayBeforeHint(target));
    EXPECT_FALSE(tutorials->TutorialChainActive);
    EXPECT_TRUE(log.Contains("<color=orange>Autoplay: </color>ForceFinishCurrentTutorial: "));
}

// A tutorial step on screen is tapped through, as a player would: it finishes, so the tutorial
// manager stores it as seen, instead of being dropped and coming back on its next trigger.
TEST_F(AutoplayTest, ATutorialStepOnScreenIsFinishedSoItIsStoredAsSeen) {
    auto* tutorials = Make<Root::ROOT_TutorialManager>("tutorials");
    // The step lives on the stack and the tutorial manager is given only its address. Finishing it
    // sets CurrentTutorial back to null, so the manager no longer points at it when the test body
    // ends.
    Root::ROOT_Tutorial step;
    Root::TutorialData data;
    data.ID = "cafe_step";
    step.Init(data, nullptr, {}, {}, {});
    step.PreparedForActivation = true;
    tutorials->CurrentTutorial = &step;
    std::vector<Root::ROOT_Tutorial*> finished;
    // The listener keeps a reference to the local vector, so the event must not be raised once the
    // test body has ended.
    hub->TutorialEventFinished.Add([&](Root::ROOT_Tutorial* t) { finished.push_back(t); });
    Frame();

    engine::Component* target = nullptr;
    hints->AutoplayBeforeHint(target);
    EXPECT_TRUE(finished.empty()) << "untouched while autoplay is off";
    EXPECT_EQ(tutorials->CurrentTutorial, &step);

    debug->autoplay = true;
    hints->AutoplayBeforeHint(target);
    EXPECT_EQ(finished, std::vector<Root::ROOT_Tutorial*>{&step});
    EXPECT_EQ(tutorials->CurrentTutorial, nullptr);
    EXPECT_FALSE(step.PreparedForActivation);
    // With CurrentTutorial now null, another call has nothing to finish. A second event would have
    // the same step reported twice.
    hints->AutoplayBeforeHint(target);
    EXPECT_EQ(finished.size(), 1u) << "finished once";
}

// A tutorial step that waits for a tap.
class WaitingTutorialEvent : public Root::TimelineEvent {
public:
    // Accepts being prepared but does nothing when played, so it never finishes by itself. When
    // Finished turns true in the test below, the forced click must have caused it.
    bool TryPrepareForPlay() override { return true; }
    void Play() override {}
    void NotPlay() override {}
};

TEST_F(AutoplayTest, ABlockingTutorialIsClickedThroughOnlyInAutoplay) {
    auto* input = Make<Root::InputManager>("input");
    auto* step = Make<WaitingTutorialEvent>("tutorial step");
    engine::GameObject* button = world->CreateObject("Tutorial target");
    std::vector<engine::GameObject*> forced;
    hub->TutorialClickForced.Add([&](engine::GameObject* target) { forced.push_back(target); });
    // The blocker pairs the waiting step with the object the player is meant to tap. A forced
    // click has to serve both: it finishes the step and announces the object.
    input->SetTutorialBlocker(step, button);

    hints->AutoplayForceTutorialClick();
    EXPECT_FALSE(step->Finished);
    EXPECT_TRUE(forced.empty());

    debug->autoplay = true;
    hints->AutoplayForceTutorialClick();
    EXPECT_TRUE(step->Finished);
    // The event carries the blocker's target, and exactly one is raised for the click.
    EXPECT_EQ(forced, std::vector<engine::GameObject*>{button});
}

// --- Hidden objects and the pre-choice ---

TEST_F(AutoplayTest, ClickableHiddenObjectsAreFoundOnlyInAutoplay) {
    engine::GameObject* ring = Tappable("Ring");
    auto* found = ring->AddComponent<Root::HiddenObject>();
    // Its own object has no collider and no other object has its name.
    auto* buried = Make<Root::HiddenObject>("Buried key");
    std::vector<Root::HiddenObject*> heard;
    hub->HiddenObjectFound.Add([&](Root::HiddenObject* h) { heard.push_back(h); });
    Frame();

    // Collecting hidden objects is a side effect of the pre-choice. The return value is for a
    // target to clean, so it is null in both halves of this test.
    EXPECT_EQ(hints->AutoplayPreChoice(), nullptr);
    EXPECT_TRUE(ring->ActiveSelf());
    EXPECT_TRUE(heard.empty());

    debug->autoplay = true;
    EXPECT_EQ(hints->AutoplayPreChoice(), nullptr);  // no main worker: no cleaning either
    // A found object is switched off and announced through the hub. The buried one stays active
    // because no collider carries its name, the same rule that GetObjectIsClickable follows.
    EXPECT_FALSE(ring->ActiveSelf());
    EXPECT_TRUE(buried->GetGameObject().ActiveSelf());
    EXPECT_EQ(heard, std::vector<Root::HiddenObject*>{found});
    EXPECT_TRUE(log.Contains("<color=orange>Autoplay: </color>OnFindObject: Ring (Root::HiddenObject)"));
}

TEST_F(AutoplayTest, WhileTheMainWorkerIsFreeTheFirstDirtyOrderPointIsCleaned) {
    struct Case {
        const char* name;
        bool autoplay, mainBusy, firstDirty, secondDirty;
        int expected;  // index of the order point, -1 none
    };
    // The order of the points in the registry decides: with both dirty, index 0 is returned, and
    // with only the second dirty, index 1. A busy main worker gives null even when both points are
    // dirty.
    const std::vector<Case> cases{
        {"off", false, false, true, true, -1},
        {"both dirty", true, false, true, true, 0},
        {"the second dirty", true, false, false, true, 1},
        {"all clean", true, false, false, false, -1},
        {"main worker busy", true, true, true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        TM_Operative* main = Hire("main", Role::Main);
        auto* registry = Make<TimeManagement::TM_OrderManager>("registry");
        shell.registry = registry;
        std::vector<TimeManagement::TM_OrderTarget*> points;
        for (const bool dirty : {c.firstDirty, c.secondDirty}) {
            // The name uses the size before the push, so the points are table0 and table1 in the
            // same order as their dirty flags.
            auto* point = Place<TimeManagement::TM_OrderTarget>("table" + std::to_string(points.size()), "table");
            // Set in each row, so that isDirty is the only difference between the points.
            point->cleanable = true;
            point->isDirty = dirty;
            registry->orderPoints.emplace_back(point);
            points.push_back(point);
        }
        Frame();
        if (c.mainBusy) Tap(main, Station("main job", "shelf", 30));
        ASSERT_EQ(main->IsBusy(), c.mainBusy);
        debug->autoplay = c.autoplay;
        engine::Component* expected = c.expected < 0 ? nullptr : points[static_cast<size_t>(c.expected)];
        EXPECT_EQ(hints->AutoplayPreChoice(), expected);
        // The registry belongs to this row's world. The shell outlives that world, so its pointer
        // is dropped before the next row replaces it.
        shell.registry = nullptr;
    }
}

// --- The pointer's press ---

TEST_F(AutoplayTest, ThePointerPressesAButtonOrTapsAnyOtherTarget) {
    auto* pointer = Make<TimeManagement::TM_HintPointer>("pointer");
    auto* button = Make<engine::Button>("Slot_01");
    auto* oven = Make<OperativeTarget>("Oven");
    int clicks = 0;
    // The two kinds of press are counted separately, a button through its own onClick and any
    // other target through the hub event, so each check can show that the other path stayed quiet.
    button->onClick.Add([&] { ++clicks; });
    std::vector<engine::GameObject*> tapped;
    hub->AutoplayTargetFound.Add([&](engine::GameObject* target) { tapped.push_back(target); });

    pointer->currentHintTarget.Reset(button);
    pointer->Autoplay();
    pointer->currentHintTarget.Reset(oven);
    pointer->Autoplay();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(tapped.empty());

    debug->autoplay = true;
    pointer->currentHintTarget.Reset(button);
    pointer->Autoplay();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(tapped.empty());
    pointer->currentHintTarget.Reset(oven);
    pointer->Autoplay();
    EXPECT_EQ(clicks, 1);
    // The event carries the target's game object, not the component that the pointer holds.
    EXPECT_EQ(tapped, std::vector<engine::GameObject*>{&oven->GetGameObject()});
    // With no target set the call must do nothing, so the count of taps stays at one.
    pointer->currentHintTarget.Reset();
    pointer->Autoplay();
    EXPECT_EQ(tapped.size(), 1u);
}

// --- Critters ---

TEST_F(AutoplayTest, AShownCritterIsCollectedOnlyInAutoplay) {
    // Never passed to the hint manager, which has to reach the core by itself to record the
    // critter as found.
    auto* core = Make<TimeManagement::TM_GameplayCore>("core");
    auto* critter = Make<TimeManagement::Critter>("Mouse");
    Frame();
    hints->OnCritterShowed(critter);
    EXPECT_FALSE(core->critters.CritterFound());

    debug->autoplay = true;
    // The same critter is shown again, so the flag that turns true now can only be due to
    // autoplay.
    hints->OnCritterShowed(critter);
    EXPECT_TRUE(core->critters.CritterFound());
    EXPECT_TRUE(log.Contains("<color=orange>Autoplay: </color>OnCritterClicked: Mouse (TimeManagement::Critter)"));
}

// --- Makers in the first-step walk ---

TEST_F(AutoplayTest, AMakerWithoutStockerQualifiesInAutoplayWhenNotNamedAfterItsItem) {
    struct Case {
        const char* name;
        bool autoplay;
        const char* makerName;
        bool stocker;
        bool expected;
    };
    // A maker qualifies only with autoplay on, no stocker, and a name different from the item's.
    // The whole name is compared: "Coffee machine" contains "Coffee" and still qualifies, while a
    // maker named exactly "Coffee" does not.
    const std::vector<Case> cases{
        {"off", false, "Coffee machine", false, false},
        {"differently named", true, "Coffee machine", false, true},
        {"named after the item", true, "Coffee", false, false},
        {"with a stocker", true, "Coffee machine", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        auto* item = Make<TimeManagement::Item>("Coffee");
        engine::GameObject* object = world->CreateObject(c.makerName);
        // The stocker is put on the same object before the maker and a frame is run, after which
        // the maker must report it. The assertion below checks this, since a stocker that went
        // unnoticed would make the last row meaningless.
        if (c.stocker) object->AddComponent<TimeManagement::TM_Stocker>();
        auto* maker = object->AddComponent<TimeManagement::ItemMaker>();
        Frame();
        ASSERT_EQ(maker->stocker() != nullptr, c.stocker);
        debug->autoplay = c.autoplay;
        EXPECT_EQ(hints->AutoplayMakerQualifies(maker, item), c.expected);
        // Without an item no maker qualifies, not even in the row where the same maker has just
        // been accepted.
        EXPECT_FALSE(hints->AutoplayMakerQualifies(maker, nullptr));
    }
}

}  // namespace
