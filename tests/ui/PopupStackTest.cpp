#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/Switches.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "support/FakeLevelManager.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace {

using Root::Popup;
using Root::ROOT_UIManager;

// Leaves the back key to the popup below, as the click-to-continue popup does.
class PassingPopup : public Popup {
public:
    void Escape(bool& escapeHandled) override { escapeHandled = false; }
};

// Counts the level's pause and resume requests.
class CountingLevelManager : public testsupport::FakeLevelManager {
public:
    void PauseGame(bool unpause) override { ++(unpause ? resumes : pauses); }
    int pauses = 0, resumes = 0;
};

// In 0.25 s, out 0.2 s; each clip ends in the event the popup answers.
constexpr const char* kPopupController = R"({
  "parameters": [{"name": "InState", "type": "trigger"}, {"name": "OutState", "type": "trigger"},
                 {"name": "Reset", "type": "trigger"}],
  "clips": {"In": {"length": 0.25, "events": [{"time": 0.25, "function": "OnOpenAnimationFinish"}]},
            "Out": {"length": 0.2, "events": [{"time": 0.2, "function": "OnAnimationFinish"}]}},
  "layers": [{"name": "Base", "default": "Hidden",
    "states": [{"name": "Hidden"}, {"name": "In", "clip": "In"}, {"name": "Shown"}, {"name": "Out", "clip": "Out"}],
    "transitions": [
      {"from": "*", "to": "In", "conditions": [{"parameter": "InState", "mode": "if"}]},
      {"from": "*", "to": "Out", "conditions": [{"parameter": "OutState", "mode": "if"}]},
      {"from": "*", "to": "Hidden", "conditions": [{"parameter": "Reset", "mode": "if"}]},
      {"from": "In", "to": "Shown", "hasExitTime": true, "exitTime": 1},
      {"from": "Out", "to": "Hidden", "hasExitTime": true, "exitTime": 1}]}]})";

// Frames of 50 ms, as the animator sees them in a running game.
void Play(engine::Animator* animator, float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) animator->Advance(0.05f);
}

// The UI manager with its dim and popups under one parent, as the base scene holds them,
// and the hub whose popup events are written down in order.
struct Stage {
    Stage() {
        engine::GameObject* manager = world.CreateObject("MainManager");
        hub = manager->AddComponent<Root::ROOT_EventManager>();
        ui = manager->AddComponent<ROOT_UIManager>();
        parent = world.CreateObject("Popups", nullptr, true);
        dim = world.CreateObject("PopupDim", parent, true);
        dim->SetActive(false);
        ui->popupDim.Reset(dim);
        hub->PopupShow.Add([this](Popup* p) { events.push_back("show " + p->gameObject()->Name()); });
        hub->PopupHide.Add([this](Popup* p) { events.push_back("hide " + p->gameObject()->Name()); });
        hub->PopupOpened.Add([this](Popup* p) { events.push_back("opened " + p->gameObject()->Name()); });
        hub->PopupClosed.Add([this](Popup* p) { events.push_back("closed " + p->gameObject()->Name()); });
    }
    ~Stage() { Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE); }

    template <class T = Popup>
    T* Make(const std::string& name, bool wantsDim = true, bool pauses = true) {
        engine::GameObject* object = world.CreateObject(name, parent, true);
        object->AddComponent<engine::Canvas>();
        T* popup = object->AddComponent<T>();
        popup->showPopupDim = wantsDim;
        popup->pauseGame = pauses;
        popup->Init();
        popups[name] = popup;
        return popup;
    }
    // The popup with the animator of kPopupController.
    Popup* MakeAnimated(const std::string& name) {
        engine::GameObject* object = world.CreateObject(name, parent, true);
        object->AddComponent<engine::Canvas>();
        engine::Animator* animator = object->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Parse(kPopupController, name));
        Popup* popup = object->AddComponent<Popup>();
        popup->Init();
        popups[name] = popup;
        return popup;
    }
    // "+X" opens X, "-X" closes X, "!X" closes X at once, "esc" is the back key.
    void Run(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            if (step == "esc") {
                ui->TryHandlingEscapeByOpenedPopups();
                continue;
            }
            Popup* popup = popups.at(step.substr(1));
            if (step[0] == '+') popup->Open();
            else if (step[0] == '-') popup->Close();
            else popup->Close(true);
        }
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (Popup* p : ui->OpenedPopups()) names.push_back(p->gameObject()->Name());
        return names;
    }
    std::vector<std::string> Visible() const {
        std::vector<std::string> names;
        for (const auto& [name, popup] : popups)
            if (popup->IsVisible()) names.push_back(name);
        return names;
    }
    // The popup drawn right after the dim, or "" while the dim is off.
    std::string DimBehind() const {
        if (!dim->ActiveSelf()) return "";
        engine::GameObject* next = parent->Child(static_cast<size_t>(dim->SiblingIndex() + 1));
        return next ? next->Name() : "(nothing)";
    }
    void MakeMechanicCurrent() {
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        model->LevelManager.Set(&level, &level);
        Mechanics::MechanicsConnector::SetCurrentMechanic("TM");
    }

    engine::World world;
    Root::ROOT_EventManager* hub = nullptr;
    ROOT_UIManager* ui = nullptr;
    engine::GameObject* parent = nullptr;
    engine::GameObject* dim = nullptr;
    std::map<std::string, Popup*> popups;
    CountingLevelManager level;
    std::vector<std::string> events;
};

