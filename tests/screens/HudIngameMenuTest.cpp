// The game's in-game menu: switching the mechanics' own menus, its buttons through cutscenes,
// gameplay and minigames, the score reaching the current HUD, and the HUD's slide-in.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HudWorld.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/IIngameMenu.h"
#include "screens/ROOT_IngameMenu.h"
#include "screens/ROOT_ScoreBased_HUD.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"

namespace {

using Root::ROOT_IngameMenu;

// Counts the skips it is asked for.
class SkipLauncher : public testsupport::FakeLevelLauncher {
public:
    // Each entry holds the arguments of one call, startNext first and ignoreBreaks second, so a
    // test can check both how often a skip was asked for and with which flags.
    std::vector<std::pair<bool, bool>> timelineSkips;
    void SkipCurrentTimeline(bool startNext, bool ignoreBreaks) override { timelineSkips.emplace_back(startNext, ignoreBreaks); }
};

// The main sheets are in, with an empty story-levels sheet.
class SheetsRoot : public testsupport::FakeAppRoot {
public:
    // mainSheets points at this object's own member, so the pointer is good for exactly as long as
    // this component lives.
    SheetsRoot() : sheets("main") {
        sheets.StoryLevelsSheet = std::make_unique<Root::ROOT_StoryLevelsSheet>("", "StoryLevels");
        mainSheets = &sheets;
    }
    Root::ROOT_MainSpreadSheet sheets;
};

using hudtest::FakeMechanicMenu;

// Tests call Build first, as the pointers below are null until then. Build makes no mechanic's
// menu: a test that needs one adds it and names it in the model before it shows the game menu.
class HudIngameMenuTest : public hudtest::HudWorld {
protected:
    // The UI manager with the settings popup and the tutorial layer, and the game menu with
    // its two buttons, hidden until shown.
    void Build() {
        engine::GameObject* managerObject = world->CreateObject("UIManager");
        ui = managerObject->AddComponent<Root::ROOT_UIManager>();
        engine::GameObject* popups = UiObject("Popups", nullptr);
        engine::GameObject* popupObject = UiObject("SettingsPopup", popups);
        popupObject->AddComponent<engine::Canvas>();
        settings = popupObject->AddComponent<Root::Popup>();
        settings->Init();
        ui->settingsPopup.Reset(settings);
        // The tutorial canvas gets a parent of its own because the minigame test expects the
        // raised menu button to land in this layer, beside the canvas and not inside it.
        top = UiObject("TopLayer", nullptr);
        ui->UITutorialBubbleCanvas.Reset(UiObject("UITutorialBubbleCanvas", top));

        menuObject = UiObject("GameplayMenu", nullptr);
        // Switched off before the component is added, so the menu begins uninitialised. The
        // resizing test depends on that when it calls the menu ahead of ShowMenu.
        menuObject->SetActive(false);
        menu = menuObject->AddComponent<ROOT_IngameMenu>();
        buttons = UiObject("Buttons", menuObject);
        skip = UiObject("SkipButton", buttons)->AddComponent<engine::Button>();
        menuButton = UiObject("MenuButton", buttons)->AddComponent<engine::Button>();
        menu->skipButton.Reset(skip);
        menu->menuButton.Reset(menuButton);
        banner = UiObject("StartGameplayInfo", menuObject);
        menu->_startGameplayInfo.Reset(banner);
        ui->gamePlayMenu.Reset(menu);
        launcher = world->CreateObject("launcher")->AddComponent<SkipLauncher>();
    }
    // Under menuObject the fake is among the menus that the game menu switches on and off. With a
    // null parent it stands outside that hierarchy and is reached through the model's IngameMenu.
    FakeMechanicMenu* MechanicMenu(engine::GameObject* parent, const std::string& name) {
        return UiObject(name, parent)->AddComponent<FakeMechanicMenu>();
    }
    // The extra frame lets the menu finish initialising and switch the mechanics' menus before
    // this returns, provided that each of those has initialised itself.
    void ShowMenu() {
        ui->ShowGameplayMenu();
        Frames(1);
    }

