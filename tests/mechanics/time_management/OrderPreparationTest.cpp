// What an ORDER row does when the script reaches it: the customer, its target and its
// orders, and the rows that cannot bring their customer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderScriptFixture.h"
#include "core/ROOT_DebugManager.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/OrderTargetTable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_StoryCustomer.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"
#include "mechanics/time_management/shell/TimelineEventSIMPLESERVICE.h"
#include "story/Bubble.h"

using namespace TimeManagement;
using ordertest::Row;
using BubbleType = Root::Bubble::BubbleType;

namespace {

// Plays short scripts for one frame and checks what their first row made of its customer: the
// target, the orders, the followers, the links back to the event, or the state left when no
// customer could come. The fixture registers templates for guest and pal and adds one table before
// each test. Reach then joins the build, play and frame steps and hands back the event for
// reading. Objects meant to stand in the scene already are entered in launcher->actors before the
// build, because the row finds them there by name.
class OrderPreparationTest : public ordertest::OrderScriptFixture {
protected:
    void SetUp() override {
        OrderScriptFixture::SetUp();
        // Only guest and pal get a template. A row naming waiter, hero or stranger therefore
        // depends on what the test puts in launcher->actors.
        AddPrefab("guest");
        AddPrefab("pal");
        table = AddTarget<OrderTargetTable>("Table_1");
    }
    // Builds and plays the script for one frame; the first event is the ORDER.
    TimelineEventORDER* Reach(const std::vector<Row>& rows) {
        Root::ROOT_Timeline* story = Build(rows);
        // front() needs at least one event, so rows must not be empty. The cast gives null when
        // the first row built another kind of event, which is why callers can assert on the
        // result.
        auto* order = dynamic_cast<TimelineEventORDER*>(story->events.front().Get());
        story->Play(false);
        Frames(1);
        return order;
    }
    OrderTargetTable* table = nullptr;
};

// The lone & in the order cell stands for two orders without item groups, one on each side of it,
// to go with the two places.
TEST_F(OrderPreparationTest, ANewCustomerIsMadeListedAndGivenItsOrders) {
    // Orders without item groups: which items a group gives is the level's answer, not the row's.
    TimelineEventORDER* order = Reach({{"ORDER", "guest pal", "Table_1 & CLOTHES(obt=Fill, key=Ticket)", "&"}});
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->Finished);
    TM_Customer* customer = order->customer.Get();
    ASSERT_NE(customer, nullptr);
    // Only the start of the name is compared, so a suffix on the spawned object's name does not
    // matter.
    EXPECT_TRUE(customer->GetGameObject().Name().starts_with("guest"));
    EXPECT_EQ(customer->GenericName, "guest");
    EXPECT_EQ(customer->orderEvent.Get(), order);
    EXPECT_EQ(order->orderTarget.Get(), table);
    EXPECT_TRUE(timeline->IsActiveCustomer(customer));
    ASSERT_EQ(timeline->SpawnedCustomers.size(), 1u);
    EXPECT_EQ(timeline->SpawnedCustomers[0].Get(), customer);

    ASSERT_EQ(customer->orders.size(), 2u);
    // customer->order is the current order and points into the orders list, so it has to match the
    // first entry rather than a copy of it.
    EXPECT_EQ(customer->order, customer->orders[0].get());
    EXPECT_EQ(customer->orders[0]->orderTargetCategory, "Table_1");
    // Table_1 has no obt parameter, so its order shows Hearts; obt=Fill on the second place
    // changes the bubble of that order alone.
    EXPECT_EQ(customer->orders[0]->bubbleType, BubbleType::Hearts);
    EXPECT_EQ(customer->orders[1]->orderTargetCategory, "CLOTHES");
    EXPECT_EQ(customer->orders[1]->bubbleType, BubbleType::Fill);
    EXPECT_EQ(customer->orders[1]->orderKeyName, "Ticket");

    ASSERT_EQ(customer->followers.size(), 1u);
    Follower* follower = customer->followers[0].Get();
    ASSERT_NE(follower, nullptr);
    // The link runs both ways: the customer lists the follower and the follower points back to the
    // customer.
    EXPECT_EQ(follower->customer.Get(), customer);
    EXPECT_TRUE(follower->GetGameObject().Name().starts_with("pal"));
}

