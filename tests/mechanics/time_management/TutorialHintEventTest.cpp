// The mechanic's scripted hint: what it waits for, what it blocks, and what it puts back.
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/ROOT_TimeManager.h"
#include "engine/core/Log.h"
#include "mechanics/time_management/guidance/TM_TimelineEventTUTORIALHINT.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "ui/InputManager.h"
#include "CustomerFixture.h"

namespace tmtest {
namespace {

using TimeManagement::TM_TimelineEventTUTORIALHINT;

// Fixture for the scripted hint. A test creates a hint, plays it, raises something on the bus, and
// then judges the hint by two effects: who blocks input and whether time stands still.
class HintEvent : public ModelFixture {
public:
    void SetUp() override {
        ModelFixture::SetUp();
        log = std::make_unique<engine::LogCapture>();
        bus = Make<TimeManagement::TM_EventManager>("bus");
        engine::GameObject* managers = world->CreateObject("Managers");
        input = managers->AddComponent<Root::InputManager>();
        clock = managers->AddComponent<Root::ROOT_TimeManager>();
        // Its name is the one Hint passes to Init, which is how the hint comes to block on this
        // object.
        hinted = world->CreateObject("coffee_machine", nullptr, true);
        Frame();  // the bus starts with its log writers
    }
    void TearDown() override {
        log.reset();
        ModelFixture::TearDown();
    }
    // Creates and initialises a hint but doesn't play it; the test does that. The argument selects
    // what the hint waits for. Each call makes a new object, so several hints can exist side by
    // side.
    TM_TimelineEventTUTORIALHINT* Hint(const std::string& arg) {
        auto* event = world->CreateObject("timeline")->AddComponent<TM_TimelineEventTUTORIALHINT>();
        event->Init("", "coffee_machine", "tm_tut_hint", arg);
        return event;
    }
    // Who holds input. Both null means input is free; an event without an object means that any
    // tap will do.
    struct Block {
        Root::TimelineEvent* event = nullptr;
        engine::GameObject* object = nullptr;
    };
    // The input manager fills both fields through references, and they start out null.
    Block Blocked() const {
        Block b;
        input->GetTutorialBlocker(b.event, b.object);
        return b;
    }
    // Read from the world's time scale, the effect itself, and not from the time manager.
    // Comparing with exactly zero is right here because a pause stops time completely.
    bool Paused() const { return world->GetTime().TimeScale() == 0.0f; }
    // The player's tap on what the hint waits for.
    void Tap(TM_TimelineEventTUTORIALHINT* event) {
        // The blocker has to go before Finish, because Finish may put an earlier blocker back, and
        // clearing afterwards would wipe that out. The cast picks the overload that takes an
        // event, as a bare nullptr would not say which one is meant.
        input->SetTutorialBlocker(static_cast<Root::TimelineEvent*>(nullptr), nullptr);
        event->Finish();
    }

    std::unique_ptr<engine::LogCapture> log;
    TimeManagement::TM_EventManager* bus = nullptr;
    Root::InputManager* input = nullptr;
    Root::ROOT_TimeManager* clock = nullptr;
    engine::GameObject* hinted = nullptr;
};

// Play finishes the event at once so that the script runs on, while the hint stays subscribed and
// appears later.
TEST_F(HintEvent, InventoryFullWaitsAndShowsOnce) {
    auto* event = Hint("inventoryFull");
    event->Play();
    EXPECT_TRUE(event->Finished);
    EXPECT_EQ(Blocked().event, nullptr);  // the script goes on, input is free
    EXPECT_FALSE(Paused());

    bus->OnInventoryFull();
    EXPECT_EQ(Blocked().event, event);
    EXPECT_EQ(Blocked().object, hinted);
    EXPECT_TRUE(Paused());
    Tap(event);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Blocked().event, nullptr);