// The dim sits directly behind the newest listed popup that wants it, and goes off when
// none does; a popup without an animator finishes its close at once.
TEST(PopupStack, TheDimFollowsTheNewestDimWantingPopup) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::string> listed;
        std::string dimBehind;
        std::vector<std::string> visible;
    };
    const std::vector<Case> cases = {
        {"one popup", {"+A"}, {"A"}, "A", {"A"}},
        {"two with dim, then one without", {"+A", "+B", "+N"}, {"A", "B", "N"}, "B", {"A", "B", "N"}},
        {"the newest dim-wanting one closes", {"+A", "+B", "-B"}, {"A"}, "A", {"A"}},
        {"the only dim-wanting one closes", {"+A", "+N", "-A"}, {"N"}, "", {"N"}},
        {"an older one closes", {"+A", "+B", "-A"}, {"B"}, "B", {"B"}},
        {"opened again: listed once, at the end", {"+A", "+B", "+A"}, {"B", "A"}, "A", {"A", "B"}},
        {"all closed", {"+A", "+B", "-B", "-A"}, {}, "", {}},
        {"only popups without dim", {"+N"}, {"N"}, "", {"N"}},
        {"an instant close hides but stays listed", {"+A", "!A"}, {"A"}, "A", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.Make("A");
        stage.Make("B");
        stage.Make("N", false);
        stage.Run(c.steps);
        EXPECT_EQ(stage.Listed(), c.listed);
        EXPECT_EQ(stage.DimBehind(), c.dimBehind);
        EXPECT_EQ(stage.Visible(), c.visible);
    }
}

TEST(PopupStack, APopupFirstAmongItsSiblingsGetsTheDimAtIndexZeroRightBehindIt) {
    Stage stage;
    engine::GameObject* first = stage.world.CreateObject("First", stage.parent, true);
    first->AddComponent<engine::Canvas>();
    Popup* popup = first->AddComponent<Popup>();
    first->SetAsFirstSibling();
    popup->Init();
    popup->Open();
    EXPECT_EQ(stage.dim->SiblingIndex(), 0);
    EXPECT_EQ(stage.DimBehind(), "First");
}

