// The extra worker the player picks up at its home place and sends to a seated customer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <memory>
#include <string>

#include "ModelBalance.h"
#include "ModelFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

using namespace TimeManagement;

namespace {

// One worker whose home is the bench, and one table whose game object carries both the order
// target and the place the worker is sent to. The tests drive it through taps or a direct arrival
// and then count frames of 0.02 s.
class ActionWorkerTest : public tmtest::ModelFixture {
public:
    void SetUp() override {
        ModelFixture::SetUp();
        balance = std::make_unique<tmtest::ModelBalance>(*world);
        Make<TM_OperativeActionManager>("OperativeActions");
        home = Spot<ActionOperativeTarget>("bench");
        table = Spot<TM_OrderTarget>("Table_1");
        place = table->GetGameObject().AddComponent<ActionOperativeTarget>();
        // This component is added to the table by hand, so it gets the table's node here; the
        // seated customer and the place then share one position.
        place->node.Reset(table->node.Get());
        place->_operativeAction = OperativeAction::AddHeart;
        helper = Make<ActionOperative>("helper");
        // Both nodes are the home node, so the worker starts at home. Tests that want to see a
        // walk back move it to the table with another SetNodes.
        helper->SetNodes(home->node.Get(), home->node.Get());
        helper->Init(home);
        shell.actionOperatives[0] = helper;
        guest = Customer("guest");
        guest->IsActive = true;
    }
    void TearDown() override {
        // The balance was built on the fixture's world, so it goes before the base class tears
        // down.
        balance.reset();
        ModelFixture::TearDown();
    }
    // Puts the guest at the table directly, with no walk in and no order. Satisfaction is counted
    // in hearts, so 2.2 is two full hearts and a fifth of a third.
    void Seat(float satisfaction) {
        guest->SetSatisfaction(satisfaction);
        table->customer.Reset(guest);
        table->_isOccupied = true;
    }
    // The worker arrives at the place (walks are accepted, nothing steps them).
    void Arrive() { place->Interact(helper, true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    std::unique_ptr<tmtest::ModelBalance> balance;
    ActionOperativeTarget* home = nullptr;
    TM_OrderTarget* table = nullptr;
    ActionOperativeTarget* place = nullptr;
    ActionOperative* helper = nullptr;
    TM_Customer* guest = nullptr;
};

TEST_F(ActionWorkerTest, TappingTheHomePlacePicksItUpAndTappingItAgainPutsItDown) {
    home->Interact(helper, false);
    EXPECT_TRUE(shell.actionOperativeTargeted);
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Waiting);
    EXPECT_TRUE(helper->IsBlinking());
    home->Interact(helper, false);
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Idle) << "at home it idles without walking";
    EXPECT_EQ(helper->GetCurrentTarget(), nullptr);
    Frame();
    EXPECT_FALSE(helper->IsBlinking());
    EXPECT_FLOAT_EQ(helper->FillPhase(), 0);
    home->Interact(nullptr, false);  // no worker: nothing
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Idle);
}

TEST_F(ActionWorkerTest, APlaceTappedWhileNobodyIsPickedUpDoesNothing) {
    Seat(3);
    // The customer is seated but home was not tapped first, so the tap on the place has no
    // picked-up worker to send.
    place->Interact(helper, false);
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Idle);
    EXPECT_EQ(helper->GetCurrentTarget(), nullptr);
}

TEST_F(ActionWorkerTest, APickedUpWorkerTappedToAPlaceStopsBlinkingAndWalksThere) {
    Seat(3);
    home->Interact(helper, false);
    place->Interact(helper, false);
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Moving);
    EXPECT_EQ(helper->GetCurrentTarget(), place);
    Frame();
    EXPECT_FALSE(helper->IsBlinking());
}

