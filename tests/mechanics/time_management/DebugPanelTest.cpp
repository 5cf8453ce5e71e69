#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/TimelineSheet.h"
#include "core/CoreTestSupport.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "mechanics/gameplay/BaseDebugManager.h"
#include "mechanics/time_management/shell/TM_DebugManager.h"
#include "mechanics/time_management/shell/TM_DebugPanel.h"
#include "support/FakeLevelLauncher.h"

namespace {

using TimeManagement::TM_DebugPanel;
using Type = Root::ROOT_Timeline::TimelineType;

// Counts what the tools ask of the mechanic.
class CountingDebugManager : public Mechanics::BaseDebugManager {
public:
    void OnRewind() override { ++rewinds; }
    void OnReload() override { ++reloads; }
    int rewinds = 0, reloads = 0;
};

// The debug tools' reload and rewind as the panel asks for them (the tools' own work is
// tested with the tools).
class RecordingTools : public Root::ROOT_DebugManager {
public:
    void Reload(Root::ROOT_TimelineData* timeline, int offset, bool restart, bool forceComplete) override {
        asked.push_back("reload " + std::to_string(offset) + (restart ? " restart" : "") + (forceComplete ? " forced" : "") +
                        (timeline == script ? "" : " of another"));
    }
    void Rewind(Root::ROOT_TimelineData* timeline, int steps) override {
        asked.push_back("rewind " + std::to_string(steps) + (timeline == script ? "" : " of another"));
    }
    const Root::ROOT_TimelineData* script = nullptr;
    std::vector<std::string> asked;
};

// A script of one-row blocks, each waiting far longer than a test runs, so the blocks move
// only when the panel moves them.
std::string Script(int blocks) {
    std::string text = R"({"values": [["#event", "#delay", "#duration", "#actor", "#place", "#arg", "#text", "#textModifier", "#cond"])";
    for (int i = 0; i < blocks; ++i) text += R"(, ["CLOCK_TIME", "1000", "", "", "", "", "", "", ""])";
    return text + "]}";
}

class DebugPanelTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        tools_ = world_->CreateObject("Debug")->AddComponent<RecordingTools>();
        launcher_ = world_->CreateObject("Launcher")->AddComponent<testsupport::FakeLevelLauncher>();
        auto* object = world_->CreateObject("TM_DebugPanel");
        object->SetActive(false);
        panel_ = object->AddComponent<TM_DebugPanel>();
        auto text = [&](const char* name) { return world_->CreateObject(name, object)->AddComponent<engine::Text>(); };
        auto button = [&](const char* name) { return world_->CreateObject(name, object)->AddComponent<engine::Button>(); };
        panel_->lineText = text("Line");
        panel_->commentText = text("Comment");
        panel_->timelineLabel = text("Label");
        panel_->reloadLineButton = button("Reload");
        panel_->reloadLineDec3Button = button("ReloadDec3");
        panel_->undoToBeginButton = button("UndoToBegin");
        panel_->undo3LinesButton = button("Undo3");
        panel_->undoLineButton = button("Undo");
        panel_->skipLineButton = button("Skip");
        panel_->skip3LinesButton = button("Skip3");
        panel_->skipToEndButton = button("SkipToEnd");
        panel_->lineText->text = "stale";
        object->SetActive(true);
        sheet_ = std::make_unique<Root::TimelineSheet>(Script(8), "1");
    }
    void TearDown() override {
        if (auto* model = Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT))
            model->DebugManager.Set(nullptr, nullptr);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        CoreFixture::TearDown();
    }

    // The launcher's running script, played and moved on to the block.
    Root::ROOT_Timeline* RunScript(int block, Type type = Type::Gameplay) {
        auto* timeline = world_->CreateObject("Timeline")->AddComponent<Root::ROOT_Timeline>();
        timeline->timelineType = type;
        timeline->Init(*sheet_);
        timeline->Play(false);
        for (int i = 0; i < block; ++i) timeline->Skip();
        launcher_->timeline = timeline;
        if (tools_) tools_->script = timeline;
        panel_->Update();  // the panel's next frame sees the script and switches its buttons on
        return timeline;
    }
    std::vector<engine::Button*> Buttons() const {
        return {panel_->reloadLineButton.Get(), panel_->reloadLineDec3Button.Get(), panel_->undoToBeginButton.Get(),
                panel_->undo3LinesButton.Get(), panel_->undoLineButton.Get(), panel_->skipLineButton.Get(),
                panel_->skip3LinesButton.Get(), panel_->skipToEndButton.Get()};
    }
    CountingDebugManager* ConnectMechanic() {
        auto* manager = world_->CreateObject("TM_DebugManager")->AddComponent<CountingDebugManager>();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->DebugManager.Set(manager, manager);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        return manager;
    }

    RecordingTools* tools_ = nullptr;
    testsupport::FakeLevelLauncher* launcher_ = nullptr;
    TM_DebugPanel* panel_ = nullptr;
    std::unique_ptr<Root::TimelineSheet> sheet_;
};

