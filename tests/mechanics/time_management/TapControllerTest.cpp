// The time-management tap controller: what a tap finds under the finger, which of several
// it picks, and what the picked object does with the tap.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/TimelineEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "mechanics/time_management/model/ClickableActor.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "story/Bubble.h"
#include "story/BubbleSpeaker.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_PlayerController.h"
#include "story/PathWalker.h"
#include "story/ROOT_PathTarget.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"

using namespace TimeManagement;
using EventType = Root::ActionButtonEventType;

namespace {

// A tutorial step waiting for a tap: it only records that it was finished.
class WaitingStep : public Root::TimelineEvent {
public:
    // The tests never play the step; they only look at Finished, which the tap has to set, so
    // these overrides have nothing to do.
    bool TryPrepareForPlay() override { return true; }
    void Play() override {}
    void NotPlay() override {}
};

// The world holds real objects with tap areas, while the shell from ModelFixture notes what the
// controller asks of the game, such as queued targets, caught critters and hint questions. Most
// checks read those notes.
class TapTest : public tmtest::ModelFixture {
public:
    // Control is allowed from the start, so a test of blocked input has to switch it off itself.
    // The shell gets the same registry that OpenOrder hands to its orders.
    void SetUp() override {
        ModelFixture::SetUp();
        input = Make<Root::InputManager>("InputManager");
        input->controlAllowed = true;
        registry = Make<TM_OrderManager>("Orders");
        shell.registry = registry;
    }
    void TearDown() override {
        // The orders and customers outlive the registry's object at teardown.
        orders.clear();
        shell.registry = nullptr;
        ModelFixture::TearDown();
    }

    // An object with a tap area of size centred at the point.
    engine::GameObject* Tappable(const std::string& name, engine::Vec2 at, engine::Vec2 size = {0.2f, 0.2f}, int layer = 0) {
        engine::GameObject* object = world->CreateObject(name);
        object->GetTransform().SetPosition({at.x, at.y, 0});
        object->SetLayer(layer);
        // The box reaches half its size to each side. With the default 0.2, an object at x = 0.3
        // covers 0.2 to 0.4, and the distances in the score tests are measured to that edge.
        object->AddComponent<engine::BoxCollider2D>()->size = size;
        return object;
    }
    template <class T>
    T* TappableWith(const std::string& name, engine::Vec2 at) {
        return Tappable(name, at)->AddComponent<T>();
    }
    // Counts each delivered event type of a callback on the object.
    std::vector<EventType>& Listen(engine::GameObject* object, bool gameplayOnly = false) {
        auto* callback = object->AddComponent<Root::ClickCallback>();
        callback->gameplayOnly = gameplayOnly;
        // The actions keep a reference to this list. A std::map never moves its elements, so the
        // reference stays good when a later Listen call adds another object.
        auto& heard = delivered[object];
        for (EventType type : {EventType::ButtonDown, EventType::ButtonUp, EventType::ButtonHold})
            callback->AddAction(type, Root::ClickCallback::MakeAction([&heard, type] { heard.push_back(type); }));
        return heard;
    }
    // Goes through the whole path, from the search under the point to the action. Tests that call
    // CallMouseEvent name the object themselves and skip the search.
    void Tap(engine::Vec2 at, EventType type = EventType::ButtonDown) {
        controller.InterpretInput(0.02f, false, type, nullptr, {at.x, at.y, 0});
    }
    // An open order whose items the hints are asked about, in order.
    TM_Order* OpenOrder(std::vector<Item*> items) {
        // The fixture owns the order, and the returned pointer stays valid when the vector grows,
        // because only the unique_ptr moves.
        orders.push_back(std::make_unique<TM_Order>(*world, registry));
        for (Item* item : items) orders.back()->AddItem(item);
        // Activation matters: hints are asked for active orders only.
        orders.back()->Activate();
        return orders.back().get();
    }

