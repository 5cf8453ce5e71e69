#pragma once
// The game played as a player plays it: the real start-up on the sample data in a world of the
// test, clicked at the screen points the input scripts press (the UI's own hit test decides
// what takes the click), with the hub's screen changes counted.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/app/InputScriptPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "screens/HowToPlayPanel.h"
#include "screens/NewProfilePopup.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_NavbarPopup.h"
#include "screens/ROOT_SettingsPopup.h"
#include "story/ROOT_TutorialManager.h"
#include "support/FreshStart.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace game_road {

class GameRoad : public coretest::CoreFixture {
protected:
    // The screen the game is shown on; set before SetUp.
    engine::Vec2 screen_{1280, 720};

    void SetUp() override {
        CoreFixture::SetUp();
        Mechanics::MechanicsConnector::Init();
        ASSERT_TRUE(engine::SettingsStore::Of(*world_).Open(saveDir_));
        engine::RenderSystem::Of(*world_).SetScreenSize(screen_);
    }
    void TearDown() override {
        engine::SettingsStore::Of(*world_).Close();
        world_.reset();
        CoreFixture::TearDown();
    }

    // Loads the base scene and counts the hub's screen changes from then on.
    void Boot() {
        ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
        Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>();
        ASSERT_NE(hub, nullptr);
        hub->MainMenuLoaded.Add([this] { ++mainMenus_; });
        hub->MapLoaded.Add([this] { ++maps_; });
        hub->LevelStarted.Add([this](const std::string&) { ++levelStarts_; });
        hub->LevelComplete.Add([this](const std::string&, bool, const std::vector<bool>&) { ++levelCompletes_; });
        hub->BriefingPopupOpen.Add([this](const std::string&) { ++briefings_; });
        hub->GameplayStarted.Add([this](const std::string& level) { playing_ = level; });
    }
    Root::ROOT_UIManager& Ui() const { return *Root::Reach<Root::ROOT_UIManager>(); }
    template <class T>
    T* PopupOf(const engine::Weak<Root::Popup>& field) const {
        return dynamic_cast<T*>(field.Get());
    }

    // Where a player would press the object, once it can take a click; nullopt if it never can.
    std::optional<engine::Vec2> ClickPoint(engine::GameObject* object) {
        std::optional<engine::Vec2> at;
        if (object) StepUntil([&] { return (at = engine::InputScriptPlayer::ClickPoint(*world_, *object)).has_value(); }, 600);
        return at;
    }
    std::optional<engine::Vec2> ClickPoint(const std::string& name) {
        std::optional<engine::Vec2> at;
        StepUntil([&] { return (at = engine::InputScriptPlayer::FindClickPoint(*world_, name)).has_value(); }, 600);
        return at;
    }
    // One click there (a press and a release a frame apart), or two in a row.
    template <class Target>
    bool Click(const Target& target, int times = 1) {
        const std::optional<engine::Vec2> at = ClickPoint(target);
        if (!at) return false;
        for (int i = 0; i < times; ++i) engine::Input::Of(*world_).Script().Click(*at);
        Steps(2 * times);
        return true;
    }
    bool DoubleClick(const std::string& name) { return Click(name, 2); }
    bool DoubleClick(engine::GameObject* object) { return Click(object, 2); }

    // Taps the middle of the screen while a tutorial tip is up, as a player taps through the
    // tips a level shows as it starts (each tip blocks the HUD until tapped away); true once
    // none has been up for a second.
    bool TapThroughTheTutorials() {
        int idle = 0;
        return StepUntil([this, &idle] {
            const Root::ROOT_TutorialManager* tutorials = Root::Reach<Root::ROOT_TutorialManager>();
            if (!tutorials || !tutorials->IsTutorialActive()) return ++idle >= 60;
            idle = 0;
            engine::Input::Of(*world_).Script().Click(screen_ * 0.5f);
            Steps(20);
            return false;
        });
    }

    // Steps until no fade's curtain has been over the screen for half a second.
    bool UntilTheCurtainIsUp() {
        int up = 0;
        return StepUntil([this, &up] {
            const engine::RawImage* curtain = Ui().curtain.Get();
            up = !curtain || !curtain->IsActiveAndEnabled() ? up + 1 : 0;
            return up >= 30;
        });
    }