    // Filled by Build and not deleted here: the objects are made through the world, and these only
    // point at them.
    Root::ROOT_UIManager* ui = nullptr;
    Root::Popup* settings = nullptr;
    engine::GameObject* top = nullptr;
    engine::GameObject* menuObject = nullptr;
    engine::GameObject* buttons = nullptr;
    engine::GameObject* banner = nullptr;
    ROOT_IngameMenu* menu = nullptr;
    engine::Button* skip = nullptr;
    engine::Button* menuButton = nullptr;
    SkipLauncher* launcher = nullptr;
};

TEST_F(HudIngameMenuTest, ShowingTheMenuLeavesOnlyTheCurrentMechanicsMenuActive) {
    Build();
    FakeMechanicMenu* current = MechanicMenu(menuObject, "E_IngameMenu");
    // Both fakes hang under menuObject and differ only in that the model names the first, so the
    // second shows that the choice goes by the current menu.
    FakeMechanicMenu* other = MechanicMenu(menuObject, "TM_IngameMenu");
    Model().IngameMenu.Set(current, current);
    Connect();
    ShowMenu();
    EXPECT_TRUE(menu->Initialized());
    EXPECT_TRUE(current->GetGameObject().ActiveSelf());
    EXPECT_FALSE(other->GetGameObject().ActiveSelf());
}

TEST_F(HudIngameMenuTest, NoMenuIsSwitchedUntilEveryMechanicsMenuHasInitialised) {
    Build();
    FakeMechanicMenu* current = MechanicMenu(menuObject, "E_IngameMenu");
    FakeMechanicMenu* late = MechanicMenu(menuObject, "TM_IngameMenu");
    late->initialized = false;
    Model().IngameMenu.Set(current, current);
    Connect();
    ShowMenu();
    // Five frames with one menu not ready must change nothing: a single late menu holds back the
    // switch for all, itself included.
    Frames(5);
    EXPECT_TRUE(late->GetGameObject().ActiveSelf());
    late->initialized = true;
    // One frame is enough once the flag turns, so readiness has to be looked at again frame by
    // frame.
    Frames(1);
    EXPECT_FALSE(late->GetGameObject().ActiveSelf());
    EXPECT_TRUE(current->GetGameObject().ActiveSelf());
}

TEST_F(HudIngameMenuTest, WithoutAMechanicEveryMechanicsMenuIsSwitchedOff) {
    Build();
    FakeMechanicMenu* one = MechanicMenu(menuObject, "E_IngameMenu");
    // The model was given no menu, so there is no current one to spare, and the two accessors
    // below must answer null instead of reaching through a missing mechanic.
    ShowMenu();
    EXPECT_FALSE(one->GetGameObject().ActiveSelf());
    EXPECT_EQ(menu->currentHUD(), nullptr);
    EXPECT_EQ(menu->objectives(), nullptr);
}

TEST_F(HudIngameMenuTest, TheButtonsFollowCutscenesAndGameplay) {
    Build();
    FakeMechanicMenu* mechanic = MechanicMenu(nullptr, "E_IngameMenu");
    Model().IngameMenu.Set(mechanic, mechanic);
    Connect();
    ShowMenu();
    // The steps run in order on one menu, so each starts from the buttons the last one left. The
    // gameplay rows thus prove that shown buttons are hidden again. The two level cutscene rows
    // differ only in the second argument, which decides for both buttons.
    struct Step {
        const char* what;
        std::function<void()> run;
        bool skipShown, menuShown;
    };
    const Step steps[] = {
        {"game cutscene", [&] { menu->StartGameCutscene(true); }, true, false},
        {"gameplay", [&] { menu->StartGameplay(false); }, false, false},
        {"level cutscene with its UI", [&] { menu->StartLevelCutscene(true, true, true); }, true, true},
        {"gameplay again", [&] { menu->StartGameplay(false); }, false, false},
        {"level cutscene without UI", [&] { menu->StartLevelCutscene(true, false, true); }, false, false},
        {"mystery location", [&] { menu->StartMysteryLocation(true); }, true, true},
    };
    for (const Step& s : steps) {
        s.run();
        EXPECT_EQ(skip->GetGameObject().ActiveSelf(), s.skipShown) << s.what;
        EXPECT_EQ(menuButton->GetGameObject().ActiveSelf(), s.menuShown) << s.what;
    }
    // A game cutscene is not the mechanic's business; the others are forwarded.
    EXPECT_EQ(std::count(mechanic->calls.begin(), mechanic->calls.end(), "gameplay"), 2);
    // Both level cutscenes count, even the one without UI. Were the game cutscene forwarded as
    // well, this would be 3.
    EXPECT_EQ(std::count(mechanic->calls.begin(), mechanic->calls.end(), "cutscene"), 2);
    EXPECT_EQ(std::count(mechanic->calls.begin(), mechanic->calls.end(), "mystery"), 1);
    // Once the camera settles on a cutscene the HUD is hidden until gameplay turns it on.
    EXPECT_FALSE(menu->CurrentVisibilityHUD());
    menu->SetVisibleHUD(true);
    EXPECT_TRUE(menu->CurrentVisibilityHUD());
}

TEST_F(HudIngameMenuTest, ADoubleClickOnSkipSkipsOnceAndHidesTheButton) {
    Build();
    ShowMenu();
    menu->StartGameCutscene(true);
    // No frame runs between the two presses, so whatever stops the second one must take effect
    // within the first press and cannot wait for an update.
    skip->Press();
    skip->Press();
    ASSERT_EQ(launcher->timelineSkips.size(), 1u);
    EXPECT_EQ(launcher->timelineSkips[0], std::make_pair(true, false));
    EXPECT_FALSE(skip->GetGameObject().ActiveSelf());
    menu->StartLevelCutscene(true, true, true);  // the next cutscene shows it again
    EXPECT_TRUE(skip->GetGameObject().ActiveSelf());
}

TEST_F(HudIngameMenuTest, ADoubleClickOnTheMenuButtonOpensTheSettingsPopupOnce) {
    Build();
    ShowMenu();
    // The cutscene with its UI is what brings the menu button up; gameplay would leave it hidden.
    menu->StartLevelCutscene(true, true, true);
    int opened = 0;
    // Openings are counted because IsOpen alone reads the same after one opening or two.
    hub->PopupOpened.Add([&opened](Root::Popup*) { ++opened; });
    menuButton->Press();
    menuButton->Press();
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ui->OpenedPopupsCount(), 1);
}

