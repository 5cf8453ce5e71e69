#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/FakeLevelManager.h"
#include "StoryTestSupport.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "framework/ILevelManager.h"
#include "framework/ITimeline.h"
#include "progress/ProgressFixture.h"

namespace storytest {

// Stands in for the level launcher: counts the transitions it is asked for.
class FakeLauncher : public engine::Component, public Root::ILevelLauncher {
public:
    const std::string& LevelID() const override { return contentId; }
    const std::string& ContentID() const override { return contentId; }
    bool IsDuringLevel() const override { return true; }
    bool IsPlayingGameplay() const override { return false; }
    bool CutsceneStandalone() const override { return false; }
    bool HasGameplayStarted() const override { return false; }
    bool IsGameplayActive() const override { return false; }
    bool SkippingTimeline() const override { return false; }
    Root::ROOT_Timeline* PlayingTimeline() const override { return current.Get(); }
    void OnTransition() override { ++transitions; }
    void SoftFailLevel() override {}
    void HardFailLevel() override {}

    int transitions = 0;
    engine::Weak<Root::ROOT_Timeline> current;
    std::string contentId = "4_1";
};

// An event that plays until the test finishes it.
class HoldEvent : public Root::TimelineEvent {
public:
    bool TryPrepareForPlay() override { return true; }
    void Play() override { ++plays; }
    void NotPlay() override {}
    void Skip() override {
        ++skips;
        TimelineEvent::Skip();
    }
    int plays = 0, skips = 0;
};

// An event that cannot prepare itself and does nothing about it.
class UnpreparedEvent : public Root::TimelineEvent {
public:
    bool TryPrepareForPlay() override { return false; }
    void Play() override {}
    void NotPlay() override { ++notPlays; }
    int notPlays = 0;
};

// An event whose skip leaves it unfinished.
class StuckEvent : public HoldEvent {
public:
    void Skip() override { Started = true; }
};

// A mechanic's part of the timeline: its keywords "HOLD", "TUTHOLD" (a tutorial event),
// "STUCK" and "NOPREP", and a finish it can hold back.
class FakeMechanicTimeline : public Mechanics::ITimeline {
public:
    void SkipToBreak(bool, bool) override { ++skipToBreaks; }
    bool Finished() const override { return finished; }
    void OnFinish() override { ++finishes; }
    void OnClear(bool cleanNow) override { clears.push_back(cleanNow); }
    void OnSkip() override { ++skips; }
    void OnFail(Mechanics::BaseGameplayCore*, bool&, std::map<Root::ROOT_COMMON_PaymentPopupGoal, bool>&) override {}
    void OnClearSpawnedActor(engine::GameObject*) override { ++clearedActors; }
    std::shared_ptr<Root::TimelineEvent> CreateEvent(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row,
                                                     const std::string& actorTimelineId, int rowIndex) override {
        asked.emplace_back(row.ev, rowIndex);
        actorIds.push_back(actorTimelineId);
        actorLists.push_back(row.actors);
        Root::TimelineEvent* made = nullptr;
        if (row.ev == "HOLD") made = timeline.GetGameObject().AddComponent<HoldEvent>();
        if (row.ev == "NOPREP") made = timeline.GetGameObject().AddComponent<UnpreparedEvent>();
        if (row.ev == "STUCK") made = timeline.GetGameObject().AddComponent<StuckEvent>();
        if (row.ev == "TUTHOLD") {
            made = timeline.GetGameObject().AddComponent<HoldEvent>();
            made->isTutorialEvent = true;
        }
        // The object owns the component; the shared handle must not free it.
        return made ? std::shared_ptr<Root::TimelineEvent>(made, [](Root::TimelineEvent*) {}) : nullptr;
    }
    void NotFinished() override { ++notFinished; }
    void OnEndLevelPlayed() override { ++endLevels; }

    bool finished = true;
    int skipToBreaks = 0, finishes = 0, skips = 0, clearedActors = 0, notFinished = 0, endLevels = 0;
    std::vector<bool> clears;
    std::vector<std::pair<std::string, int>> asked;
    std::vector<std::string> actorIds;
    std::vector<std::vector<std::string>> actorLists;
};

// A mechanic's level: only its id and tutorial switch matter to timelines.
class FakeLevelManager : public testsupport::FakeLevelManager {
public:
    std::string LevelID() const override { return levelId; }
    bool ShowTutorial() const override { return showTutorial; }
    void SetShowTutorial(bool show) override { showTutorial = show; }
    void CompleteSideObjectiveAtScriptEnd() override { ++sideObjectiveEnds; }

    std::string levelId = "1_1";
    int sideObjectiveEnds = 0;
    bool showTutorial = false;
};

// A world with the hub, a profile and a fake launcher; timelines are built on one object and
// frames counted, so tests speak of the frame an event started in.
class TimelineFixture : public progress_test::ProgressFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the fake mechanic current, with its timeline part registered.
    void ConnectMechanic();
    Root::ROOT_Timeline* Build(const std::vector<Cells>& rows,
                               Root::ROOT_Timeline::TimelineType type = Root::ROOT_Timeline::TimelineType::Intro);
    void Frames(int n);
    // The rows whose events started, in order, with the frame each started in.
    std::vector<std::pair<int, int>> Starts() const { return starts_; }
    std::vector<int> StartFrames() const;
    bool Destroyed(Root::ROOT_Timeline* timeline) const { return !alive_.at(timeline).IsAlive(); }
    static std::vector<std::string>& TimelineErrors() { return Root::ROOT_DebugManager::timelineErrorLog(); }

    static constexpr float kFrame = 0.125f;  // exact in binary, so delays fall on whole frames
    FakeLauncher* host = nullptr;
    engine::GameObject* object = nullptr;
    FakeMechanicTimeline mechanic;
    FakeLevelManager levelManager;
    int frame = 0;
    int finishedEvents = 0;
    std::vector<std::pair<Root::ROOT_TimelineData*, bool>> finishedTimelines;

private:
    std::vector<std::pair<int, int>> starts_;
    std::map<Root::ROOT_Timeline*, engine::Weak<Root::ROOT_Timeline>> alive_;
    std::vector<std::unique_ptr<Root::TimelineSheet>> sheets_;
};

}  // namespace storytest