    Root::InputManager* input = nullptr;
    TM_OrderManager* registry = nullptr;
    // Each test gets a new controller, so hint records from one test cannot sway the next.
    TM_PlayerController controller;
    std::map<engine::GameObject*, std::vector<EventType>> delivered;
    std::vector<std::unique_ptr<TM_Order>> orders;
};

// --- Finding the target -----------------------------------------------------------------

TEST_F(TapTest, ATapFindsNothingWhereThereIsNoTapAreaOrOnlyTheUntappableLayer) {
    // Layer 12 is the one taps pass over. The proxy covers the origin and is still not found, and
    // once the shelf's edge reaches the same point, the shelf is returned although the proxy
    // overlaps it.
    Tappable("slot proxy", {0, 0}, {1, 1}, 12);
    EXPECT_EQ(controller.GetTargetSceneObject({0, 0, 0}), nullptr);
    EXPECT_EQ(controller.GetTargetSceneObject({5, 5, 0}), nullptr);
    engine::GameObject* shelf = Tappable("shelf", {0.1f, 0}, {0.2f, 0.2f});
    EXPECT_EQ(controller.GetTargetSceneObject({0, 0, 0}), shelf);
}

// A plain target scores 0.3 minus the distance from the tap to the nearest edge of its area. The
// edges here are 0.2 and 0.1 away, which gives 0.1 and 0.2.
TEST_F(TapTest, OfTwoPlainTargetsTheNearerWins) {
    engine::GameObject* far = Tappable("far", {0.3f, 0});   // bounds from 0.2: score 0.1
    engine::GameObject* near = Tappable("near", {0.2f, 0}); // bounds from 0.1: score 0.2
    EXPECT_EQ(controller.GetTargetSceneObject({0, 0, 0}), near);
    // From the other side the same pair swaps: 0.05 from far's bounds, 0.15 from near's.
    EXPECT_EQ(controller.GetTargetSceneObject({0.45f, 0, 0}), far);
}

// The near target always scores 0.2 by distance and the far one 0.1; the other fields say what is
// added to that. A priority or top flag counts only if the hint flag of the same side is set.
struct PriorityCase {
    const char* what;
    bool hintNear, hintFar;
    int nearPriority, farPriority;
    bool nearTop, farTop;
    bool forceFar;
    bool farWins;
};

class TapPriorityTest : public TapTest, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(TapPriorityTest, HintsAndForcedTargetsOutweighDistance) {
    const PriorityCase& c = GetParam();
    auto* near = TappableWith<OperativeTarget>("near", {0.2f, 0});
    auto* far = TappableWith<OperativeTarget>("far", {0.3f, 0});
    // The force flag sits on a second component of the same object, so the controller has to look
    // past the OperativeTarget to find it.
    if (c.forceFar) far->GetGameObject().AddComponent<OrderTargetSimple>()->forceClickPriority = true;
    Item* coffee = Make<Item>("coffee");
    Item* cake = Make<Item>("cake");
    // Hints are asked for the items of open orders, so without this order neither answer would
    // ever be used.
    OpenOrder({coffee, cake});
    if (c.hintNear) shell.hintAnswers.push_back({coffee, near, c.nearPriority, c.nearTop});
    if (c.hintFar) shell.hintAnswers.push_back({cake, far, c.farPriority, c.farTop});
    engine::Collider2D* nearArea = near->GetComponent<engine::Collider2D>();
    engine::Collider2D* farArea = far->GetComponent<engine::Collider2D>();
    // This fills the records that GetBestTarget reads, so it has to come first; without it only
    // distance would count.
    controller.PrepareHintPriorities();
    engine::Collider2D* best = controller.GetBestTarget({0, 0, 0}, {nearArea, farArea});
    EXPECT_EQ(best, c.farWins ? farArea : nearArea) << c.what;
}

// A hint of weight 0 already adds 1, so the hinted far target gets 0.1 + 1 = 1.1. Weight comes on
// top of that, and a top record adds 100, which beats a plain hint of weight 5. Being forced
// stands above all of these: in the last case the near target has weight 50 and a top record, and
// the far one wins with no hint at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapPriorityTest,
    ::testing::Values(PriorityCase{"no hints: 0.2 beats 0.1", false, false, 0, 0, false, false, false, false},
                      PriorityCase{"hinted far: 1.1 beats 0.2", false, true, 0, 0, false, false, false, true},
                      PriorityCase{"both hinted: distance decides", true, true, 0, 0, false, false, false, false},
                      PriorityCase{"hint weight counts", true, true, 0, 1, false, false, false, true},
                      PriorityCase{"a top record adds 100", true, true, 5, 0, false, true, false, true},
                      PriorityCase{"top on both: weight, then distance", true, true, 2, 1, true, true, false, false},
                      PriorityCase{"forced simple target wins when farther", true, false, 50, 0, true, false, true, true}),
    [](const ::testing::TestParamInfo<PriorityCase>& info) { return "case" + std::to_string(info.index); });