TEST_F(ActionWorkerTest, AtAnEmptyPlaceItRefusesForTheWorkTimeAndGoesHomeWithoutActing) {
    balance->Set("workTime", "0.5");
    // Standing at the table, the worker has a real way back, so the end of the refusal shows as
    // Moving towards home. At the home node it would idle at once.
    helper->SetNodes(table->node.Get(), table->node.Get());
    Arrive();
    EXPECT_TRUE(place->isBusy());
    Frames(10);  // 0.2 s
    EXPECT_TRUE(place->isBusy()) << "the refusal lasts the work time";
    // These bring the total to 30 frames or 0.6 s, past the 0.5 s of work time.
    Frames(20);
    EXPECT_FALSE(place->isBusy());
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Moving);
    EXPECT_EQ(helper->GetCurrentTarget(), home);
    EXPECT_TRUE(shell.charactersUsed.empty());
}

// Satisfaction before and after one gift. 2.2 has only 0.2 in its last heart, under the quarter,
// so it fills up to 3.0; 2.5 has 0.5 there, so it keeps its part heart and gains a whole one,
// giving 3.5.
struct HeartCase {
    float before;
    float after;
};

class ActionWorkerHeartTest : public ActionWorkerTest, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(ActionWorkerHeartTest, WithNoWorkTimeTheHeartIsGivenOnArrival) {
    Seat(GetParam().before);
    Arrive();
    EXPECT_FLOAT_EQ(guest->Satisfaction(), GetParam().after);
    // Exactly one use is recorded, for this worker, in the same call as the arrival; no frame is
    // stepped.
    ASSERT_EQ(shell.charactersUsed.size(), 1u);
    EXPECT_EQ(shell.charactersUsed[0].first, helper);
    EXPECT_TRUE(shell.charactersUsed[0].second);
}

// A heart under a quarter full is refilled; one fuller than that (or whole) counts as full and
// gets another heart beside it.
INSTANTIATE_TEST_SUITE_P(Cases, ActionWorkerHeartTest,
                         ::testing::Values(HeartCase{2.2f, 3.0f}, HeartCase{3.0f, 4.0f}, HeartCase{0.1f, 1.0f},
                                           HeartCase{2.5f, 3.5f}));

TEST_F(ActionWorkerTest, TheWorkCountdownWaitsWhileAMinigameRunsOrTheCustomerIsFrozen) {
    balance->Set("actionOperativeWorkTime", "0.2");
    Seat(2.2f);
    shell.minigameActive = true;
    Arrive();
    // 30 frames are 0.6 s, three times the work time, so a countdown that ignored the minigame
    // would have finished. The frozen customer below is held for as long.
    Frames(30);
    EXPECT_FLOAT_EQ(guest->Satisfaction(), 2.2f);
    shell.minigameActive = false;
    guest->IsActive = false;  // a booster froze the customers
    Frames(30);
    EXPECT_FLOAT_EQ(guest->Satisfaction(), 2.2f);
    guest->IsActive = true;
    Frames(5);
    EXPECT_FLOAT_EQ(guest->Satisfaction(), 2.2f) << "0.1 s of the 0.2 s";
    // With the 5 frames before, 13 active frames make 0.26 s and pass the 0.2 s. The 1.2 s spent
    // held added nothing.
    Frames(8);
    EXPECT_FLOAT_EQ(guest->Satisfaction(), 3.0f);
}

TEST_F(ActionWorkerTest, ACustomerWhoLeavesDuringTheWorkGetsNothingAndTheWorkerGoesHome) {
    balance->Set("actionOperativeWorkTime", "1");
    Seat(2.2f);
    helper->SetNodes(table->node.Get(), table->node.Get());
    Arrive();
    Frames(10);
    // Only the customer reference is cleared and the occupied flag stays set, so the missing
    // customer alone must end the work, long before its full second.
    table->customer.Reset();
    Frames(2);
    EXPECT_FLOAT_EQ(guest->Satisfaction(), 2.2f);
    EXPECT_FALSE(place->isBusy());
    EXPECT_EQ(helper->GetCurrentTarget(), home);
    EXPECT_TRUE(shell.charactersUsed.empty());
}