TEST_F(HudIngameMenuTest, TheMenuButtonRisesAboveAMinigameAndReturnsWhenItEnds) {
    Build();
    ShowMenu();
    // An assertion that stops the test: the return checked at the end means nothing unless the
    // button started under this parent.
    ASSERT_EQ(menuButton->GetTransform().Parent(), &buttons->GetTransform());
    // The minigame passed is null, so the handlers for start and finish must work from the event
    // alone.
    hub->OnMinigameStart(nullptr);
    EXPECT_EQ(menuButton->GetTransform().Parent(), &top->GetTransform());
    hub->OnMinigameFinish(nullptr);  // also after an interrupted one: the event is the same
    EXPECT_EQ(menuButton->GetTransform().Parent(), &buttons->GetTransform());
}

TEST_F(HudIngameMenuTest, TheBannerWaitsForItsConditionAndAnySubStateHidesIt) {
    Build();
    ShowMenu();
    // Hidden by hand, so that if it is active later, the routine must have done it.
    banner->SetActive(false);
    bool curtainGone = false;
    // The condition captures the flag by reference, so the running routine sees it change. The
    // flag must therefore outlive the wait, which ends in the frame after it turns true.
    menu->StartRoutine(menu->ShowStartGameplayText([&curtainGone] { return curtainGone; }));
    Frames(3);
    EXPECT_FALSE(banner->ActiveSelf());
    curtainGone = true;
    Frames(1);
    EXPECT_TRUE(banner->ActiveSelf());
    menu->ResetStartGameplayInfo();
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(HudIngameMenuTest, ResizingAndOffsetsWaitForTheMenusInitialisation) {
    Build();
    FakeMechanicMenu* mechanic = MechanicMenu(nullptr, "E_IngameMenu");
    Model().IngameMenu.Set(mechanic, mechanic);
    Connect();
    // Calls made before initialisation are dropped, not queued: the list at the end holds one
    // resize and one offsets, where a replay would give two of each.
    menu->ResizeHUDs(10, 10);
    menu->SetMenusUIOffsets(nullptr);
    EXPECT_TRUE(mechanic->calls.empty());
    ShowMenu();
    menu->ResizeHUDs(10, 10);
    menu->SetMenusUIOffsets(nullptr);
    // This one call accounts for the last two entries, "horizontal" and then "visible". The
    // comparison is exact, so an extra forwarded call or another order fails too.
    menu->ShowHudHorrizontalBottom(108);
    EXPECT_EQ(mechanic->calls, (std::vector<std::string>{"resize", "offsets", "horizontal", "visible"}));
}

// Tests call Build and then ConnectHud, which leaves the HUD inactive and not initialised. When to
// call Init and when to activate it is left to each test, since the outcome depends on that order.
class HudOnMenuTest : public HudIngameMenuTest {
protected:
    // A score HUD that the mechanic's menu holds as current.
    Root::ROOT_ScoreBased_HUD* ConnectHud() {
        mechanic = MechanicMenu(nullptr, "E_IngameMenu");
        Model().IngameMenu.Set(mechanic, mechanic);
        Connect();
        engine::GameObject* object = UiObject("HUD Horizontal", &mechanic->GetGameObject(), {1280, 110});
        // Switched off before the component is added, so nothing that happens on showing runs
        // until a test activates the HUD.
        object->SetActive(false);
        auto* hud = object->AddComponent<Root::ROOT_ScoreBased_HUD>();
        hud->scoreLabel.Reset(UiObject("Score", object)->AddComponent<engine::Text>());
        mechanic->SetCurrentHUD(hud);
        return hud;
    }
    FakeMechanicMenu* mechanic = nullptr;
};

TEST_F(HudOnMenuTest, ScoreReachesTheCurrentHudOnlyWhileItIsShown) {
    Build();
    Root::ROOT_ScoreBased_HUD* hud = ConnectHud();
    ASSERT_EQ(menu->currentHUD(), hud);
    hud->Init();
    ui->AddScore(5);  // hidden: nothing counts
    // Just over the two seconds a count-up takes, so a gain that had been accepted would be fully
    // visible by now.
    Seconds(2.1f);
    EXPECT_EQ(hud->DisplayedScore(), 0);
    hud->GetGameObject().SetActive(true);
    ui->AddScore(5);
    Seconds(2.1f);
    // 5 and not 10: the gain made while the HUD was hidden is lost, not saved up for its next
    // showing.
    EXPECT_EQ(hud->DisplayedScore(), 5);
}

TEST_F(HudOnMenuTest, ADoubleClickOnTheHudsMenuButtonOpensTheSettingsPopupOnce) {
    Build();
    Root::ROOT_ScoreBased_HUD* hud = ConnectHud();
    auto* button = UiObject("MenuButton", &hud->GetGameObject())->AddComponent<engine::Button>();
    // ConnectHud sets no button, so it has to be assigned before the first active frame, when the
    // HUD hooks it up.
    hud->menuButton.Reset(button);
    hud->Init();
    hud->GetGameObject().SetActive(true);
    Frames(1);  // the HUD wires its button when it first starts
    int opened = 0;
    hub->PopupOpened.Add([&opened](Root::Popup*) { ++opened; });
    button->Press();
    button->Press();
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_EQ(opened, 1);
}

TEST_F(HudOnMenuTest, TheSlideInRunsOnRealTimeOnEveryShowingAfterInitialisation) {
    Build();
    launcher->levelID.clear();  // no level is being played
    // The sheets are present, so the missing caption at the end cannot be put down to missing
    // sheets.
    world->CreateObject("app")->AddComponent<SheetsRoot>();
    Root::ROOT_ScoreBased_HUD* hud = ConnectHud();
    engine::Text* caption = UiObject("Level", &hud->GetGameObject())->AddComponent<engine::Text>();
    hud->levelLabel.Reset(caption);
    hud->_startPositionForAnimation = {0, -200, 0};
    hud->_targetPosition = {0, 40, 0};
    engine::RectTransform* rect = hud->GetGameObject().GetRectTransform();
    // A spot that is neither the start nor the target of the slide, so finding the HUD still here
    // proves that no slide began.
    rect->SetAnchoredPosition({5, 5});
    hud->GetGameObject().SetActive(true);  // not initialised yet: it stays put
    Frames(1);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{5, 5}));
    // Hidden again so that the activation after Init counts as a new showing.
    hud->GetGameObject().SetActive(false);

    hud->Init();
    // With the game clock stopped, movement can come only from real time.
    world->GetTime().SetTimeScale(0);
    hud->GetGameObject().SetActive(true);
    Frames(20);  // a third of a second
    const engine::Vec2 midway = rect->AnchoredPosition();
    EXPECT_GT(midway.y, -200);
    EXPECT_LT(midway.y, 40);
    // Fifty frames in all, about 0.83 s: by then the slide must have ended exactly on the target,
    // with no remainder.
    Frames(30);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{0, 40}));
    // No level is being played: no caption is written.
    EXPECT_EQ(caption->text, "");
}

}  // namespace
