// The settings and pause popup: its two stages and the back key, the buttons of the main
// menu, the map and a level, the questions before leaving or changing a running level, and
// what it saves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SettingsTestWorld.h"
#include "core/Difficulty.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_MainConfig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "framework/IUIManager.h"
#include "screens/ROOT_SettingsPopup.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/SelectableObject.h"

namespace {

using Root::ROOT_SettingsPopup;
using settings_test::SettingsTestWorld;

// The mechanic's UI, which allows the pause menu.
class MechanicUI : public engine::Object, public Mechanics::IUIManager {
public:
    bool CanPauseGame() const override { return true; }
    engine::GameObject* GetLevelButtonPrefab() const override { return nullptr; }
};

// A profile whose levels are played without the map.
class MaplessProfile : public Root::ROOT_PlayerProfile {
public:
    // Ignores the level id, so the refusal it causes does not depend on which level is current.
    bool IsLevelWithoutMap(const std::string&) const override { return true; }
};

// Builds the popup by hand, with its column, settings panel, blocker and configuration, and leaves
// it closed. Tests set the place through launcher and app, act through button presses, toggles and
// the back key, and then read the calls recorded by levelManager, app and launcher. The stages
// switch without clips here, so most checks follow an action directly, with no time stepped in
// between.
class SettingsPopupTest : public SettingsTestWorld {
protected:
    void SetUp() override {
        SettingsTestWorld::SetUp();
        profile = UseProfile({"Mia"});
        engine::GameObject* blockerObject = Ui("ButtonBlocker", popups);
        // The child button exists before Init runs on the blocker. The UI manager and the popup
        // are then given this same blocker, so its blockerShown tells what the popup did.
        Ui("Blocker", blockerObject)->AddComponent<engine::Button>();
        blocker = blockerObject->AddComponent<Root::ROOT_ButtonBlocker>();
        blocker->Init();
        ui->buttonBlocker.Reset(blocker);

        engine::GameObject* object = Ui("SettingsPopup", popups);
        // The two-stage test expects the popup back at this index after closing, with the dim at
        // 0.
        object->SetSiblingIndex(1);  // after the dim, before the blocker
        object->AddComponent<engine::Canvas>();
        // Beside the canvas and before the popup, as in the scene: the popup finds it when made.
        if (Animated()) {
            animator = object->AddComponent<engine::Animator>();
            animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
        }
        popup = object->AddComponent<ROOT_SettingsPopup>();
        popup->buttonBlocker.Reset(blocker);
        // The column is the first stage. Its buttons are children of it, so hiding the column
        // hides them too, whatever their own state.
        engine::GameObject* column = Ui("PauseContent", object);
        popup->pauseContent.Reset(column);
        popup->continueButton.Reset(AddButton("ContinueButton", column));
        popup->mapButton.Reset(AddButton("BackToMapButton", column));
        popup->mainMenuButton.Reset(AddButton("MainMenuButton", column));
        popup->restartButton.Reset(AddButton("RestartButton", column));
        popup->howToPlayButton.Reset(AddButton("HowToPlayButton", column));
        popup->settingsButton.Reset(AddButton("SettingsPanelButton", column));
        popup->languageButton.Reset(AddButton("LanguageButton", column));
        popup->creditsButton.Reset(AddButton("CreditsButton", column));
        popup->quitButton.Reset(AddButton("QuitButton", column));
        popup->copyUserIdButton.Reset(AddButton("CopyUserIdButton", column));
        popup->userIdText.Reset(AddText("UserIdText", column));
        popup->titleText.Reset(AddText("Title", column));
        // Allows the language button, yet the place still decides: the button is expected on the
        // main menu and the map and not in a level.
        popup->isLanguageButtonAllowed = true;

        // The second stage. It is a sibling of the column and not a child, so the two can be shown
        // and scaled apart.
        engine::GameObject* panel = Ui("SettingsContent", object);
        popup->settingsContent.Reset(panel);
        popup->showHintToggle.Reset(AddToggle("HintsToggle", panel));
        popup->showTutorialsToggle.Reset(AddToggle("TutorialsToggle", panel));
        // The order is part of the contract: index 0 is easy, 1 medium and 2 hard, and the tests
        // pick toggles by these numbers.
        for (const char* name : {"EasyToggle", "MediumToggle", "HardToggle"}) popup->difficultyToggles.emplace_back(AddToggle(name, panel));
        popup->musicSlider.Reset(Ui("MusicSlider", panel)->AddComponent<engine::Slider>());
        popup->soundSlider.Reset(Ui("SoundSlider", panel)->AddComponent<engine::Slider>());
        // The return button and the version label hang on the popup itself, so neither stage takes
        // them away when it is hidden.
        popup->_retrunBtn.Reset(AddButton("ReturnButton", object));
        popup->versionLabel.Reset(AddText("VersionLabel", object));
        // Its clips find the panels they move once these are made.
        if (animator)
            animator->SetController(
                engine::AnimatorController::Load(std::string(GAME_TEST_DATA_DIR) + "/animation/settings_popup.controller.json"));
        // Has to come before ui->Init() below, which only reaches the popups that are listed by
        // then.
        ui->settingsPopup.Reset(popup);
        // The main configuration holds a hint, as the sample's does: the how-to-play button shows.
        auto* config = world.CreateObject("Config")->AddComponent<Root::ROOT_ConfigManager>();
        mainConfig = world.CreateObject("MainConfig")->AddComponent<Root::ROOT_MainConfig>();
        config->MainConfig = mainConfig;
        mainConfig->howToPlayHints = {Root::HowToPlayHint{"ui_how_to_play_cafe_serve", {}}};
        // One step lets the new components start before the manager initialises its popups.
        world.Step(0.02f);
        ui->Init();  // every listed popup's Init; where the dim sits is remembered
    }

