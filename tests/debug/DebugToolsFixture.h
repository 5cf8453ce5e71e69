#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/TimelineSheet.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "debug/ROOT_DebugTools.h"
#include "engine/core/World.h"
#include "framework/IDebugManager.h"
#include "framework/MechanicsConnector.h"
#include "story/ROOT_Timeline.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"
#include "support/FakeLevelManager.h"

namespace debugtest {

// A mechanic's debug hooks, written down in the order the tools call them.
class NotingMechanicDebug : public Mechanics::IDebugManager {
public:
    std::vector<std::string>* calls = nullptr;
    void ConnectDebugPanel(Mechanics::BaseDebugPanel*) override {}
    void ShowDebugPanel() override { calls->push_back("ShowDebugPanel"); }
    void CompleteLevelEvent() override { calls->push_back("CompleteLevelEvent"); }
    void OnForceComplete() override { calls->push_back("OnForceComplete"); }
    void OnDebugFinish() override { calls->push_back("OnDebugFinish"); }
    void OnRewind() override { calls->push_back("OnRewind"); }
    void OnReload() override { calls->push_back("OnReload"); }
    void GatherRewardsOnLevelDebugUnlock(const std::string&) override {}
};

// The level manager of that mechanic: only its data reload is asked for.
class ReloadingLevelManager : public testsupport::FakeLevelManager {
public:
    std::vector<std::string>* calls = nullptr;
    engine::Routine ReloadData() override {
        calls->push_back("LevelManager.ReloadData");
        co_return;
    }
};

// The app root whose sheet reload takes a frame and reports what it found meanwhile.
class ReloadingAppRoot : public testsupport::FakeAppRoot {
public:
    engine::Routine ReloadSheets() override {
        calls.push_back("ReloadSheets");
        co_await engine::NextFrame{};
        Root::ROOT_DebugManager::errorLog().push_back("Missing column");
        Root::ROOT_DebugManager::warningLog().push_back("late");
        Root::ROOT_DebugManager::timelineErrorLog().push_back("Intro - X - LINE 2: bad");
        calls.push_back("ReloadSheets done");
    }
};

// The launcher's phases as the jumps drive them. Setting a sub-state starts that phase's
// timeline as the real sub-states do: it plays from its start and TimelineStarted is raised.
// Every request is written down with the frame it came in and whether the rebuild mark was up.
class PhaseLauncher : public testsupport::FakeLevelLauncher {
public:
    std::vector<std::string>* log = nullptr;
    int* frame = nullptr;
    Root::ROOT_Timeline *intro = nullptr, *gameplay = nullptr, *outro = nullptr;
    bool playingOutro = false;
    bool forceOutro = false;
    // What the marks were when a sub-state was set.
    std::vector<bool> rebuildMarkAtSubState;