// The back key goes to the open popups newest first and stops at the first that takes it.
TEST(PopupStack, TheBackKeyClosesTheNewestPopupThatTakesIt) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        int count;  // logged
        bool handled;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {"no popup", {}, 0, false, {}},
        {"one popup", {"+A"}, 1, true, {}},
        {"two popups: only the newest closes", {"+A", "+B"}, 2, true, {"A"}},
        {"a passing popup on top: the one below closes", {"+A", "+P"}, 2, true, {"P"}},
        {"only a passing popup", {"+P"}, 1, false, {"P"}},
        {"a closed popup is not asked", {"+A", "+B", "-B"}, 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.Make("A");
        stage.Make("B");
        stage.Make<PassingPopup>("P");
        stage.Run(c.steps);
        Root::Reach<Root::Switches>().DebugMode(true);
        engine::LogCapture log;
        EXPECT_EQ(stage.ui->TryHandlingEscapeByOpenedPopups(), c.handled);
        Root::Reach<Root::Switches>().DebugMode(false);
        EXPECT_EQ(stage.Listed(), c.listed);
        EXPECT_TRUE(log.Contains("TryHandlingEscapeByOpenedPopups: openedPopups:" + std::to_string(c.count)));
        EXPECT_TRUE(log.Contains(std::string("TryHandlingEscapeByOpenedPopups: escapeHandledByPopups:") + (c.handled ? "True" : "False")));
    }
}

// A pausing popup's close resumes the level whoever paused it, once no other listed popup
// still pauses; that holds for a popup that is not open too.
TEST(PopupStack, ClosingResumesTheLevelWhenNoOtherListedPopupPauses) {
    struct Case {
        const char* name;
        bool mechanicFirst;  // a mechanic is current before the steps, else after the first
        std::vector<std::string> steps;
        int pauses, resumes;
    };
    const std::vector<Case> cases = {
        {"one pausing popup", true, {"+A", "-A"}, 1, 1},
        {"two pausing popups: the first close keeps the pause", true, {"+A", "+B", "-A"}, 2, 0},
        {"two pausing popups: the second close resumes", true, {"+A", "+B", "-A", "-B"}, 2, 1},
        {"a popup that does not pause", true, {"+N", "-N"}, 0, 0},
        {"opened before the level's mechanic was current: its close still resumes", false, {"+A", "-A"}, 0, 1},
        {"closing a popup that is not open resumes", true, {"-A"}, 0, 1},
        {"closing a popup that is not open while another pauses", true, {"+B", "-A"}, 1, 0},
        {"closing twice resumes twice", true, {"+A", "-A", "-A"}, 1, 2},
        {"opened twice: the pause is asked again, resumed once", true, {"+A", "+A", "-A"}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.Make("A");
        stage.Make("B");
        stage.Make("N", true, false);
        if (c.mechanicFirst) stage.MakeMechanicCurrent();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            stage.Run({c.steps[i]});
            if (i == 0 && !c.mechanicFirst) stage.MakeMechanicCurrent();
        }
        EXPECT_EQ(stage.level.pauses, c.pauses);
        EXPECT_EQ(stage.level.resumes, c.resumes);
    }
}

// A popup closed by one who heard its show (the autoplay closes the summary so) is neither
// listed nor left pausing: the next pausing popup's close resumes the level.
TEST(PopupStack, APopupClosedWhileItShowsIsNotListedAndLeavesNoPause) {
    Stage stage;
    Popup* summary = stage.Make("Summary");
    stage.Make("Download");
    stage.MakeMechanicCurrent();
    stage.hub->PopupShow.Add([summary](Popup* p) {
        if (p == summary) summary->Close();
    });
    stage.Run({"+Summary"});
    EXPECT_FALSE(summary->IsOpen());
    EXPECT_TRUE(stage.Listed().empty());
    EXPECT_FALSE(stage.dim->ActiveSelf());
    stage.Run({"+Download", "-Download"});
    EXPECT_EQ(stage.level.pauses, 1) << "only the download popup paused";
    EXPECT_EQ(stage.level.resumes, 2) << "the summary's close and the download popup's";
    EXPECT_TRUE(stage.Listed().empty());
}