    engine::Toggle* AddToggle(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = Ui(name, parent);
        o->AddComponent<Root::SelectableButton>();
        return o->AddComponent<engine::Toggle>();
    }
    // In a level with its mechanic current and its script (timeline) running or over.
    void EnterLevel(bool timelineRuns) {
        // Nothing here leaves the level again: a test that goes back to the map or the main menu
        // has to clear levelID and timeline itself.
        launcher->levelID = "1_2";
        launcher->timeline = timelineRuns ? timeline : nullptr;
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        // The address of a fixture member is handed over, so it stays valid for the whole test
        // body.
        model->UIManager.Set(&mechanicUI, &mechanicUI);
        MakeMechanicCurrent();
    }
    // Checks the whole parent chain, so a button that is on inside a hidden column counts as
    // hidden. A null button counts as hidden too.
    bool Shown(engine::Button* button) const { return button && button->GetGameObject().ActiveInHierarchy(); }
    bool PanelShown() const { return popup->settingsContent->ActiveInHierarchy(); }
    // Expects the popup to claim the key, so call it only while the popup is open.
    void Escape() {
        bool handled = false;
        popup->Escape(handled);
        EXPECT_TRUE(handled);
    }
    // May be called on a closed popup, as the first round of the loops below does. The 0.4 s
    // outlast the delay after a close during which Open is ignored; without them the next Open
    // would do nothing.
    void CloseAndCoolDown() {
        popup->Close();
        StepSeconds(0.4f);
    }
    // Compares whole strings over everything recorded so far, so a loop that counts per row has to
    // clear the list first.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(levelManager.calls.begin(), levelManager.calls.end(), call));
    }

    // The popup plays the game's own state machine of its stages.
    virtual bool Animated() const { return false; }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    Root::ROOT_ButtonBlocker* blocker = nullptr;
    ROOT_SettingsPopup* popup = nullptr;
    engine::Animator* animator = nullptr;
    // Kept so that a test can change the hint list after the popup was initialised.
    Root::ROOT_MainConfig* mainConfig = nullptr;
    MechanicUI mechanicUI;
};

// The place comes from two inputs: levelID is set for a level, duringMap for the map, and neither
// means the main menu. The main menu is listed twice, the second time after the level, so that a
// title or a hidden button left over from the pause menu would show up as a failure.
TEST_F(SettingsPopupTest, EachPlaceShowsItsButtonsAndSelectsItsFirstOne) {
    struct Case {
        const char* place;
        bool level, map;
        bool continueShown, mapShown, mainMenuShown, restartShown, creditsShown, languageShown;
        const char* firstSelected;
        const char* title;  // "Paused" only over a paused level
    };
    const std::vector<Case> cases = {
        {"main menu", false, false, false, false, false, false, true, true, "HowToPlayButton", "ui_settings"},
        {"map", false, true, false, false, true, false, true, true, "MainMenuButton", "ui_settings"},
        {"level", true, false, true, true, false, true, false, false, "ContinueButton", "ui_pause_title"},
        {"main menu after a level", false, false, false, false, false, false, true, true, "HowToPlayButton", "ui_settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        CloseAndCoolDown();
        app->duringMap = c.map;
        launcher->levelID = c.level ? "1_2" : "";
        popup->Open();
        // Stops here if Open was refused, since the checks below would only describe a closed
        // popup.
        ASSERT_TRUE(popup->isOpen);
        EXPECT_EQ(Shown(popup->continueButton.Get()), c.continueShown);
        EXPECT_EQ(Shown(popup->mapButton.Get()), c.mapShown);
        EXPECT_EQ(Shown(popup->mainMenuButton.Get()), c.mainMenuShown);
        EXPECT_EQ(Shown(popup->restartButton.Get()), c.restartShown);
        EXPECT_EQ(Shown(popup->creditsButton.Get()), c.creditsShown);
        EXPECT_EQ(Shown(popup->languageButton.Get()), c.languageShown);
        // Has no column in the table because the quit button is expected in each of these places.
        EXPECT_TRUE(Shown(popup->quitButton.Get()));
        EXPECT_EQ(popup->titleText->text, c.title);
        Root::SelectableObject* first = popup->GetStartSelectableObject();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetGameObject().Name(), c.firstSelected);
    }
}

