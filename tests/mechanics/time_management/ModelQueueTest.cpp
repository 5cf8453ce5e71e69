#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"

using namespace TimeManagement;

namespace {

class QueueRulesTest : public tmtest::ModelFixture {};

// An order target "head" with a line of two spots behind it: head <- q1 <- q2.
class QueueTest : public tmtest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        head = Spot<TM_OrderTarget>("head");
        q1 = Spot<QueueTarget>("q1");
        q2 = Spot<QueueTarget>("q2");
        Behind(head, q1);
        Behind(q1, q2);
        head->queueDestination = true;
        head->Init();
    }
    QueueTarget* ByName(const std::string& name) { return name == "head" ? head : name == "q1" ? q1 : name == "q2" ? q2 : nullptr; }
    // Reserves each named spot for a customer of its own.
    void Hold(const std::vector<std::string>& names) {
        for (const auto& name : names) ByName(name)->Reserve(Customer("c_" + name));
    }

    TM_OrderTarget* head = nullptr;
    QueueTarget* q1 = nullptr;
    QueueTarget* q2 = nullptr;
};

TEST_F(QueueTest, InitNumbersTheDepthsBehindTheHead) {
    EXPECT_EQ(head->depth, 0);
    EXPECT_EQ(q1->depth, 1);
    EXPECT_EQ(q2->depth, 2);
}

TEST_F(QueueTest, FreePlaceIsTheNearestFreeSpot) {
    struct Case {
        std::vector<std::string> held;
        const char* expected;  // null: none free
    } cases[] = {
        {{}, "head"},
        {{"head"}, "q1"},
        {{"head", "q1"}, "q2"},
        {{"head", "q2"}, "q1"},
        {{"head", "q1", "q2"}, nullptr},
    };
    for (const auto& c : cases) {
        for (QueueTarget* spot : {static_cast<QueueTarget*>(head), q1, q2}) spot->customer.Reset();
        Hold(c.held);
        QueueTarget* free = head->GetFreeQueueTarget(true);
        const std::string heldText = ::testing::PrintToString(c.held);
        if (c.expected) {
            ASSERT_NE(free, nullptr) << heldText;
            EXPECT_EQ(free, ByName(c.expected)) << heldText << " gave " << free->GetGameObject().Name();
        } else {
            EXPECT_EQ(free, nullptr) << heldText;
        }
    }
}

TEST_F(QueueTest, WithoutSelfTheHeadIsNotOffered) { EXPECT_EQ(head->GetFreeQueueTarget(false), q1); }

TEST_F(QueueTest, AHeldSpotIsReservedAlsoByAVirtualCustomer) {
    EXPECT_FALSE(head->IsReserved());
    head->virtualCustomer.Reset(Customer("stayer"));
    EXPECT_TRUE(head->IsReserved());
    EXPECT_EQ(head->GetFreeQueueTarget(true), q1);
}

TEST_F(QueueTest, ADirtyCleanableHeadIsNotFree) {
    head->cleanable = true;
    head->SetDirty(true);
    EXPECT_EQ(head->GetFreeQueueTarget(true), q1);
    // Dirty but not cleanable still takes customers.
    head->cleanable = false;
    EXPECT_EQ(head->GetFreeQueueTarget(true), head);
}

TEST_F(QueueTest, TheRegisterAndTheVariantSwitchAreNeverFreeSpots) {
    head->GetGameObject().AddComponent<CheckoutRegister>();
    EXPECT_EQ(head->GetFreeQueueTarget(true), q1);
    q1->GetGameObject().AddComponent<OrderTargetVariantSwitch>();
    EXPECT_EQ(head->GetFreeQueueTarget(true), q2);
}

