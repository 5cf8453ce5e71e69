// The title screen: one play action however often the menu is shown, the greeting with the
// profile's name in the current language, and the language button opening the UI manager's
// language popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ROOT_EventManager.h"
#include "core/State.h"
#include "core/StateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_MainMenu.h"
#include "ui/Button.h"
#include "ui/Popup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace {

using Root::ROOT_MainMenu;

// The override only counts, so a transition request changes nothing else and the play test can
// tell one request from several.
class CountingState : public Root::State {
public:
    int transitions = 0;
    void OnTransition() override { ++transitions; }
};

// Answers null or false to the spreadsheet and content queries, so the menu runs here without game
// data. The state machine is the one working service it hands out. It is a component itself
// because RoutineHost returns the object as an engine::Component.
class AppRoot : public engine::Component, public Root::IAppRoot {
public:
    // Null until SetUp assigns it; MainStateMachine passes the pointer on unchecked.
    Root::StateManager* machine = nullptr;
    Root::ROOT_MainSpreadSheet* MainSpreadSheet() const override { return nullptr; }
    bool MainSpreadSheetReady() const override { return false; }
    bool AreMainSheetsLoaded() const override { return false; }
    bool EpisodeExists(const std::string&) const override { return false; }
    bool ChapterExists(const std::string&) const override { return false; }
    void EscapeContent() override {}
    engine::Component& RoutineHost() override { return *this; }
    Root::StateManager* MainStateMachine() const override { return machine; }
};

// The override does not call Popup::Open, so opening costs nothing here and leaves only the count
// to read.
class CountingPopup : public Root::Popup {
public:
    int opens = 0;
    void Open() override { ++opens; }
};

class MainMenuTest : public ::testing::Test {
protected:
    // Fills the menu's references by hand but does not step the world. Each test takes the first
    // Step itself, so the buttons and the name text are already in place when it runs.
    void SetUp() override {
        engine::GameObject* manager = world_.CreateObject("MainManager");
        hub_ = manager->AddComponent<Root::ROOT_EventManager>();
        lang_ = manager->AddComponent<Root::ROOT_LangManager>();
        ui_ = manager->AddComponent<Root::ROOT_UIManager>();
        engine::GameObject* app = world_.CreateObject("App");
        app_ = app->AddComponent<AppRoot>();
        app_->machine = app->AddComponent<Root::StateManager>();
        app_->machine->Init();
        state_ = app_->machine->Push<CountingState>();

        engine::GameObject* root = world_.CreateObject("MainMenuRoot", nullptr, true);
        root->AddComponent<engine::Canvas>();
        menu_ = root->AddComponent<ROOT_MainMenu>();
        menu_->_isInitCamera = false;
        menu_->playButton.Reset(AddButton(root, "PlayButton"));
        menu_->languageButton.Reset(AddButton(root, "LanguageButton"));
        menu_->playerName.Reset(world_.CreateObject("PlayerName", root, true)->AddComponent<engine::Text>());
    }
    // The current profile is set through the class and not through the world, so destroying world_
    // would not clear it. Without this reset a name chosen by one test could still be current in
    // the next.
    void TearDown() override { Root::ROOT_PlayerProfile::SetCurrent(nullptr); }

    Root::Button* AddButton(engine::GameObject* parent, const std::string& name) {
        return world_.CreateObject(name, parent, true)->AddComponent<Root::Button>();
    }
    // Makes a new profile on each call and replaces the current one, so the cases do not share a
    // name. The slot is selected before the name is set.
    void UseProfileNamed(const std::string& name) {
        auto profile = std::make_shared<Root::ROOT_PlayerProfile>();
        Root::ROOT_PlayerProfile::SetCurrent(profile);
        profile->SelectSlot(0);
        profile->CurrentName(name);
    }

    engine::World world_;
    Root::ROOT_EventManager* hub_ = nullptr;
    Root::ROOT_LangManager* lang_ = nullptr;
    Root::ROOT_UIManager* ui_ = nullptr;
    AppRoot* app_ = nullptr;
    CountingState* state_ = nullptr;
    ROOT_MainMenu* menu_ = nullptr;
};

// Init runs three times before a single press. If each call added one more press handler and kept
// the earlier ones, the counter would read at least 3 instead of 1.
TEST_F(MainMenuTest, PlayAsksTheStatesOnceHoweverOftenTheMenuWasInitialised) {
    world_.Step(0.02f);
    for (int shown = 0; shown < 3; ++shown) menu_->Init();
    ASSERT_NE(state_, nullptr);
    menu_->playButton->Press();
    EXPECT_EQ(state_->transitions, 1);
}

// Each case covers both ways the greeting is built: by Init with the English table, then by the
// language event with the German one. For Mia, "Welcome back, [name]!" becomes "Welcome back,
// Mia!" and later "Willkommen, Mia!".
TEST_F(MainMenuTest, TheGreetingNamesTheProfileAndFollowsTheLanguage) {
    struct Case {
        const char* profileName;
        const char* english;
        const char* german;
    };
    // A profile that was never named greets with the translated default name.
    const std::vector<Case> cases = {
        {"Mia", "Welcome back, Mia!", "Willkommen, Mia!"},
        {"#blank_slot_name", "Welcome back, Player!", "Willkommen, Spieler!"},
    };
    world_.Step(0.02f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profileName);
        // The English table has to be set again for each case, because the case before it leaves
        // the German one loaded.
        lang_->Translations({{"ui_name", "Welcome back, [name]!"}, {"default_player_name", "Player"}});
        UseProfileNamed(c.profileName);
        menu_->Init();
        EXPECT_EQ(menu_->playerName->text, c.english);
        lang_->Translations({{"ui_name", "Willkommen, [name]!"}, {"default_player_name", "Spieler"}});
        // The new table is loaded before the event, so a listener that reads it during the event
        // finds German text. Init is not called again, so the menu has to follow the change by
        // itself.
        hub_->OnLanguageChanged(Root::CONSTANTS::SupportedLanguages::en, Root::CONSTANTS::SupportedLanguages::de);
        EXPECT_EQ(menu_->playerName->text, c.german);
    }
}

TEST_F(MainMenuTest, TheLanguageButtonOpensTheLanguagePopupAndWithoutOneDoesNothing) {
    world_.Step(0.02f);
    menu_->languageButton->Press();  // no popup in the scene: reported, nothing opens
    engine::GameObject* object = world_.CreateObject("LanguagePopup", nullptr, true);
    object->AddComponent<engine::Canvas>();
    auto* popup = object->AddComponent<CountingPopup>();
    // The popup is set after the button was already pressed once, and the menu is not initialised
    // again. The second press must therefore look up the popup when it happens, not use one
    // remembered from the start.
    ui_->languagePopup.Reset(popup);
    menu_->languageButton->Press();
    // One opening for two presses: the first had no popup to open.
    EXPECT_EQ(popup->opens, 1);
}

}  // namespace
