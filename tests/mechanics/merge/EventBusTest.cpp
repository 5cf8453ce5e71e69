// The merge event bus: each raise reaches its own event's handlers, in the order they were
// added, and nothing else.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/merge/MRG_EventManager.h"

namespace {

using Merge::MRG_EventManager;
using Merge::MRG_NodeData;

// One row of the table that drives the parameterised tests: an event of the bus together with the
// call that should raise it. A test can so listen on one side and raise on the other without
// naming the event.
struct PieceEvent {
    const char* name;
    // A pointer to a member, not to an event. It needs a bus to be of use, as in bus->*e.event.
    engine::Event<MRG_NodeData*> MRG_EventManager::*event;
    std::function<void(MRG_EventManager&, MRG_NodeData*)> raise;
};

// Built once, on first use, and then shared. Tests refer to rows by their position, so the table's
// size has to agree with the range given to INSTANTIATE_TEST_SUITE_P.
const std::vector<PieceEvent>& PieceEvents() {
    static const std::vector<PieceEvent> events{
        {"MergePieces", &MRG_EventManager::MergePieces, [](MRG_EventManager& b, MRG_NodeData* p) { b.OnMergePieces(p); }},
        {"Merge_5_Pieces", &MRG_EventManager::Merge_5_Pieces, [](MRG_EventManager& b, MRG_NodeData* p) { b.OnMerge_5_Pieces(p); }},
        {"UnlockPiece", &MRG_EventManager::UnlockPiece, [](MRG_EventManager& b, MRG_NodeData* p) { b.OnUnlockPiece(p); }},
        {"DestroyRock", &MRG_EventManager::DestroyRock, [](MRG_EventManager& b, MRG_NodeData* p) { b.OnDestroyRock(p); }},
        {"ProducePiece", &MRG_EventManager::ProducePiece, [](MRG_EventManager& b, MRG_NodeData* p) { b.OnProducePiece(p); }},
        {"HarvestFromPiece", &MRG_EventManager::HarvestFromPiece, [](MRG_EventManager& b, MRG_NodeData* p) { b.OnHarvestFromPiece(p); }},
        {"CatchFlyingObject", &MRG_EventManager::CatchFlyingObject, [](MRG_EventManager& b, MRG_NodeData* p) { b.OnCatchFlyingObject(p); }},
        {"OpenCrate", &MRG_EventManager::OpenCrate, [](MRG_EventManager& b, MRG_NodeData* p) { b.OnOpenCrate(p); }},
        {"CollectPiece", &MRG_EventManager::CollectPiece, [](MRG_EventManager& b, MRG_NodeData* p) { b.OnCollectPiece(p); }},
    };
    return events;
}

// The parameter is an index into PieceEvents(). Each test gets its own world and bus, so handlers
// added by one test are not there for the next.
class MergeEventBusTest : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override { bus = world.CreateObject("Mechanic_MRG")->AddComponent<MRG_EventManager>(); }

    // Listens to every event of the bus, writing down which one was heard and with what.
    void ListenToAll() {
        for (const PieceEvent& e : PieceEvents())
            (bus->*e.event).Add([this, name = std::string(e.name)](MRG_NodeData* piece) {
                // Records whether the pointer that arrived is the one sent, so a raise that
                // reached the right event with the wrong argument would fail too.
                heard.push_back(name + (piece == Piece() ? " piece" : " other"));
            });
        // Added apart from the table, because this event carries an amount and not a piece.
        bus->CollectCoin.Add([this](int amount) { heard.push_back("CollectCoin " + std::to_string(amount)); });
    }
    // The bus passes its pointer on untouched: any address stands for a piece here.
    MRG_NodeData* Piece() { return reinterpret_cast<MRG_NodeData*>(&pieceStandIn); }

    engine::World world;
    MRG_EventManager* bus = nullptr;
    std::vector<std::string> heard;
    int pieceStandIn = 0;
};

TEST_P(MergeEventBusTest, ARaiseReachesOnlyItsOwnEventWithThePiece) {
    const PieceEvent& e = PieceEvents()[GetParam()];
    ListenToAll();
    e.raise(*bus, Piece());
    // Comparing the whole list also rules out a second call and a call to any other event.
    EXPECT_EQ(heard, std::vector<std::string>{std::string(e.name) + " piece"});
}

TEST_P(MergeEventBusTest, HandlersRunInTheOrderTheyWereAddedAndARemovedOneNoMore) {
    const PieceEvent& e = PieceEvents()[GetParam()];
    std::vector<int> order;
    auto& event = bus->*e.event;
    event.Add([&order](MRG_NodeData*) { order.push_back(1); });
    // The subscription is kept because it is the handle by which this one handler can be removed
    // again.
    const engine::Subscription second = event.Add([&order](MRG_NodeData*) { order.push_back(2); });
    event.Add([&order](MRG_NodeData*) { order.push_back(3); });
    e.raise(*bus, Piece());
    EXPECT_TRUE(event.Remove(second));
    e.raise(*bus, Piece());
    // The first raise gives 1, 2, 3. After the removal the second adds 1, 3, so the remaining
    // handlers keep their order.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 3}));
}

TEST_P(MergeEventBusTest, RaisingWithoutHandlersDoesNothing) {
    const PieceEvent& e = PieceEvents()[GetParam()];
    e.raise(*bus, Piece());
    // A null piece must be harmless as well when nobody listens.
    e.raise(*bus, nullptr);
    EXPECT_FALSE((bus->*e.event).HasHandlers());
}

// The range 0 to 9 excludes 9 and so covers the nine rows. A row added to the table is tested only
// if the upper bound grows with it, and a bound beyond the table would index past its end. The
// event names serve as test names, which is why they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(PieceEvents, MergeEventBusTest, ::testing::Range<size_t>(0, 9),
                         [](const ::testing::TestParamInfo<size_t>& info) { return std::string(PieceEvents()[info.param].name); });

// Reuses the bus and the listeners for tests written with TEST_F. These have no parameter, so
// GetParam must not be called in them.
class MergeCoinEventTest : public MergeEventBusTest {};

TEST_F(MergeCoinEventTest, CollectCoinCarriesTheAmountAndNoPieceEvent) {
    ListenToAll();
    bus->OnCollectCoin(5);
    // An amount of zero is still announced, not dropped.
    bus->OnCollectCoin(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"CollectCoin 5", "CollectCoin 0"}));
}

TEST_F(MergeCoinEventTest, AHandlerOfADestroyedOwnerIsNotCalled) {
    engine::GameObject* listener = world.CreateObject("Objective");
    int calls = 0;
    // The listener is given as the handler's owner, which ties the handler to that object's life
    // without an explicit Remove.
    bus->MergePieces.Add(listener, [&calls](MRG_NodeData*) { ++calls; });
    bus->OnMergePieces(Piece());
    world.Destroy(listener);
    // A step of the world is run between destroying the owner and raising again, and the single
    // call counted is the one from before.
    world.Step(1.0f / 60.0f);
    bus->OnMergePieces(Piece());
    EXPECT_EQ(calls, 1);
}

TEST_F(MergeCoinEventTest, InitRunsOnce) {
    EXPECT_FALSE(bus->Initialized());
    bus->Init();
    bus->Init();
    EXPECT_TRUE(bus->Initialized());
}

}  // namespace
