/*
 * Drives the UI manager in a small world and checks what it shows, hides and announces. Fakes
 * stand in for the level launcher, the mechanic's UI, the menus, the pause popup and the bubble
 * canvas; they count calls or return what a test sets. The fixture puts the event hub and the
 * manager on one object, and tests listen at the hub for what the manager announces. Fades and
 * delayed menu starts advance only when the world is stepped, so tests step it by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/IUIManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "core/Services.h"
#include "ui/IBubbleCanvas.h"
#include "ui/IPauseMenu.h"
#include "ui/Menu.h"
#include "ui/MenuBackground.h"
#include "ui/Popup.h"
#include "ui/ROOT_BackButtonMenu.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinTypes.h"
#include "support/FakeLevelLauncher.h"
#include "core/Difficulty.h"
#include "core/ROOT_DebugManager.h"

namespace {

using Root::Menu;
using Root::MenuBackground;
using Root::Popup;
using Root::ROOT_UIManager;

// A running level or none.
class Launcher : public testsupport::FakeLevelLauncher {
public:
    // An empty levelID means that no level runs. Tests start that way and set an ID such as "4_1"
    // when they need a running level.
    Launcher() { levelID.clear(); }
};

// The mechanic's UI, which may refuse the pause menu.
class MechanicUI : public engine::Object, public Mechanics::IUIManager {
public:
    // Read anew on each CanPauseGame call, so a test can change it between two focus losses.
    bool canPause = true;
    bool CanPauseGame() const override { return canPause; }
    engine::GameObject* GetLevelButtonPrefab() const override { return nullptr; }
};

// Becomes ready when told.
class SlowMenu : public Menu {
public:
    // Set by the test; until then IsReadyToInit holds back the Init that Enable asks for.
    bool ready = false;
    int inits = 0;
    bool IsReadyToInit() const override { return ready; }
    // The base Init runs as well, so the menu behaves like a real one while its initialisations
    // are counted.
    void Init() override {
        Menu::Init();
        ++inits;
    }
};

// Counts the clicks that get through. It doesn't report the back action as finished; the test does
// that itself, to control how long the button stays blocked.
class CountingBackMenu : public Root::ROOT_BackButtonMenu {
public:
    int backs = 0;

protected:
    void OnBackButtonClick() override { ++backs; }
};

// The pause menu's two stages: half open is its first, which need not pause by itself.
class StagedSettings : public Popup, public Root::IPauseMenu {
public:
    bool halfOpen = false;
    bool IsHalfOpen() const override { return halfOpen; }
};

// Stands in for the main bubble canvas while it lives.
class CountingBubbles : public engine::Component, public Root::IBubbleCanvas {
public:
    int destroyed = 0;
    // Registers itself as the bubble canvas service on waking and withdraws when destroyed, so
    // that the manager doesn't reach a canvas that is gone.
    void Awake() override { Root::Provide<Root::IBubbleCanvas>(this); }
    void OnDestroy() override { Root::Withdraw<Root::IBubbleCanvas>(this); }
    void DestroyAllBubbles() override { ++destroyed; }
};

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* manager = world_.CreateObject("MainManager");
        hub_ = manager->AddComponent<Root::ROOT_EventManager>();
        ui_ = manager->AddComponent<ROOT_UIManager>();
        // Tests change the launcher's levelID to start or end a level; the launcher itself belongs
        // to world_.
        launcher_ = world_.CreateObject("LevelLauncher")->AddComponent<Launcher>();
    }
    // The current mechanic is set through a static call, not on an object of the fixture, so it is
    // reset by hand. gtest runs TearDown before the members are destroyed, so world_ still exists
    // here.
    void TearDown() override { Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE); }

    // Gives back a popup that is already initialised, and therefore closed.
    template <class T = Popup>
    T* MakePopup(const std::string& name) {
        engine::GameObject* object = world_.CreateObject(name, nullptr, true);
        object->AddComponent<engine::Canvas>();
        T* popup = object->AddComponent<T>();
        popup->Init();
        return popup;
    }
    // Unlike MakePopup this doesn't call Init, so a test can watch when a menu is initialised.
    template <class T = Menu>
    T* MakeMenu(const std::string& name) {
        return world_.CreateObject(name, nullptr, true)->AddComponent<T>();
    }
    // Gives the mechanic's model the fixture's UI before making the mechanic current, so canPause
    // decides from the start. Without this call there is no current mechanic, and losing focus
    // doesn't pause.
    void MakeMechanicCurrent() {
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        model->UIManager.Set(&mechanicUI_, &mechanicUI_);
        Mechanics::MechanicsConnector::SetCurrentMechanic("TM");
    }
    // Advances in steps of 0.05 s: 0.2 s takes about four steps, and float rounding may add one.
    // Tests that need a finished fade therefore wait well beyond its length, 1 s for a fade of 0.5
    // s.
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) world_.Step(0.05f);
    }

    // The raw pointers below point into this world, which owns their objects.
    engine::World world_;
    Root::ROOT_EventManager* hub_ = nullptr;
    ROOT_UIManager* ui_ = nullptr;
    Launcher* launcher_ = nullptr;
    MechanicUI mechanicUI_;
};

// Losing focus opens the settings popup as the pause menu only while a level runs with a
// mechanic that allows it, no pausing popup is open and no scene is loading.
TEST_F(UIManagerTest, FocusLossOpensThePauseMenuOnlyWhenALevelCanBePaused) {
    struct Case {
        const char* name;
        bool duringLevel, mechanic, canPause, settingsOpen, otherPausingOpen;
        bool opens;
    };
    // Each row after the first changes one condition of the running level, so a failure points to
    // the condition that was ignored.
    const std::vector<Case> cases = {
        {"a running level", true, true, true, false, false, true},
        {"on the map", false, true, true, false, false, false},
        {"a level without a current mechanic", true, false, true, false, false, false},
        {"the mechanic refuses", true, true, false, false, false, false},
        {"the settings popup is already open", true, true, true, true, false, false},
        {"another pausing popup is open", true, true, true, false, true, false},
    };
    Popup* settings = MakePopup<StagedSettings>("Settings");
    Popup* other = MakePopup("Briefing");
    ui_->settingsPopup.Reset(settings);
    ui_->briefingPopup.Reset(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Init closes both popups again, since an earlier row may have left one open.
        settings->Init();
        other->Init();
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        launcher_->levelID = c.duringLevel ? "4_1" : "";
        mechanicUI_.canPause = c.canPause;
        if (c.mechanic) MakeMechanicCurrent();
        if (c.settingsOpen) settings->Open();
        if (c.otherPausingOpen) other->Open();
        std::vector<Popup*> shown;
        // Subscribed only after the row has opened its own popups, so that just those opened by
        // the focus loss are counted.
        const auto subscription = hub_->PopupShow.Add([&shown](Popup* p) { shown.push_back(p); });
        ui_->OnApplicationFocus(false);
        ui_->OnApplicationFocus(true);  // regaining focus does nothing
        // The listener holds a reference to shown, which ends with this row while the hub lives
        // on; left subscribed, it would write to a dead vector in the next row.
        hub_->PopupShow.Remove(subscription);
        EXPECT_EQ(shown.size(), c.opens ? 1u : 0u);
        // The settings popup is open afterwards in two ways: opened by the focus loss, or open
        // before and left alone.
        EXPECT_EQ(settings->IsOpen(), c.opens || c.settingsOpen);
    }
}

// The pause menu standing half open is left alone, also when it does not pause the level
// itself (the open-popup test would not catch it then).
TEST_F(UIManagerTest, FocusLossLeavesAHalfOpenPauseMenuAlone) {
    auto* settings = MakePopup<StagedSettings>("Settings");
    settings->pauseGame = false;
    ui_->settingsPopup.Reset(settings);
    launcher_->levelID = "4_1";
    MakeMechanicCurrent();
    int shown = 0;
    hub_->PopupShow.Add([&shown](Popup*) { ++shown; });
    // The half-open run comes first because the second run opens the popup. That second run also
    // proves that the other conditions for pausing are met, so the first is blocked by halfOpen
    // alone.
    for (bool halfOpen : {true, false}) {
        SCOPED_TRACE(halfOpen);
        shown = 0;
        settings->halfOpen = halfOpen;
        ui_->OnApplicationFocus(false);
        EXPECT_EQ(shown, halfOpen ? 0 : 1);
    }
}

// Only a menu slot the scene never set is reported; a menu whose scene unloaded is not there
// any more and hiding the menus passes it by.
TEST_F(UIManagerTest, OnlyAMenuNeverSetIsReportedAsNotConnected) {
    struct Case {
        const char* name;
        bool emptySlot;      // the scene's menu list holds a slot never set
        bool destroyedMain;  // the main menu was set, then its scene went
        int reports;
    };
    // The last row expects one report, not two: the destroyed main menu adds nothing to the empty
    // slot.
    const std::vector<Case> cases = {
        {"every menu there", false, false, 0},
        {"the main menu's scene unloaded", false, true, 0},
        {"an empty slot in the scene's list", true, false, 1},
        {"both", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world of its own for each row, so that an empty slot or a destroyed menu doesn't carry
        // over to the next.
        engine::World world;
        ROOT_UIManager* ui = world.CreateObject("MainManager")->AddComponent<ROOT_UIManager>();
        Menu* main = world.CreateObject("MainMenu", nullptr, true)->AddComponent<Menu>();
        ui->mainMenu.Reset(main);
        ui->mapMenu.Reset(world.CreateObject("MapMenu", nullptr, true)->AddComponent<Menu>());
        // Adds a default-made reference, one that was never set, unlike mainMenu, which was set
        // and then lost its target.
        if (c.emptySlot) ui->menus.emplace_back();
        if (c.destroyedMain) {
            world.Destroy(main->gameObject());
            // Destroy alone isn't relied on here: the step lets the destruction take effect before
            // the menus are hidden.
            world.Step(0.05f);
        }
        Root::Reach<Root::Switches>().DebugMode(true);
        engine::LogCapture log;
        ui->HideMenus();
        Root::Reach<Root::Switches>().DebugMode(false);
        int reports = 0;
        // Each comparison adds 1 or 0, so the sum is the number of entries with exactly this
        // message.
        for (const auto& entry : log.Entries()) reports += entry.message == "One of the menu is not connected!";
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(ui->CurrentMenu(), nullptr);
    }
}

TEST_F(UIManagerTest, ClearDestroysTheBubblesOfTheMainBubbleCanvas) {
    auto* bubbles = world_.CreateObject("BubbleCanvas", nullptr, true)->AddComponent<CountingBubbles>();
    ui_->Clear();
    EXPECT_EQ(bubbles->destroyed, 1);
    world_.Destroy(bubbles->gameObject());
    // After this step the canvas has been destroyed and its OnDestroy has withdrawn the service.
    world_.Step(0.05f);
    ui_->Clear();  // without a bubble canvas there is nothing to clear
}

// The argument has the opposite sense to the focus call: true means that the application is being
// paused, and only then does the settings popup open. The logged value is spelled "True", with a
// capital.
TEST_F(UIManagerTest, TheApplicationPauseLogsAndPausesLikeFocusLoss) {
    Popup* settings = MakePopup("Settings");
    ui_->settingsPopup.Reset(settings);
    launcher_->levelID = "4_1";
    MakeMechanicCurrent();
    Root::Reach<Root::Switches>().DebugMode(true);
    engine::LogCapture log;
    ui_->OnApplicationPause(false);
    EXPECT_FALSE(settings->IsOpen());
    ui_->OnApplicationPause(true);
    Root::Reach<Root::Switches>().DebugMode(false);
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_TRUE(log.Contains("OnApplicationPause True"));
    EXPECT_TRUE(log.Contains("PauseGame"));
}

TEST_F(UIManagerTest, ShowMenuHidesTheOthersAndAnnouncesTheNewOne) {
    Menu* main = MakeMenu("MainMenu");
    Menu* map = MakeMenu("MapMenu");
    ui_->mainMenu.Reset(main);
    ui_->mapMenu.Reset(map);
    std::vector<Menu*> shown;
    hub_->MenuShown.Add([&shown](Menu* m) { shown.push_back(m); });
    // main was active until now and has to go, although it was never shown through the manager.
    ui_->ShowMapMenu();
    EXPECT_FALSE(main->gameObject()->ActiveSelf());
    EXPECT_TRUE(map->gameObject()->ActiveSelf());
    EXPECT_TRUE(ui_->IsCurrentMapMenu());
    ui_->ShowMainMenu();
    EXPECT_FALSE(map->gameObject()->ActiveSelf());
    EXPECT_TRUE(ui_->IsCurrentMainMenu());
    // One announcement for each menu shown, in the order of the calls.
    EXPECT_EQ(shown, (std::vector<Menu*>{map, main}));
    ui_->HideMenus();
    EXPECT_EQ(ui_->CurrentMenu(), nullptr);
    // The current menu is null after hiding, so the check has to accept null and answer no.
    EXPECT_FALSE(ui_->IsMapOrMainMenu(ui_->CurrentMenu()));
}

TEST_F(UIManagerTest, AMenuThatIsNotReadyIsActiveAtOnceAndInitialisedOnceItIs) {
    SlowMenu* menu = MakeMenu<SlowMenu>("Collectibles");
    menu->_isInitCamera = false;
    // Enable activates the object at once but leaves Init for a later step, as the menu isn't
    // ready yet.
    menu->Enable();
    EXPECT_TRUE(menu->gameObject()->ActiveSelf());
    world_.Step(0.1f);
    EXPECT_EQ(menu->inits, 0);
    menu->ready = true;
    world_.Step(0.1f);
    EXPECT_EQ(menu->inits, 1);
    menu->Disable(nullptr);
    // Enabling a menu again initialises it again. As it is ready by now, this happens inside the
    // call, without a step.
    menu->Enable();
    EXPECT_EQ(menu->inits, 2) << "ready: initialised in the same frame";
}

TEST_F(UIManagerTest, TheBackButtonActsOnceUntilTheBackActionFinishes) {
    CountingBackMenu* menu = MakeMenu<CountingBackMenu>("Collectibles");
    menu->_isInitCamera = false;
    engine::GameObject* buttonObject = world_.CreateObject("Back", menu->gameObject(), true);
    buttonObject->AddComponent<engine::Image>();
    engine::Button* button = buttonObject->AddComponent<engine::Button>();
    menu->backButton.Reset(button);
    menu->Init();
    menu->Init();  // initialised again: still one listener
    button->Press();
    // Swallowed, because the first press blocks the button until BackActionFinished is called.
    button->Press();
    EXPECT_EQ(menu->backs, 1);
    menu->BackActionFinished();
    button->Press();
    EXPECT_EQ(menu->backs, 2);
}

TEST_F(UIManagerTest, ASheetFadeOutLocksTheCurtainUntilTheScriptFadesInOrItIsUnlocked) {
    // With a duration of 0 the curtain is fully opaque when the call returns; no step is needed.
    ui_->SheetFadeOut(0);
    EXPECT_TRUE(ui_->curtainShown);
    EXPECT_FLOAT_EQ(ui_->curtainOpacity, 1);
    ui_->FadeIn(0.5f);
    StepSeconds(1);
    EXPECT_TRUE(ui_->curtainShown) << "ignored while locked";
    ui_->UnlockCurtain();
    // Asked for again, now that the lock is gone; this time the same fade runs to its end.
    ui_->FadeIn(0.5f);
    StepSeconds(1);
    EXPECT_FALSE(ui_->curtainShown);
    EXPECT_FLOAT_EQ(ui_->curtainOpacity, 0);

    ui_->SheetFadeOut(0);
    // The script's fade-in isn't stopped by the lock that the script's fade-out set, and it
    // releases the lock, so no UnlockCurtain is needed.
    ui_->SheetFadeIn(0.5f);
    StepSeconds(1);
    EXPECT_FALSE(ui_->curtainShown) << "the script's own fade-in runs and unlocks";
    EXPECT_FALSE(ui_->CurtainLocked());
}

TEST_F(UIManagerTest, AnInstantFadeInEndsARunningFadeOutAtOnce) {
    engine::GameObject* curtainObject = world_.CreateObject("Curtain", nullptr, true);
    engine::RawImage* curtain = curtainObject->AddComponent<engine::RawImage>();
    ui_->curtain.Reset(curtain);
    ui_->FadeIn(0);  // the curtain is made opaque
    // The second argument is the opacity to reach, so this fade ends at 0.8 and not at full cover.
    ui_->FadeOut(0.5f, 0.8f);
    // Stops well inside the 0.5 s fade, where the alpha must lie strictly between 0 and 0.8. The
    // exact value depends on the curve and isn't checked.
    StepSeconds(0.2f);
    EXPECT_TRUE(curtainObject->ActiveSelf());
    EXPECT_GT(curtain->color.a, 0.0f);
    EXPECT_LT(curtain->color.a, 0.8f);
    // Takes effect within the call: the curtain's object is inactive before the world is stepped
    // again.
    ui_->FadeIn(0);
    EXPECT_FALSE(curtainObject->ActiveSelf());
    // A fade-out must still work after one was cut short: it switches the object on again and
    // reaches its full 0.8.
    ui_->FadeOut(0.5f, 0.8f);
    StepSeconds(1);
    EXPECT_NEAR(curtain->color.a, 0.8f, 1e-4);
    EXPECT_EQ(curtain->color.r, 0.0f);
}

TEST_F(UIManagerTest, BackgroundsAreSwitchedAndTheLastShownOneComesBack) {
    std::vector<MenuBackground*> backgrounds;
    for (const char* name : {"MainBackground", "MapBackground"})
        backgrounds.push_back(world_.CreateObject(name)->AddComponent<MenuBackground>());
    // Registered backgrounds are the ones the manager hides when another is shown.
    for (MenuBackground* b : backgrounds) ui_->AddBackground(b);
    std::vector<MenuBackground*> shown;
    hub_->MenuBackgroundShown.Add([&shown](MenuBackground* b) { shown.push_back(b); });

    ui_->PrepareBackground(backgrounds[1], false);
    EXPECT_FALSE(backgrounds[0]->gameObject()->ActiveSelf());
    EXPECT_TRUE(backgrounds[1]->gameObject()->ActiveSelf());
    // Hiding remembers the background that was shown, so that it can be brought back later.
    ui_->HideBackgrounds();
    EXPECT_FALSE(backgrounds[1]->gameObject()->ActiveSelf());
    EXPECT_EQ(ui_->PrevBackground(), backgrounds[1]);
    // Restoring uses up the remembered background: PrevBackground is null afterwards.
    ui_->RestorePrevBackground(false);
    EXPECT_TRUE(backgrounds[1]->gameObject()->ActiveSelf());
    EXPECT_EQ(ui_->PrevBackground(), nullptr);

    // One that was never registered is registered and shown.
    MenuBackground* late = world_.CreateObject("CutsceneBackground")->AddComponent<MenuBackground>();
    ui_->PrepareBackground(late, false);
    EXPECT_EQ(ui_->Backgrounds().size(), 3u);
    EXPECT_FALSE(backgrounds[1]->gameObject()->ActiveSelf());
    // backgrounds[1] appears twice because restoring it is announced just like showing it.
    EXPECT_EQ(shown, (std::vector<MenuBackground*>{backgrounds[1], backgrounds[1], late}));
}

TEST_F(UIManagerTest, InitInitialisesTheListedPopupsAndRemembersWhereTheDimSits) {
    Popup* settings = MakePopup("Settings");
    // Opened before the manager's Init, to show that Init closes a popup listed in one of its
    // slots.
    settings->Open();
    ui_->settingsPopup.Reset(settings);
    engine::GameObject* parent = world_.CreateObject("Popups", nullptr, true);
    // This sibling moves the dim to index 1, so putting it back in the wrong place, at index 0,
    // would be noticed.
    world_.CreateObject("Before", parent, true);
    engine::GameObject* dim = world_.CreateObject("PopupDim", parent, true);
    ui_->popupDim.Reset(dim);
    int initialized = 0;
    hub_->UIInitialized.Add([&initialized] { ++initialized; });
    ui_->Init();
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_FALSE(settings->IsVisible());
    EXPECT_TRUE(ui_->Initialized());
    EXPECT_EQ(initialized, 1);
    // Takes the dim out of its parent. Restoring must bring back both the parent and the place
    // among the siblings, as remembered by Init.
    dim->SetParent(nullptr);
    ui_->RestorePopupDimPlace();
    EXPECT_EQ(dim->Parent(), parent);
    EXPECT_EQ(dim->SiblingIndex(), 1);
}

// Skin names come from sheet text: a wrong one is reported and gives the empty type instead
// of failing.
TEST_F(UIManagerTest, SkinTypeNamesFromSheetTextNeverFail) {
    Root::ROOT_DebugManager::warningLog().clear();
    EXPECT_EQ(ui_->GetImageSkinType("popupstareasy"), Root::ImageSkinType::PopupStarEasy) << "images: any casing";
    EXPECT_EQ(ui_->GetImageSkinType("NoSuchImage"), Root::ImageSkinType::None);
    // An ASSERT, since the next line reads entry 0 and must not run on an empty log. The count of
    // one also shows that the name found in another casing wasn't reported.
    ASSERT_EQ(Root::ROOT_DebugManager::warningLog().size(), 1u);
    EXPECT_NE(Root::ROOT_DebugManager::warningLog()[0].find("NoSuchImage"), std::string::npos);
    EXPECT_EQ(ui_->GetButtonSkinType("play"), Root::ButtonSkinType::play);
    EXPECT_EQ(ui_->GetButtonSkinType("Play"), Root::ButtonSkinType::none) << "buttons: exact names only";
    EXPECT_EQ(ui_->GetTextSkinType("popupContent"), Root::TextSkinType::popupContent);
    EXPECT_EQ(ui_->GetTextSkinType("nope"), Root::TextSkinType::none);
    // Starts as true, so that false afterwards proves that the call wrote it.
    bool changed = true;
    EXPECT_TRUE(ui_->GetButtonSprites("No", "Such", "Button", changed).Empty()) << "no skin registry here";
    EXPECT_FALSE(changed);
    EXPECT_TRUE(ui_->GetDifficultyStarSprite(static_cast<Root::Difficulty>(7), false).Empty());
}

}  // namespace