// The nearest edges are 0.35 away, so both scores are 0.3 - 0.35 = -0.05. The answer is null, not
// the better of two bad scores.
TEST_F(TapTest, NoScoreAboveZeroPicksNothing) {
    // Both bounds lie beyond the radius from the tap.
    auto* a = Tappable("a", {0.45f, 0})->GetComponent<engine::Collider2D>();
    auto* b = Tappable("b", {-0.45f, 0})->GetComponent<engine::Collider2D>();
    EXPECT_EQ(controller.GetBestTarget({0, 0, 0}, {a, b}), nullptr);
}

// Juice has no answer and comes first in its order, so a search that stopped at the first failure
// would never reach the coffee behind it.
TEST_F(TapTest, AnItemTheHintsCannotAdvanceDoesNotHideTheOthers) {
    auto* machine = TappableWith<OperativeTarget>("machine", {0.2f, 0});
    auto* stand = TappableWith<OperativeTarget>("stand", {-0.2f, 0});
    Item* juice = Make<Item>("juice");  // nothing makes it
    Item* coffee = Make<Item>("coffee");
    Item* cake = Make<Item>("cake");
    OpenOrder({juice, coffee});
    TM_Order* second = OpenOrder({cake, coffee});
    shell.hintAnswers = {{coffee, machine, 2, false}, {cake, stand, 1, true}};
    controller.PrepareHintPriorities();
    const auto& records = controller.OperativeTargetPriorities();
    ASSERT_EQ(records.size(), 2u);
    // coffee is asked for twice: its weights add up.
    EXPECT_EQ(records.at(machine).priorityCounter, 4);
    EXPECT_FALSE(records.at(machine).topPrority);
    EXPECT_EQ(records.at(stand).priorityCounter, 1);
    EXPECT_TRUE(records.at(stand).topPrority);
    // Every item was asked about, in order.
    ASSERT_EQ(shell.hintQuestions.size(), 4u);
    // The questions run order by order: juice and coffee for the first, then cake and coffee for
    // the second. Index 2 is therefore the second order's first item.
    EXPECT_EQ(shell.hintQuestions[0].second, juice);
    EXPECT_EQ(shell.hintQuestions[2].first, second);
}

// Three items go into the two orders. The closed order drops one and the destroyed item another,
// which leaves the coffee of the second order as the only question.
TEST_F(TapTest, InactiveOrdersAndMissingItemsAreNotAskedAbout) {
    Item* coffee = Make<Item>("coffee");
    Item* gone = Make<Item>("gone");
    TM_Order* closed = OpenOrder({coffee});
    closed->Deactivate();
    OpenOrder({gone, coffee});
    // The order still lists the item after its object is gone, so the controller has to notice the
    // missing item and go on to the next.
    world->Destroy(&gone->GetGameObject());
    world->Step(0.02f);
    controller.PrepareHintPriorities();
    ASSERT_EQ(shell.hintQuestions.size(), 1u);
    EXPECT_EQ(shell.hintQuestions[0].second, coffee);
}

// --- What a tap does --------------------------------------------------------------------

TEST_F(TapTest, OnlyAPressActsOnTheFieldOtherEventsReachOnlyTheCallback) {
    // The bell has no part that works on the field, only a callback, so the list shows exactly
    // which events get through to it.
    engine::GameObject* bell = Tappable("bell", {0, 0});
    auto& heard = Listen(bell);
    Tap({0, 0}, EventType::ButtonUp);
    Tap({0, 0}, EventType::ButtonHold);
    Tap({0, 0}, EventType::None);
    EXPECT_EQ(heard, (std::vector<EventType>{EventType::ButtonUp, EventType::ButtonHold}));
    Tap({0, 0});
    EXPECT_EQ(heard.back(), EventType::ButtonDown);
}

