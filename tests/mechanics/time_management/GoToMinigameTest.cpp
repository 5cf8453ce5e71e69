// The go-to minigames on the floor: a button sends its place's worker there, the worker works
// and comes free again, one errand at a time; a further minigame is waited for; a walk that
// cannot start frees the worker; a skip ends the run at once; a second run counts afresh.
#include <string>
#include <vector>

#include "WorkerFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "mechanics/time_management/shell/GoToMinigame.h"
#include "minigames/MinigameElementButton.h"
#include "screens/ROOT_IngameMenu.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"
#include "ui/ROOT_UIManager.h"

namespace tmtest {
namespace {

using TimeManagement::TM_MinigameGoTo;
using TimeManagement::TM_Operative;
using Role = TM_Operative::Role;

// A further minigame opened at a place: it runs until the test ends it.
class Errand : public Root::ROOT_Minigame {
public:
    std::string Name() const override { return "Errand"; }
};

template <class Game>
class GoToTest : public WorkerFixture {
protected:
    void SetUp() override {
        WorkerFixture::SetUp();
        gameObject = world->CreateObject("Errands");
        game = gameObject->template AddComponent<Game>();
        game->minigameWithoutPopup = true;
    }

    // A place on a node with its button under the minigame.
    void AddPlace(const std::string& name, const std::string& node, Role role, float delay = 1.0f) {
        TimeManagement::OperativeTarget* place = Station(name, node, 0.2f);
        place->operativeRole = role;
        engine::GameObject* b = world->CreateObject("Go" + name, gameObject);
        b->AddComponent<Root::ClickCallback>();
        typename Game::Target target;
        target.button.Reset(b->AddComponent<Root::MinigameElementButton>());
        target.operativeTarget.Reset(place);
        target.onReachDelay = delay;
        game->targets.push_back(target);
    }
    void Launch() {
        Root::MinigameParameters parameters;
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        game->Init(parameters);
        game->OnStart();
    }
    // The button of place i, released under the player's finger.
    void Press(size_t i) {
        Root::MinigameElementButton* button = game->targets[i].button.Get();
        button->GetClickCallback()->Click(Root::ActionButtonEventType::ButtonUp, {});
    }
    // A further minigame at place i, hidden until the place opens it, as the registry leaves it.
    Errand* FurtherAt(size_t i) {
        engine::GameObject* errandObject = this->world->CreateObject("Pump");
        errandObject->SetActive(false);
        auto* errand = errandObject->template AddComponent<Errand>();
        errand->minigameWithoutPopup = true;
        game->targets[i].minigamePopup.Reset(errand);
        return errand;
    }
    bool ButtonShown(size_t i) const { return game->targets[i].button.Get()->GetGameObject().ActiveSelf(); }
    // Seconds until place i is reached; negative when it is not within the limit.
    float UntilReached(size_t i, float limit = 5) {
        for (float t = 0; t <= limit; t += 0.05f) {
            if (!ButtonShown(i)) return t;
            this->Step();
        }
        return -1;
    }

