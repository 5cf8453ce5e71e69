// The TM timeline: when a gameplay script may end, and how its customers are tidied up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OrderScriptFixture.h"
#include "core/ROOT_DebugManager.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/OrderTargetTable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"

using namespace TimeManagement;
using ordertest::Row;

namespace {

// A customer whose model says whether it may be deleted with the level.
class DeletableCustomer : public TM_Customer {
public:
    // False until a test sets it, so a fresh instance refuses deletion. It is a plain field
    // because the clearing test picks the answer per case, after the component has been added.
    bool deletable = false;
    bool CanDeleteCustomer() const override { return deletable; }
};

class GameplayTimelineTest : public ordertest::OrderScriptFixture {
protected:
    void SetUp() override {
        OrderScriptFixture::SetUp();
        // Script rows refer to prefabs and tables by these strings. The failing-row test counts on
        // "ghost" and "NOWHERE" not being registered here, so adding either name would change what
        // it checks.
        AddPrefab("guest");
        AddTarget<OrderTargetTable>("Table_1");
        AddTarget<OrderTargetTable>("Table_2");
    }
    // Searches the calls the launcher has recorded. It tells whether a transition has happened at
    // all in this test, not how many there were.
    bool Transitioned() const {
        return std::count(launcher->calls.begin(), launcher->calls.end(), "OnTransition") > 0;
    }
    // Gathers the ORDER events before playing, in the order the story holds them, so a test can
    // address orders by index. The returned pointers are raw and own nothing: use them only while
    // the story is known to be alive.
    std::vector<TimelineEventORDER*> PlayedOrders(Root::ROOT_Timeline* story) {
        std::vector<TimelineEventORDER*> out;
        for (const auto& event : story->events)
            if (auto* order = dynamic_cast<TimelineEventORDER*>(event.Get())) out.push_back(order);
        story->Play(false);
        Frames(1);
        return out;
    }
};

TEST_F(GameplayTimelineTest, TheLevelWaitsForEveryServedCustomerAfterTheLastBlock) {
    Root::ROOT_Timeline* story = Build({{"ORDER", "guest", "Table_1", ""}, {"ORDER", "guest", "Table_2", ""}});
    // The story is expected to be destroyed during the test, so its life is watched through a weak
    // handle. The raw pointer may be followed only after an assertion that the handle is still
    // alive.
    engine::Weak<Root::ROOT_Timeline> alive(story);
    const std::vector<TimelineEventORDER*> orders = PlayedOrders(story);
    ASSERT_EQ(orders.size(), 2u);
    Frames(4);
    // Both customers still wait at their tables: the script is done, the level is not.
    ASSERT_TRUE(alive.IsAlive());
    // Finished events together with a missing transition show that the wait comes from the
    // customers still listed as active, not from a row that is still running.
    EXPECT_TRUE(story->AllEventsFinished);
    EXPECT_FALSE(Transitioned());

    // The first heads for the exit; the second is still served.
    TM_Customer* first = orders[0]->customer.Get();
    // Two steps make a customer walk out: off the active list, then onto the leaving list. Only
    // the active list holds the level, so after this one of the two holders remains. The customer
    // was fetched beforehand, so nothing here depends on what the order still refers to after the
    // removal.
    orders[0]->RemoveCustomerFromActiveList();
    timeline->TryAddLeavingCustomer(first->gameObject());
    Frames(4);
    ASSERT_TRUE(alive.IsAlive());
    EXPECT_FALSE(Transitioned());

    // The second reaches a target that freezes its satisfaction: the model takes it off.
    orders[1]->RemoveCustomerFromActiveList(orders[1]->customer.Get());
    Frames(3);
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_TRUE(Transitioned());
    // Walking out goes on after the level's script.
    ASSERT_EQ(timeline->LeavingCustomers.size(), 1u);
    // The entry outlives the story, so the normal end of a script must not empty the leaving list
    // the way an immediate clear does.
    EXPECT_EQ(timeline->LeavingCustomers[0].Get(), first);
}

// Every case starts from one active customer, for which Finished() is false, then applies its
// change and compares the answer at once, with no frame in between.
TEST_F(GameplayTimelineTest, WhoHoldsTheLevel) {
    struct Case {
        const char* name;
        // A plain function pointer, which lambdas without captures convert to. A change can
        // therefore act only through the timeline and the customer handed to it.
        void (*change)(TM_Timeline&, TM_Customer&);
        bool finished;
    };
    const std::vector<Case> cases = {
        {"an active customer", [](TM_Timeline&, TM_Customer&) {}, false},
        {"listed twice, removed once",
         [](TM_Timeline& t, TM_Customer& c) {
             // The loop has already listed this customer, so this is the second add. One removal
             // must still leave nobody active: add, add, remove gives Finished() true.
             t.TryAddActiveCustomer(&c);
             t.RemoveActiveCustomer(&c);
         },
         true},
        {"walking out",
         [](TM_Timeline& t, TM_Customer& c) {
             t.RemoveActiveCustomer(&c);
             t.TryAddLeavingCustomer(c.gameObject());
         },
         true},
        {"gone without a word", [](TM_Timeline&, TM_Customer& c) { c.GetWorld().Destroy(c.gameObject()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TM_Customer* customer = AddCustomer("customer");
        timeline->TryAddActiveCustomer(customer);
        EXPECT_FALSE(timeline->Finished());
        // One of the changes destroys the customer, so the pointer must not be followed after this
        // call.
        c.change(*timeline, *customer);
        EXPECT_EQ(timeline->Finished(), c.finished);
        // Empties the lists so that a customer from this case, such as the one walking out, cannot
        // influence the next.
        timeline->OnClear(true);
        EXPECT_TRUE(timeline->Finished());
    }
}

TEST_F(GameplayTimelineTest, AScriptWithoutEndLevelIsReportedAndStillEnds) {
    Root::ROOT_Timeline* story = Build({{"TEXT", "", "", "", "hi"}, {"ORDERTABLE"}}, "3_2");
    // Both reports are expected before Play, so the missing row has to be noticed while the script
    // is being built.
    EXPECT_TRUE(Reported("3_2"));
    EXPECT_TRUE(Reported("Gameplay script has no ENDLEVEL row"));
    engine::Weak<Root::ROOT_Timeline> alive(story);
    story->Play(false);
    Frames(6);
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_TRUE(Transitioned());

    // The first build's message contains "ENDLEVEL". Left in either log, it could trip the final
    // check even though the second script has its closing row.
    logs->Clear();
    Root::ROOT_DebugManager::warningLog().clear();
    Build({{"ORDERTABLE"}, {"ENDLEVEL"}}, "3_3");
    EXPECT_FALSE(Reported("ENDLEVEL"));
}

TEST_F(GameplayTimelineTest, ARowThatFailsDoesNotHoldTheLevel) {
    // Each ORDER row is wrong in one place: the first has a known prefab and an unknown target,
    // the second a known table and an unknown prefab. Each of the two messages below thus belongs
    // to one row.
    Root::ROOT_Timeline* story = Build({{"ORDER", "guest", "NOWHERE", "tea"}, {"ORDER", "ghost", "Table_1", "tea"}, {"ENDLEVEL"}});
    engine::Weak<Root::ROOT_Timeline> alive(story);
    story->Play(false);
    Frames(8);
    EXPECT_TRUE(Reported("There is no orderTargets for this category"));
    EXPECT_TRUE(Reported("Actor not spawned"));
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_TRUE(Transitioned());
}

TEST_F(GameplayTimelineTest, ClearingDestroysTheCustomersThatMayGo) {
    struct Case {
        const char* name;
        // The inputs of a case; the next line holds the results expected for the spawned and the
        // leaving customer.
        bool cleanNow, skipGameplay, deletable;
        bool spawnedGo, leavingGo;
    };
    // A spawned customer goes if any of the three inputs is set, a leaving one only when cleaning
    // at once. With skipGameplay alone, for example, the spawned customer is destroyed and the
    // leaving one walks on.
    const std::vector<Case> cases = {
        {"a plain clear keeps those the model keeps", false, false, false, false, false},
        {"the model lets it go", false, false, true, true, false},
        {"the gameplay is skipped", false, true, false, true, false},
        {"cleaning at once", true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launcher->skips.gameplay = c.skipGameplay;
        auto* spawned = world->CreateObject("spawned")->AddComponent<DeletableCustomer>();
        spawned->deletable = c.deletable;
        auto* leaving = AddCustomer("leaving");
        engine::Weak<engine::GameObject> spawnedObject(spawned->gameObject()), leavingObject(leaving->gameObject());
        timeline->TryAddSpawnedCustomer(spawned->gameObject());
        // Listed as active as well as spawned, so the Finished() check below proves that a clear
        // drops active entries even when the customer itself survives, as in the first case.
        timeline->TryAddActiveCustomer(spawned);
        timeline->TryAddLeavingCustomer(leaving->gameObject());
        auto* event = stage->AddComponent<TimelineEventORDER>();
        engine::Weak<TimelineEventORDER> eventAlive(event);
        // The launcher is shared by all cases and its counter keeps growing, so each case compares
        // with the value before its own clear.
        const int bubbleClears = launcher->storyBubbleClears;

        timeline->OnClear(c.cleanNow);
        // A frame passes before the weak handles are read, giving a destruction that is not
        // immediate time to take effect.
        Frames(1);
        EXPECT_EQ(!spawnedObject.IsAlive(), c.spawnedGo);
        EXPECT_EQ(!leavingObject.IsAlive(), c.leavingGo);
        EXPECT_TRUE(timeline->SpawnedCustomers.empty());
        EXPECT_TRUE(timeline->Finished());
        EXPECT_EQ(timeline->LeavingCustomers.empty(), c.cleanNow);
        EXPECT_FALSE(eventAlive.IsAlive());
        EXPECT_EQ(launcher->storyBubbleClears, bubbleClears + 1);
        // Cases without cleanNow still have their leaving customer listed; it is removed here so
        // the next case starts with an empty list.
        timeline->DestroyLeavingCustomers();
    }
}

TEST_F(GameplayTimelineTest, FollowersThatAreCustomersAreLeftOverWhenTheScriptFinishes) {
    TM_Customer* host = AddCustomer("host");
    engine::GameObject* both = world->CreateObject("both");
    Follower* formerCustomer = both->AddComponent<Follower>();
    both->AddComponent<TM_Customer>();
    Follower* plain = world->CreateObject("plain")->AddComponent<Follower>();
    host->followers = {engine::Weak<Follower>(formerCustomer), engine::Weak<Follower>(plain)};
    timeline->TryAddSpawnedCustomer(host->gameObject());
    // Null and an object without a TM_Customer are both ignored: three adds leave one entry, the
    // host.
    timeline->TryAddSpawnedCustomer(nullptr);
    timeline->TryAddSpawnedCustomer(plain->gameObject());
    ASSERT_EQ(timeline->SpawnedCustomers.size(), 1u);

    // Finishing looks through the followers of the spawned customers and keeps those whose object
    // also carries a TM_Customer. Of the host's two followers only "both" qualifies, and the host
    // itself is not listed.
    timeline->OnFinish();
    ASSERT_EQ(timeline->LeftoverCustomers.size(), 1u);
    EXPECT_EQ(timeline->LeftoverCustomers[0]->gameObject(), both);
    // Finishing again starts the list over.
    timeline->OnFinish();
    EXPECT_EQ(timeline->LeftoverCustomers.size(), 1u);
    // An outro's skip sends them away.
    timeline->SkipToBreak(true, false);
    EXPECT_TRUE(timeline->LeftoverCustomers.empty());
}

TEST_F(GameplayTimelineTest, LeavingCustomersAreListedUntilTheyGo) {
    TM_Customer* first = AddCustomer("first");
    TM_Customer* second = AddCustomer("second");
    timeline->TryAddLeavingCustomer(first->gameObject());
    timeline->TryAddLeavingCustomer(second->gameObject());
    timeline->TryAddLeavingCustomer(world->CreateObject("no customer"));
    ASSERT_EQ(timeline->LeavingCustomers.size(), 2u);
    timeline->TryRemovingLeavingCustomer(first->gameObject());
    // Removing a customer that is no longer listed must do nothing; in particular it must not take
    // the second one off.
    timeline->TryRemovingLeavingCustomer(first->gameObject());
    ASSERT_EQ(timeline->LeavingCustomers.size(), 1u);
    engine::Weak<engine::GameObject> secondObject(second->gameObject()), firstObject(first->gameObject());
    timeline->DestroyLeavingCustomers();
    Frames(1);
    EXPECT_TRUE(timeline->LeavingCustomers.empty());
    EXPECT_FALSE(secondObject.IsAlive());
    // Taken off the list earlier, the first customer is out of reach of DestroyLeavingCustomers,
    // which destroys listed customers only.
    EXPECT_TRUE(firstObject.IsAlive());
}

TEST_F(GameplayTimelineTest, ASkippedBlockClearsTheStoryBubble) {
    timeline->OnSkip();
    EXPECT_EQ(launcher->storyBubbleClears, 1);
}

}  // namespace
