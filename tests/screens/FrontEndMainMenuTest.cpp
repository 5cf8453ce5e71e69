// The main menu's first start: the privacy step while a required policy is not accepted,
// then a name for an unnamed profile; what each state shows; and its buttons clicked twice.
// Past the first start: play, the greeting in the current language, the language button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/State.h"
#include "core/StateManager.h"
#include "engine/io/SettingsStore.h"
#include "screens/FrontEndFixture.h"
#include "screens/PrivacyPolicyPopup.h"
#include "screens/ROOT_MainMenu.h"
#include "ui/InputManager.h"

namespace {

using frontend_test::CountingPopup;

// Drives the main menu in a small hand-built scene and checks what it shows, opens and starts. The
// tests first set the publisher's flags, the stored policy value and the profile name, then call
// into the menu or press a button, and read the result from active flags, open popups and
// counters. The counting state sits in the state machine to catch play presses, and counting
// popups take the place of the settings, profile and language popups. Popups are reached through
// references on the shared ui object, so a test that expects one to open needs its reference set
// first.
class CountingState : public Root::State {
public:
    int transitions = 0;
    void OnTransition() override { ++transitions; }
};

class MainMenuFirstStart : public frontend_test::FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        app->machine = app->GetGameObject().AddComponent<Root::StateManager>();
        app->machine->Init();
        // The pointer from Push is kept so that tests can read how many transitions a press
        // caused.
        state_ = app->machine->Push<CountingState>();

        engine::GameObject* root = Object("MainMenuRoot");
        root->AddComponent<engine::Canvas>();
        menu_ = root->AddComponent<Root::ROOT_MainMenu>();
        menu_->_isInitCamera = false;
        menu_->playButton.Reset(AddButton(root, "PlayButton"));
        menu_->settingsButton.Reset(AddButton(root, "SettingsButton"));
        menu_->changeProfileButton.Reset(AddButton(root, "ChangeProfileButton"));
        menu_->languageButton.Reset(AddButton(root, "LanguageButton"));
        menu_->publisherServicesButton.Reset(AddButton(root, "PublisherServicesButton"));
        menu_->cloudSaveButton.Reset(AddButton(root, "CloudSaveButton"));
        menu_->playerName.Reset(AddText(root, "PlayerName"));
        menu_->welcomeText.Reset(AddText(root, "WelcomeText"));
        menu_->logo.Reset(Object("Logo", root, false));
        ui->mainMenu.Reset(menu_);

        privacy_ = AddPopup<Root::PrivacyPolicyPopup>("PrivacyPolicyPopup");
        privacy_->acceptButton.Reset(AddButton(&privacy_->GetGameObject(), "PrivacyAcceptButton"));
        engine::GameObject* linkTemplate = Object("LinkTemplate", &privacy_->GetGameObject(), false);
        linkTemplate->AddComponent<Root::Button>();
        privacy_->linkButtonTemplate.Reset(linkTemplate);
        ui->privacyPolicyPopup.Reset(privacy_);
        newProfile_ = AddPopup<CountingPopup>("NewProfilePopup");
        ui->newProfilePopup.Reset(newProfile_);
        settings_ = AddPopup<CountingPopup>("SettingsPopup");
        ui->settingsPopup.Reset(settings_);
        changeProfile_ = AddPopup<CountingPopup>("ChangeProfilePopup");
        ui->changeProfilePopup.Reset(changeProfile_);
        // Buttons, texts and ui references are all set before this first frame, and the popups are
        // initialised after it. New parts of the menu belong above this line.
        world.Step(0.02f);
        // The casts give the braced list a single element type; without them the loop could not
        // deduce one from the different popup classes.
        for (Root::Popup* popup : {static_cast<Root::Popup*>(privacy_), static_cast<Root::Popup*>(newProfile_),
                                   static_cast<Root::Popup*>(settings_), static_cast<Root::Popup*>(changeProfile_)})
            popup->Init();
    }
    // Writes the acceptance as an integer, 0 for not accepted and 1 for accepted, under the same
    // key the accept button stores to.
    void Store(int accepted) { engine::SettingsStore::Of(world).SetInt(Root::CONSTANTS::PRIVACY_POLICY_KEY, accepted); }
    bool Shown(engine::Component* c) const { return c->GetGameObject().ActiveSelf(); }
    // Closing animations end at once without an animator; the refresh waits 0.5 s of real time.
    void StepSeconds(float seconds) {
        // A part frame runs as a whole one: 0.12 s takes three steps, at t = 0, 0.05 and 0.10, and
        // so advances the world by 0.15 s.
        for (float t = 0; t < seconds; t += 0.05f) world.Step(0.05f);
    }

    // Borrowed pointers, filled in SetUp. GoogleTest builds a new fixture object for each test, so
    // no count carries over from one test to the next.
    CountingState* state_ = nullptr;
    Root::ROOT_MainMenu* menu_ = nullptr;
    Root::PrivacyPolicyPopup* privacy_ = nullptr;
    CountingPopup* newProfile_ = nullptr;
    CountingPopup* settings_ = nullptr;
    CountingPopup* changeProfile_ = nullptr;
};