// The refused tap is not saved up: after control returns, the list holds one event, from the
// second tap.
TEST_F(TapTest, AGameplayOnlyCallbackIsClickedOnlyWhileControlIsAllowed) {
    engine::GameObject* bell = Tappable("bell", {0, 0});
    auto& heard = Listen(bell, true);
    input->controlAllowed = false;
    Tap({0, 0});
    EXPECT_TRUE(heard.empty());
    input->controlAllowed = true;
    Tap({0, 0});
    EXPECT_EQ(heard.size(), 1u);
}

// Both entry points send ButtonUp and no ButtonDown, so a callback that listens only for presses
// stays quiet. A null target from autoplay is ignored.
TEST_F(TapTest, ForcedAndAutoplayTapsDeliverAReleaseToTheCallbackOnly) {
    engine::GameObject* bell = Tappable("bell", {0, 0});
    auto& heard = Listen(bell);
    controller.OnTutorialClickForced(bell, nullptr);
    controller.OnAutoplayTargetFound(bell, nullptr);
    controller.OnAutoplayTargetFound(nullptr, nullptr);
    EXPECT_EQ(heard, (std::vector<EventType>{EventType::ButtonUp, EventType::ButtonUp}));
}

// The object has a tap area and no component of its own, so only its name marks it as a critter.
// Renaming such objects would stop them from being caught.
TEST_F(TapTest, TappingTheCritterCatchesItOnlyWhileControlIsAllowed) {
    engine::GameObject* critter = Tappable("Critter_Mouse", {0, 0});
    input->controlAllowed = false;
    Tap({0, 0});
    EXPECT_TRUE(shell.caughtCritters.empty());
    input->controlAllowed = true;
    Tap({0, 0});
    EXPECT_EQ(shell.caughtCritters, std::vector<engine::GameObject*>{critter});
}

// The guest starts at home and is sent to the stop first, since a tap on a guest already at home
// would prove nothing. The tap turns the walker round and leaves the target index at 0.
TEST_F(TapTest, TappingAWalkingClickableActorSendsItHome) {
    auto* home = Spot<Root::ROOT_PathTarget>("home");
    auto* stop = Spot<Root::ROOT_PathTarget>("stop");
    engine::GameObject* guest = Tappable("guest", {0, 0});
    auto* walker = guest->AddComponent<Root::PathWalker>();
    walker->SetNodes(home->node.Get(), home->node.Get());
    auto* clickable = guest->AddComponent<ClickableActor>();
    clickable->Init(home, false);
    clickable->SetTargets({engine::Weak<Root::ROOT_PathTarget>(stop)});
    ASSERT_TRUE(clickable->TryReachTarget());
    ASSERT_EQ(walker->GetCurrentTarget(), stop);
    Tap({0, 0});
    EXPECT_EQ(walker->GetCurrentTarget(), home);
    EXPECT_EQ(clickable->currentTargetIndex, 0);
}

// --- Worker targets ---------------------------------------------------------------------

class TapWorkerTest : public TapTest {
public:
    // Slot 0 holds the main worker, who gets taps that no helper takes. Tests that need helpers
    // fill slots 1 and 2 themselves.
    void SetUp() override {
        TapTest::SetUp();
        chef = Make<TM_Operative>("chef");
        shell.operatives[0] = chef;
    }
    OperativeTarget* Place(const std::string& name, engine::Vec2 at) { return Tappable(name, at)->AddComponent<OperativeTarget>(); }
    // Leaves out the worker of each pair and keeps the order in which the targets were queued.
    std::vector<OperativeTarget*> Added() const {
        std::vector<OperativeTarget*> targets;
        for (const auto& [target, worker] : shell.targetsAdded) targets.push_back(target);
        return targets;
    }
    TM_Operative* chef = nullptr;
};