TEST(PopupStack, EventsOfOpeningTwiceAndOfClosingWhatIsNotOpen) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::string> events;
        bool dimOn;
    };
    const std::vector<Case> cases = {
        {"open and close", {"+A", "-A"}, {"show A", "opened A", "hide A", "closed A"}, false},
        {"opened twice", {"+A", "+A"}, {"show A", "opened A", "show A", "opened A"}, true},
        {"closed while not open: hidden again and the dim recomputed", {"-A"}, {"hide A"}, false},
        {"closed twice", {"+A", "-A", "-A"}, {"show A", "opened A", "hide A", "closed A", "hide A"}, false},
        {"instant close: no events", {"+A", "!A"}, {"show A", "opened A"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.Make("A");
        stage.dim->SetActive(true);  // as another screen may have left it
        stage.Run(c.steps);
        EXPECT_EQ(stage.events, c.events);
        EXPECT_EQ(stage.dim->ActiveSelf(), c.dimOn);
    }
}

// The back key in every state of a popup's animation: hidden, opening, open, closing,
// closed again. Nothing fails and the key is taken only while the popup is listed.
TEST(PopupStack, TheBackKeyInEveryStateOfTheAnimation) {
    struct Case {
        const char* name;
        float openFor;   // seconds of animation after Open; < 0: never opened
        float closeFor;  // seconds after an earlier Close; < 0: not closed before the key
        bool handled;
        bool visibleAfter;  // right after the key
    };
    const std::vector<Case> cases = {
        {"hidden", -1, -1, false, false},
        {"opening", 0.1f, -1, true, true},
        {"open", 0.5f, -1, true, true},
        {"closing", 0.5f, 0.1f, false, true},
        {"closed", 0.5f, 0.5f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        Popup* popup = stage.MakeAnimated("A");
        engine::Animator* animator = popup->Animator();
        ASSERT_NE(animator, nullptr);
        if (c.openFor >= 0) {
            popup->Open();
            Play(animator, c.openFor);
        }
        if (c.closeFor >= 0) {
            popup->Close();
            Play(animator, c.closeFor);
        }
        EXPECT_EQ(stage.ui->TryHandlingEscapeByOpenedPopups(), c.handled);
        EXPECT_EQ(popup->IsVisible(), c.visibleAfter);
        // Whatever state it was in, the closing animation ends hidden and unlisted.
        Play(animator, 1);
        EXPECT_FALSE(popup->IsVisible());
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_TRUE(stage.Listed().empty());
    }
}

TEST(PopupStack, AnAnimatedPopupStaysOpenUntilItsClosingAnimationEnds) {
    Stage stage;
    Popup* popup = stage.MakeAnimated("A");
    popup->Open();
    Play(popup->Animator(), 0.5f);
    int hides = 0;
    stage.hub->PopupHide.Add([&hides](Popup*) { ++hides; });
    popup->Close();
    popup->Close();  // a second close while the first plays changes nothing
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(popup->IsOpen()) << "open until the clip ends";
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(stage.Listed().empty()) << "unlisted at once";
    Play(popup->Animator(), 0.3f);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->IsVisible());

    // Opened again while closing: it starts over from hidden and the close is forgotten.
    popup->Open();
    Play(popup->Animator(), 0.5f);
    popup->Close();
    popup->Open();
    Play(popup->Animator(), 1);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(stage.Listed(), std::vector<std::string>{"A"});
}

// While a popup plays its closing an invisible full-screen guard stands directly in front
// of it (so neither its buttons nor what it covered take a click) and gameplay input stays
// blocked; popups opened above it stay within reach, and the guard goes when the clip ends.
TEST(PopupStack, InputIsBlockedUntilTheClosingAnimationEnds) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;  // after A and B are open, A first
        float playFor;                   // seconds of the closing clips
        std::string guardBehind;         // the popup drawn right before the guard, "" for no guard
        bool blocking;
    };
    const std::vector<Case> cases = {
        {"the newest popup closing", {"-B"}, 0.1f, "B", true},
        {"an older popup closing under an open one", {"-A"}, 0.1f, "A", true},
        {"both closing: in front of the upper one", {"-A", "-B"}, 0.1f, "B", true},
        {"the clip over", {"-B"}, 0.3f, "", true},
        {"both clips over", {"-A", "-B"}, 0.3f, "", false},
        {"closed at once: nothing to wait for", {"!B"}, 0.1f, "", true},
        {"opened again while closing", {"-B", "+B"}, 0.1f, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        Popup* a = stage.MakeAnimated("A");
        Popup* b = stage.MakeAnimated("B");
        stage.Run({"+A", "+B"});
        Play(a->Animator(), 0.5f);
        Play(b->Animator(), 0.5f);
        stage.Run(c.steps);
        Play(a->Animator(), c.playFor);
        Play(b->Animator(), c.playFor);
        engine::GameObject* guard = stage.ui->CloseGuard();
        if (c.guardBehind.empty()) {
            EXPECT_EQ(guard, nullptr);
        } else {
            ASSERT_NE(guard, nullptr);
            EXPECT_EQ(guard->Parent(), stage.parent);
            ASSERT_GT(guard->SiblingIndex(), 0);
            EXPECT_EQ(stage.parent->Child(static_cast<size_t>(guard->SiblingIndex() - 1))->Name(), c.guardBehind);
            const auto* image = guard->GetComponent<engine::Image>();
            ASSERT_NE(image, nullptr);
            EXPECT_TRUE(image->raycastTarget);
            EXPECT_EQ(image->color.a, 0.0f) << "it shows nothing";
            const engine::RectTransform* rect = guard->GetRectTransform();
            EXPECT_EQ(rect->AnchorMin(), (engine::Vec2{0, 0}));
            EXPECT_EQ(rect->AnchorMax(), (engine::Vec2{1, 1}));
        }
        EXPECT_EQ(stage.ui->AreOpenedPopupsBlockingInput(), c.blocking);
    }
}

