// A level whose queue data loops back on itself: the loop is reported, customers still find
// their spots or make room, and the level ends when they have gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OrderScriptFixture.h"
#include "mechanics/time_management/model/OrderTargetTable.h"
#include "mechanics/time_management/model/QueueTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"

using namespace TimeManagement;
using ordertest::Row;

namespace {

class QueueCycleLevelTest : public ordertest::OrderScriptFixture {
protected:
    void SetUp() override {
        OrderScriptFixture::SetUp();
        AddPrefab("guest");
        table = AddTarget<OrderTargetTable>("Table_1");
        front = world->CreateObject("front")->AddComponent<QueueTarget>();
        back = world->CreateObject("back")->AddComponent<QueueTarget>();
        // Table_1 <- front <- back <- front ...
        table->queueTargets.emplace_back(front);
        front->queueTargets.emplace_back(back);
        back->queueTargets.emplace_back(front);
        table->queueDestination = true;
    }
    bool Transitioned() const { return std::count(launcher->calls.begin(), launcher->calls.end(), "OnTransition") > 0; }

    OrderTargetTable* table = nullptr;
    QueueTarget* front = nullptr;
    QueueTarget* back = nullptr;
};

TEST_F(QueueCycleLevelTest, TheLoopIsReportedAndTheLevelStillEnds) {
    table->Init();
    EXPECT_TRUE(Reported("Queue spots form a cycle at front"));
    EXPECT_EQ(front->depth, 1);
    EXPECT_EQ(back->depth, 2);

    Root::ROOT_Timeline* story = Build({{"ORDER", "guest", "Table_1", ""},
                                        {"ORDER", "guest", "Table_1", ""},
                                        {"ORDER", "guest", "Table_1", ""},
                                        {"ORDER", "guest", "Table_1", ""},
                                        {"ENDLEVEL"}});
    engine::Weak<Root::ROOT_Timeline> alive(story);
    story->Play(false);
    Frames(6);
    ASSERT_TRUE(alive.IsAlive());
    EXPECT_TRUE(story->AllEventsFinished);
    // Three spots for four customers: each took one in queue order, and the last made room
    // by sending the one on the last spot away.
    ASSERT_TRUE(table->customer.IsAlive());
    ASSERT_TRUE(front->customer.IsAlive());
    ASSERT_TRUE(back->customer.IsAlive());
    EXPECT_NE(table->customer.Get(), front->customer.Get());
    EXPECT_NE(front->customer.Get(), back->customer.Get());
    EXPECT_FALSE(Transitioned());

    // Everyone leaves: the level ends. A freed table calls the next one from its line, so
    // the spots are emptied again until nobody is left (a bounded number of rounds).
    for (int round = 0; round < 4; ++round) {
        for (QueueTarget* spot : {static_cast<QueueTarget*>(table), front, back})
            if (TM_Customer* who = spot->customer.Get()) who->InstantLeave();
        Frames(6);
    }
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_TRUE(Transitioned());
}

}  // namespace