// The row is prepared as an ORDER, which gives its new customer the row's order already; the
// service's own order takes its place, and the customer goes to the service.
TEST_F(OrderPreparationTest, ASimpleServiceRowSendsItsNewCustomerToTheServiceWithOneOrder) {
    auto* mooring = AddTarget<OrderTargetSimple>("Mooring");
    Root::ROOT_Timeline* story = Build({{"SIMPLE_SERVICE", "guest", "Mooring", ""}});
    // Reach is not used here because it hands the event back as an ORDER, while this test has to
    // know that the row built the service's own type.
    auto* service = dynamic_cast<TimelineEventSIMPLESERVICE*>(story->events.front().Get());
    ASSERT_NE(service, nullptr);
    story->Play(false);
    Frames(1);
    EXPECT_TRUE(service->Finished);
    // This text in the log would mean that the service's order was started on top of the one the
    // row had already given.
    EXPECT_FALSE(Reported("Running another Order while previous will fail"));
    TM_Customer* customer = service->customer.Get();
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(service->orderTarget.Get(), mooring);
    EXPECT_EQ(customer->orderEvent.Get(), service);
    // One order and not two: the service's order replaces the row's instead of being appended to
    // it.
    ASSERT_EQ(customer->orders.size(), 1u);
    EXPECT_EQ(customer->order, customer->orders[0].get());
    EXPECT_EQ(customer->order->orderTargetCategory, "Mooring");
    // The event is finished although the order is still open, so Finished says that the row has
    // done its part, not that the customer has been served.
    EXPECT_FALSE(customer->order->Complete());
    EXPECT_TRUE(timeline->IsActiveCustomer(customer));
}

TEST_F(OrderPreparationTest, DialogueParametersOfEachPlace) {
    struct Case {
        std::string place;
        int option;
        bool automatic;
    };
    // Without dlg the index is -1 and automatic dialogue is off. A number such as 2 becomes the
    // index, while a word such as chat leaves it at -1 and turns automatic dialogue on. An index
    // of -1 alone does not tell the first case from the third, so both fields are checked.
    for (const Case& c : {Case{"Table_1", -1, false}, Case{"Table_1(dlg=2)", 2, false}, Case{"Table_1(dlg=chat)", -1, true}}) {
        SCOPED_TRACE(c.place);
        TimelineEventORDER* order = Reach({{"ORDER", "guest", c.place, ""}});
        TM_Customer* customer = order->customer.Get();
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(customer->dialogueOptionIndex, c.option);
        EXPECT_EQ(customer->useAutoDialog, c.automatic);
    }
}

TEST_F(OrderPreparationTest, TheFirstPlacesKeyIsTheCustomersBeforeItsTargetIsChosen) {
    // The key is looked up as an object of the world, so Ticket has to exist before the row is
    // reached. No object named Pass is made, so trying to set the second key now would leave the
    // report checked at the end.
    Item* ticket = world->CreateObject("Ticket")->AddComponent<Item>();
    TimelineEventORDER* order = Reach({{"ORDER", "guest", "Table_1(key=Ticket) & CASH(key=Pass)", "&"}});
    TM_Customer* customer = order->customer.Get();
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->key.Get(), ticket);
    ASSERT_EQ(customer->orders.size(), 2u);
    EXPECT_EQ(customer->orders[0]->orderKeyName, "Ticket");
    EXPECT_EQ(customer->orders[1]->orderKeyName, "Pass");
    // Only the current order sets the customer's key; a later one keeps its key with the order.
    EXPECT_FALSE(Reported("Could not set key: Pass"));
}

TEST_F(OrderPreparationTest, AnActorOfTheSceneBecomesTheCustomerWhereItStands) {
    // waiter has no template, so the scene object is the only possible source of this customer.
    engine::GameObject* waiter = world->CreateObject("waiter");
    launcher->actors["waiter"].Reset(waiter);
    TimelineEventORDER* order = Reach({{"ORDER", "waiter", "Table_1", ""}});
    ASSERT_NE(order->customer.Get(), nullptr);
    EXPECT_EQ(order->customer->gameObject(), waiter);

    // A story customer set up earlier is taken as it is.
    engine::GameObject* hero = world->CreateObject("hero");
    auto* story = hero->AddComponent<TM_StoryCustomer>();
    launcher->actors["hero"].Reset(hero);
    order = Reach({{"ORDER", "hero", "Table_1", ""}});
    EXPECT_EQ(order->customer.Get(), story);
    // Exactly one customer component: the row uses the TM_StoryCustomer already there and puts no
    // second one beside it.
    EXPECT_EQ(hero->GetComponents<TM_Customer>().size(), 1u);
}