TEST(PopupStack, APopupOpenedDuringAnotherOnesClosingStaysInFrontOfTheGuard) {
    Stage stage;
    Popup* a = stage.MakeAnimated("A");
    Popup* b = stage.MakeAnimated("B");
    stage.Run({"+A"});
    Play(a->Animator(), 0.5f);
    stage.Run({"-A", "+B"});
    engine::GameObject* guard = stage.ui->CloseGuard();
    ASSERT_NE(guard, nullptr);
    EXPECT_GT(b->GetGameObject().SiblingIndex(), guard->SiblingIndex()) << "the new popup takes clicks at once";
    Play(a->Animator(), 0.3f);
    EXPECT_EQ(stage.ui->CloseGuard(), nullptr);
    EXPECT_TRUE(b->IsOpen());
}

TEST(PopupStack, CloseOpenPopupsLeavesTheNavbarAndDebugPopupsWhenAsked) {
    struct Case {
        bool withDebug, closeNavbar;
        std::vector<std::string> closed, listed;
    };
    const std::vector<Case> cases = {
        {false, false, {"A"}, {"Navbar", "Debug"}},
        {true, false, {"Debug", "A"}, {"Navbar"}},
        {false, true, {"Navbar", "A"}, {"Debug"}},
        {true, true, {"Navbar", "Debug", "A"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.withDebug << c.closeNavbar);
        Stage stage;
        stage.ui->navbarPopup.Reset(stage.Make("Navbar"));
        stage.Make("Debug")->SetAsDebug();
        stage.Make("A");
        stage.Make("Gone");
        stage.Run({"+Navbar", "+Debug", "+Gone", "+A"});
        stage.world.Destroy(stage.popups["Gone"]->gameObject());
        stage.popups.erase("Gone");
        std::vector<std::string> closed;
        for (Popup* p : stage.ui->CloseOpenPopups(c.withDebug, c.closeNavbar)) closed.push_back(p->gameObject()->Name());
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(stage.Listed(), c.listed);
    }
}

// Every name of the field vocabulary finds the popup of that field; any other name, a
// different spelling or a field that holds no popup gives nothing.
TEST(PopupStack, GetPopupByNameReadsOnlyTheFixedFieldNames) {
    Stage stage;
    ROOT_UIManager& ui = *stage.ui;
    const std::vector<std::pair<std::string, engine::Weak<Popup>*>> fields = {
        {"briefingPopup", &ui.briefingPopup}, {"summaryPopup", &ui.summaryPopup},
        {"settingsPopup", &ui.settingsPopup}, {"journalPopup", &ui.journalPopup},
        {"changeProfilePopup", &ui.changeProfilePopup}, {"newProfilePopup", &ui.newProfilePopup},
        {"paymentPopup", &ui.paymentPopup}, {"navbarPopup", &ui.navbarPopup},
        {"PurchasePopup", &ui.PurchasePopup}, {"achievementsPopup", &ui.achievementsPopup},
        {"achievementsMessagePopup", &ui.achievementsMessagePopup}, {"rewardPopup", &ui.rewardPopup},
        {"timelineRewardPopup", &ui.timelineRewardPopup}, {"previousGameInfoPopup", &ui.previousGameInfoPopup},
        {"saveChoicePopup", &ui.saveChoicePopup}, {"codePopup", &ui.codePopup},
        {"minigamePopup1024x768", &ui.minigamePopup1024x768}, {"minigameTutorialPopup", &ui.minigameTutorialPopup},
        {"clickToContinuePopup", &ui.clickToContinuePopup}, {"clickToContinueTutorialPopup", &ui.clickToContinueTutorialPopup},
        {"storyTextPopup", &ui.storyTextPopup}, {"languagePopup", &ui.languagePopup},
        {"privacyPolicyPopup", &ui.privacyPolicyPopup}, {"storyJournalPopup", &ui.storyJournalPopup},
    };
    for (const auto& [name, field] : fields) field->Reset(stage.Make(name));
    for (const auto& [name, field] : fields) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ui.GetPopupByName(name), field->Get());
    }
    EXPECT_EQ(ui.GetPopupByName("confirmationPopup"), nullptr) << "the field is empty";
    for (const char* other : {"", "SettingsPopup", "settingsPopup ", "mainMenu", "popupDim", "settings", "Popup"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(ui.GetPopupByName(other), nullptr);
    }
}

