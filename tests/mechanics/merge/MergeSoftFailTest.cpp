// Soft fail: when a merge board counts as stuck, and what the stuck check offers.
#include <memory>
#include <string>
#include <vector>

#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_EnergyManager.h"
#include "mechanics/merge/MRG_HintManager.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_MainConfig.h"
#include "mechanics/merge/MRG_NodeData_EnergyOrb.h"
#include "mechanics/merge/MRG_Objective.h"
#include "mechanics/merge/MRG_ObjectiveFactory.h"
#include "mechanics/merge/MRG_ObjectivesManager.h"
#include "mechanics/merge/MRG_SoftFailManager.h"
#include "mechanics/merge/MergeBoardFixture.h"
#include "mechanics/merge/MergeObjectivesFixture.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_UIManager.h"

namespace {

using namespace Merge;

// A merge scene's board with the hint and soft-fail managers, the main configuration (soft
// fail on), the level manager with its managers loaded, a main objective not yet reached and
// the UI manager with its confirmation popup.
class MergeSoftFail : public MergeTest::BoardFixture {
protected:
    // The base SetUp goes first because the managers are added to the object that carries the bus.
    // The main configuration is handed over by hand after the first frame, and the popup is
    // created and initialised last, so each test starts with a closed popup ready to be opened. No
    // check runs yet: a test lays its board and then calls Init itself.
    void SetUp() override {
        BoardFixture::SetUp();
        engine::GameObject& managers = bus->GetGameObject();
        managers.AddComponent<MRG_HintManager>();
        softFail = managers.AddComponent<MRG_SoftFailManager>();
        configs = managers.AddComponent<MRG_ConfigManager>();
        config = managers.AddComponent<MRG_MainConfig>();
        config->EnableSoftFail = true;
        level = managers.AddComponent<MRG_LevelManager>();
        level->MergeManagersLoaded = true;
        objectives = managers.AddComponent<MRG_ObjectivesManager>();
        // No test here merges pieces, so this objective stays unreached unless a test calls
        // FinishObjective on it. That matters because a reached main objective holds the popup
        // back.
        main = MRG_ObjectiveFactory::CreateObjective("MERGE", "9*Any");
        main->ObjectiveOrderEnum = MRG_ObjectivesManager::ObjectiveOrderEnum::MAIN;
        objectives->Objectives.emplace_back(main);
        ui = world->CreateObject("MainManager")->AddComponent<Root::ROOT_UIManager>();
        Frames(1);
        configs->SetMainConfig(config);
        ui->confirmationPopup.Reset(Root::ConfirmationPopup::Create());
        Popup()->Init();
    }
    Root::ConfirmationPopup* Popup() const { return ui->confirmationPopup.Get(); }
    bool PopupShown() const { return Popup()->IsOpen(); }
    // A popup without a title text gives an empty string, so a comparison fails instead of reading
    // through null.
    std::string PopupTitle() const { return Popup()->titleText ? Popup()->titleText->text.str() : ""; }

    MRG_SoftFailManager* softFail = nullptr;
    MRG_ConfigManager* configs = nullptr;
    MRG_MainConfig* config = nullptr;
    MRG_LevelManager* level = nullptr;
    MRG_ObjectivesManager* objectives = nullptr;
    MRG_Objective* main = nullptr;
    Root::ROOT_UIManager* ui = nullptr;
};

// One layout with the answer expected of CheckSoftFail; the label is printed when the answer
// differs.
struct StuckCase {
    const char* what;
    std::vector<std::vector<std::string>> rows;
    bool stuck;
};

TEST_F(MergeSoftFail, ABoardIsStuckWhenNoKindOfPieceOffersAnything) {
    // Three free pieces of one kind are enough, wherever they lie: the apples of the fourth case
    // form a corner, not a line. Two apples and two pears fill four cells, yet neither kind gets
    // to three. Locked pieces count for nothing, so three locked apples are stuck, and so is a
    // lone coin once it is locked.
    const StuckCase cases[] = {
        {"an empty board", {{"", ""}, {"", ""}}, true},
        {"two of a kind and nothing else", {{"apple1", "pear1"}, {"apple1", "pear1"}}, true},
        {"everything locked", {{"apple1(2)", "apple1(3)"}, {"apple1(Rock)", ""}}, true},
        {"three of a kind", {{"apple1", "apple1"}, {"apple1", ""}}, false},
        {"a coin to tap", {{"coin1", ""}, {"", ""}}, false},
        {"a pile to tap", {{"heap", "pear1"}, {"", ""}}, false},
        {"a locked coin only", {{"coin1(4)", ""}, {"", ""}}, true},
    };
    for (const StuckCase& c : cases) {
        // Each layout replaces the one before, and CheckSoftFail answers directly, so no frames or
        // popup are involved.
        Lay(c.rows);
        EXPECT_EQ(softFail->CheckSoftFail(), c.stuck) << c.what;
    }
}

TEST_F(MergeSoftFail, AProductWaitingInABubbleKeepsTheBoardFromBeingStuck) {
    Lay({{"apple1", ""}, {"", ""}});
    // The test's own handle is what keeps this product alive; the entry in ItemsInBubble does not.
    // That is why the reset below turns the answer from false to true although the entry is not
    // taken out of the list.
    auto waiting = MergeTest::PieceNamed("apple2");
    board->ItemsInBubble.push_back(waiting);
    EXPECT_FALSE(softFail->CheckSoftFail());
    waiting.reset();  // gone: its entry no longer counts
    EXPECT_TRUE(softFail->CheckSoftFail());
    EXPECT_TRUE(softFail->GetGroupInAction().empty());
}

TEST_F(MergeSoftFail, AFlyingEnergyOrbKeepsTheBoardFromBeingStuckUntilItHasLanded) {
    auto* energy = bus->GetGameObject().AddComponent<MRG_EnergyManager>();
    Lay({{"apple1", "pear1"}, {"", ""}});
    auto orb = std::make_shared<MRG_NodeData_EnergyOrb>();
    energy->AddEnergyOrbInAction(orb);
    softFail->Init();
    // Thirty frames of 0.02 make 0.6 seconds, six times the delay before the popup, so it is the
    // orb and not the delay that keeps it closed.
    Frames(30, 0.02f);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(softFail->GetGroupInAction().size(), 1u);
    energy->RemoveEnergyOrbInAction(*orb);
    // The delay counts from the landing, not from Init: 3 frames are 0.06 seconds, still under a
    // tenth, and the 6 below bring it to 0.18.
    Frames(3, 0.02f);
    EXPECT_FALSE(PopupShown());
    Frames(6, 0.02f);
    EXPECT_TRUE(PopupShown());
}

// Nothing is laid here, unlike the empty board above, whose cells exist and which does count as
// stuck. Without this difference a check made before the board is built would offer giving up at
// once.
TEST_F(MergeSoftFail, ABoardNotBuiltIsNotStuck) { EXPECT_FALSE(softFail->CheckSoftFail()); }

TEST_F(MergeSoftFail, AStuckBoardOffersTheShopOrGivingUpATenthOfASecondLater) {
    Lay({{"apple1", "pear1"}, {"", ""}});
    softFail->Init();
    // 0.06 seconds is still inside the delay; the next 6 frames take it to 0.18 seconds.
    Frames(3, 0.02f);
    EXPECT_FALSE(PopupShown());
    Frames(6, 0.02f);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupTitle(), "Soft fail");
    EXPECT_EQ(Popup()->descriptionText->text.str(), "Open shop or quit the level");
    // Showing the popup ends the routine, so the check does not go on behind the open choice. Only
    // a confirm starts it again.
    EXPECT_FALSE(softFail->softFailRoutine.IsRunning());
}