    void Note(const std::string& call) { log->push_back(call + " @" + std::to_string(*frame)); }
    bool IsPlayingOutro() const override { return playingOutro; }
    void LeaveStateAndClear(bool cleanNow) override {
        Note(std::string("LeaveStateAndClear ") + (cleanNow ? "true" : "false") +
             (Root::Reach<Root::Switches>().runMethodFromDebug ? " debug" : ""));
    }
    engine::Routine PrepareDataForGameplay() override {
        Note("PrepareDataForGameplay");
        co_await engine::NextFrame{};
    }
    engine::Routine PrepareDataForOutro(bool complete) override {
        Note(std::string("PrepareDataForOutro ") + (complete ? "true" : "false"));
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
    engine::Routine UpdateData(std::string contentId, bool asStoryLevel) override {
        Note("UpdateData " + contentId + (asStoryLevel ? " story" : " debug level"));
        co_await engine::NextFrame{};
    }
    engine::Routine ReloadData(Root::ROOT_Timeline* t) override {
        Note(std::string("ReloadData ") + (t ? Root::ROOT_TimelineData::TimelineTypeName(t->timelineType) : "none"));
        co_await engine::NextFrame{};
    }
    void LoadIntroState() override { Start("LoadIntroState", intro); }
    void LoadGameplayState() override { Start("LoadGameplayState", gameplay); }
    void LoadOutroState() override { Start("LoadOutroState", outro); }
    void LoadClearState() override { Note("LoadClearState"); }
    void ForceOutro() override {
        forceOutro = true;
        Note("ForceOutro");
    }
    void DoGameplayComplete() override { Note("DoGameplayComplete"); }
    void DoOutroSkip() override { Note("DoOutroSkip"); }
    void SkipCurrentTimeline(bool next, bool ignoreBreaks) override {
        Note(std::string("SkipCurrentTimeline ") + (next ? "true " : "false ") + (ignoreBreaks ? "true" : "false"));
    }

private:
    void Start(const std::string& call, Root::ROOT_Timeline* t) {
        rebuildMarkAtSubState.push_back(Root::Reach<Root::Switches>().runMethodFromDebug);
        Note(call);
        timeline = t;
        if (!t) return;
        // The sub-state's timeline is a new one, from its sheet.
        t->Reset();
        t->Play(false);
        if (auto* hub = Root::Reach<Root::ROOT_EventManager>()) hub->OnTimelineStarted(t);
    }
};

// A world with the hub, the tools, an app root and a launcher whose three phases each have a
// script of eight blocks that wait (a block holds until skipped); debug mode on.
class DebugToolsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Mechanics::MechanicsConnector::Init();
        world = std::make_unique<engine::World>();
        Root::Reach<Root::Switches>().DebugMode(true);
        Root::Reach<Root::Switches>().runMethodFromDebug = false;
        ClearLists();
        hub = world->CreateObject("hub")->AddComponent<Root::ROOT_EventManager>();
        app = world->CreateObject("app")->AddComponent<ReloadingAppRoot>();
        launcher = world->CreateObject("launcher")->AddComponent<PhaseLauncher>();
        launcher->log = &calls;
        launcher->frame = &frame;
        tools = world->CreateObject("debug")->AddComponent<Root::ROOT_DebugTools>();
        tools->Init();
        // The menus' ContentLoaded switches the shortcuts' debug mode on.
        hub->OnContentLoaded("");
        mechanicDebug.calls = &calls;
        levelManager.calls = &calls;
        launcher->intro = Script(Root::ROOT_TimelineData::TimelineType::Intro);
        launcher->gameplay = Script(Root::ROOT_TimelineData::TimelineType::Gameplay);
        launcher->outro = Script(Root::ROOT_TimelineData::TimelineType::Outro);
    }
    void TearDown() override {
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        world.reset();
        ClearLists();
    }
    static void ClearLists() {
        Root::ROOT_DebugManager::timelineErrorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
        Root::ROOT_DebugManager::errorLog().clear();
    }
    // The template mechanic current, with the noting debug hooks and level manager.
    void ConnectMechanic() {
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
        model->DebugManager.Set(&mechanicDebug, nullptr);
        model->LevelManager.Set(&levelManager, nullptr);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    }
    // Eight blocks, each one row that waits a long time before it plays.
    Root::ROOT_Timeline* Script(Root::ROOT_TimelineData::TimelineType type) {
        std::string text =
            R"({"values": [["#event", "#delay", "#duration", "#actor", "#place", "#arg", "#text", "#textModifier", "#cond"])";
        for (int i = 0; i < kBlocks; ++i) text += R"(, ["X)" + std::to_string(i) + R"(", "500", "", "", "", "", "", "", ""])";
        text += "]}";
        auto sheet = std::make_shared<const Root::TimelineSheet>(text, "Script");
        auto* timeline = world->CreateObject("timeline")->AddComponent<Root::ROOT_Timeline>();
        timeline->timelineType = type;
        timeline->Init(sheet);
        return timeline;
    }
    // That phase playing at that block, as a level is when a developer presses a key.
    Root::ROOT_Timeline* PlayAt(Root::ROOT_Timeline* timeline, int block) {
        launcher->timeline = timeline;
        launcher->gameplayStarted = timeline->IsGameplay();
        launcher->playingOutro = timeline->IsOutro();
        timeline->Reset();
        timeline->Play(false);
        for (int i = 0; i < block; ++i) timeline->Skip();
        timeline->Play(false);
        EXPECT_EQ(timeline->CurrentBlockIndex(), block);
        calls.clear();
        return timeline;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            world->Step(1.0f / 60.0f);
        }
    }
    bool Called(const std::string& prefix) const {
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }
    // The calls without their frames.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const std::string& c : calls) out.push_back(c.substr(0, c.find(" @")));
        return out;
    }

    static constexpr int kBlocks = 8;
    std::unique_ptr<engine::World> world;
    Root::ROOT_EventManager* hub = nullptr;
    ReloadingAppRoot* app = nullptr;
    PhaseLauncher* launcher = nullptr;
    Root::ROOT_DebugTools* tools = nullptr;
    NotingMechanicDebug mechanicDebug;
    ReloadingLevelManager levelManager;
    std::vector<std::string> calls;
    int frame = 0;
};

}  // namespace debugtest
