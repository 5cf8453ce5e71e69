/*
 * Builds a small UI scene in which the summary popup runs against fakes, and records what it does.
 * SetUp assembles the popup from its parts, hands it to the UI manager, initialises it and then
 * adds the summary manager, so a test body starts with a wired scene that is one frame old. Tests
 * advance the world by fixed frames and compare the recorded triggers and collected log messages
 * with what they expect. Debug mode, the log listener and the connected mechanic reach beyond the
 * fixture, so TearDown undoes them.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Difficulty.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "boot/CoreComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "screens/ROOT_SummaryCurrencyLabel.h"
#include "screens/ROOT_SummaryManager.h"
#include "screens/ROOT_SummaryPopup.h"
#include "screens/SummaryStar.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableButton.h"
#include "ui/Text.h"
#include "support/FakeAppRoot.h"
#include "support/FakeGameplayScore.h"
#include "support/FakeLevelLauncher.h"
#include "support/GameplayWorld.h"

namespace summarytest {

// The popup, with every trigger it sets written down, in order, with the real time it was set at.
class RecordingSummaryPopup : public Root::ROOT_SummaryPopup {
public:
    struct Set {
        std::string trigger;
        double at;
    };
    std::vector<Set> triggers;
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Set& s : triggers) names.push_back(s.trigger);
        return names;
    }

protected:
    void Trigger(const std::string& trigger) override {
        // The entry is written before the base method runs, so a trigger set from inside that call
        // would be listed after this one. Real time keeps the entries apart even while the game
        // clock is stopped.
        triggers.push_back({trigger, GetWorld().GetTime().RealTime()});
        ROOT_SummaryPopup::Trigger(trigger);
    }
};

// A world with the hub, the UI manager, a fake launcher and app root, and the summary popup
// built as the base scene holds it: three stars, the score panel, the label, the two reward
// rows, the win frames and both buttons. The template mechanic is current, its main gameplay
// a fake score.
class SummaryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Root::RegisterCoreComponents();
        // The summary reports through the debug log, which writes only in debug mode.
        Root::Reach<Root::Switches>().DebugMode(true);
        // The listener captures this and fills the fixture's vectors, so it must be removed before
        // the fixture dies; listener_ keeps the id needed for that. Levels other than Error and
        // Warning are dropped.
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(message);
            if (level == engine::LogLevel::Warning) warnings_.emplace_back(message);
        });
        Mechanics::MechanicsConnector::Init();
        testsupport::ConnectTemplateMechanic(levelManager_);
        engine::GameObject* managers = world_.CreateObject("MainManager");
        hub_ = managers->AddComponent<Root::ROOT_EventManager>();
        ui_ = managers->AddComponent<Root::ROOT_UIManager>();
        launcher_ = world_.CreateObject("LevelLauncher")->AddComponent<testsupport::FakeLevelLauncher>();
        app_ = world_.CreateObject("App")->AddComponent<testsupport::FakeAppRoot>();
        engine::GameObject* canvas = Ui("UICanvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* popups = Ui("Popups", canvas);
        ui_->popupDim.Reset(Ui("PopupDim", popups));

        engine::GameObject* object = Ui("SummaryPopup", popups);
        object->AddComponent<engine::Canvas>();
        popup_ = object->AddComponent<RecordingSummaryPopup>();
        popup_->pauseGame = true;
        engine::GameObject* panel = Ui("Panel", object);
        // The loop counts from 0 but the names from 1, so Star(0) returns the object named Star1.
        for (int i = 0; i < 3; ++i) popup_->_stars.emplace_back(MakeStar(panel, "Star" + std::to_string(i + 1)));
        engine::GameObject* scorePanel = Ui("ScorePanel", panel);
        popup_->_scoreCount.Reset(Ui("ScoreCount", scorePanel)->AddComponent<Root::Text>());
        engine::GameObject* label = Ui("PremiumCurrencyLabel", panel);
        label_ = label->AddComponent<Root::ROOT_SummaryCurrencyLabel>();
        label_->currencyCount.Reset(Ui("Count", label)->AddComponent<Root::Text>());
        popup_->premiumCurrencyLabel.Reset(label_);
        popup_->_bonusRewardsParent.Reset(Ui("BonusRewards", panel));
        popup_->_additionalRewardsParent.Reset(Ui("AdditionalRewards", panel));
        for (const char* name : {"Rays", "LaurelLeft"}) popup_->_winFrames.emplace_back(Ui(name, panel));
        continue_ = AddButton<Root::Button>(panel, "SummaryContinueButton");
        replay_ = AddButton<Root::SkinableButton>(panel, "SummaryReplayButton");
        replay_->text.Reset(Ui("Label", replay_->gameObject())->AddComponent<Root::Text>());
        popup_->_buttonSuccContinue.Reset(continue_);
        popup_->_buttonSuccReplay.Reset(replay_);
        ui_->summaryPopup.Reset(popup_);
        // Init is called by hand once the stars, label, reward rows, frames and buttons are in
        // place. A part added to the popup belongs above this call if Init is to find it.
        popup_->Init();

        // The manager comes last, when the hub, launcher, app root and initialised popup already
        // exist. The single step then gives the new components one frame before the test body
        // runs.
        manager_ = world_.CreateObject("SummaryManager")->AddComponent<Root::ROOT_SummaryManager>();
        world_.Step(1.0f / 60.0f);
    }
    // Runs while the fixture's members still exist, so the mechanic is disconnected before
    // levelManager_ is destroyed and the listener goes before the vectors it writes to.
    void TearDown() override {
        testsupport::DisconnectTemplateMechanic();
        engine::Log::RemoveListener(listener_);
        Root::Reach<Root::Switches>().DebugMode(false);
    }
    // Counts messages, not occurrences: a message that holds the part twice adds 1. An empty part
    // matches each message and so gives the total.
    size_t ErrorsWith(const std::string& part) const {
        size_t n = 0;
        for (const std::string& e : errors_) n += e.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    size_t WarningsWith(const std::string& part) const {
        size_t n = 0;
        for (const std::string& w : warnings_) n += w.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent) {
        return world_.CreateObject(name, parent, true);
    }
    // Returns the button component rather than its object; a caller that wants to add children
    // goes back through gameObject(), as SetUp does for the replay label.
    template <class B>
    B* AddButton(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = Ui(name, parent);
        object->AddComponent<engine::Image>();
        return object->AddComponent<B>();
    }
    Root::SummaryStar* MakeStar(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = Ui(name, parent);
        auto* star = object->AddComponent<Root::SummaryStar>();
        star->icon.Reset(Ui("Icon", object)->AddComponent<Root::Image>());
        star->diamondMarker.Reset(Ui("DiamondMarker", object));
        engine::GameObject* threshold = Ui("Threshold", object);
        star->_threshold.Reset(threshold);
        star->tresholdText.Reset(Ui("Text", threshold)->AddComponent<Root::Text>());
        return star;
    }
    // Frames of 1/60 s of real time; with scale 0 the game clock stands still meanwhile.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world_.Step(1.0f / 60.0f);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a float product just under a
    // whole number does not lose one. For example, 0.33 s is 19.8 frames, becomes 20.3 and runs 20
    // steps.
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds * 60 + 0.5f)); }
    double Now() const { return world_.GetTime().RealTime(); }
    // Nothing here sets the scale back, and nothing needs to: googletest makes a new fixture, and
    // so a new world_, for each test.
    void StopGameClock() { world_.GetTime().SetTimeScale(0); }

    // The two flags are stored as given, so a caller passing newly as true has to pass earned as
    // true as well for a consistent reward.
    static Root::LevelRewardEntity Reward(const std::string& id, bool earned, bool newly, int amount = 1) {
        Root::LevelRewardEntity e;
        e.ID = id;
        e.Amount = amount;
        e.IsEarned = earned;
        e.IsNewlyEarned = newly;
        return e;
    }
    // Main rewards from a pattern: E earned before, N newly earned, - not earned.
    static std::vector<Root::LevelRewardEntity> Stars(const std::string& pattern) {
        std::vector<Root::LevelRewardEntity> stars;
        // "EN-" gives an earned star, an earned and newly earned one, and an unearned one, each
        // with amount 1. A character other than '-' counts as earned, and just 'N' sets the newly
        // flag.
        for (char c : pattern) stars.push_back(Reward("SummaryStar", c != '-', c == 'N'));
        return stars;
    }
    // The index starts at 0 and must stay below 3, the number of stars SetUp adds; it is not
    // checked.
    Root::SummaryStar* Star(int i) const { return popup_->_stars[static_cast<size_t>(i)].Get(); }

    // Declared first and therefore destroyed last of these members. The raw pointers below refer
    // to components created in this world and are valid only while it keeps them.
    engine::World world_;
    testsupport::ScoreLevelManager levelManager_;
    int listener_ = 0;
    std::vector<std::string> errors_, warnings_;
    Root::ROOT_EventManager* hub_ = nullptr;
    Root::ROOT_UIManager* ui_ = nullptr;
    testsupport::FakeLevelLauncher* launcher_ = nullptr;
    testsupport::FakeAppRoot* app_ = nullptr;
    RecordingSummaryPopup* popup_ = nullptr;
    Root::ROOT_SummaryCurrencyLabel* label_ = nullptr;
    Root::Button* continue_ = nullptr;
    Root::SkinableButton* replay_ = nullptr;
    Root::ROOT_SummaryManager* manager_ = nullptr;
};

}  // namespace summarytest