TEST_F(MergeSoftFail, WithTheSwitchOffAStuckBoardShowsNothing) {
    // Switched off before Init, because the fixture turns it on. The routine must not be left
    // running either, which the last expectation tells apart from a check that merely stays
    // silent.
    config->EnableSoftFail = false;
    Lay({{"apple1", "pear1"}, {"", ""}});
    softFail->Init();
    Frames(30, 0.02f);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(softFail->softFailRoutine.IsRunning());
}

TEST_F(MergeSoftFail, TheCheckWatchesEveryFrameUntilTheBoardIsStuck) {
    Lay({{"apple1", "apple1"}, {"apple1", ""}});
    softFail->Init();
    Frames(30, 0.02f);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(softFail->softFailRoutine.IsRunning());
    // Init is not called again: the routine already running has to notice the new layout by
    // itself. The 10 frames are 0.2 seconds, enough for noticing it and for the delay.
    Lay({{"apple1", "pear1"}, {"", ""}});
    Frames(10, 0.02f);
    EXPECT_TRUE(PopupShown());
}

TEST_F(MergeSoftFail, ABoardStuckAsTheMainObjectiveIsReachedShowsNoPopup) {
    Lay({{"apple1", "pear1"}, {"", ""}});
    softFail->Init();
    Frames(2, 0.02f);  // stuck: waiting its tenth of a second
    // Reached 0.04 seconds into the delay, when the board has already been found stuck. The
    // objective therefore has to count during or after the wait too, or the popup would open over
    // a level already won.
    main->FinishObjective();
    Frames(30, 0.02f);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(softFail->softFailRoutine.IsRunning());
}

TEST_F(MergeSoftFail, TheShopsConfirmChecksAgainSoTheChoiceComesBackOnAStillStuckBoard) {
    Lay({{"apple1", "pear1"}, {"", ""}});
    softFail->Init();
    Frames(10, 0.02f);
    ASSERT_TRUE(PopupShown());
    Popup()->OnConfirm();
    // Closed by hand so that the popup being open 30 frames later can only mean that it was shown
    // a second time.
    Popup()->Close();
    Frames(30, 0.02f);
    EXPECT_TRUE(PopupShown());
    // Once the board offers a move again, a confirm leaves the check watching.
    Popup()->OnConfirm();
    Popup()->Close();
    // No frame passes between the confirm and this layout, so the delay cannot run out while the
    // board is still stuck.
    Lay({{"apple1", "apple1"}, {"apple1", ""}});
    Frames(30, 0.02f);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(softFail->softFailRoutine.IsRunning());
}

TEST_F(MergeSoftFail, TheCheckEndsWithTheLevelsManagers) {
    Lay({{"apple1", "pear1"}, {"", ""}});
    softFail->Init();
    // Cleared after Init on a stuck board, so the flag is the one thing that can hold the popup
    // back. The routine has to end as well, not just wait for the flag to return.
    level->MergeManagersLoaded = false;
    Frames(30, 0.02f);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(softFail->softFailRoutine.IsRunning());
}

}  // namespace