    // The second raise must do nothing: this kind of hint is used up by its first showing.
    bus->OnInventoryFull();
    EXPECT_EQ(Blocked().event, nullptr);
    EXPECT_FALSE(Paused());
}

// Unlike the inventory hint, this one keeps listening after it was shown, and it has to give input
// back to whoever held it before.
TEST_F(HintEvent, DeleteAttemptsShowTheHintEachTimeAndPutTheBlockerBack) {
    auto* event = Hint("deleteInventory");
    event->Play();
    EXPECT_TRUE(event->Finished);
    EXPECT_EQ(Blocked().event, nullptr);
    // A tutorial elsewhere holds input when the player tries to throw an item away.
    engine::GameObject* elsewhere = world->CreateObject("tutorial_target");
    // One round would not tell a lasting subscription from a single one; the second round does.
    for (int attempt = 0; attempt < 2; ++attempt) {
        input->SetTutorialBlocker(elsewhere, [] {});
        bus->OnDeleteItemAttempt();
        EXPECT_EQ(Blocked().event, event) << attempt;
        EXPECT_EQ(Blocked().object, nullptr) << attempt;  // any tap continues
        EXPECT_TRUE(Paused()) << attempt;
        Tap(event);
        // Tap has just cleared the blocker, so finding this object here means that Finish restored
        // it.
        EXPECT_EQ(Blocked().object, elsewhere) << attempt;
        EXPECT_FALSE(Paused()) << attempt;
    }
}

// One row for the dirty-target hint. The field dirty is the state that is raised, and reacts says
// whether the hint should respond. Getting dirty and being cleaned both count, so only the
// target's name decides.
struct DirtyCase {
    std::string name;
    std::string arg;
    std::string target;
    bool dirty;
    bool reacts;
};

class DirtyTargets : public HintEvent, public ::testing::WithParamInterface<DirtyCase> {};

TEST_P(DirtyTargets, OnlyTheNamedTargetCounts) {
    const DirtyCase& c = GetParam();
    auto* event = Hint(c.arg);
    event->Play();
    // This kind holds the script from the start, in contrast to the inventory hints.
    EXPECT_FALSE(event->Finished);
    ASSERT_EQ(Blocked().object, hinted);  // the first showing waits for the hinted object
    bus->OnOrderTargetSetDirty(Make<RecordingTarget>(c.target), c.dirty);
    EXPECT_EQ(Blocked().event, event) << c.name;
    // The sign of a reaction is that the object becomes null, so any tap continues. For another
    // target the hinted object must still be the one waited for. The event itself blocks in both
    // cases, as the line above checks.
    EXPECT_EQ(Blocked().object == nullptr, c.reacts) << c.name;
    if (!c.reacts) return;
    // Shown once: a later change is not heard.
    Tap(event);
    EXPECT_TRUE(event->Finished);
    bus->OnOrderTargetSetDirty(Make<RecordingTarget>(c.target), c.dirty);
    EXPECT_EQ(Blocked().event, nullptr) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, DirtyTargets,
                         ::testing::Values(DirtyCase{"named target gets dirty", "orderTargetDirty(obj=table_1)", "table_1", true, true},
                                           DirtyCase{"named target is cleaned", "orderTargetDirty(obj=table_1)", "table_1", false, true},
                                           DirtyCase{"another target", "orderTargetDirty(obj=table_1)", "table_2", true, false},
                                           DirtyCase{"no name: any target", "orderTargetDirty", "table_2", true, true}),
                         [](const ::testing::TestParamInfo<DirtyCase>& info) {
                             std::string name;
                             for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// Empty and unrecognised arguments share one path, which logs "default" and blocks on the hinted
// object at once.
TEST_F(HintEvent, OtherArgumentsWaitForTheHintedObject) {
    for (const char* arg : {"", "pointerOnly", "something"}) {
        auto* event = Hint(arg);
        event->Play();
        EXPECT_FALSE(event->Finished) << arg;
        EXPECT_EQ(Blocked().event, event) << arg;
        EXPECT_EQ(Blocked().object, hinted) << arg;
        EXPECT_TRUE(log->Contains("default")) << arg;
        Tap(event);
        EXPECT_TRUE(event->Finished) << arg;
        EXPECT_FALSE(Paused()) << arg;
        // Makes the next argument write its own "default" message instead of passing on this one.
        log->Clear();
    }
}

// The counts are taken before any hint exists, so the later ones can be compared with whatever
// else listens on the bus.
TEST_F(HintEvent, ADestroyedHintLeavesTheBusAndTheClock) {
    const size_t full = bus->InventoryFull.Count(), deletes = bus->DeleteItemAttemptCallback.Count(),
                 dirt = bus->OrderTargetSetDirty.Count();
    auto* event = Hint("inventoryFull");
    event->Play();
    bus->OnInventoryFull();  // shown and still up
    ASSERT_TRUE(Paused());
    // The first hint gave up its subscription when it was shown. The single extra listener counted
    // below is this second one.
    auto* again = Hint("inventoryFull");
    again->Play();
    auto* dirty = Hint("orderTargetDirty");
    dirty->Play();
    auto* deleting = Hint("deleteInventory");
    deleting->Play();
    EXPECT_EQ(bus->InventoryFull.Count(), full + 1);
    EXPECT_EQ(bus->DeleteItemAttemptCallback.Count(), deletes + 1);
    EXPECT_EQ(bus->OrderTargetSetDirty.Count(), dirt + 1);
    for (auto* e : {event, again, dirty, deleting}) world->Destroy(&e->GetGameObject());
    // Lets the world take the destroyed objects down before the counts are read.
    world->Step(0.02f);
    EXPECT_EQ(bus->InventoryFull.Count(), full);
    EXPECT_EQ(bus->DeleteItemAttemptCallback.Count(), deletes);
    EXPECT_EQ(bus->OrderTargetSetDirty.Count(), dirt);
    // Time was stopped by a hint that nobody tapped, so destroying it has to release the pause as
    // well.
    EXPECT_FALSE(Paused());
}

}  // namespace
}  // namespace tmtest