    engine::GameObject* gameObject = nullptr;
    Game* game = nullptr;
    std::vector<std::string> outcomes;
};

using Kinds = ::testing::Types<TM_MinigameGoTo, MinigameGoTo>;
TYPED_TEST_SUITE(GoToTest, Kinds);

TYPED_TEST(GoToTest, OneWorkerRunsOneErrandAtATimeAndTheLastArrivalEndsTheRun) {
    TM_Operative* chef = this->Worker("Chef", Role::Main, "door");
    this->AddPlace("Oven", "oven", Role::Main);
    this->AddPlace("Table", "table", Role::Main);
    this->Launch();
    EXPECT_EQ(this->game->MovementAnimation(), "walk@spd:2");
    this->Press(0);
    EXPECT_TRUE(chef->targetLock);
    this->Press(1);  // busy: ignored
    this->Step();
    EXPECT_EQ(chef->GetCurrentTarget(), this->game->targets[0].operativeTarget.Get());
    ASSERT_GE(this->UntilReached(0), 0);
    EXPECT_TRUE(this->ButtonShown(1));
    EXPECT_EQ(this->game->_reachedTargets.size(), 1u);
    this->RunFor(0.8f);  // working out the place's second
    EXPECT_TRUE(chef->targetLock);
    this->RunFor(0.4f);
    EXPECT_FALSE(chef->targetLock);
    EXPECT_TRUE(this->outcomes.empty());
    EXPECT_FALSE(this->game->finished);

    this->Press(1);
    const float walk = this->UntilReached(1);
    ASSERT_GE(walk, 0);
    EXPECT_FALSE(this->game->finished) << walk;
    this->RunFor(1.2f);
    EXPECT_TRUE(this->game->finished) << walk;
    EXPECT_FALSE(this->game->Interrupted());
    EXPECT_EQ(this->game->_reachedTargets.size(), 2u);
}

TYPED_TEST(GoToTest, AWalkThatCannotStartFreesTheWorkerAndKeepsThePlaceOpen) {
    TM_Operative* chef = this->Worker("Chef", Role::Main, "door");
    this->AddPlace("Raft", "oven", Role::Main);
    // The place's node lies on a graph the worker cannot reach.
    this->game->targets[0].operativeTarget.Get()->node.Reset(this->graphNodes.at("island"));
    this->Launch();
    engine::LogCapture capture;
    this->Press(0);
    this->RunFor(0.2f);
    EXPECT_FALSE(chef->targetLock);
    EXPECT_TRUE(this->ButtonShown(0));
    EXPECT_TRUE(capture.Contains("could not walk to its place", engine::LogLevel::Warning));
    EXPECT_TRUE(this->game->_reachedTargets.empty());
    // Back on the graph, the same button sends the worker.
    this->game->targets[0].operativeTarget.Get()->node.Reset(this->graphNodes.at("oven"));
    this->graph->SetGuides(this->game->targets[0].operativeTarget.Get());
    this->Press(0);
    this->RunFor(2);
    EXPECT_TRUE(this->game->finished);
}

TYPED_TEST(GoToTest, APlaceWithAFurtherMinigameWaitsForItsEnd) {
    this->Worker("Chef", Role::Main, "door");
    this->AddPlace("Oven", "oven", Role::Main, 0);
    Errand* errand = this->FurtherAt(0);
    this->Launch();
    this->Press(0);
    ASSERT_GE(this->UntilReached(0), 0);
    this->Step();
    EXPECT_TRUE(errand->IsActive);
    EXPECT_FALSE(this->game->finished);
    this->RunFor(1);
    EXPECT_FALSE(this->game->finished);
    errand->OnMinigameFinish(false);
    this->RunFor(0.2f);
    EXPECT_TRUE(this->game->finished);
}

TYPED_TEST(GoToTest, ASkipEndsTheRunAndLeavesTheWorkersOfOpenPlacesWhereTheyAre) {
    this->Worker("Chef", Role::Main, "door");
    TM_Operative* helper = this->Worker("Helper", Role::Helper1, "shelf");
    this->AddPlace("Oven", "oven", Role::Main, 0);
    this->AddPlace("Table", "table", Role::Helper1, 0);
    this->Launch();
    this->Press(0);
    this->RunFor(1.5f);
    ASSERT_EQ(this->game->_reachedTargets.size(), 1u);
    this->game->OnMinigameSkip();
    EXPECT_TRUE(this->game->finished);
    EXPECT_FALSE(this->game->Interrupted());
    // The run's buttons went with it: the open place cannot be asked for any more.
    EXPECT_FALSE(this->gameObject->ActiveInHierarchy());
    this->Press(1);
    this->RunFor(1);
    EXPECT_FALSE(helper->targetLock);
    EXPECT_EQ(helper->GetCurrentTarget(), nullptr);
}

TYPED_TEST(GoToTest, ASecondRunCountsOnlyItsOwnArrivals) {
    this->Worker("Chef", Role::Main, "door");
    this->Worker("Helper", Role::Helper1, "shelf");
    this->AddPlace("Oven", "oven", Role::Main, 0);
    this->AddPlace("Table", "table", Role::Helper1, 0);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        this->Launch();
        EXPECT_TRUE(this->game->_reachedTargets.empty());
        EXPECT_TRUE(this->ButtonShown(0) && this->ButtonShown(1));
        this->Press(0);
        this->RunFor(2);
        EXPECT_FALSE(this->game->finished);  // one of two
        this->Press(1);
        this->RunFor(2);
        EXPECT_TRUE(this->game->finished);
    }
}

// The autoplay's entry plays the run as a player would: each place in turn, the next once the
// worker is free, the further minigame in between; before, it ended the run at once.
TYPED_TEST(GoToTest, TheAutoplayWalksThePlacesInTurnWaitsForTheFurtherRunAndEndsOnTheLastTwiceAlike) {
    TM_Operative* chef = this->Worker("Chef", Role::Main, "door");
    this->AddPlace("Oven", "oven", Role::Main, 0.5f);
    this->AddPlace("Table", "table", Role::Main, 0.5f);
    Errand* errand = this->FurtherAt(0);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        this->Launch();
        this->game->ShowMinigameResultAndFinish();
        this->Step();
        EXPECT_EQ(chef->GetCurrentTarget(), this->game->targets[0].operativeTarget.Get());
        ASSERT_GE(this->UntilReached(0), 0);
        this->RunFor(1);
        ASSERT_TRUE(errand->IsActive);
        // The first errand is not over: the second place waits.
        this->RunFor(2);
        EXPECT_TRUE(this->ButtonShown(1));
        EXPECT_FALSE(this->game->finished);
        errand->OnMinigameFinish(false);
        ASSERT_GE(this->UntilReached(1), 0);
        this->RunFor(1);
        EXPECT_TRUE(this->game->finished);
        EXPECT_FALSE(this->game->Interrupted());
        EXPECT_EQ(this->game->_reachedTargets.size(), 2u);
    }
    EXPECT_EQ(this->outcomes.size(), 2u);
}