// The privacy step comes before the name step. In the first row the profile is unnamed, yet the
// new-profile popup stays at 0 opens because the policy is still open; in the third row the stored
// 1 clears the way and it opens once. When no policy is required, a stored 0 has no effect.
TEST_F(MainMenuFirstStart, WhatTheMenuShowsFollowsThePolicyAndTheProfile) {
    struct Case {
        const char* label;
        bool required;
        int stored;  // the stored acceptance
        const char* name;
        bool controls;  // play, profile and name line
        bool privacyOpen;
        int newProfileOpens;
    };
    const std::vector<Case> cases = {
        {"required, not accepted, unnamed", true, 0, "#blank_slot_name", false, true, 0},
        {"required, not accepted, named", true, 0, "Mia", false, true, 0},
        {"required, accepted, unnamed", true, 1, "#blank_slot_name", true, false, 1},
        {"required, accepted, named", true, 1, "Mia", true, false, 0},
        {"not required, never stored, unnamed", false, 0, "#blank_slot_name", true, false, 1},
        {"not required, never stored, named", false, 0, "Mia", true, false, 0},
    };
    UseLevels(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        publisher->requirePolicy = c.required;
        Store(c.stored);
        UseProfile(c.name);
        // A popup left open by the row before would spoil this one: row two ends with the privacy
        // popup open, and row three expects it closed.
        for (Root::Popup* popup : {static_cast<Root::Popup*>(privacy_), static_cast<Root::Popup*>(newProfile_)})
            if (popup->IsOpen()) popup->Close();
        // The counter runs on across rows, so it goes back to 0 here. Otherwise the fourth row,
        // which expects 0, would still see the opening from the third.
        newProfile_->opens = 0;
        menu_->Enable();
        EXPECT_EQ(Shown(menu_->playButton.Get()), c.controls);
        EXPECT_EQ(Shown(menu_->changeProfileButton.Get()), c.controls);
        EXPECT_EQ(Shown(menu_->playerName.Get()), c.controls);
        EXPECT_EQ(Shown(menu_->welcomeText.Get()), c.controls);
        // The language button, the logo and the cloud-save button are checked against fixed values
        // because neither the policy nor the profile name changes them in these rows.
        EXPECT_TRUE(Shown(menu_->languageButton.Get()));
        EXPECT_TRUE(menu_->logo->ActiveSelf());
        EXPECT_FALSE(Shown(menu_->cloudSaveButton.Get()));
        EXPECT_EQ(privacy_->IsOpen(), c.privacyOpen);
        // Never the new-profile popup on top of the privacy popup.
        EXPECT_EQ(newProfile_->opens, c.newProfileOpens);
    }
}