// The places stand 3 apart, far beyond the 0.3 reach of a tap, so each tap can find only one. They
// are tapped in a different order from the one they were made in, so the queue can only match by
// following the taps.
TEST_F(TapWorkerTest, TapsOnAMakerACookerAStockAndACustomersPlaceQueueThoseTargetsInTheOrderTapped) {
    OperativeTarget* machine = Place("CoffeeMachine", {0, 0});
    machine->GetGameObject().AddComponent<ItemMaker>();
    OperativeTarget* oven = Place("Oven", {3, 0});
    oven->GetGameObject().AddComponent<ItemCooker>();
    OperativeTarget* fridge = Place("JuiceFridge", {6, 0});
    fridge->GetGameObject().AddComponent<ItemMaker>();
    // The fridge is both a maker and a stocker, yet one tap must queue it once.
    fridge->GetGameObject().AddComponent<TM_Stocker>();
    engine::GameObject* counterObject = Tappable("Counter_1", {9, 0});
    auto* counter = counterObject->AddComponent<TM_OrderTarget>();
    auto* service = counterObject->AddComponent<TM_ServicePoint>();
    // The service point, not the customer's place itself, is what a worker can be sent to; this
    // link leads from the one to the other.
    service->orderTarget.Reset(counter);
    for (engine::Vec2 at : {engine::Vec2{6, 0}, engine::Vec2{0, 0}, engine::Vec2{9, 0}, engine::Vec2{3, 0}}) Tap(at);
    EXPECT_EQ(Added(), (std::vector<OperativeTarget*>{fridge, machine, service, oven}));
    for (const auto& [target, worker] : shell.targetsAdded) EXPECT_EQ(worker, chef) << target->GetGameObject().Name();
}

// The bubble is 9 away from the counter, so the tap can only get there by links: from the bubble
// to its speaker, to the customer on the same object, to the place that customer holds, and to the
// service point for that place.
TEST_F(TapWorkerTest, ATapOnACustomersBubbleQueuesThePlaceTheCustomerIsServedAt) {
    engine::GameObject* counterObject = Tappable("Counter_1", {9, 0}, {0.2f, 0.2f});
    auto* counter = counterObject->AddComponent<TM_OrderTarget>();
    counter->node.Reset(NodeAt("counter"));
    auto* service = counterObject->AddComponent<TM_ServicePoint>();
    service->orderTarget.Reset(counter);
    TM_Customer* guest = Customer("guest");
    auto* speaker = guest->GetGameObject().AddComponent<Root::BubbleSpeaker>();
    guest->SetOrderTarget(counter);
    ASSERT_EQ(guest->OrderTarget(), counter);
    engine::GameObject* bubbleObject = Tappable("bubble", {0, 0});
    bubbleObject->AddComponent<Root::Bubble>()->SetSpeaker(speaker);
    Tap({0, 0});
    EXPECT_EQ(Added(), std::vector<OperativeTarget*>{service});
}

// The last argument of CallMouseEvent is the player's number: 1 picks the helper in slot 1 and 0
// the chef. Both tap the same machine, so only the number can make the difference.
TEST_F(TapWorkerTest, ASecondPlayersTapGoesToTheFirstHelper) {
    auto* helper = Make<TM_Operative>("helper");
    helper->role = TM_Operative::Role::Helper1;
    shell.operatives[1] = helper;
    OperativeTarget* machine = Place("CoffeeMachine", {0, 0});
    controller.CallMouseEvent(&machine->GetGameObject(), EventType::ButtonDown, 1);
    controller.CallMouseEvent(&machine->GetGameObject(), EventType::ButtonDown, 0);
    ASSERT_EQ(shell.targetsAdded.size(), 2u);
    EXPECT_EQ(shell.targetsAdded[0].second, helper);
    EXPECT_EQ(shell.targetsAdded[1].second, chef);
}

// The shelf asks for Helper2. On the first tap slot 2 is empty and the chef steps in; on the
// second the helper is there and takes the job.
TEST_F(TapWorkerTest, ATargetOfAHelpersRoleGoesToThatHelperOrToTheMainWorkerWithoutIt) {
    OperativeTarget* shelf = Place("Shelf", {0, 0});
    shelf->operativeRole = TM_Operative::Role::Helper2;
    Tap({0, 0});
    auto* helper = Make<TM_Operative>("helper");
    helper->role = TM_Operative::Role::Helper2;
    shell.operatives[2] = helper;
    Tap({0, 0});
    ASSERT_EQ(shell.targetsAdded.size(), 2u);
    EXPECT_EQ(shell.targetsAdded[0].second, chef);
    EXPECT_EQ(shell.targetsAdded[1].second, helper);
}

// The machine can be queued in every other way, so the empty list is due to the missing control
// alone.
TEST_F(TapWorkerTest, WithoutControlATapQueuesNothing) {
    Place("CoffeeMachine", {0, 0});
    input->controlAllowed = false;
    Tap({0, 0});
    EXPECT_TRUE(shell.targetsAdded.empty());
}