// An empty hint list would open an empty panel: the button is hidden, and on the main menu
// the selection starts on the settings button instead.
TEST_F(SettingsPopupTest, TheHowToPlayButtonShowsOnlyWithHintsToShow) {
    // The hints change the first selection on the main menu only. In a level the continue button
    // comes first with or without them.
    struct Case {
        const char* place;
        bool level, hints;
        const char* firstSelected;
    };
    const std::vector<Case> cases = {
        {"main menu with hints", false, true, "HowToPlayButton"},
        {"main menu without hints", false, false, "SettingsPanelButton"},
        {"level with hints", true, true, "ContinueButton"},
        {"level without hints", true, false, "ContinueButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        CloseAndCoolDown();
        launcher->levelID = c.level ? "1_2" : "";
        // The list changes after Init, so the popup has to look at it again on opening. Clearing
        // it first keeps the rows from adding up.
        mainConfig->howToPlayHints.clear();
        if (c.hints) mainConfig->howToPlayHints.push_back(Root::HowToPlayHint{"ui_how_to_play_cafe_serve", {}});
        popup->Open();
        ASSERT_TRUE(popup->isOpen);
        EXPECT_EQ(Shown(popup->howToPlayButton.Get()), c.hints);
        EXPECT_TRUE(Shown(popup->settingsButton.Get()));
        Root::SelectableObject* first = popup->GetStartSelectableObject();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetGameObject().Name(), c.firstSelected);
    }
}