// Follows one acceptance from the press to the controls coming back. The event, the stored value,
// the publisher start and the name popup are checked before the world steps, so they have to
// happen inside the press itself.
TEST_F(MainMenuFirstStart, AcceptingRaisesTheEventOnceThenAsksForANameAndRefreshesAfterTheClose) {
    publisher->requirePolicy = true;
    publisher->links = {{"ui_privacy_policy", "https://example.com/privacy"}, {"ui_terms", "https://example.com/terms"}};
    Store(0);
    UseLevels(1);
    UseProfile("#blank_slot_name");
    int accepted = 0;
    hub->AllPoliciesAccepted.Add([&accepted] { ++accepted; });
    menu_->Enable();
    ASSERT_TRUE(privacy_->IsOpen());
    EXPECT_EQ(privacy_->spawnedLinkButtons.size(), 2u);

    // Clicked twice before the popup is gone: stored and started once.
    privacy_->acceptButton->Press();
    // The popup is already closed by the first press, but the button object still takes a second
    // one, which must not raise the event again.
    privacy_->acceptButton->Press();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(publisher->starts, 1);
    EXPECT_EQ(engine::SettingsStore::Of(world).GetInt(Root::CONSTANTS::PRIVACY_POLICY_KEY, 0), 1);
    EXPECT_EQ(newProfile_->opens, 1);
    EXPECT_FALSE(privacy_->IsOpen());
    // The controls come back behind the curtain, not at once.
    EXPECT_FALSE(Shown(menu_->playButton.Get()));
    // At about 0.3 s the curtain is more than half opaque and the 0.5 s wait is still running. The
    // next 0.6 s brings the total to about 0.9 s, past the wait, so the refresh has run and the
    // controls are back.
    StepSeconds(0.3f);
    EXPECT_GT(ui->curtainOpacity, 0.5f);
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown(menu_->playButton.Get()));
    EXPECT_TRUE(Shown(menu_->changeProfileButton.Get()));

    // A later visit shows no privacy popup and names an unnamed profile again.
    menu_->Enable();
    // The policy is still required here; the 1 stored by the press is what keeps the popup closed.
    EXPECT_FALSE(privacy_->IsOpen());
    EXPECT_EQ(accepted, 1);
}

TEST_F(MainMenuFirstStart, TheControllersBelongToThePrivacyPopupWhileItAsks) {
    // The fixture has no input manager, so this test adds one and lets a frame pass before the
    // menu is enabled.
    auto* input = Object("Input")->AddComponent<Root::InputManager>();
    world.Step(0.02f);
    publisher->requirePolicy = true;
    Store(0);
    UseProfile("Mia");
    menu_->Enable();
    EXPECT_EQ(input->CurrentView.Get(), privacy_);
    // The acceptance is written straight to the settings, without a press on the accept button, so
    // the second Enable alone has to hand the view to the menu.
    Store(1);
    privacy_->Close();
    menu_->Enable();
    EXPECT_EQ(input->CurrentView.Get(), menu_);
}

TEST_F(MainMenuFirstStart, TheBackKeyNeverClosesThePrivacyPopup) {
    publisher->requirePolicy = true;
    Store(0);
    UseProfile("Mia");
    menu_->Enable();
    ASSERT_TRUE(privacy_->IsOpen());
    // Starts as true so that the false read below can only come from Escape.
    bool handled = true;
    privacy_->Escape(handled);
    EXPECT_FALSE(handled);
    // The general escape path has to give the same answer: false, although a popup is open and
    // listed.
    EXPECT_FALSE(ui->TryHandlingEscapeByOpenedPopups());
    EXPECT_TRUE(privacy_->IsOpen());
}

// The language button follows the publisher's flag alone, even before acceptance. The services
// button needs both its flag and the stored acceptance: the last row has the flag set but stores
// 0, so it stays hidden.
TEST_F(MainMenuFirstStart, LanguageAndServicesButtonsFollowThePublisher) {
    struct Case {
        bool allowLanguage, showServices, accepted;
        bool languageShown, servicesShown;
    };
    const std::vector<Case> cases = {
        {true, true, true, true, true},   {false, true, true, false, true},
        {true, false, true, true, false}, {true, true, false, true, false},
    };
    UseProfile("Mia");
    for (const Case& c : cases) {
        // Each bool prints as 1 or 0, so the last row is traced as 110.
        SCOPED_TRACE(std::to_string(c.allowLanguage) + std::to_string(c.showServices) + std::to_string(c.accepted));
        publisher->requirePolicy = true;
        publisher->allowLanguage = c.allowLanguage;
        publisher->showServices = c.showServices;
        Store(c.accepted ? 1 : 0);
        menu_->RefreshUI();
        EXPECT_EQ(Shown(menu_->languageButton.Get()), c.languageShown);
        EXPECT_EQ(Shown(menu_->publisherServicesButton.Get()), c.servicesShown);
    }
}