TEST_F(DebugPanelTest, InitialisationClearsTheRowAndListsEveryButtonPresentInItsOrder) {
    Steps(1);
    EXPECT_EQ(panel_->lineText->text, "");
    ASSERT_EQ(panel_->buttons.size(), 8u);
    // Reload, reload three back, undo to beginning, undo three, undo one, skip one, skip three, skip to end.
    const std::vector<engine::Button*> order = Buttons();
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(panel_->buttons[i].Get(), order[i]) << i;
}

// The buttons do what the core timeline panel's do: reload and rewind go to the debug tools
// with its offsets, the rest move the script here. Before, this page replayed the script by
// itself, undid to the beginning by rewinding, and skipped without pausing.
TEST_F(DebugPanelTest, EachButtonDoesWhatTheCoreTimelinePanelsDoesAndAPressTwiceDoesItTwice) {
    Steps(1);
    struct Case {
        const char* name;
        std::function<engine::Button*()> button;
        std::vector<std::string> asked;  // of the tools by one press
        int once, twice;  // the block after one press and after two; -1: the script has finished
        bool paused;      // after the presses
    };
    const Case cases[] = {
        {"reload", [&] { return panel_->reloadLineButton.Get(); }, {"reload 0"}, 4, 4, false},
        {"reload three back", [&] { return panel_->reloadLineDec3Button.Get(); }, {"reload 3"}, 4, 4, false},
        {"undo to beginning", [&] { return panel_->undoToBeginButton.Get(); }, {}, 0, 0, false},
        {"undo three", [&] { return panel_->undo3LinesButton.Get(); }, {"rewind 3"}, 4, 4, false},
        {"undo one", [&] { return panel_->undoLineButton.Get(); }, {"rewind 1"}, 4, 4, false},
        {"skip one", [&] { return panel_->skipLineButton.Get(); }, {}, 5, 6, true},
        {"skip three", [&] { return panel_->skip3LinesButton.Get(); }, {}, 7, -1, true},
        {"skip to end", [&] { return panel_->skipToEndButton.Get(); }, {}, -1, -1, false},
    };
    auto block = [](const Root::ROOT_Timeline* t) { return t->Finished ? -1 : t->CurrentBlockIndex(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Root::ROOT_Timeline* timeline = RunScript(4);
        ASSERT_EQ(timeline->CurrentBlockIndex(), 4);
        tools_->asked.clear();
        c.button()->Press();
        EXPECT_EQ(tools_->asked, c.asked);
        EXPECT_EQ(block(timeline), c.once);
        c.button()->Press();
        EXPECT_EQ(block(timeline), c.twice) << "twice";
        std::vector<std::string> twice = c.asked;
        twice.insert(twice.end(), c.asked.begin(), c.asked.end());
        EXPECT_EQ(tools_->asked, twice);
        EXPECT_EQ(timeline->IsPaused, c.paused);
        launcher_->timeline = nullptr;
        world_->Destroy(timeline->gameObject());
        Steps(1);
    }
}

TEST_F(DebugPanelTest, WithoutARunningScriptTheButtonsAreOffAndTheirActionsDoNothing) {
    Steps(1);
    auto* idle = world_->CreateObject("Idle")->AddComponent<Root::ROOT_Timeline>();
    idle->Init(*sheet_);
    idle->Play(false);
    idle->Skip();
    panel_->Update();
    for (engine::Button* button : Buttons()) EXPECT_FALSE(button->interactable) << button->gameObject()->Name();
    // Called straight, as a binding by name would: still nothing happens to any script.
    for (auto action : {&TM_DebugPanel::Reload, &TM_DebugPanel::ReloadMinusThree, &TM_DebugPanel::UndoToBegin,
                        &TM_DebugPanel::UndoThreeLines, &TM_DebugPanel::UndoLine, &TM_DebugPanel::SkipLine,
                        &TM_DebugPanel::SkipThreeLines, &TM_DebugPanel::SkipToEnd})
        (panel_->*action)();
    EXPECT_EQ(idle->CurrentBlockIndex(), 1);
    EXPECT_FALSE(idle->Finished);
}

TEST_F(DebugPanelTest, EachFrameShowsTheRowAndTheStateOfTheRunningScript) {
    Steps(1);
    struct Case {
        const char* name;
        bool started, finished;
        int eventIndex;
        const char* row;
        const char* comment;
    };
    const Case cases[] = {
        {"first row", true, false, 0, "Row: 1", ""},
        {"later row", true, false, 6, "Row: 7", ""},
        {"not started", false, false, 0, "Row: 1", "NOT STARTED"},
        {"finished", true, true, 9, "Row: 10", "FINISHED"},
        // Both apply: the later text wins.
        {"finished unstarted", false, true, 2, "Row: 3", "FINISHED"},
    };
    Root::ROOT_Timeline* timeline = RunScript(0);
    panel_->commentText->text = "stale";
    for (const Case& c : cases) {
        timeline->Started = c.started;
        timeline->Finished = c.finished;
        timeline->CurrentEventIndex = c.eventIndex;
        panel_->Update();
        EXPECT_EQ(panel_->lineText->text, c.row) << c.name;
        EXPECT_EQ(panel_->commentText->text, c.comment) << c.name;
        for (engine::Button* button : Buttons()) EXPECT_TRUE(button->interactable) << c.name;
    }
    // The script goes: the buttons go off, the texts keep what they showed last.
    launcher_->timeline = nullptr;
    panel_->Update();
    for (engine::Button* button : Buttons()) EXPECT_FALSE(button->interactable);
    EXPECT_EQ(panel_->lineText->text, "Row: 3");
}

TEST_F(DebugPanelTest, ButtonStateReachesTheSubPanelsAndSkipsMissingButtons) {
    Steps(1);
    auto* subObject = world_->CreateObject("Sub");
    auto* sub = subObject->AddComponent<Root::ROOT_DebugPanel>();
    auto* subButton = world_->CreateObject("SubButton", subObject)->AddComponent<engine::Button>();
    sub->buttons.emplace_back(subButton);
    panel_->AddSubPanel(sub);
    panel_->AddSubPanel(sub);     // once is enough
    panel_->AddSubPanel(panel_);  // a panel is never its own sub-panel
    ASSERT_EQ(panel_->subPanels.size(), 1u);
    world_->Destroy(panel_->skip3LinesButton->gameObject());
    Steps(1);
    for (bool enabled : {false, true, false}) {
        panel_->SetButtonsState(enabled);
        EXPECT_EQ(subButton->interactable, enabled);
        for (engine::Button* button : Buttons()) {
            if (button) {
                EXPECT_EQ(button->interactable, enabled) << button->gameObject()->Name();
            }
        }
    }
    // The sub-panel alone leaves its parent as it was.
    sub->SetButtonsState(true);
    EXPECT_TRUE(subButton->interactable);
    EXPECT_FALSE(panel_->undoLineButton->interactable);
}

TEST_F(DebugPanelTest, APanelWithSomeButtonsWiresOnlyThose) {
    auto* object = world_->CreateObject("Small");
    object->SetActive(false);
    auto* small = object->AddComponent<TM_DebugPanel>();
    auto* skip = world_->CreateObject("Skip", object)->AddComponent<engine::Button>();
    small->skipLineButton = skip;
    object->SetActive(true);
    Steps(1);
    ASSERT_EQ(small->buttons.size(), 1u);
    Root::ROOT_Timeline* timeline = RunScript(2);
    small->Update();  // no texts: nothing to write, and nothing breaks
    EXPECT_TRUE(skip->interactable);
    skip->Press();
    EXPECT_EQ(timeline->CurrentBlockIndex(), 3);
}

TEST_F(DebugPanelTest, ShowingNamesTheRunningScriptsKind) {
    Steps(1);
    panel_->timelineLabel->text = "before";
    panel_->Show();
    EXPECT_EQ(panel_->timelineLabel->text, "before");  // no script: the label stays
    for (auto [type, label] : {std::pair{Type::Intro, "TimeManagement Intro"}, std::pair{Type::Gameplay, "TimeManagement Gameplay"},
                               std::pair{Type::Outro, "TimeManagement Outro"}}) {
        RunScript(0, type);
        panel_->Hide();
        EXPECT_FALSE(panel_->gameObject()->ActiveSelf());
        panel_->Show();
        EXPECT_TRUE(panel_->gameObject()->ActiveSelf());
        EXPECT_EQ(panel_->timelineLabel->text, label);
    }
}

// Reload and rewind belong to the debug tools: a world whose debug manager is only the core's
// says so, and neither the script nor the mechanic is touched.
TEST_F(DebugPanelTest, WithoutTheDebugToolsReloadAndRewindAreReportedAndTouchNothing) {
    world_->Destroy(tools_->gameObject());
    tools_ = nullptr;
    world_->CreateObject("CoreDebug")->AddComponent<Root::ROOT_DebugManager>();
    Steps(1);
    CountingDebugManager* mechanic = ConnectMechanic();
    Root::ROOT_Timeline* timeline = RunScript(5);
    launcher_->gameplayStarted = true;
    Root::Reach<Root::Switches>().DebugMode(true);  // the report is a debug-mode warning
    engine::LogCapture log;
    panel_->reloadLineButton->Press();
    panel_->undoLineButton->Press();
    EXPECT_EQ(timeline->CurrentBlockIndex(), 5);
    EXPECT_EQ(mechanic->reloads, 0);
    EXPECT_EQ(mechanic->rewinds, 0);
    EXPECT_TRUE(log.Contains("Timeline reload needs the debug tools"));
    EXPECT_TRUE(log.Contains("Timeline rewind needs the debug tools"));
}

TEST_F(DebugPanelTest, TheMechanicsDebugManagerRegistersAndThePanelConnectsToIt) {
    auto* object = world_->CreateObject("TM_DebugManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<CountingDebugManager>();
    // A class of no mechanic's namespace registers nowhere.
    object->SetActive(true);
    EXPECT_EQ(Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->DebugManager.Get(), nullptr);

    auto* tmObject = world_->CreateObject("TM_DebugManager2");
    tmObject->SetActive(false);
    auto* tm = tmObject->AddComponent<TimeManagement::TM_DebugManager>();
    tmObject->SetActive(true);
    auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    EXPECT_EQ(model->DebugManager.Get(), tm);
    Steps(1);  // the panel starts and connects
    EXPECT_EQ(tm->debugPanel.Get(), panel_);
    panel_->gameObject()->SetActive(false);
    tm->ShowDebugPanel();
    EXPECT_TRUE(panel_->gameObject()->ActiveSelf());
    (void)manager;
}

// A panel that starts before its mechanic's debug manager connects once the manager comes;
// a manager left without a panel says so when asked to show it.
TEST_F(DebugPanelTest, APanelWaitsForItsDebugManagerAndAManagerWithoutOneSaysSo) {
    Steps(3);
    auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    ASSERT_EQ(model->DebugManager.Get(), nullptr);
    auto* tmObject = world_->CreateObject("TM_DebugManager");
    tmObject->SetActive(false);
    auto* tm = tmObject->AddComponent<TimeManagement::TM_DebugManager>();
    tmObject->SetActive(true);
    ASSERT_EQ(model->DebugManager.Get(), tm);
    EXPECT_EQ(tm->debugPanel.Get(), nullptr);
    Steps(2);
    EXPECT_EQ(tm->debugPanel.Get(), panel_);

    world_->Destroy(panel_->gameObject());
    Steps(1);
    Root::Reach<Root::Switches>().DebugMode(true);
    engine::LogCapture log;
    tm->ShowDebugPanel();
    EXPECT_TRUE(log.Contains("TimeManagement::TM_DebugManager's debugPanel not connected! Add it to mechanic's DebugManager.",
                             engine::LogLevel::Error));
}

// The base scene's time-management tools, built on their own (the rest of the scene would start
// the game): a camera for the panel's canvas, and the generated objects as they are shipped.
TEST_F(DebugPanelTest, TheShippedPanelIsWiredAndShowsThroughTheMechanicsDebugManager) {
    std::ifstream file(std::filesystem::path(GAME_TEST_DATA_DIR) / "scenes" / "base.json");
    const nlohmann::json base = nlohmann::json::parse(file);
    // The mechanic's object with the tools alone: its other parts start the mechanic.
    nlohmann::json tools;
    for (const auto& object : base["objects"])
        if (object.value("name", "") == "Mechanic_TM")
            for (const auto& part : object.value("children", nlohmann::json::array()))
                if (part.value("name", "") == "Tools") tools = {{"name", "Mechanic_TM"}, {"children", nlohmann::json::array({part})}};
    ASSERT_FALSE(tools.is_null());
    // Only the shipped panel here: the fixture's own one goes.
    world_->Destroy(panel_->gameObject());
    Steps(1);
    nlohmann::json camera = nlohmann::json::parse(R"({"name": "Main Camera", "components": [{"type": "Camera"}]})");
    nlohmann::json doc;
    doc["objects"] = nlohmann::json::array({camera, tools});
    engine::LogCapture log;
    engine::Scene& scene = world_->CreateScene("tools");
    engine::SceneLoader::Build(*world_, scene, doc, "base.json");
    world_->FinishSceneLoad(scene);
    Steps(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    auto* manager = dynamic_cast<TimeManagement::TM_DebugManager*>(
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->DebugManager.Get());
    ASSERT_NE(manager, nullptr);
    auto* shipped = manager->GetGameObject().GetComponentInChildren<TM_DebugPanel>(true);
    ASSERT_NE(shipped, nullptr);
    EXPECT_FALSE(shipped->GetGameObject().ActiveSelf());  // hidden until the tools show it
    manager->ShowDebugPanel();
    ASSERT_TRUE(shipped->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(manager->debugPanel.Get(), shipped);
    Steps(1);
    for (auto* text : {shipped->lineText.Get(), shipped->commentText.Get(), shipped->timelineLabel.Get()}) ASSERT_NE(text, nullptr);
    EXPECT_EQ(shipped->buttons.size(), 8u);
    panel_ = shipped;

    Root::ROOT_Timeline* timeline = RunScript(4);
    shipped->Update();
    EXPECT_EQ(shipped->lineText->text, "Row: " + std::to_string(timeline->CurrentEventIndex + 1));
    tools_->asked.clear();
    shipped->undoLineButton->Press();
    EXPECT_EQ(tools_->asked, std::vector<std::string>{"rewind 1"});  // the tools rewind it
    shipped->skip3LinesButton->Press();
    EXPECT_EQ(timeline->CurrentBlockIndex(), 7);
    EXPECT_TRUE(timeline->IsPaused);
}

}  // namespace
