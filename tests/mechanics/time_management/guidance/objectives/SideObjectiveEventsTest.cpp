/*
 * Checks how a side objective attaches its handlers to the event bus and the hub, and when it lets
 * go of them. A small test objective subscribes to one event of each in Init and scores on both,
 * so its count shows whether events still reach it. The handler counts of the bus and the hub show
 * whether something was left behind or too much was removed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"
#include "minigames/HiddenObject.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

// A kind that listens to one bus event and one hub event and counts both.
class ListeningObjective : public TM_SideObjective {
public:
    // The base Init runs before the subscriptions. The result of each one is kept, because a
    // source that is missing shows up as false and not as a failure.
    void Init() override {
        TM_SideObjective::Init();
        onBus = events.Listen(&TM_EventManager::InventoryFull, *this, [this] { ScoreAndCheck(); });
        onHub = events.ListenHub(&Root::ROOT_EventManager::HiddenObjectFound, *this, [this](Root::HiddenObject*) { ScoreAndCheck(); });
    }
    bool Listening() const { return events.Listening(); }
    bool onBus = false, onHub = false;
};

class SideObjectiveEventsTest : public ObjectiveFixture {};

TEST_F(SideObjectiveEventsTest, DroppingRemovesExactlyTheObjectivesOwnHandlers) {
    int othersOnBus = 0, othersOnHub = 0;
    events->InventoryFull.Add([&] { ++othersOnBus; });
    hub->HiddenObjectFound.Add([&](Root::HiddenObject*) { ++othersOnHub; });
    // The bus's own listeners (its log lines) stay too.
    const size_t onBusBefore = events->InventoryFull.Count();
    // The goal of 10 keeps the two scores below from completing the objective, which would drop
    // the handlers before the explicit unsubscribe.
    auto* objective = AddObjective<ListeningObjective>("Objective", 10);
    objective->Init();
    EXPECT_TRUE(objective->onBus);
    EXPECT_TRUE(objective->onHub);
    events->OnInventoryFull();
    // A null object will do here, as both hub handlers ignore their argument.
    hub->OnHiddenObjectFound(nullptr);
    EXPECT_EQ(objective->Count(), 2);
    EXPECT_EQ(events->InventoryFull.Count(), onBusBefore + 1);

    objective->UnsubscribeFromEvents();
    EXPECT_FALSE(objective->Listening());
    events->OnInventoryFull();
    hub->OnHiddenObjectFound(nullptr);
    // The second pair of events reaches the two outside handlers, which go to 2, but no longer the
    // objective, which stays at 2.
    EXPECT_EQ(objective->Count(), 2);
    EXPECT_EQ(othersOnBus, 2);
    EXPECT_EQ(othersOnHub, 2);
    EXPECT_EQ(events->InventoryFull.Count(), onBusBefore);
}

TEST_F(SideObjectiveEventsTest, CompletingClearingOrDestroyingTheObjectiveDropsItsHandlers) {
    enum End { Complete, Clear, Destroy };
    const size_t onBusBefore = events->InventoryFull.Count();
    const size_t onHubBefore = hub->HiddenObjectFound.Count();
    for (End end : {Complete, Clear, Destroy}) {
        auto* objective = AddObjective<ListeningObjective>("Objective", 10);
        objective->Init();
        // Proves that the handler was really added; otherwise the comparison after the end would
        // hold without showing a thing. It also fails if an earlier round left a handler behind.
        ASSERT_EQ(events->InventoryFull.Count(), onBusBefore + 1);
        if (end == Complete) objective->Complete(true);
        if (end == Clear) objective->Clear();
        if (end == Destroy) {
            world->Destroy(&objective->GetGameObject());
            // Destroying the object is given a frame to take effect before the handlers are
            // counted.
            Frames(1);
        }
        EXPECT_EQ(events->InventoryFull.Count(), onBusBefore) << static_cast<int>(end);
        EXPECT_EQ(hub->HiddenObjectFound.Count(), onHubBefore) << static_cast<int>(end);
    }
}

TEST_F(SideObjectiveEventsTest, ABusThatIsGoneIsSkippedSilently) {
    auto* objective = AddObjective<ListeningObjective>("Objective", 10);
    objective->Init();
    world->Destroy(events->gameObject());
    Frames(1);
    // The capture starts after the bus is gone, so it holds only what Clear logs. Clear must still
    // end with the objective no longer listening.
    engine::LogCapture log;
    objective->Clear();
    EXPECT_FALSE(objective->Listening());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SideObjectiveEventsTest, WithoutABusOnlyTheHubIsListenedTo) {
    // Here the bus goes before Init, so the subscription itself has to cope with its absence and
    // must not stop the hub's from being made.
    world->Destroy(events->gameObject());
    Frames(1);
    auto* objective = AddObjective<ListeningObjective>("Objective", 10);
    objective->Init();
    EXPECT_FALSE(objective->onBus);
    EXPECT_TRUE(objective->onHub);
    hub->OnHiddenObjectFound(nullptr);
    EXPECT_EQ(objective->Count(), 1);
}

}  // namespace
