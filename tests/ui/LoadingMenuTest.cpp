/*
 * Drives the loading screen by setting the reported progress, stepping the world by exact frame
 * lengths and reading the bar, the visuals, the hint and the character. The first showing through
 * the UI manager initialises the menu and starts a bar routine, which waits while the progress is
 * zero and then moves the shown value after the reported one. Hiding the visuals resets the
 * progress and leaves a new routine waiting, so the same menu serves the next load. The pace comes
 * from loadingScreenMinTime in the shared switches, which the fixture sets anew for each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/ILoadingScreen.h"
#include "ui/LoadingMenu.h"
#include "ui/Menu.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace {

using Root::CONSTANTS;
using Root::LoadingMenu;
using Root::ROOT_UIManager;

// Three animations with different names, so a test can see that the random choice reaches each of
// them.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "length": 1, "width": 0.4}],
  "animations": {
    "bounce": {"duration": 1, "bones": {"body": {"translate": [[0, [0, 0]], [0.5, [0, 0.2]], [1, [0, 0]]]}}},
    "idle": {"duration": 2, "bones": {"body": {"rotate": [[0, 0], [1, 5], [2, 0]]}}},
    "wave": {"duration": 1, "bones": {"body": {"rotate": [[0, -10], [0.5, 10], [1, -10]]}}}}})";

// The loading screen as the base scene holds it, without a bundle manager: the UI manager,
// the menu with its visuals, bar, hint and character, and another menu that was showing.
class LoadingMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With one second, the share of the gap closed in a frame equals the frame's length: 0.25
        // s closes a quarter. It is set every time because one test changes it to zero.
        Root::Reach<Root::Switches>().loadingScreenMinTime = 1;
        // Frames of up to a second count in full; a lower maximum would cut the long steps used
        // here and spoil the expected fills.
        world_.GetTime().SetMaximumDeltaTime(1);
        engine::GameObject* manager = world_.CreateObject("MainManager");
        ui_ = manager->AddComponent<ROOT_UIManager>();
        lang_ = manager->AddComponent<Root::ROOT_LangManager>();
        engine::GameObject* canvas = world_.CreateObject("UICanvas", nullptr, true);
        engine::GameObject* menuObject = world_.CreateObject("LoadingMenu", canvas, true);
        menu_ = menuObject->AddComponent<LoadingMenu>();
        engine::GameObject* visuals = world_.CreateObject("LoadingVisuals", menuObject, true);
        bar_ = world_.CreateObject("LoadingBar", visuals, true)->AddComponent<engine::Image>();
        bar_->type = engine::Image::Type::Filled;
        hint_ = world_.CreateObject("LoadingHint", visuals, true)->AddComponent<engine::Text>();
        // The character sits beside the visuals under the menu, not inside them, so hiding the
        // visuals does not hide it and it has to be switched separately.
        character_ = world_.CreateObject("LoadingCharacter", menuObject, true)->AddComponent<engine::SkeletonAnimation>();
        menu_->loadingVisuals.Reset(visuals);
        menu_->progressBar.Reset(bar_);
        menu_->loadingHint.Reset(hint_);
        menu_->skeletonGraphic.Reset(character_);
        // The menu starts hidden, so ShowMenu is its first showing and the initialisation happens
        // there.
        menuObject->SetActive(false);
        other_ = world_.CreateObject("MainMenu", canvas, true)->AddComponent<Root::Menu>();
        ui_->loadingMenu.Reset(menu_);
        ui_->menus = {other_};
    }

    // The app root's first showing: the menu initialises and its bar routine waits.
    void ShowMenu() { ui_->ShowLoadingMenu(); }
    float Fill() const { return bar_->fillAmount; }
    // The fill expected for a shown progress from 0 to 1: 0 gives 0.01, 0.5 gives 0.5 and 1 gives
    // 0.99. A bar that is still waiting has a fill of exactly 0, which this never returns for that
    // range.
    static float FillFor(float shown) { return 0.01f + 0.98f * shown; }

    engine::World world_;
    ROOT_UIManager* ui_ = nullptr;
    Root::ROOT_LangManager* lang_ = nullptr;
    LoadingMenu* menu_ = nullptr;
    engine::Image* bar_ = nullptr;
    engine::Text* hint_ = nullptr;
    engine::SkeletonAnimation* character_ = nullptr;
    Root::Menu* other_ = nullptr;
};

TEST_F(LoadingMenuTest, ProgressIsStoredUpToOne) {
    const std::vector<std::pair<float, float>> cases = {{1.7f, 1}, {1, 1}, {0.25f, 0.25f}, {0, 0}};
    for (const auto& [given, stored] : cases) {
        menu_->SetProgress(given);
        EXPECT_FLOAT_EQ(menu_->ActualProgress(), stored) << given;
    }
}

// Values outside 0 to 1 are cut at both ends before the fill is worked out, so -2 gives 0.01 and 3
// gives 0.99.
TEST_F(LoadingMenuTest, BarFillShowsOneToNinetyNinePercent) {
    const std::vector<std::pair<float, float>> cases = {{0, 0.01f}, {1, 0.99f}, {0.5f, 0.5f}, {-2, 0.01f}, {3, 0.99f}};
    for (const auto& [value, fill] : cases) {
        menu_->SetLoadBarFill(value);
        EXPECT_FLOAT_EQ(Fill(), fill) << value;
    }
}

TEST_F(LoadingMenuTest, BarWaitsEmptyWhileTheReportedProgressStaysZero) {
    ShowMenu();
    ASSERT_TRUE(menu_->LoadingBarInProgress());
    // Thirty seconds pass, far more than the minimum time, so time alone must not move the bar.
    for (int i = 0; i < 120; ++i) world_.Step(0.25f);
    EXPECT_TRUE(menu_->LoadingBarInProgress());
    EXPECT_FLOAT_EQ(Fill(), 0);
}

TEST_F(LoadingMenuTest, BarClosesAShareOfTheGapThenRunsLinearlyToFullInTheMinTime) {
    ShowMenu();
    // Half-second frame, min time 1 s: the bar closes half of the gap to 0.8.
    menu_->SetProgress(0.8f);
    // Half of the one second closes half of 0.8, so 0.4 is shown and the fill is 0.01 + 0.98 * 0.4
    // = 0.402.
    world_.Step(0.5f);
    EXPECT_FLOAT_EQ(Fill(), FillFor(0.4f));
    // Progress reaches 1 while the bar shows 0.4: eight eighth-second frames, linear to full.
    menu_->SetProgress(1);
    // The remaining 0.6 is spread evenly, 0.075 a frame, so 0.7 is shown after the fourth. The
    // routine must end in the same frame in which the bar is full, not one later.
    for (int frame = 1; frame <= 8; ++frame) {
        world_.Step(0.125f);
        EXPECT_NEAR(Fill(), FillFor(0.4f + 0.6f * frame / 8), 1e-5f) << "frame " << frame;
        EXPECT_EQ(menu_->LoadingBarInProgress(), frame < 8) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(Fill(), 0.99f);
}

TEST_F(LoadingMenuTest, ZeroMinTimeFillsAtOnce) {
    // Frame time divided by the minimum time has no usable value at zero, so the bar is expected
    // to close the whole gap in one frame.
    Root::Reach<Root::Switches>().loadingScreenMinTime = 0;
    ShowMenu();
    menu_->SetProgress(0.5f);
    world_.Step(0.125f);
    EXPECT_FLOAT_EQ(Fill(), FillFor(0.5f));
    menu_->SetProgress(1);
    world_.Step(0);  // even a frame without time ends it
    EXPECT_FLOAT_EQ(Fill(), 0.99f);
    EXPECT_FALSE(menu_->LoadingBarInProgress());
}

TEST_F(LoadingMenuTest, BarRoutineStartsOnlyWhileTheMenuShowsAndOutlivesItsHiding) {
    // The menu has not been shown yet, so the reset must not start a routine.
    menu_->ResetProgressBar();
    EXPECT_FALSE(menu_->LoadingBarInProgress());
    ShowMenu();
    menu_->SetProgress(0.5f);
    // This puts the loading menu away too, while its routine has to go on without an active
    // object.
    ui_->HideMenus();
    ASSERT_FALSE(menu_->gameObject()->ActiveSelf());
    world_.Step(0.25f);
    // A quarter of the gap of 0.5 is 0.125.
    EXPECT_FLOAT_EQ(Fill(), FillFor(0.125f));
    EXPECT_TRUE(menu_->LoadingBarInProgress());
}

TEST_F(LoadingMenuTest, RestartReplacesTheRunningRoutineWithAnEmptyWaitingOne) {
    ShowMenu();
    menu_->SetProgress(0.5f);
    world_.Step(0.25f);
    ASSERT_GT(Fill(), 0);
    menu_->ResetProgressBar();
    EXPECT_FLOAT_EQ(menu_->ActualProgress(), 0);
    EXPECT_FLOAT_EQ(Fill(), 0);
    // A full minimum time passes. Any value written through SetLoadBarFill would leave at least
    // 0.01, so a fill of exactly 0 shows that no routine has moved the bar.
    for (int i = 0; i < 4; ++i) world_.Step(0.25f);
    EXPECT_FLOAT_EQ(Fill(), 0);  // the old routine is gone, the new one waits
    EXPECT_TRUE(menu_->LoadingBarInProgress());
}

TEST_F(LoadingMenuTest, ShowHidesTheOtherMenusAndLiftsTheCurtainHideDropsItAndKeepsTheMenu) {
    ShowMenu();
    // A fade is started first, so that showing the visuals has a curtain to lift.
    ui_->FadeOut(0.5f, 1);
    menu_->ShowLoadingVisuals();
    EXPECT_FALSE(other_->gameObject()->ActiveSelf());
    EXPECT_EQ(ui_->CurrentMenu(), menu_);
    EXPECT_TRUE(menu_->Visible());
    EXPECT_TRUE(menu_->loadingVisuals->ActiveSelf());
    EXPECT_TRUE(character_->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(ui_->curtainOpacity, 0);
    EXPECT_FALSE(ui_->curtainShown);

    menu_->SetProgress(0.6f);
    world_.Step(0.25f);
    menu_->HideLoadingVisuals();
    EXPECT_FALSE(menu_->Visible());
    EXPECT_FALSE(menu_->loadingVisuals->ActiveSelf());
    EXPECT_FALSE(character_->gameObject()->ActiveSelf());
    // Only the visuals and the character go. The menu itself stays active behind the dropped
    // curtain.
    EXPECT_TRUE(menu_->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(ui_->curtainOpacity, 1);
    EXPECT_TRUE(ui_->curtainShown);
    EXPECT_FLOAT_EQ(menu_->ActualProgress(), 0);
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_TRUE(menu_->LoadingBarInProgress());  // waiting for the next preparation
}

// Hints are drawn from both lists together and then translated. With both lists empty the hint is
// an empty text, and a key without a translation is shown as it is.
TEST_F(LoadingMenuTest, HintIsATranslatedKeyOfTheGenericAndTheProjectsHints) {
    auto* config = world_.CreateObject("config")->AddComponent<Root::ROOT_MainConfig>();
    Root::ROOT_MainConfig::Use(config);
    lang_->translations = {{"hint_generic", "Generic hint"}, {"hint_project", "Project hint"}};
    struct Case {
        std::vector<std::string> generic, project;
        std::set<std::string> shown;
    };
    const std::vector<Case> cases = {
        {{}, {}, {""}},
        {{"hint_generic"}, {}, {"Generic hint"}},
        {{}, {"hint_project"}, {"Project hint"}},
        {{"hint_generic"}, {"hint_project"}, {"Generic hint", "Project hint"}},
        {{"hint_untranslated"}, {}, {"hint_untranslated"}},
    };
    // A fixed seed makes the draws the same in every run, so the sets compared below do not change
    // by chance.
    menu_->SeedRandom(7);
    for (const Case& c : cases) {
        menu_->genericLoadingScreenHints = c.generic;
        config->projectLoadingScreenHints = c.project;
        std::set<std::string> shown;
        // Many draws are collected into a set, so the check covers both that each hint turns up
        // and that nothing else does.
        for (int i = 0; i < 64; ++i) shown.insert(menu_->GetRandomLoadingHint());
        EXPECT_EQ(shown, c.shown) << c.generic.size() << " generic, " << c.project.size() << " project";
    }
    // The screen shows one when it shows.
    menu_->genericLoadingScreenHints = {"hint_generic"};
    // With one hint left to choose from, the text on the screen is certain whatever the random
    // state is.
    config->projectLoadingScreenHints.clear();
    ShowMenu();
    menu_->ShowLoadingVisuals();
    EXPECT_EQ(hint_->text, "Generic hint");
}

TEST_F(LoadingMenuTest, CharacterPlaysARandomAnimationOnUnscaledTime) {
    character_->SetSkeletonData(engine::SkeletonData::Parse(kSkeleton, "test"));
    ShowMenu();
    menu_->SeedRandom(3);
    std::set<std::string> played;
    for (int i = 0; i < 32; ++i) {
        // Each showing chooses again, even while the visuals are already up.
        menu_->ShowLoadingVisuals();
        auto current = character_->GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_TRUE(current->loop);
        played.insert(current->animation);
    }
    EXPECT_EQ(played, (std::set<std::string>{"bounce", "idle", "wave"}));
    EXPECT_TRUE(character_->unscaledTime);
    // It moves while the game clock stands.
    world_.GetTime().SetTimeScale(0);
    const float before = character_->GetCurrent(0)->trackTime;
    // With the time scale at zero, a track on game time would stand still. This one must advance
    // by the full quarter second.
    world_.Step(0.25f);
    EXPECT_FLOAT_EQ(character_->GetCurrent(0)->trackTime, before + 0.25f);
}

TEST_F(LoadingMenuTest, WithoutALoadingCharacterBundleTheMenuStillInitialisesAndKeepsItsGraphic) {
    // Keeping this pointer holds the data alive, so the comparison by address below proves that
    // the graphic was not replaced.
    auto configured = engine::SkeletonData::Parse(kSkeleton, "configured");
    character_->SetSkeletonData(configured);
    EXPECT_FALSE(menu_->Initialized());
    ShowMenu();
    // Initialising may take some frames, so the loop gives it up to ten and stops as soon as it is
    // done.
    for (int i = 0; i < 10 && !menu_->Initialized(); ++i) world_.Step(0.125f);
    EXPECT_TRUE(menu_->Initialized());
    EXPECT_EQ(character_->Data(), configured.get());
    // The first initialisation hid the visuals and dropped the curtain; later ones do not.
    EXPECT_FALSE(menu_->Visible());
    menu_->ShowLoadingVisuals();
    ui_->ShowLoadingMenu();
    EXPECT_TRUE(menu_->Visible());
}

}  // namespace

namespace {

TEST_F(LoadingMenuTest, TheLoadingScreenCountsAsShownWhileTheMenuIsUpWithItsVisuals) {
    Root::ILoadingScreen* screen = Root::Reach<Root::ILoadingScreen>();
    // The loading screen found through Reach is the UI manager itself, which answers for its menu.
    ASSERT_EQ(screen, ui_);
    EXPECT_FALSE(screen->LoadingScreenVisible());
    ShowMenu();
    menu_->ShowLoadingVisuals();
    EXPECT_TRUE(screen->LoadingScreenVisible());
    menu_->HideLoadingVisuals();
    EXPECT_FALSE(screen->LoadingScreenVisible());
    // Visuals left on in a menu that was put away show nothing.
    menu_->ShowLoadingVisuals();
    // Only the menu's object is switched off and the visuals stay on, so the answer has to depend
    // on both.
    menu_->GetGameObject().SetActive(false);
    EXPECT_FALSE(screen->LoadingScreenVisible());
}

}  // namespace