// A helper set up by the script under a guest's actor name (the sample's guests are its
// characters) stays a worker: the row's customer and followers are made from the templates.
TEST_F(OrderPreparationTest, AWorkerNamedLikeAGuestIsTakenNeitherAsTheCustomerNorAsAFollower) {
    struct Case {
        const char* name;
        const char* actors;  // the row's #actor: the customer, then its followers
        bool actionWorker;
    } const cases[] = {
        {"a worker named like the customer", "guest pal", false},
        {"a worker named like the follower", "pal guest", false},
        {"an action worker named like the customer", "guest pal", true},
        {"an action worker named like the follower", "pal guest", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name guest now has two candidates, this scene object and the template, and the row
        // has to pick the template.
        engine::GameObject* worker = world->CreateObject("guest");
        // Both branches are cast to the common base because the conditional operator needs a
        // single type.
        engine::Component* job = c.actionWorker ? static_cast<engine::Component*>(worker->AddComponent<ActionOperative>())
                                                : static_cast<engine::Component*>(worker->AddComponent<TM_Operative>());
        // A weak handle can still be asked after the frame whether the component was destroyed; a
        // plain pointer could not.
        engine::Weak<engine::Component> kept(job);
        launcher->actors["guest"].Reset(worker);
        // Each round gets a table of its own, Table_w0 to Table_w3, so that no round depends on a
        // target used by an earlier customer.
        auto* place = AddTarget<OrderTargetTable>("Table_w" + std::to_string(n++));

        TimelineEventORDER* order = Reach({{"ORDER", c.actors, place->GetGameObject().Name(), ""}});

        ASSERT_NE(order, nullptr);
        TM_Customer* customer = order->customer.Get();
        ASSERT_NE(customer, nullptr);
        EXPECT_NE(customer->gameObject(), worker);
        ASSERT_EQ(customer->followers.size(), 1u);
        ASSERT_NE(customer->followers[0].Get(), nullptr);
        EXPECT_NE(customer->followers[0]->gameObject(), worker);
        EXPECT_TRUE(kept.IsAlive()) << "the worker's walker was taken over";
        EXPECT_EQ(worker->GetComponent<TM_Customer>(), nullptr);
        EXPECT_EQ(worker->GetComponent<Follower>(), nullptr);
        // The spawned guest does not take over the name: the actor list still leads to the worker.
        EXPECT_EQ(launcher->actors["guest"].Get(), worker);
        // The round clears up after itself. The frames let both removals take effect before the
        // next round creates another object called guest.
        customer->InstantLeave();
        world->Destroy(worker);
        Frames(2);
    }
}

TEST_F(OrderPreparationTest, ANewOrderEventForABusyCustomerIsWarnedAbout) {
    engine::GameObject* hero = world->CreateObject("hero");
    auto* story = hero->AddComponent<TM_StoryCustomer>();
    launcher->actors["hero"].Reset(hero);
    // This event is added by hand and not played, so it is still unfinished and makes the hero a
    // busy customer.
    auto* earlier = stage->AddComponent<TimelineEventORDER>();
    story->orderEvent.Reset(earlier);
    TimelineEventORDER* order = Reach({{"ORDER", "hero", "Table_1", ""}});
    EXPECT_TRUE(Reported("Customer: hero got new Order event before previous one was finished"));
    // The report is only a warning: the new event takes the place of the earlier one.
    EXPECT_EQ(story->orderEvent.Get(), order);
}

TEST_F(OrderPreparationTest, ARowThatCannotBringItsCustomerIsReportedAndHoldsNothing) {
    struct Case {
        Row row;
        std::string report;
    };
    // Table_1 is unlocked explicitly, so that the stranger row can fail only because of its actor
    // and not because of its target.
    table->locked = false;
    AddTarget<OrderTargetTable>("Table_locked")->locked = true;
    // A locked table gives the same report as an unknown place. "(igh)" has parameters but no name
    // in front of them, so it counts as a place without a category, just like an empty cell.
    const std::vector<Case> cases = {
        {{"ORDER", "guest", "NOWHERE", "tea"}, "There is no orderTargets for this category"},
        {{"ORDER", "guest", "Table_locked", "tea"}, "There is no orderTargets for this category"},
        {{"ORDER", "guest", "", "tea"}, "Order target category not specified in #place"},
        {{"ORDER", "guest", "(igh)", "tea"}, "Order target category not specified in #place"},
        {{"ORDER", "stranger", "Table_1", "tea"}, "Actor not spawned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report + " / " + c.row.place);
        // The logs are emptied for each case because the cases share report texts, script name and
        // line; leftovers from one would satisfy the checks of the next.
        Root::ROOT_DebugManager::timelineErrorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
        TimelineEventORDER* order = Reach({c.row});
        ASSERT_NE(order, nullptr);
        // A row that fails still finishes, so the script is not held up by it.
        EXPECT_TRUE(order->Finished);
        EXPECT_TRUE(Reported(c.report));
        // With the script and the line it comes from.
        EXPECT_TRUE(Reported("1_1"));
        EXPECT_TRUE(Reported("LINE 2"));
        // Nobody is left waiting: the customer made for the row is gone again.
        EXPECT_TRUE(timeline->Finished());
        EXPECT_FALSE(order->customer.IsAlive());
        // The list may still hold handles to customers that are gone, so each entry is tested for
        // life instead of the list for being empty.
        for (const auto& spawned : timeline->SpawnedCustomers) EXPECT_FALSE(spawned.IsAlive());
    }
}

TEST_F(OrderPreparationTest, ARowThatCannotPlayLeavesASceneActorStanding) {
    engine::GameObject* waiter = world->CreateObject("waiter");
    launcher->actors["waiter"].Reset(waiter);
    TimelineEventORDER* order = Reach({{"ORDER", "waiter", "NOWHERE", "tea"}});
    EXPECT_TRUE(order->Finished);
    EXPECT_TRUE(timeline->Finished());
    // Clearing up after a failed row covers only the customer made for it. An actor that was in
    // the scene beforehand stays.
    EXPECT_NE(world->FindByName("waiter"), nullptr);
}

TEST_F(OrderPreparationTest, AQueuedRowBringsNoCustomer) {
    Root::ROOT_Timeline* story = Build({{"ORDER", "#c1", "Table_1", "tea"}});
    auto* order = dynamic_cast<TimelineEventORDER*>(story->events.front().Get());
    ASSERT_NE(order, nullptr);
    // The entry with # is the id and no actor is left beside it, which is what makes this a queued
    // row.
    EXPECT_TRUE(order->IsQueuedOrder());
    // Here false is a normal answer and not a failure, hence the empty error log below.
    EXPECT_FALSE(order->TryPrepareForPlay());
    EXPECT_TRUE(timeline->SpawnedCustomers.empty());
    EXPECT_TRUE(Root::ROOT_DebugManager::timelineErrorLog().empty());
}

TEST_F(OrderPreparationTest, SkippingAnOrderBeforeItPlayedRemovesItsSpawnedActors) {
    engine::GameObject* waiter = world->CreateObject("waiter");
    engine::GameObject* pal = world->CreateObject("pal");
    launcher->actors["waiter"].Reset(waiter);
    launcher->actors["pal"].Reset(pal);
    Root::ROOT_Timeline* story = Build({{"ORDER", "waiter pal", "Table_1", "tea"}});
    auto* order = dynamic_cast<TimelineEventORDER*>(story->events.front().Get());
    // Skip is called without Play, so the customer and follower are still plain actors of the
    // scene.
    order->Skip();
    EXPECT_TRUE(order->Finished);
    // The actor list is empty as soon as Skip returns; the objects themselves are looked for only
    // after a frame has passed.
    EXPECT_TRUE(launcher->actors.empty());
    Frames(1);
    EXPECT_EQ(world->FindByName("waiter"), nullptr);
    EXPECT_EQ(world->FindByName("pal"), nullptr);
}

}  // namespace