    // From a fresh save to the main menu, the policy accepted; `atNaming` sees the naming popup
    // before its answer.
    void ToTheMainMenu(const std::function<void()>& atNaming = {}, int okClicks = 1) {
        Boot();
        ASSERT_TRUE(testsupport::AcceptPrivacyPolicy(*world_));
        auto* naming = PopupOf<Root::NewProfilePopup>(Ui().newProfilePopup);
        ASSERT_NE(naming, nullptr);
        ASSERT_TRUE(StepUntil([&] { return naming->IsOpen(); }));
        // The main menu fades in behind it.
        ASSERT_TRUE(UntilTheCurtainIsUp());
        if (atNaming) atNaming();
        naming->nameInput->SetText("Mia");
        ASSERT_TRUE(Click("NewProfileOkButton", okClicks));
        ASSERT_TRUE(StepUntil([&] { return !naming->IsOpen() && mainMenus_ > 0; }));
        Steps(60);
    }
    // From the main menu through the first level (won by its complete button) to the map;
    // `atSummary` sees the summary a moment after it opens and again at its end, `atTip` the
    // level's first tip once it has settled on the complete button.
    void ThroughTheFirstLevel(const std::function<void(const char*)>& atSummary = {}, int clicks = 1,
                              const std::function<void()>& atTip = {}) {
        ASSERT_TRUE(Click("PlayButton", clicks));
        ASSERT_TRUE(StepUntil([&] { return playing_ == "4_1"; }));
        if (atTip) {
            const Root::ROOT_TutorialManager* tutorials = Root::Reach<Root::ROOT_TutorialManager>();
            ASSERT_NE(tutorials, nullptr);
            ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialActive(); }, 600)) << "4_1 shows no tip";
            Steps(60);
            atTip();
        }
        ASSERT_TRUE(Click("completeButton", clicks));
        Root::Popup* summary = Ui().summaryPopup.Get();
        ASSERT_NE(summary, nullptr);
        ASSERT_TRUE(StepUntil([&] { return summary->IsOpen(); }));
        Steps(45);
        if (atSummary) atSummary("the summary while its stars fill");
        Steps(600);
        if (atSummary) atSummary("the summary at its end");
        const int maps = maps_;
        ASSERT_TRUE(Click("SummaryContinueButton", clicks));
        ASSERT_TRUE(StepUntil([&] { return maps_ > maps; }));
        Steps(120);
    }
    // On from the first level's map: 4_2 won from the bar's briefing, back on the map with the
    // café's page of the bar shown.
    void ThroughTheSecondLevel() {
        auto* bar = PopupOf<Root::ROOT_NavbarPopup>(Ui().navbarPopup);
        ASSERT_NE(bar, nullptr);
        Root::ROOT_LevelButton* next = bar->FindLevelButton("4_2");
        ASSERT_NE(next, nullptr);
        ASSERT_TRUE(Click(&next->GetGameObject()));
        ASSERT_TRUE(Click("BriefingPlayButton"));
        ASSERT_TRUE(StepUntil([&] { return playing_ == "4_2"; }));
        const int maps = maps_;
        ASSERT_TRUE(Click("completeButton"));
        ASSERT_TRUE(Click("SummaryContinueButton"));
        ASSERT_TRUE(StepUntil([&] { return maps_ > maps; }));
        ASSERT_TRUE(UntilTheCurtainIsUp());
        Steps(240);
        ASSERT_TRUE(bar->IsOpen());
        ASSERT_NE(bar->FindLevelButton("1_1"), nullptr);
    }

    // From the main menu: the profile places, then a second profile's naming popup with the
    // longest name a player can type (a 10,000-letter paste of the widest letter is cut to the
    // limit), then the places again with that name; each stop handed to `check` once it has
    // settled. The first profile stays; the places are left open.
    void WalkTheProfilePlaces(const std::function<void(const std::string&)>& check) {
        ASSERT_TRUE(Click("ChangeProfileButton"));
        Root::Popup* places = Ui().changeProfilePopup.Get();
        ASSERT_NE(places, nullptr);
        ASSERT_TRUE(StepUntil([&] { return places->IsOpen(); }));
        Steps(60);
        check("the profile places");
        ASSERT_TRUE(Click("NewProfileButton"));
        auto* naming = PopupOf<Root::NewProfilePopup>(Ui().newProfilePopup);
        ASSERT_NE(naming, nullptr);
        ASSERT_TRUE(StepUntil([&] { return naming->IsOpen(); }));
        naming->nameInput->SetText("");
        ASSERT_TRUE(Click("NewProfileNameInput"));
        engine::Input::Of(*world_).Script().Type(std::string(10000, 'W'));
        Steps(10);
        ASSERT_GT(naming->nameInput->characterLimit, 0);
        EXPECT_EQ(naming->nameInput->text, std::string(static_cast<size_t>(naming->nameInput->characterLimit), 'W'));
        Steps(50);
        check("the second profile's naming popup with the longest name");
        const int menus = mainMenus_;
        ASSERT_TRUE(Click("NewProfileOkButton"));
        ASSERT_TRUE(StepUntil([&] { return !naming->IsOpen(); }));
        // The new profile reloads the main menu behind the popup, which fades in half a second on.
        ASSERT_TRUE(StepUntil([&] { return mainMenus_ > menus; }));
        Steps(40);
        ASSERT_TRUE(UntilTheCurtainIsUp());
        const std::vector<std::string> names = Root::Reach<Root::ROOT_PlayerProfile>()->SlotsNames();
        EXPECT_EQ(names.size(), 2u);
        EXPECT_EQ(names.front(), "Mia") << "the first profile stays";
        if (!places->IsOpen()) {
            ASSERT_TRUE(Click("ChangeProfileButton"));
        }
        ASSERT_TRUE(StepUntil([&] { return places->IsOpen(); }));
        Steps(60);
        check("the profile places with the longest name");
    }

    // The settings popup, just opened from wherever, in its three states (the column, the
    // panel, how to play), each handed to `check` once it has settled; closed at the end.
    void WalkTheSettings(const std::string& where, const std::function<void(const std::string&)>& check) {
        auto* settings = PopupOf<Root::ROOT_SettingsPopup>(Ui().settingsPopup);
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(StepUntil([&] { return settings->IsOpen() && settings->IsHalfOpen(); }));
        Steps(60);
        check("the settings column " + where);
        ASSERT_TRUE(Click("SettingsPanelButton"));
        ASSERT_TRUE(StepUntil([&] { return !settings->IsHalfOpen() && settings->settingsContent->ActiveInHierarchy(); }));
        Steps(60);
        check("the settings panel " + where);
        ASSERT_TRUE(Click("HowToPlayButton"));
        ASSERT_TRUE(StepUntil([&] { return settings->howToPlayPanel->GetGameObject().ActiveInHierarchy(); }));
        Steps(60);
        check("the how-to-play panel " + where);
        settings->Close();
        ASSERT_TRUE(StepUntil([&] { return !settings->IsOpen(); }));
        Steps(30);
    }

    int mainMenus_ = 0, maps_ = 0, levelStarts_ = 0, levelCompletes_ = 0, briefings_ = 0;
    std::string playing_;
};

}  // namespace game_road