TEST(PopupStack, InputIsBlockedWhileABlockingPopupIsListedAndActive) {
    Stage stage;
    Popup* blocking = stage.Make("A");
    Popup* free = stage.Make("B");
    free->blockGameplayControl = false;
    EXPECT_FALSE(stage.ui->AreOpenedPopupsBlockingInput());
    free->Open();
    EXPECT_FALSE(stage.ui->AreOpenedPopupsBlockingInput());
    blocking->Open();
    EXPECT_TRUE(stage.ui->AreOpenedPopupsBlockingInput());
    blocking->gameObject()->SetActive(false);
    EXPECT_FALSE(stage.ui->AreOpenedPopupsBlockingInput()) << "listed but inactive";
    blocking->gameObject()->SetActive(true);
    EXPECT_TRUE(stage.ui->IsPopupOpened("A"));
    EXPECT_FALSE(stage.ui->IsPopupOpened("a"));
    blocking->Close();
    EXPECT_FALSE(stage.ui->AreOpenedPopupsBlockingInput());
}

TEST(PopupStack, TheNextCloseActionRunsOnceAndOnlyTheLastOneGiven) {
    Stage stage;
    Popup* popup = stage.Make("A");
    std::vector<int> runs;
    popup->AddOnNextCloseAction([&runs] { runs.push_back(1); });
    popup->AddOnNextCloseAction([&runs] { runs.push_back(2); });
    popup->Open();
    popup->Close();
    popup->Open();
    popup->Close();
    EXPECT_EQ(runs, std::vector<int>{2});
}

}  // namespace