// Runs without an animator, so each stage has to be complete as soon as the call returns.
TEST_F(SettingsPopupTest, OpensInTwoStagesAboveTheBlockerAndTheBackKeyStepsBackOneAtATime) {
    EnterLevel(true);
    popup->Open();
    EXPECT_TRUE(popup->isOpen);
    EXPECT_TRUE(popup->IsHalfOpen());
    EXPECT_FALSE(PanelShown());
    // The whole list is compared, so a second pause or an early resume would fail as well.
    EXPECT_EQ(levelManager.calls, std::vector<std::string>{"pause"});
    EXPECT_TRUE(blocker->blockerShown);
    // While open, the popup and the dim both move from popups to the overlay, and closing has to
    // bring both back.
    EXPECT_EQ(popup->GetGameObject().Parent(), overlay);
    EXPECT_EQ(dim->Parent(), overlay);
    EXPECT_EQ(input->CurrentView.Get(), popup);

    popup->settingsButton->Press();
    EXPECT_TRUE(popup->isOpen);
    EXPECT_FALSE(popup->IsHalfOpen());
    EXPECT_TRUE(PanelShown());

    Escape();  // fully open: back to the column
    EXPECT_TRUE(popup->isOpen);
    EXPECT_TRUE(popup->IsHalfOpen());
    EXPECT_FALSE(PanelShown());
    // Folding the panel away must not touch the level: it stays paused until the popup itself
    // closes.
    EXPECT_EQ(levelManager.calls, std::vector<std::string>{"pause"});

    Escape();  // half open: closed, the level resumes, the popup goes back to its place
    EXPECT_FALSE(popup->isOpen);
    EXPECT_FALSE(popup->IsHalfOpen());
    EXPECT_EQ(levelManager.calls, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(blocker->blockerShown);
    EXPECT_EQ(popup->GetGameObject().Parent(), popups);
    EXPECT_EQ(dim->Parent(), popups);
    // The parent alone is not enough. At another index the popup could end up behind the dim or in
    // front of the blocker.
    EXPECT_EQ(popup->GetGameObject().SiblingIndex(), 1);
    EXPECT_EQ(dim->SiblingIndex(), 0);
    EXPECT_EQ(ui->OpenedPopupsCount(), 0);
}

// Overriding Animated() is enough to get the real clips, because the test framework calls SetUp on
// the finished object and the virtual call lands here. The tests of the base fixture are not
// repeated for this one.
class AnimatedSettingsPopupTest : public SettingsPopupTest {
protected:
    bool Animated() const override { return true; }
    // Local scale, so the panel's own unfolding is measured apart from the scaling of the whole
    // popup. The x axis stands for the others.
    float Scale(engine::GameObject* object) const { return object->GetTransform().LocalScale().x; }
};

// With its clips the popup scales in as the column, unfolds the settings panel as the second
// stage, folds it away on the back key (hiding it only once folded) and scales out on the
// second back key, hiding its canvas at the end of that clip.
TEST_F(AnimatedSettingsPopupTest, TheStagesPlayTheirClipsAndTheBackKeyFoldsThemAwayInTurn) {
    // Without a controller nothing would scale, and the checks below would fail for a misleading
    // reason.
    ASSERT_TRUE(animator->HasController());
    engine::GameObject* root = &popup->GetGameObject();
    engine::GameObject* panel = popup->settingsContent.Get();
    EnterLevel(true);
    popup->Open();
    // The first sample, at 0.1 s, has to fall inside the clip and the second, at 0.1 + 0.3 = 0.4
    // s, after its end. A clip shorter than 0.1 s or longer than 0.4 s breaks this pair. The panel
    // and closing clips are sampled the same way, at 0.1 s and 0.3 s.
    StepSeconds(0.1f);
    EXPECT_TRUE(popup->IsHalfOpen());
    EXPECT_LT(Scale(root), 1.0f) << "the column scales in";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Scale(root), 1.0f);
    EXPECT_FALSE(PanelShown());

    popup->settingsButton->Press();
    EXPECT_FALSE(popup->IsHalfOpen());
    StepSeconds(0.1f);
    EXPECT_TRUE(PanelShown());
    EXPECT_LT(Scale(panel), 1.0f) << "the panel unfolds";
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Scale(panel), 1.0f);

    Escape();  // fully open: the panel folds away
    // The stage changes at once while the picture lags behind: the popup already counts as half
    // open although the panel is still visible until its clip ends.
    EXPECT_TRUE(popup->IsHalfOpen());
    StepSeconds(0.1f);
    EXPECT_TRUE(PanelShown()) << "hidden before it had folded";
    EXPECT_LT(Scale(panel), 1.0f);
    StepSeconds(0.2f);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(popup->isOpen);

    Escape();  // half open: the popup scales out, then hides
    EXPECT_FALSE(popup->isOpen);
    // The level resumes with the key press and does not wait for the closing clip.
    EXPECT_EQ(levelManager.calls, (std::vector<std::string>{"pause", "resume"}));
    StepSeconds(0.1f);
    EXPECT_TRUE(popup->IsVisible()) << "hidden before its closing clip ended";
    EXPECT_LT(Scale(root), 1.0f);
    StepSeconds(0.2f);
    EXPECT_FALSE(popup->IsVisible());

    // Open again after the cool-down: the column again, never the panel of the last visit.
    StepSeconds(0.3f);
    // By now 0.1 + 0.2 + 0.3 = 0.6 s have passed since the close, so this Open is accepted.
    popup->Open();
    StepSeconds(0.4f);
    EXPECT_TRUE(popup->IsHalfOpen());
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(Scale(root), 1.0f);
}

// A panel asked back while it folds away stays, and a close while the column still scales in
// ends closed: no stage left pending plays after it.
TEST_F(AnimatedSettingsPopupTest, AStageAskedForMidClipWinsOverTheOneItInterrupts) {
    // The first half interrupts a fold with a new press, the second interrupts the opening with a
    // close. In both the last request has to win.
    popup->Open();
    StepSeconds(0.4f);
    popup->settingsButton->Press();
    StepSeconds(0.3f);
    Escape();
    // At 0.1 s the panel is still folding: the test above finds it visible and below full scale at
    // this moment.
    StepSeconds(0.1f);
    popup->settingsButton->Press();  // back while it folds
    // Longer than the 0.3 s in which a fold completes, so a hide left over from the interrupted
    // fold would have happened by now.
    StepSeconds(0.5f);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(popup->IsHalfOpen());
    EXPECT_FLOAT_EQ(Scale(popup->settingsContent.Get()), 1.0f);
    popup->Close();
    // Covers the closing clip and also the delay before the popup may be opened again below.
    StepSeconds(0.5f);
    EXPECT_FALSE(popup->IsVisible());

    popup->Open();
    StepSeconds(0.05f);
    popup->settingsButton->Press();  // the second stage asked for while the column scales in
    // No time is stepped between the press and the close, so the second stage is still waiting for
    // the column when the close arrives.
    popup->Close();
    // Longer than the 0.4 s that opening takes, which gives a forgotten stage time to bring the
    // popup back.
    StepSeconds(0.6f);
    EXPECT_FALSE(popup->isOpen);
    EXPECT_FALSE(popup->IsVisible()) << "a stage left pending reopened the closed popup";
}