TEST_F(ActionWorkerTest, WithoutThePostWorkSceneNoUseIsCountedAndThePlaceIsFreeAtOnce) {
    // The heart is still given without the scene, but the use is recorded only along with it, so
    // charactersUsed stays empty.
    place->_usePostWorkAction = false;
    Seat(2.2f);
    Arrive();
    EXPECT_FLOAT_EQ(guest->Satisfaction(), 3.0f);
    EXPECT_TRUE(shell.charactersUsed.empty());
    EXPECT_FALSE(place->isBusy());
}

TEST_F(ActionWorkerTest, ThePostWorkSceneHoldsThePlaceForItsTime) {
    balance->Set("actionOperativePostWorkTime", "0.2");
    Seat(2.2f);
    Arrive();
    EXPECT_EQ(shell.charactersUsed.size(), 1u);
    // The heart and the recorded use come at arrival; only the place and the table's flag stay
    // held, until 12 frames (0.24 s) have passed the 0.2 s.
    EXPECT_TRUE(place->isBusy());
    EXPECT_TRUE(table->customerIsUnderOperativesAction);
    Frames(12);
    EXPECT_FALSE(place->isBusy());
    EXPECT_FALSE(table->customerIsUnderOperativesAction);
}

TEST_F(ActionWorkerTest, TheHighlightPulsesBetweenZeroAndHalfEveryTwoThirdsOfASecond) {
    auto* mesh = helper->GetGameObject().AddComponent<engine::MeshRenderer>();
    // Red starts at 0.2, so at the peak phase of 0.5 it reaches 0.2 + 0.5 * (1 - 0.2) = 0.6.
    mesh->color = {0.2f, 0.4f, 0.6f, 1};
    helper->StartBlinking();
    float highest = 0, reddest = 0;
    // 0.02 s frames: the phase peaks at 1/3 s and is back at 0 at 2/3 s.
    for (int i = 0; i < 17; ++i) {
        Frame();
        highest = std::max(highest, helper->FillPhase());
        reddest = std::max(reddest, mesh->color.r);
        EXPECT_LE(helper->FillPhase(), 0.5f + 1e-5f);
    }
    // The tolerance is needed because no frame falls exactly on the peak: frame 16 is at 0.32 s
    // and frame 17 at 0.34 s.
    EXPECT_NEAR(highest, 0.5f, 0.01f);
    EXPECT_NEAR(reddest, 0.6f, 0.01f) << "half way to white at the peak";
    // Frame 33 is at 0.66 s, just short of the full period, so the phase is near zero but need not
    // be zero.
    for (int i = 17; i < 33; ++i) Frame();
    EXPECT_LT(helper->FillPhase(), 0.02f);
    helper->StopBlinking();
    Frame();
    Frame();
    EXPECT_FALSE(helper->IsBlinking());
    EXPECT_FLOAT_EQ(helper->FillPhase(), 0);
    EXPECT_FLOAT_EQ(mesh->color.r, 0.2f) << "the colour it had comes back";
}

TEST_F(ActionWorkerTest, HermiteEasesFromZeroToOne) {
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, slower than linear at
    // the start.
    for (auto [t, h] : {std::pair{0.0f, 0.0f}, std::pair{0.25f, 0.15625f}, std::pair{0.5f, 0.5f}, std::pair{1.0f, 1.0f}})
        EXPECT_FLOAT_EQ(ActionOperative::Hermite(t), h) << t;
    auto* mesh = helper->GetGameObject().AddComponent<engine::MeshRenderer>();
    helper->ChangeMeshesFillAlpha(mesh, 3);
    EXPECT_FLOAT_EQ(helper->FillPhase(), 1) << "clamped";
    helper->ChangeMeshesFillAlpha(mesh, -1);
    EXPECT_FLOAT_EQ(helper->FillPhase(), 0);
}

}  // namespace