TYPED_TEST(GoToTest, UnderTheAutoplayAPlaceNoWalkReachesEndsTheRunAtTheLimitNotInterrupted) {
    TM_Operative* chef = this->Worker("Chef", Role::Main, "door");
    this->AddPlace("Raft", "oven", Role::Main);
    this->game->targets[0].operativeTarget.Get()->node.Reset(this->graphNodes.at("island"));
    this->Launch();
    engine::LogCapture capture;
    this->game->ShowMinigameResultAndFinish();
    this->RunFor(TypeParam::AUTOPLAY_TIME_LIMIT - 1);
    EXPECT_FALSE(this->game->finished) << "the autoplay tries again while time is left";
    this->RunFor(2);
    EXPECT_TRUE(this->game->finished);
    EXPECT_FALSE(this->game->Interrupted());
    EXPECT_FALSE(chef->targetLock);
    EXPECT_TRUE(capture.Contains("were not all reached in time", engine::LogLevel::Warning));
    EXPECT_EQ(this->outcomes.size(), 1u);
}

TYPED_TEST(GoToTest, TheObjectivesPanelShowsTheShareOfPlacesReached) {
    auto* ui = this->world->CreateObject("UI")->template AddComponent<Root::ROOT_UIManager>();
    auto* menu = this->world->CreateObject("Menu")->template AddComponent<Root::ROOT_IngameMenu>();
    ui->gamePlayMenu.Reset(menu);
    engine::GameObject* panelObject = this->world->CreateObject("Objectives");
    auto* panel = panelObject->template AddComponent<Root::ROOT_ObjectivesUI>();
    auto* bar = this->world->CreateObject("Bar", panelObject, true)->template AddComponent<engine::Image>();
    bar->fillAmount = 0;
    panel->progressBar.Reset(bar);
    menu->_ingameBriefing.Reset(panel);
    this->Worker("Chef", Role::Main, "door");
    this->Worker("Helper", Role::Helper1, "shelf");
    this->Worker("Runner", Role::Helper2, "counter");
    this->AddPlace("Oven", "oven", Role::Main, 0);
    this->AddPlace("Table", "table", Role::Helper1, 0);
    this->AddPlace("Door", "door", Role::Helper2, 0);
    this->game->displayProgress = true;
    this->Launch();
    const std::vector<float> shares{1.0f / 3, 2.0f / 3, 1.0f};
    for (size_t i = 0; i < 3; ++i) {
        this->Press(i);
        ASSERT_GE(this->UntilReached(i), 0);
        EXPECT_FLOAT_EQ(bar->fillAmount, shares[i]) << i;
        this->RunFor(0.2f);
    }
    EXPECT_TRUE(this->game->finished);
}

}  // namespace
}  // namespace tmtest