TEST_F(QueueTest, TheLastPlaceIsTheDeepestSpot) {
    EXPECT_EQ(head->GetLastQueueTarget(), q2);
    EXPECT_EQ(q2->GetLastQueueTarget(), q2);  // nothing behind: itself
    // A second branch of the same depth: the later one wins the tie.
    QueueTarget* side = Spot<QueueTarget>("side");
    Behind(q1, side);
    head->Init();
    EXPECT_EQ(side->depth, 2);
    EXPECT_EQ(head->GetLastQueueTarget(), side);
}

TEST_F(QueueTest, ClearingAHeldPlaceSendsItsCustomerAwayAndFreesIt) {
    TM_Customer* waiting = Customer("waiting");
    q2->Reserve(waiting);
    Frame();
    engine::Weak<TM_Customer> gone(waiting);
    head->ClearQueueTarget(head->GetLastQueueTarget(), nullptr);
    EXPECT_FALSE(q2->IsReserved());
    // No despawn spot anywhere: the forced leave despawns it at once.
    EXPECT_FALSE(gone.IsAlive());
}

TEST_F(QueueTest, ClearingAFreePlaceOrNoneChangesNothing) {
    TM_Customer* atHead = Customer("atHead");
    head->Reserve(atHead);
    head->ClearQueueTarget(q2, nullptr);
    head->ClearQueueTarget(nullptr, nullptr);
    EXPECT_EQ(head->customer.Get(), atHead);
    EXPECT_FALSE(q2->IsReserved());
}

TEST_F(QueueTest, DisablingAQueueRemovesOnlyThatSpot) {
    QueueTarget* side = Spot<QueueTarget>("side");
    Behind(head, side);
    head->DisableQueueToThisTarget(q1);
    ASSERT_EQ(head->queueTargets.size(), 1u);
    EXPECT_EQ(head->queueTargets[0].Get(), side);
    // q1's own line is left as it was, and no longer reached from the head.
    EXPECT_EQ(q1->queueTargets.size(), 1u);
    EXPECT_FALSE(head->QueueContainsTarget(q2));
    head->DisableQueueToThisTarget(nullptr);
    EXPECT_EQ(head->queueTargets.size(), 1u);
}

TEST_F(QueueRulesTest, CapacityIsTheFollowerPlacesPlusOne) {
    for (int followers : {0, 1, 3}) {
        QueueTarget* spot = Spot<QueueTarget>("spot" + std::to_string(followers));
        AddFollowerPlaces(spot, followers);
        EXPECT_EQ(spot->Capacity(), followers + 1) << followers;
        EXPECT_EQ(spot->FollowersAllowed(), followers > 0) << followers;
    }
}

TEST_F(QueueRulesTest, UncountedDepthsLetTheLastFreeSpotWin) {
    auto* head = Spot<TM_OrderTarget>("head");
    auto* a = Spot<QueueTarget>("a");
    auto* b = Spot<QueueTarget>("b");
    Behind(head, a);
    Behind(head, b);
    head->Reserve(Customer("first"));
    // No queueDestination: depths stay 0, so every free candidate replaces the previous one.
    head->Init();
    EXPECT_EQ(head->GetFreeQueueTarget(true), b);
}

TEST_F(QueueRulesTest, ASpotReachedTwiceKeepsTheShorterDepth) {
    // head <- a <- b and head <- b: b is one step from the head either way round.
    for (bool directFirst : {false, true}) {
        auto* head = Spot<TM_OrderTarget>("head");
        auto* a = Spot<QueueTarget>("a");
        auto* b = Spot<QueueTarget>("b");
        auto* c = Spot<QueueTarget>("c");
        if (directFirst) Behind(head, b);
        Behind(head, a);
        Behind(a, b);
        if (!directFirst) Behind(head, b);
        Behind(b, c);
        head->queueDestination = true;
        head->Init();
        EXPECT_EQ(a->depth, 1) << directFirst;
        EXPECT_EQ(b->depth, 1) << directFirst;
        EXPECT_EQ(c->depth, 2) << directFirst;
        EXPECT_TRUE(head->QueueContainsTarget(c));
        EXPECT_FALSE(a->QueueContainsTarget(head));
    }
}

}  // namespace
