/*
 * Drives the timeline's level failure screen through a real UI manager and payment popup, with
 * fakes standing in for gameplay, launcher, level manager and mechanic. SetUp builds the scene and
 * points the shared services at the fixture's fakes. A test then starts the failure, moves time
 * with Seconds and looks at the popup, the curtain and the panel's parent. Level manager calls and
 * hub events land in one shared list, so their order relative to each other can be compared.
 * Giving up is simulated by raising the cancel button's click event.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FakeStoryGameplay.h"
#include "TimelineFixture.h"
#include "core/Services.h"
#include "support/FakeGameplayScore.h"
#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/MechanicsConnector.h"
#include "story/ROOT_Timeline.h"
#include "ui/InputManager.h"
#include "ui/ROOT_COMMON_PaymentPopup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace {

using Root::ROOT_COMMON_PaymentPopup;
using Goal = ROOT_COMMON_PaymentPopup::Goal;

// One list of what the failure screen asks, in order: the level manager's calls and the hub's
// level events.
struct Calls {
    std::vector<std::string> list;
};

// Holds a reference to the list, not a copy, so the Calls object must outlive it.
class RecordingLevelManager : public testsupport::FakeLevelManager {
public:
    explicit RecordingLevelManager(Calls& calls) : calls_(calls) {}
    void BlockGameplay(bool block) override { calls_.list.push_back(block ? "block" : "unblock"); }
    void BackToMainMenu() override { calls_.list.push_back("back to menu"); }
    // Inside this const method the member is const too, while the return type is not, hence the
    // cast. The pointer leads to the public score below, so what a test writes there is what
    // callers read.
    Mechanics::IGameplayScore* MainGameplayScore() const override { return const_cast<testsupport::FakeGameplayScore*>(&score); }
    testsupport::FakeGameplayScore score;

private:
    Calls& calls_;
};

// The payment popup, keeping the goals it was opened with.
class GoalsPopup : public ROOT_COMMON_PaymentPopup {
public:
    using ROOT_COMMON_PaymentPopup::Open;
    // The using line keeps other overloads of Open visible, since an override hides the base's
    // functions of the same name. The goals are copied first, then the base opens the popup as
    // usual. They stay after closing until the next opening or an explicit clear.
    void Open(const std::string& title, const std::string& message, const PaymentButtonData& cancelButtonData,
              const PaymentButtonData* confirmButtonData, const std::string& infoPanelMessage, const engine::Sprite& infoPanelSprite,
              const std::map<Goal, bool>& openedGoals) override {
        goals = openedGoals;
        ROOT_COMMON_PaymentPopup::Open(title, message, cancelButtonData, confirmButtonData, infoPanelMessage, infoPanelSprite,
                                       openedGoals);
    }
    std::map<Goal, bool> goals;
};

// A mechanic's timeline whose failure step lists the critter and may count the main goal as met.
class FailingMechanicTimeline : public storytest::FakeMechanicTimeline {
public:
    bool critterFound = true;
    bool goalMetByMechanic = false;
    // The flag is only ever raised to true, never lowered, so with goalMetByMechanic off the
    // caller's own verdict stands. The critter entry is written either way and replaces one
    // already in the map.
    void OnFail(Mechanics::BaseGameplayCore*, bool& goalCompleted, std::map<Root::ROOT_COMMON_PaymentPopupGoal, bool>& goals) override {
        goals[Goal::Critter] = critterFound;
        if (goalMetByMechanic) goalCompleted = true;
    }
};

// Supplies the panel that SetUp builds and counts requests for the fail animation instead of
// playing it.
class FailureGameplay : public storytest::FakeStoryGameplay {
public:
    engine::GameObject* panel = nullptr;
    int failuresShown = 0;
    engine::GameObject* ObjectivesPanel() override { return panel; }
    void ShowObjectiveFailed() override { ++failuresShown; }
};

class ObjectiveFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* managers = world_.CreateObject("MainManager");
        hub_ = managers->AddComponent<Root::ROOT_EventManager>();
        ui_ = managers->AddComponent<Root::ROOT_UIManager>();
        managers->AddComponent<Root::InputManager>();
        launcher_ = managers->AddComponent<storytest::FakeLauncher>();
        engine::GameObject* canvas = Ui("UICanvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        // The panel's home. The screen moves the panel out to overlay_, and giving up must bring
        // it back under this object.
        menuPanelParent_ = Ui("GameplayMenu", canvas);
        panel_ = Ui("Objectives", menuPanelParent_);
        overlay_ = Ui("Overlay", canvas);
        // The tests expect the lifted panel under overlay_, which the UI manager knows here only
        // as the parent of this bubble canvas.
        ui_->UITutorialBubbleCanvas.Reset(Ui("UITutorialBubbleCanvas", overlay_));
        engine::GameObject* object = Ui("PaymentPopup", Ui("Popups", canvas));
        object->AddComponent<engine::Canvas>();
        popup_ = object->AddComponent<GoalsPopup>();
        popup_->titleText.Reset(Ui("titleText", object)->AddComponent<engine::Text>());
        popup_->descriptionText.Reset(Ui("descriptionText", object)->AddComponent<engine::Text>());
        popup_->confirmButton.Reset(Button("confirmButton", object));
        popup_->cancelButton.Reset(Button("cancelButton", object));
        popup_->confirmText.Reset(Ui("confirmText", popup_->confirmButton->gameObject())->AddComponent<engine::Text>());
        popup_->cancelText.Reset(Ui("cancelText", popup_->cancelButton->gameObject())->AddComponent<engine::Text>());
        engine::GameObject* info = Ui("InfoPanel", object);
        popup_->infoPanel.Reset(info);
        popup_->infoPanelText.Reset(Ui("InfoText", info)->AddComponent<engine::Text>());
        popup_->infoPanelImage.Reset(Ui("InfoImage", info)->AddComponent<engine::Image>());
        ui_->paymentPopup.Reset(popup_);
        timeline_ = world_.CreateObject("Timeline")->AddComponent<Root::ROOT_Timeline>();
        // One frame passes with the scene and the popup's references complete before the Init
        // calls.
        world_.Step(0.02f);
        ui_->Init();
        popup_->Init();

        gameplay_.panel = panel_;
        // The service and the mechanics model are reached through static calls, not through the
        // world, so every test has to point them at its own fixture's members.
        Root::Provide<Root::IStoryGameplay>(&gameplay_);
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
        model->LevelManager.Set(&levelManager_, nullptr);
        model->Timeline.Set(&mechanic_, nullptr);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        hub_->LevelFailed.Add([this](const std::string& id) { calls_.list.push_back("LevelFailed " + id); });
        hub_->LevelFinished.Add([this](const std::string& id) { calls_.list.push_back("LevelFinished " + id); });
    }
    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent) { return world_.CreateObject(name, parent, true); }
    engine::Button* Button(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* object = Ui(name, parent);
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }
    // Steps in frames of 0.05 and rounds up, so 0.12 runs three frames. The small tolerance keeps
    // float error from adding a frame: 0.6 gives twelve steps even if the sum ends just below 0.6.
    // Zero runs none.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) world_.Step(0.05f);
    }
    // Runs the screen and checks it up to the popup, which opens after popupAfter seconds.
    void CheckScreenUpToThePopup(bool showFailAnimation, float popupAfter) {
        Fail(showFailAnimation);
        // No time has passed yet, so the block, the panel's move and the curtain must all happen
        // while the routine is being started.
        EXPECT_EQ(calls_.list, std::vector<std::string>{"block"});
        EXPECT_EQ(panel_->Parent(), overlay_) << "beside the tutorial bubbles, above the dim";
        EXPECT_TRUE(ui_->curtainShown);

        // Stops about 0.1 seconds short of the expected opening, then goes 0.2 further, so the
        // popup must open inside that window. The curtain must be at its final opacity before the
        // window begins, even when the fade is the only wait.
        Seconds(popupAfter - 0.1f);
        EXPECT_FALSE(popup_->IsOpen()) << "not before its waits";
        EXPECT_EQ(gameplay_.failuresShown, showFailAnimation ? 1 : 0);
        EXPECT_NEAR(ui_->curtainOpacity, Root::ROOT_Timeline::FAIL_FADE_OPACITY, 0.01f);
        Seconds(0.2f);
        // A failed ASSERT leaves only this helper, not the calling test, so callers should not add
        // steps that rely on an open popup.
        ASSERT_TRUE(popup_->IsOpen());
        // Counted again after the opening, so that showing the popup cannot start a second
        // animation.
        EXPECT_EQ(gameplay_.failuresShown, showFailAnimation ? 1 : 0);
        EXPECT_EQ(popup_->titleText->text, Root::ROOT_LangManager::Translate("objectiveFailed_Header"));
        EXPECT_EQ(popup_->descriptionText->text, Root::ROOT_LangManager::Translate("objectiveFailed_Message"));
        EXPECT_EQ(popup_->cancelText->text, Root::ROOT_LangManager::Translate("ui_give_up"));
        EXPECT_FALSE(popup_->confirmButton->gameObject()->ActiveSelf()) << "no way to go on";
        EXPECT_EQ(popup_->infoPanelText->text, "1200 / 1500");
        EXPECT_EQ(calls_.list, std::vector<std::string>{"block"}) << "nothing ends before the player gives up";
    }
    // Starts the routine with ready-made text and goals, bypassing the choice FailLevel makes
    // about whether the screen opens.
    void Fail(bool showFailAnimation) {
        timeline_->StartRoutine(timeline_->FailLevelByObjective("1200 / 1500", {{Goal::Objective, false}, {Goal::Critter, true}},
                                                                showFailAnimation));
    }

    engine::World world_;
    Root::ROOT_EventManager* hub_ = nullptr;
    Root::ROOT_UIManager* ui_ = nullptr;
    storytest::FakeLauncher* launcher_ = nullptr;
    GoalsPopup* popup_ = nullptr;
    FailingMechanicTimeline mechanic_;
    Root::ROOT_Timeline* timeline_ = nullptr;
    engine::GameObject *menuPanelParent_ = nullptr, *panel_ = nullptr, *overlay_ = nullptr;
    // Must stay above levelManager_: members are built in declaration order and destroyed in
    // reverse, so the list exists before the reference is bound and outlives it.
    Calls calls_;
    RecordingLevelManager levelManager_{calls_};
    FailureGameplay gameplay_;
};

TEST_F(ObjectiveFailureTest, WithoutTheFailAnimationThePopupOpensAfterTheFade) {
    CheckScreenUpToThePopup(false, Root::ROOT_Timeline::FAIL_FADE_TIME);
}

TEST_F(ObjectiveFailureTest, TheFailAnimationShowsOnTheLiftedPanelBeforeThePopup) {
    // The two waits add up, as the popup comes only after the fade and then the animation.
    CheckScreenUpToThePopup(true, Root::ROOT_Timeline::FAIL_FADE_TIME + Root::ROOT_Timeline::FAIL_ANIMATION_TIME);
}

TEST_F(ObjectiveFailureTest, GivingUpPutsThePanelBackAndLeavesForTheMenuInOrder) {
    Fail(false);
    Seconds(0.6f);
    ASSERT_TRUE(popup_->IsOpen());
    // Drops the earlier "block", leaving only what the click causes.
    calls_.list.clear();
    popup_->cancelButton->onClick.Raise();
    EXPECT_EQ(calls_.list, (std::vector<std::string>{"LevelFailed 4_1", "LevelFinished 4_1", "back to menu", "unblock"}));
    // No frame runs after the click, so the panel must return within the click's own handling.
    EXPECT_EQ(panel_->Parent(), menuPanelParent_);
    // The button's answer runs once.
    popup_->cancelButton->onClick.Raise();
    EXPECT_EQ(calls_.list.size(), 4u);
}

TEST_F(ObjectiveFailureTest, WithoutThePopupTheLevelIsGivenUpAsTheButtonWould) {
    // Empties only the manager's reference; the popup object stays in the world. With nothing to
    // click, the routine itself must go through the same four steps, here after the "block" that
    // was not cleared.
    ui_->paymentPopup.Reset();
    Fail(false);
    Seconds(0.6f);
    EXPECT_EQ(calls_.list, (std::vector<std::string>{"block", "LevelFailed 4_1", "LevelFinished 4_1", "back to menu", "unblock"}));
    EXPECT_EQ(panel_->Parent(), menuPanelParent_);
}

// Failing a level opens the screen only for a failed side objective (with its animation) or a
// main goal not reached (no star, unless the mechanic counts it met); the popup lists the side
// objective's result and the mechanic's goals, and the score against three stars.
TEST_F(ObjectiveFailureTest, FailingALevelOpensTheScreenOnlyForAFailedObjectiveOrAMissedMainGoal) {
    struct Case {
        const char* name;
        bool failedBySide;
        int stars;
        bool goalMetByMechanic;
        bool opens;
    };
    // The screen should open when failedBySide is set, or when stars is 0 and the mechanic has not
    // met the goal. The first row opens despite two stars; the last stays shut despite none.
    const std::vector<Case> cases = {
        {"side objective failed, stars reached", true, 2, false, true},
        {"no star", false, 0, false, true},
        {"a star and the side objective kept", false, 1, false, false},
        {"no star but the mechanic's goal met", false, 0, true, false},
    };
    // The info text pairs the score with the third threshold, giving "1200 / 1500". Stars are set
    // by hand for each case and do not follow from these numbers.
    levelManager_.score.score = 1200;
    levelManager_.score.thresholds[0] = 500;
    levelManager_.score.thresholds[1] = 1000;
    levelManager_.score.thresholds[2] = 1500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so records of the previous case are wiped before they can
        // satisfy this one.
        calls_.list.clear();
        gameplay_.failuresShown = 0;
        popup_->goals.clear();
        levelManager_.score.stars = c.stars;
        mechanic_.goalMetByMechanic = c.goalMetByMechanic;
        // Tied to the stars so that the two opening cases differ: false in the first, true in the
        // second. A fixed critter result could not pass both.
        mechanic_.critterFound = c.stars == 0;
        timeline_->FailLevel(c.failedBySide);
        // Waits out the longest path in every case, so a popup that stays shut is not merely late.
        Seconds(Root::ROOT_Timeline::FAIL_FADE_TIME + Root::ROOT_Timeline::FAIL_ANIMATION_TIME + 0.2f);
        EXPECT_EQ(popup_->IsOpen(), c.opens);
        if (!c.opens) {
            // An empty list means gameplay was not even blocked. Nothing opened, so the closing
            // steps below are skipped.
            EXPECT_EQ(calls_.list, std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(calls_.list, std::vector<std::string>{"block"});
        EXPECT_EQ(gameplay_.failuresShown, c.failedBySide ? 1 : 0);
        EXPECT_EQ(popup_->infoPanelText->text, "1200 / 1500");
        // Compares the whole map, so an extra goal fails too. The first case expects both goals
        // false, the second both true.
        EXPECT_EQ(popup_->goals, (std::map<Goal, bool>{{Goal::Objective, !c.failedBySide}, {Goal::Critter, c.stars == 0}}));
        // Leaves the popup closed for the next case, which may expect it shut. The entries this
        // click adds are cleared at the top of the loop.
        popup_->cancelButton->onClick.Raise();
        popup_->Close(true);
        Seconds(0.5f);
    }
}

TEST_F(ObjectiveFailureTest, TheOverloadWithoutArgumentsChangesNothing) {
    // Called directly, not handed to StartRoutine as in Fail; neither the call nor the time after
    // it may block gameplay, raise a level event or move the panel.
    timeline_->FailLevelByObjective();
    Seconds(3.0f);
    EXPECT_EQ(calls_.list, std::vector<std::string>{});
    EXPECT_FALSE(popup_->IsOpen());
    EXPECT_EQ(panel_->Parent(), menuPanelParent_);
}

}  // namespace
