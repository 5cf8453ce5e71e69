/*
 * Builds workers, a tappable actor and several kinds of target one by one, calls a method or two
 * on them and reads the resulting state back. The tests step no frames themselves, so a walk is
 * checked by its target and by the walker's state right after it began, not by its arrival. Where
 * somebody stands is set through nodes before the call, since that decides between idling and
 * walking home. Events are read from the lists the shell keeps, and error messages from a log
 * capture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Slider.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "minigames/ROOT_CoinReward.h"
#include "minigames/ROOT_Minigame.h"
#include "engine/core/Log.h"
#include "mechanics/time_management/model/ClickableActor.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"
#include "story/PathWalker.h"

using namespace TimeManagement;

namespace {

class WorkersTest : public tmtest::ModelFixture {};

TEST_F(WorkersTest, AnActionWorkerIdlesAtHomeAndWalksBackFromElsewhere) {
    auto* home = Spot<ActionOperativeTarget>("bench");
    auto* helper = Make<ActionOperative>("helper");
    // Standing on the home's own node is what counts as being at home.
    helper->SetNodes(home->node.Get(), home->node.Get());
    // Put into another state by hand, so that Idle afterwards can only come from Init.
    helper->_currentState = ActionOperative::State::Waiting;
    helper->Init(home);
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Idle);
    EXPECT_EQ(helper->_operativesHomeTarget.Get(), home);
    // At home: idle at once.
    helper->_currentState = ActionOperative::State::Waiting;
    helper->ResetToIdle();
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Idle);
    // Away: on its way home.
    helper->SetNodes(NodeAt("table"), NodeAt("table"));
    helper->ResetToIdle();
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Moving);
    EXPECT_EQ(helper->GetCurrentTarget(), home);
}

TEST_F(WorkersTest, AnActionWorkerWithoutAHomeGoesIdleWhereItIs) {
    auto* helper = Make<ActionOperative>("helper");
    // A null home is accepted. With nowhere to walk to, ResetToIdle ends in Idle even from Moving.
    helper->Init(nullptr);
    helper->_currentState = ActionOperative::State::Moving;
    helper->ResetToIdle();
    EXPECT_EQ(helper->CurrentState(), ActionOperative::State::Idle);
}

TEST_F(WorkersTest, AHelperAwayFromItsHomeWalksThereAndTheMainWorkerIdles) {
    // Nothing connects this spot to the helper except the helper's role and the name of the
    // object, so renaming either side breaks the walk home.
    auto* home = Spot<OperativeTarget>("Helper1 Home");
    auto* helper = Make<TM_Operative>("helper");
    helper->role = TM_Operative::Role::Helper1;
    helper->SetNodes(NodeAt("shelf"), NodeAt("shelf"));
    helper->Idle();
    EXPECT_TRUE(helper->IsBusy());
    EXPECT_EQ(helper->GetCurrentTarget(), home);
    // Keeps the default role and stands on the same node as the helper, so the role alone makes
    // the difference: no walk and no target.
    auto* chef = Make<TM_Operative>("chef");
    chef->SetNodes(NodeAt("shelf"), NodeAt("shelf"));
    chef->Idle();
    EXPECT_FALSE(chef->IsBusy());
    EXPECT_EQ(chef->GetCurrentTarget(), nullptr);
}

TEST_F(WorkersTest, AWorkerIsReportedIdleOnlyWhereItStops) {
    // The returned pointer is not needed; the spot only has to exist so that the helper has a home
    // to walk to.
    Spot<OperativeTarget>("Helper1 Home");
    auto* helper = Make<TM_Operative>("helper");
    helper->role = TM_Operative::Role::Helper1;
    helper->SetNodes(NodeAt("shelf"), NodeAt("shelf"));
    helper->Idle();
    EXPECT_TRUE(shell.idle.empty());  // on its way home
    auto* chef = Make<TM_Operative>("chef");
    chef->Idle();
    // The chef stops where it is and is reported at once. The helper is still missing from the
    // list, as its walk has not ended.
    EXPECT_EQ(shell.idle, std::vector<TM_Operative*>{chef});
}

TEST_F(WorkersTest, HaltingStopsTheWalkAndTheTargetsBlinking) {
    auto* oven = Spot<OperativeTarget>("oven");
    auto* chef = Make<TM_Operative>("chef");
    // The worker starts away from the oven, so the walk is still under way when it is halted.
    chef->SetNodes(NodeAt("door"), NodeAt("door"));
    chef->WalkTo(oven, nullptr, nullptr, false, "");
    ASSERT_EQ(chef->GetCurrentTarget(), oven);
    // Switched on by hand to show that Halt also reaches the target it was walking to, besides
    // dropping it.
    oven->blink = true;
    chef->Halt();
    EXPECT_EQ(chef->GetCurrentTarget(), nullptr);
    EXPECT_FALSE(oven->blink);
    EXPECT_FALSE(chef->IsFreezable());
}

TEST_F(WorkersTest, AClickableActorWalksToItsCurrentStopOnly) {
    auto* home = Spot<Root::ROOT_PathTarget>("home");
    auto* stop = Spot<Root::ROOT_PathTarget>("stop");
    auto* actor = Make<ClickableActor>("guest");
    // The walker is added and placed at home before Init, so the later walk has a starting node.
    auto* walker = actor->GetGameObject().AddComponent<Root::PathWalker>();
    walker->SetNodes(home->node.Get(), home->node.Get());
    actor->Init(home, true);
    EXPECT_EQ(actor->HomeTarget(), home);
    // The test adds no collider, so this one comes from the actor.
    ASSERT_NE(actor->GetGameObject().GetComponent<engine::BoxCollider2D>(), nullptr);  // the tap area
    // No stops yet: nothing to walk to.
    EXPECT_FALSE(actor->TryReachTarget());
    EXPECT_FALSE(actor->Walks());
    // One stop, and the index is still 0, so the next call has something to walk to.
    actor->_targets = {engine::Weak<Root::ROOT_PathTarget>(stop)};
    actor->_walkAnimationName = "stroll";
    EXPECT_TRUE(actor->TryReachTarget());
    EXPECT_TRUE(actor->Walks());
    EXPECT_EQ(walker->GetCurrentTarget(), stop);
    // The index now equals the length of the list. The call has to refuse it and not read past the
    // end.
    actor->currentTargetIndex = 1;  // past the last stop
    EXPECT_FALSE(actor->TryReachTarget());
}

TEST_F(WorkersTest, AProgressPointStartsEmptyHiddenAndAtItsFirstStage) {
    auto* point = Spot<TM_ProgressPoint>("fence");
    auto* bar = Make<engine::Slider>("bar");
    // The bar, the progress and the stage all get values other than the starting ones, so the
    // zeros below prove that Init wrote them.
    bar->SetValue(0.7f);
    point->progressBar.Reset(bar);
    auto* stages = point->GetGameObject().AddComponent<Stageable>();
    stages->stages.resize(2);
    // The stageable counts its stages separately: it starts at its own initial index 1 while the
    // point's index goes back to 0.
    stages->initialStageIndex = 1;
    point->progress = 0.4f;
    point->_currentStageIndex = 3;
    point->Init();
    EXPECT_EQ(point->progress, 0);
    EXPECT_EQ(point->_currentStageIndex, 0);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    EXPECT_FALSE(point->GetGameObject().ActiveSelf());
    EXPECT_EQ(stages->CurrentStageIndex(), 1);  // the stageable was initialised
    // Between plays the same, shown or not before.
    point->Show(true);
    bar->GetGameObject().SetActive(true);
    point->progress = 1;
    point->Reset();
    EXPECT_EQ(point->progress, 0);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    EXPECT_FALSE(point->GetGameObject().ActiveSelf());
}

TEST_F(WorkersTest, SettingDirtRaisesItsEvents) {
    auto* table = Spot<TM_OrderTarget>("table");
    table->_dirtyOnInit = true;
    table->Init();
    // Init sets the table clean first and dirty second, so two events arrive in that order. The
    // first one also raises the clean event, although the table had not been dirty before.
    EXPECT_EQ(shell.dirt, (std::vector<std::pair<TM_OrderTarget*, bool>>{{table, false}, {table, true}}));
    EXPECT_EQ(shell.cleanEvents, 1);
}

TEST_F(WorkersTest, OrderTargetsStartCleanOrDirtyAsConfigured) {
    auto* table = Spot<TM_OrderTarget>("table");
    table->_dirtyOnInit = true;
    table->Init();
    EXPECT_TRUE(table->isDirty);
    // The start of the gameplay applies the setting again in both directions: a table cleaned in
    // the meantime gets dirty, and with the setting off a dirty one gets clean.
    table->SetDirty(false);
    table->InitOnGameplay();
    EXPECT_TRUE(table->isDirty);
    table->_dirtyOnInit = false;
    table->InitOnGameplay();
    EXPECT_FALSE(table->isDirty);
}

TEST_F(WorkersTest, TheRegisterFindsItsOrderTargetAndLines) {
    auto* desk = Spot<CheckoutRegister>("desk");
    // The register's order target is a component on the register's own object.
    auto* head = desk->GetGameObject().AddComponent<TM_OrderTarget>();
    auto* lineA = Spot<TM_OrderTarget>("lineA");
    auto* plain = Spot<QueueTarget>("plain");
    auto* lineB = Spot<TM_OrderTarget>("lineB");
    // Three targets stand behind the head, but only the order targets become checkout lines, in
    // the order they were added. The plain queue target is skipped.
    Behind(head, lineA);
    Behind(head, plain);
    Behind(head, lineB);
    desk->Init();
    EXPECT_EQ(desk->OrderTarget.Get(), head);
    ASSERT_EQ(desk->_checkoutLines.size(), 2u);
    EXPECT_EQ(desk->_checkoutLines[0].Get(), lineA);
    EXPECT_EQ(desk->_checkoutLines[1].Get(), lineB);
}

TEST_F(WorkersTest, ALauncherReportsTheMinigameItLacks) {
    auto* game = Make<Root::ROOT_Minigame>("puzzle");
    auto* prize = Make<Root::ROOT_CoinReward>("prize");
    // The flag useMultipleMinigames decides which source counts: with it on, a connected single
    // game does not help, and with it off, a game in the list does not.
    struct Case {
        bool multiple, single, inList, reward;
        std::vector<const char*> messages;  // empty: attached
    } cases[] = {
        {false, true, false, true, {}},
        {false, false, true, true, {"Minigame not connected in "}},
        {true, false, true, true, {}},
        {true, true, false, true, {"There is no minigames added to minigames list when useMultipleMinigames is activated in "}},
        {false, true, false, false, {"Minigame's reward not connected in "}},
        {false, false, false, false, {"Minigame not connected in ", "Minigame's reward not connected in "}},
    };
    for (const auto& c : cases) {
        auto* launcher = Make<MinigameLauncher>("station");
        launcher->useMultipleMinigames = c.multiple;
        if (c.single) launcher->singleMinigame.Reset(game);
        // Because of this entry the list has a length of at least 1 in all rows, so a check of its
        // length alone would not report the row that has no game in it.
        launcher->minigames = {engine::Weak<Root::ROOT_Minigame>()};  // an empty entry is not usable
        if (c.inList) launcher->minigames.emplace_back(game);
        if (c.reward) launcher->reward.Reset(prize);
        // Begun after the setup and anew for each launcher, so only the errors of this Init are
        // counted.
        engine::LogCapture capture;
        EXPECT_EQ(launcher->Init(), c.messages.empty()) << c.multiple << c.single << c.inList << c.reward;
        // The last row lacks both the game and the reward and expects two errors, so Init must not
        // stop at the first problem.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), static_cast<int>(c.messages.size()));
        for (const char* message : c.messages)
            EXPECT_TRUE(capture.Contains(std::string(message) + "station at ", engine::LogLevel::Error)) << message;
    }
}

}  // namespace
