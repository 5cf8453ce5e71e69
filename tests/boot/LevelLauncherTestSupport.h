/*
 * Lets the level launcher run through its sub-states without a real mechanic and records what it
 * does. The launcher's calls go to a probe that answers from plain fields and notes the calls,
 * while the hub's events go to a second list. A test usually sets the ids, connects the mechanic,
 * sets the probe's answers and then calls the launcher's Init, stepping the world between
 * transitions. It then compares the two lists and the sub-state on top.
 */
#pragma once
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/ROOT_EventManager.h"
#include "boot/ROOT_LevelLauncher.h"
#include "core/Reach.h"
#include "framework/MechanicsConnector.h"
#include "support/FakeLevelManager.h"

namespace coretest {

// A mechanic's level as the launcher drives it: it says whether its gameplay can be played
// and was won, and notes what the launcher asked of it.
class LevelManagerProbe : public testsupport::FakeLevelManager {
public:
    // The answer to whether the level was won; a level counts as lost unless a test sets this.
    bool completed = false;
    bool sheetValid = true;
    float outroDelay = 0;
    // The calls in the order they arrived, under the method's name; CompleteLevel adds the level
    // and whether it was forced.
    std::vector<std::string> calls;
    // Set by the fixture and not owned; Restart reads it and accepts null.
    Root::ROOT_LevelLauncher* launcher = nullptr;
    bool restartingSeen = false;

    float OutroDelay() const override { return outroDelay; }
    bool IsLevelCompleted() const override { return completed; }
    bool GameplaySheetValid() const override { return sheetValid; }
    void StartGameplay() override { calls.push_back("StartGameplay"); }
    void SkipGameplay() override { calls.push_back("SkipGameplay"); }
    void FinishGameplay() override { calls.push_back("FinishGameplay"); }
    void PrepareGameplay() override { calls.push_back("PrepareGameplay"); }
    // The event reports a first completion without coins, whatever the level. The result carries
    // the force flag back and leaves its other fields at their defaults.
    Mechanics::LevelResult CompleteLevel(const std::string& level, bool force) override {
        calls.push_back("CompleteLevel " + level + (force ? " forced" : ""));
        // The base level manager raises this once the profile has the result.
        if (auto* hub = Root::Reach<Root::ROOT_EventManager>()) hub->OnLevelComplete(level, true, {});
        return {.forceComplete = force};
    }
    void OnLevelHardFailed() override { calls.push_back("OnLevelHardFailed"); }
    void OnLevelSoftFailed() override { calls.push_back("OnLevelSoftFailed"); }
    void Restart() override {
        // The launcher's flag is sampled during the call, because looking at it after the restart
        // would not tell whether it was up at this moment.
        restartingSeen = launcher && launcher->IsRestarting;
        calls.push_back("Restart");
    }
    void Init(const Root::StoryLevelSheetData&) override { calls.push_back("Init"); }
    void Clear() override { calls.push_back("Clear"); }
    void ClearAfterGameplay() override { calls.push_back("ClearAfterGameplay"); }
};

// A world with the hub and the level launcher, and a mechanic whose level manager is a
// probe; the hub's level events are written down in the order they are raised.
class LevelLauncherFixture : public CoreFixture {
protected:
    // The connector is set up before any test can ask it for a model, and the hub exists before
    // Record subscribes to it. No mechanic is connected yet, so a test can also look at the
    // launcher without one.
    void SetUp() override {
        CoreFixture::SetUp();
        Mechanics::MechanicsConnector::Init();
        hub_ = world_->CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
        launcher_ = world_->CreateObject("LevelLauncher")->AddComponent<Root::ROOT_LevelLauncher>();
        probe_.launcher = launcher_;
        Record();
    }
    void TearDown() override {
        // The current mechanic is kept outside the world and would carry over into the next test.
        // It is dropped while the world and the probe still exist.
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        CoreFixture::TearDown();
    }
    // The model gets its level manager before it becomes the current mechanic, so whoever reacts
    // to the change already finds the probe. The probe remains a member of the fixture; the model
    // only points to it.
    void ConnectMechanic() {
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
        model->LevelManager.Set(&probe_, &probe_);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    }
    void Record() {
        // Each handler takes its own copy of this small function, so nothing refers to the local
        // variable after Record returns. The copies hold the fixture's pointer and write to its
        // events_.
        auto note = [this](std::string line) { events_.push_back(std::move(line)); };
        hub_->LevelStarted.Add([note](const std::string& id) { note("LevelStarted " + id); });
        hub_->GameplayStarted.Add([note](const std::string& id) { note("GameplayStarted " + id); });
        hub_->GameplayFinished.Add([note](const std::string& id) { note("GameplayFinished " + id); });
        hub_->LevelGameplayClear.Add([note] { note("LevelGameplayClear"); });
        // Only the first flag is written down, as it separates the two kinds of skip.
        // LevelComplete likewise leaves out its first-completion flag and coins.
        hub_->LevelStateSkipped.Add([note](bool gameplay, bool) { note(gameplay ? "Skipped gameplay" : "Skipped cutscene"); });
        hub_->LevelComplete.Add([note](const std::string& id, bool, const std::vector<bool>&) { note("LevelComplete " + id); });
        hub_->LevelFailed.Add([note](const std::string& id) { note("LevelFailed " + id); });
        hub_->LevelEnded.Add([note](const std::string& id) { note("LevelEnded " + id); });
        hub_->LevelFinished.Add([note](const std::string& id) { note("LevelFinished " + id); });
        hub_->CutsceneStarted.Add([note](const std::string& id) { note("CutsceneStarted " + id); });
        hub_->CutsceneFinished.Add([note](const std::string& id) { note("CutsceneFinished " + id); });
    }
    // The name of the level sub-state on top, or "" without a level machine.
    std::string SubState() const {
        Root::StateManager* machine = launcher_->LevelStateManager.Get();
        Root::State* top = machine ? machine->Peek() : nullptr;
        if (!top) return "";
        // typeid on the dereferenced pointer gives the state's real type, but the form of the name
        // depends on the compiler and may hold a namespace or length digits. So the known names
        // are searched for inside it.
        const std::string name = typeid(*top).name();
        for (const char* state : {"LevelInitState", "LevelIntroState", "LevelGameplayState", "LevelOutroState",
                                  "LevelClearState"})
            if (name.find(state) != std::string::npos) return state;
        // A state outside the list comes back under its raw name, which makes a failed comparison
        // show what was on top.
        return name;
    }

    Root::ROOT_EventManager* hub_ = nullptr;
    Root::ROOT_LevelLauncher* launcher_ = nullptr;
    // A member, so each test starts with a fresh probe: lost level, valid sheet, no outro delay
    // and no calls.
    LevelManagerProbe probe_;
    // The hub's events in the order they were raised. Tests may clear it to look at one stretch
    // only.
    std::vector<std::string> events_;
};

}  // namespace coretest