// No time is stepped after Close(true), so resuming, hiding and moving back all have to happen
// within the call. It starts from the second stage, where the back key would only return to the
// column.
TEST_F(SettingsPopupTest, AClosingAtOnceAlsoResumesTheLevelAndPutsThePopupBack) {
    EnterLevel(true);
    popup->Open();
    popup->settingsButton->Press();
    popup->Close(true);
    EXPECT_FALSE(popup->isOpen);
    EXPECT_FALSE(popup->IsHalfOpen());
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(levelManager.calls, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(blocker->blockerShown);
    EXPECT_EQ(popup->GetGameObject().Parent(), popups);
    EXPECT_EQ(ui->OpenedPopupsCount(), 0);
}

TEST_F(SettingsPopupTest, FocusLossDuringALevelOpensThePauseMenuOnce) {
    // A running script and a mechanic whose UI allows pausing are both in place before the focus
    // is lost.
    EnterLevel(true);
    ui->OnApplicationFocus(false);
    ASSERT_TRUE(popup->isOpen);
    EXPECT_TRUE(popup->IsHalfOpen());
    ui->OnApplicationFocus(false);  // a second focus loss while half open changes nothing
    EXPECT_TRUE(popup->IsHalfOpen());
    EXPECT_EQ(levelManager.calls, std::vector<std::string>{"pause"});
    // One entry shows that the second focus loss did not register the popup again.
    EXPECT_EQ(ui->OpenedPopupsCount(), 1);
}

TEST_F(SettingsPopupTest, OpeningIsIgnoredWhileLoadingDuringACutsceneAndRightAfterAClose) {
    // Each row pairs a condition with the step that ends it. The second Open has to succeed, which
    // shows that the condition alone held back the first.
    struct Case {
        const char* when;
        std::function<void()> arrange, clear;
    };
    const std::vector<Case> cases = {
        {"a scene loads", [&] { app->loading = true; }, [&] { app->loading = false; }},
        {"a cutscene runs", [&] { launcher->cutsceneRunning = true; }, [&] { launcher->cutsceneRunning = false; }},
        {"0.3 s after a close", [&] { popup->Close(); }, [&] { StepSeconds(0.35f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        CloseAndCoolDown();
        // In the last row this closes a popup that is already closed, and Open follows with no
        // time in between. The delay is therefore expected to start on any call of Close.
        c.arrange();
        popup->Open();
        EXPECT_FALSE(popup->isOpen);
        EXPECT_FALSE(popup->IsHalfOpen());
        c.clear();
        popup->Open();
        EXPECT_TRUE(popup->isOpen);
    }
}

TEST_F(SettingsPopupTest, LeavingRestartingAndQuittingAskFirstAndActOnlyWhenConfirmed) {
    // The field is a pointer to a member, so one loop can press a different button in each row.
    // done counts the effect of that button: 0 after declining, 1 after confirming.
    struct Case {
        const char* button;
        engine::Weak<engine::Button> ROOT_SettingsPopup::* field;
        const char* title;
        std::function<int()> done;
    };
    const std::vector<Case> cases = {
        {"back to map", &ROOT_SettingsPopup::mapButton, "escape_gameplay_title", [&] { return app->Count("LoadMap"); }},
        {"restart", &ROOT_SettingsPopup::restartButton, "ui_restart", [&] { return launcher->restarts; }},
        {"quit", &ROOT_SettingsPopup::quitButton, "escape_main_title", [&] { return world.QuitRequested() ? 1 : 0; }},
    };
    // Entered once for the whole table, so the rows share one level and declining must leave it
    // intact.
    EnterLevel(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CloseAndCoolDown();
        popup->Open();
        engine::Button* button = (popup->*c.field).Get();
        button->Press();
        ASSERT_TRUE(QuestionOpen());
        EXPECT_EQ(QuestionTitle(), c.title);
        EXPECT_TRUE(QuestionHasDecline());
        Decline();
        EXPECT_EQ(c.done(), 0);
        // The question is asked anew for the confirming half, from a popup that was closed and
        // opened again.
        CloseAndCoolDown();
        popup->Open();
        button->Press();
        Confirm();
        EXPECT_EQ(c.done(), 1);
    }
}

TEST_F(SettingsPopupTest, BackToMapTellsWhetherTheLevelFailedOrFinished) {
    // Leaving mid-game reports failed and then finished, in that order; leaving after the end
    // reports finished alone. Only a level that ended with its script, and was not a cutscene
    // watched on its own, also marks the summary as seen and asks for the score animation.
    struct Case {
        const char* when;
        bool timelineRuns, standalone;
        std::vector<std::string> events;
        bool summarySeen, scoreAnimation;
        // Defaults to false, so only the last row, where gameplay runs without a script, has to
        // give it.
        bool gameplayRuns = false;
    };
    const std::vector<Case> cases = {
        {"the script still runs", true, false, {"failed 1_2", "finished 1_2"}, false, false},
        {"the script has ended", false, false, {"finished 1_2"}, true, true},
        {"a cutscene watched on its own ended", false, true, {"finished 1_2"}, false, false},
        // A board mechanic's gameplay plays without a script: leaving it mid-game is no finish.
        {"a gameplay without a script still runs", false, false, {"failed 1_2", "finished 1_2"}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        CloseAndCoolDown();
        // Count looks at the whole list and scoreAnimation stays set once a row turned it on, so
        // both start afresh for each row.
        levelManager.calls.clear();
        launcher->scoreAnimation = false;
        EnterLevel(c.timelineRuns);
        launcher->standalone = c.standalone;
        launcher->gameplayStarted = c.gameplayRuns;
        std::vector<std::string> events;
        auto failed = hub->LevelFailed.Add([&](const std::string& id) { events.push_back("failed " + id); });
        auto finished = hub->LevelFinished.Add([&](const std::string& id) { events.push_back("finished " + id); });
        popup->Open();
        popup->mapButton->Press();
        Confirm();
        // The handlers hold a reference to this round's events, so they have to go before the list
        // does. Left in place, they would write to a dead object in the next round.
        hub->LevelFailed.Remove(failed);
        hub->LevelFinished.Remove(finished);
        // The level is left with its gameplay skipped, and the skip is off again afterwards.
        EXPECT_EQ(Count("back to map, gameplay skipped"), 1);
        EXPECT_FALSE(launcher->skips.gameplay);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Count("summary seen"), c.summarySeen ? 1 : 0);
        EXPECT_EQ(launcher->scoreAnimation, c.scoreAnimation);
    }
}

// Covers two separate reasons for a refusal: an active tutorial chain, tried with the restart
// button, and a level played without the map, tried with the map button.
TEST_F(SettingsPopupTest, LeavingIsRefusedWithAMessageWhereTheLevelForbidsIt) {
    engine::GameObject* tutorials = world.CreateObject("TutorialManager");
    auto* manager = tutorials->AddComponent<Root::ROOT_TutorialManager>();
    EnterLevel(true);

    manager->TutorialChainActive = true;
    popup->Open();
    popup->restartButton->Press();
    ASSERT_TRUE(QuestionOpen());
    EXPECT_EQ(QuestionTitle(), "tut_ui_message_leave_title");
    EXPECT_FALSE(QuestionHasDecline());
    // The message has a single button. Pressing it only closes the message and must not carry out
    // the restart.
    Confirm();
    EXPECT_EQ(launcher->restarts, 0);
    // Cleared so that the second refusal can only come from the profile.
    manager->TutorialChainActive = false;

    auto mapless = std::make_shared<MaplessProfile>();
    Root::ROOT_PlayerProfile::SetCurrent(mapless);
    CloseAndCoolDown();
    popup->Open();
    popup->mapButton->Press();
    EXPECT_EQ(QuestionTitle(), "tut_ui_message_leave_title");
    Confirm();
    EXPECT_EQ(app->Count("LoadMap"), 0);
}

TEST_F(SettingsPopupTest, TheHintsToggleKeepsItsStateUntilTheChangeIsConfirmed) {
    // The test needs hints to be on at first; otherwise switching them off would be no change.
    ASSERT_TRUE(profile->GetCurrentShowHints());
    popup->Open();
    popup->settingsButton->Press();
    engine::Toggle* hints = popup->showHintToggle.Get();
    ASSERT_TRUE(hints->isOn);
    hints->SetIsOn(false);  // the player's click
    // The popup puts the toggle back on while the question is open, so what it shows agrees with
    // the saved value until the player confirms.
    EXPECT_TRUE(hints->isOn);
    EXPECT_EQ(QuestionTitle(), "escape_gameplay_title");
    Decline();
    EXPECT_TRUE(hints->isOn);
    EXPECT_TRUE(profile->GetCurrentShowHints());

    // The same click again: declining must leave the toggle able to ask a second time.
    hints->SetIsOn(false);
    Confirm();
    EXPECT_FALSE(hints->isOn);
    EXPECT_FALSE(profile->GetCurrentShowHints());
}

TEST_F(SettingsPopupTest, TutorialsAndDifficultyApplyAtOnceOutsideAScriptAndAskAndRestartDuringOne) {
    // Each change is run in each situation, 2 x 3 = 6 rounds. click makes the change as the player
    // would, and applied reads the result from the profile, and for tutorials from the manager as
    // well.
    struct Change {
        const char* name;
        std::function<void()> click;
        std::function<bool()> applied;
        const char* title;
    };
    engine::GameObject* tutorials = world.CreateObject("TutorialManager");
    auto* manager = tutorials->AddComponent<Root::ROOT_TutorialManager>();
    const std::vector<Change> changes = {
        {"tutorials off", [&] { popup->showTutorialsToggle->SetIsOn(false); },
         [&] { return !profile->GetCurrentShowEventTutorials() && !manager->AllowTutorials; }, "ui_tutorial_toggle_off_title"},
        {"hard difficulty", [&] { popup->difficultyToggles[2]->SetIsOn(true); },
         [&] { return profile->CurrentDifficulty() == Root::Difficulty::Hard; }, "ui_difficulty_change_title"},
    };
    struct When {
        const char* name;
        bool timeline;
        bool confirm;
        // On the map the change applies without a question and the popup stays open. During a
        // script the popup ends closed either way, and only confirming applies the change and
        // restarts the level once.
        bool applied, asked, restarted, popupOpen;
    };
    const std::vector<When> whens = {
        {"on the map", false, false, true, false, false, true},
        {"during a script, declined", true, false, false, true, false, false},
        {"during a script, confirmed", true, true, true, true, true, false},
    };
    for (const Change& change : changes) {
        for (const When& when : whens) {
            SCOPED_TRACE(std::string(change.name) + ", " + when.name);
            // A confirmed round leaves tutorials off or the difficulty at hard. Both are put back
            // so that the next click is a real change and applied() starts out false.
            profile->SetCurrentShowEventTutorials(true);
            manager->AllowTutorials = true;
            profile->SetCurrentDifficulty(Root::Difficulty::Easy);
            launcher->restarts = 0;
            CloseAndCoolDown();
            // A question still open from an earlier round would be mistaken for one asked in this
            // round.
            if (confirmation->isOpen) confirmation->Close();
            if (when.timeline) EnterLevel(true);
            else {
                launcher->levelID.clear();
                launcher->timeline = nullptr;
                app->duringMap = true;
            }
            popup->Open();
            popup->settingsButton->Press();
            change.click();
            EXPECT_EQ(QuestionOpen(), when.asked);
            if (when.asked) {
                EXPECT_EQ(QuestionTitle(), change.title);
                when.confirm ? Confirm() : Decline();
            }
            EXPECT_EQ(change.applied(), when.applied);
            EXPECT_EQ(launcher->restarts, when.restarted ? 1 : 0);
            EXPECT_EQ(popup->isOpen, when.popupOpen);
        }
    }
}

TEST_F(SettingsPopupTest, TheDifficultyTogglesFollowTheSlotAndAWrongValueBecomesEasy) {
    // stored is written to the profile as it is. Values 1 and 2 select the toggles with the same
    // index, while 7 matches no difficulty and has to come out as easy with toggle 0 on.
    struct Case {
        int stored;
        Root::Difficulty expected;
        int toggleOn;
    };
    const std::vector<Case> cases = {{1, Root::Difficulty::Medium, 1}, {2, Root::Difficulty::Hard, 2}, {7, Root::Difficulty::Easy, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        profile->SetCurrentDifficulty(static_cast<Root::Difficulty>(c.stored));  // a save from elsewhere
        popup->ShowSettings();
        // The profile is checked as well as the toggles: a wrong value has to be replaced in the
        // slot, not just displayed as easy.
        EXPECT_EQ(profile->CurrentDifficulty(), c.expected);
        // Looks at all three, so a second toggle left on from the row before would fail.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(popup->difficultyToggles[static_cast<size_t>(i)]->isOn, i == c.toggleOn) << i;
    }
}

TEST_F(SettingsPopupTest, SaveSuccessfulIsShownOnlyWhenTheSaveReachedTheStore) {
    popup->SaveGame();  // a store without a file cannot write through
    EXPECT_EQ(QuestionTitle(), "ui_save_failed_title");
    // Closed so that the next title can only come from the second save.
    confirmation->Close();
    UsePersistentStore();
    popup->SaveGame();
    EXPECT_EQ(QuestionTitle(), "ui_save_successful_title");
    EXPECT_FALSE(QuestionHasDecline());
}

TEST_F(SettingsPopupTest, TheVersionLabelShowsTheBuildVersionOrNothing) {
    for (const char* version : {"1.4.2 (812)", ""}) {
        SCOPED_TRACE(version);
        app->buildVersion = version;
        // SetUp has already initialised the popup once. A second Init has to read the build
        // version again and replace the old label.
        popup->Init();
        EXPECT_EQ(popup->versionLabel->text, version);
    }
}

TEST_F(SettingsPopupTest, TheCopyButtonPutsTheUserIdOnTheClipboard) {
    // Set before opening, so the test also relies on Open leaving this text alone.
    popup->userIdText->text = "player-7f3a";
    popup->Open();
    popup->copyUserIdButton->Press();
    EXPECT_EQ(engine::Input::Of(world).ClipboardText(), "player-7f3a");
}

// Presses each button twice with no time in between, as a fast double click would, and then checks
// that the effect did not happen twice or undo itself.
TEST_F(SettingsPopupTest, ADoubleClickOnEachButtonIsHarmless) {
    struct Case {
        const char* button;
        engine::Weak<engine::Button> ROOT_SettingsPopup::* field;
        bool level;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"SettingsPanelButton", &ROOT_SettingsPopup::settingsButton, true,
         [&] {
             // The second press must neither fold the panel away again nor pause the level a
             // second time.
             EXPECT_TRUE(popup->isOpen);
             EXPECT_FALSE(popup->IsHalfOpen());
             EXPECT_EQ(Count("pause"), 1);
         }},
        {"HowToPlayButton", &ROOT_SettingsPopup::howToPlayButton, false,
         [&] {
             // Past the column but with the settings panel off: this tells the how-to-play stage
             // from the settings one.
             EXPECT_TRUE(popup->isOpen);
             EXPECT_FALSE(popup->IsHalfOpen());
             EXPECT_FALSE(PanelShown());
         }},
        {"ReturnButton", &ROOT_SettingsPopup::_retrunBtn, true,
         [&] {
             EXPECT_FALSE(popup->isOpen);
             // The second press reaches a popup that is already closed and must not resume the
             // level again.
             EXPECT_EQ(Count("resume"), 1);
         }},
        {"BackToMapButton", &ROOT_SettingsPopup::mapButton, true,
         [&] {
             EXPECT_TRUE(QuestionOpen());
             // Both presses may ask, so the answer is given twice as well. Still, the map may load
             // only once.
             Confirm();
             Confirm();
             EXPECT_EQ(app->Count("LoadMap"), 1);
         }},
        {"RestartButton", &ROOT_SettingsPopup::restartButton, true,
         [&] {
             Confirm();
             Confirm();
             EXPECT_EQ(launcher->restarts, 1);
         }},
        {"QuitButton", &ROOT_SettingsPopup::quitButton, false,
         [&] {
             // Pressing quit closes the popup and leaves the question open. Nothing quits until
             // that is confirmed, which this row does not do.
             EXPECT_FALSE(popup->isOpen);
             EXPECT_TRUE(QuestionOpen());
             EXPECT_FALSE(world.QuitRequested());
         }},
        {"MainMenuButton", &ROOT_SettingsPopup::mainMenuButton, false, [&] { EXPECT_GE(app->Count("LoadMainMenu"), 1); }},
        {"CopyUserIdButton", &ROOT_SettingsPopup::copyUserIdButton, false,
         [&] { EXPECT_EQ(engine::Input::Of(world).ClipboardText(), popup->userIdText->text); }},
    };
    popup->userIdText->text = "player-1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (confirmation->isOpen) confirmation->Close();
        CloseAndCoolDown();
        levelManager.calls.clear();
        // Rows outside a level run on the map, since that is where the main menu button is shown.
        app->duringMap = !c.level;
        if (c.level) EnterLevel(true);
        else {
            launcher->levelID.clear();
            launcher->timeline = nullptr;
        }
        popup->Open();
        engine::Button* button = (popup->*c.field).Get();
        button->Press();
        button->Press();
        c.check();
    }
}

}  // namespace