// Counts handlers as well as clicks. If the second Enable bound the play button again, two presses
// would give four transitions instead of two.
TEST_F(MainMenuFirstStart, EveryButtonClickedTwiceDoesItsOneThingTwiceAtMost) {
    publisher->showServices = true;
    UseProfile("Mia");
    menu_->Enable();
    menu_->Enable();  // shown again: still one play action
    menu_->playButton->Press();
    menu_->playButton->Press();
    EXPECT_EQ(state_->transitions, 2);  // the state machine ignores a second one while it moves
    menu_->settingsButton->Press();
    menu_->settingsButton->Press();
    EXPECT_EQ(settings_->opens, 2);
    EXPECT_TRUE(settings_->IsOpen());
    EXPECT_EQ(ui->OpenedPopupsCount(), 1);  // listed once
    // Closed before the next button is tried, so that the count of 1 further down stands for the
    // change-profile popup alone.
    settings_->Close();
    menu_->changeProfileButton->Press();
    menu_->changeProfileButton->Press();
    EXPECT_EQ(changeProfile_->opens, 2);
    EXPECT_EQ(ui->OpenedPopupsCount(), 1);
    menu_->publisherServicesButton->Press();
    menu_->publisherServicesButton->Press();
    EXPECT_EQ(publisher->servicesClicks, 2);
    changeProfile_->Close();
    // The fixture leaves the language popup unset, so it is made and registered here before its
    // button is pressed.
    auto* language = AddPopup<CountingPopup>("LanguagePopup");
    language->Init();
    ui->languagePopup.Reset(language);
    menu_->languageButton->Press();
    menu_->languageButton->Press();
    EXPECT_EQ(language->opens, 2);
    EXPECT_EQ(ui->OpenedPopupsCount(), 1);
}

// Both calls come before the single frame, so a second request made while the first is pending
// must not load the map again.
TEST_F(MainMenuFirstStart, ThePlayTransitionWithoutAnAnimationGoesToTheMapOnce) {
    UseProfile("Mia");
    menu_->Enable();
    menu_->OnClickPlay();
    menu_->OnClickPlay();
    world.Step(0.02f);
    EXPECT_EQ(app->Count("LoadMap"), 1);
}

// The menu once past its first start: play, the greeting and the language button.
class MainMenu : public MainMenuFirstStart {};

// Three Init calls must leave one handler on the play button; if each call added its own, a single
// press would count at least 3.
TEST_F(MainMenu, PlayAsksTheStatesOnceHoweverOftenTheMenuWasInitialised) {
    world.Step(0.02f);
    for (int shown = 0; shown < 3; ++shown) menu_->Init();
    ASSERT_NE(state_, nullptr);
    menu_->playButton->Press();
    EXPECT_EQ(state_->transitions, 1);
}

// The profile name replaces [name] in the translated line, so Mia turns "Welcome back, [name]!"
// into "Welcome back, Mia!". For the blank name the replacement is itself a translation, and it
// changes from Player to Spieler with the language.
TEST_F(MainMenu, TheGreetingNamesTheProfileAndFollowsTheLanguage) {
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
    world.Step(0.02f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profileName);
        // Set again for each row, because the row before leaves the German table in place.
        lang->Translations({{"ui_name", "Welcome back, [name]!"}, {"default_player_name", "Player"}});
        UseProfile(c.profileName);
        menu_->Init();
        EXPECT_EQ(menu_->playerName->text, c.english);
        lang->Translations({{"ui_name", "Willkommen, [name]!"}, {"default_player_name", "Spieler"}});
        // Init is not called again, and the text is read with no frame in between. The German
        // table therefore has to be in place before the event is raised.
        hub->OnLanguageChanged(Root::CONSTANTS::SupportedLanguages::en, Root::CONSTANTS::SupportedLanguages::de);
        EXPECT_EQ(menu_->playerName->text, c.german);
    }
}

TEST_F(MainMenu, TheLanguageButtonOpensTheLanguagePopupAndWithoutOneDoesNothing) {
    world.Step(0.02f);
    menu_->languageButton->Press();  // no popup in the scene: reported, nothing opens
    auto* popup = AddPopup<CountingPopup>("LanguagePopup");
    popup->Init();
    ui->languagePopup.Reset(popup);
    menu_->languageButton->Press();
    // One opening, not two: the press made while no popup was set is dropped, not kept for later.
    EXPECT_EQ(popup->opens, 1);
}

}  // namespace