// Being queued and being stopped are separate results: an idle cooker is queued with nothing to
// stop, while one that is Done or BeforeBurned gets both.
struct CookerCase {
    ItemCookerState state;
    bool queued;
    bool stopped;
};

class TapCookerTest : public TapWorkerTest, public ::testing::WithParamInterface<CookerCase> {};

TEST_P(TapCookerTest, AReadyCookerIsStoppedAndQueuedABusyOneIgnoresTheTapEntirely) {
    OperativeTarget* oven = Place("Oven", {0, 0});
    auto* cooker = oven->GetGameObject().AddComponent<ItemCooker>();
    cooker->currentSate = GetParam().state;
    // Starts as false, so a true value after the tap can only come from the tap.
    cooker->stopped = false;
    shell.actionOperativeTargeted = true;  // a busy cooker does not even put a picked-up worker down
    Tap({0, 0});
    EXPECT_EQ(Added(), GetParam().queued ? std::vector<OperativeTarget*>{oven} : std::vector<OperativeTarget*>{});
    EXPECT_EQ(cooker->stopped, GetParam().stopped);
    // An accepted tap also ends the pick-up, which the shell counts once. A busy cooker drops the
    // tap before that step, so the count stays 0.
    EXPECT_EQ(shell.targetNotClicked, GetParam().queued ? 1 : 0);
}

// Cooking and Burned are the two states that refuse the tap; neither may be queued or stopped.
INSTANTIATE_TEST_SUITE_P(Cases, TapCookerTest,
                         ::testing::Values(CookerCase{ItemCookerState::Idle, true, false}, CookerCase{ItemCookerState::Done, true, true},
                                           CookerCase{ItemCookerState::BeforeBurned, true, true},
                                           CookerCase{ItemCookerState::Cooking, false, false},
                                           CookerCase{ItemCookerState::Burned, false, false}));

// The table can be served by both kinds of worker, so the same tap is made twice and only the
// pick-up between them decides who goes.
TEST_F(TapWorkerTest, APickedUpActionWorkerTakesATapOnATableItServesInsteadOfTheWorker) {
    engine::GameObject* tableObject = Tappable("Table_1", {0, 0});
    auto* table = tableObject->AddComponent<TM_OrderTarget>();
    table->node.Reset(NodeAt("table"));
    auto* service = tableObject->AddComponent<TM_ServicePoint>();
    service->orderTarget.Reset(table);
    auto* place = tableObject->AddComponent<ActionOperativeTarget>();
    // The action worker's place shares the table's node, so both workers would walk to the same
    // point.
    place->node.Reset(table->node.Get());
    auto* bench = Spot<ActionOperativeTarget>("bench");
    auto* helper = Make<ActionOperative>("helper");
    helper->SetNodes(bench->node.Get(), bench->node.Get());
    helper->Init(bench);
    shell.actionOperatives[0] = helper;
    // Not picked up: the worker serves the table.
    Tap({0, 0});
    EXPECT_EQ(Added(), std::vector<OperativeTarget*>{service});
    // Picked up: the action worker walks there, and the pick-up is over.
    helper->TargetOperative();
    shell.actionOperativeTargeted = true;
    Tap({0, 0});
    // The list still holds only the entry from the first tap, so the main worker was not sent
    // along as well.
    EXPECT_EQ(Added().size(), 1u);
    EXPECT_EQ(helper->GetCurrentTarget(), place);
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Moving);
    EXPECT_EQ(shell.targetNotClicked, 1);
}

// --- Action workers ---------------------------------------------------------------------

TEST_F(TapTest, TappingTheHomePlacePicksTheActionWorkerUp) {
    // Tapping the bench works because it is the place the helper was given in Init and stands at
    // now. The tap sets the shell's flag and leaves the helper waiting and blinking until the next
    // tap.
    auto* bench = Spot<ActionOperativeTarget>("bench");
    // The tap area is added here because a place without a collider cannot be found by a tap.
    bench->GetGameObject().AddComponent<engine::BoxCollider2D>();
    auto* helper = Make<ActionOperative>("helper");
    helper->SetNodes(bench->node.Get(), bench->node.Get());
    helper->Init(bench);
    shell.actionOperatives[0] = helper;
    Tap({0, 0});
    EXPECT_TRUE(shell.actionOperativeTargeted);
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Waiting);
    EXPECT_TRUE(helper->IsBlinking());
    EXPECT_EQ(shell.targetNotClicked, 0) << "the pick-up tap is not a tap beside the target";
}

TEST_F(TapTest, ATapOnNothingUsefulPutsAPickedUpActionWorkerDown) {
    // The wall can be found but has nothing that uses a tap, which is enough to end a pick-up.
    engine::GameObject* wall = Tappable("wall", {0, 0});
    (void)wall;
    shell.actionOperativeTargeted = true;
    Tap({0, 0});
    EXPECT_EQ(shell.targetNotClicked, 1);
    EXPECT_FALSE(shell.actionOperativeTargeted);
    // A tap that finds nothing at all is no tap.
    shell.actionOperativeTargeted = true;
    // The point is empty, so the tap ends before the put-down step and the count keeps its value
    // from the wall.
    Tap({9, 9});
    EXPECT_EQ(shell.targetNotClicked, 1);
}

// --- Tutorials --------------------------------------------------------------------------

TEST_F(TapTest, ATutorialStepWithoutObjectFinishesOnAnyPress) {
    // With no object named, the place of the press does not matter: the release on the shelf is
    // ignored, while the press at an empty point finishes the step. The blocker must then be gone,
    // or the next press would meet the same step again.
    auto* step = Make<WaitingStep>("step");
    input->SetTutorialBlocker(step, nullptr);
    Tappable("shelf", {0, 0});
    Tap({0, 0}, EventType::ButtonUp);
    EXPECT_FALSE(step->Finished) << "only a press counts";
    Tap({4, 4});
    EXPECT_TRUE(step->Finished);
    Root::TimelineEvent* left = nullptr;
    engine::GameObject* object = nullptr;
    input->GetTutorialBlocker(left, object);
    EXPECT_EQ(left, nullptr);
}

// While the step waits, a tap on another object is swallowed and its callback hears nothing. The
// tap on the bell does two jobs: it finishes the step and still reaches the bell.
TEST_F(TapTest, ATutorialStepWaitsForItsObjectAndLetsOnlyThatTapThrough) {
    engine::GameObject* bell = Tappable("bell", {0, 0});
    engine::GameObject* shelf = Tappable("shelf", {3, 0});
    auto& bellHeard = Listen(bell);
    auto& shelfHeard = Listen(shelf);
    auto* step = Make<WaitingStep>("step");
    input->SetTutorialBlocker(step, bell);
    Tap({3, 0});
    EXPECT_FALSE(step->Finished);
    EXPECT_TRUE(shelfHeard.empty());
    Tap({0, 0});
    EXPECT_TRUE(step->Finished);
    EXPECT_EQ(bellHeard, std::vector<EventType>{EventType::ButtonDown});
}

// The counter holds the whole story: the free action makes it 1, the miss leaves it at 1, and the
// bell brings it to 11. Setting the second action replaces the first, or the miss would have
// raised the count.
TEST_F(TapTest, ATutorialActionWithoutObjectRunsOnAnyPressAndOneWithItsObjectAfterIt) {
    int ran = 0;
    input->SetTutorialBlocker(nullptr, [&ran] { ++ran; });
    Tap({7, 7});
    EXPECT_EQ(ran, 1);
    engine::GameObject* bell = Tappable("bell", {0, 0});
    auto& heard = Listen(bell);
    // The amount shows the order of steps. If the callback has been heard the action adds 10, and
    // if it ran too early it would add 100 and end at 101.
    input->SetTutorialBlocker(bell, [&ran, &heard] { ran += heard.empty() ? 100 : 10; });
    Tap({7, 7});
    EXPECT_EQ(ran, 1) << "a miss does nothing";
    Tap({0, 0});
    EXPECT_EQ(ran, 11) << "the callback is clicked before the action runs";
}

// Control is still allowed here, so it is the hold on the workers that stops the tap, and it stops
// it even for an object with only a callback.
TEST_F(TapTest, WorkersHeldByATutorialIgnorePlainTaps) {
    engine::GameObject* bell = Tappable("bell", {0, 0});
    auto& heard = Listen(bell);
    input->SetOperativeTutorialBlocker(true);
    Tap({0, 0});
    EXPECT_TRUE(heard.empty());
}

}  // namespace
