/*
 * Creates, replaces and destroys the level launcher's timeline components for the intro and outro,
 * and holds the main gameplay calls that go with them. PlayIntro() and PlayOutro() both go through
 * CreateAndAttachTimeline(), which puts a ROOT_Timeline on the launcher's own object and records
 * it in CurrentTimeline. Skipping, destroying and the SkippingTimeline() query then work from that
 * one reference, so it has to follow whichever timeline is playing. The skip flags set while
 * loading are read back by SkippingTimeline() according to the current timeline's type.
 */
#include "core/boot/ROOT_LevelLauncher.h"

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/StateManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mechanics/framework/ILevelManager.h"

namespace Root {

// The intro and outro scripts: loading, playing and skipping.

engine::Routine ROOT_LevelLauncher::LoadIntroSheet(std::string spreadsheetID, std::string levelName) {
    (void)spreadsheetID;
    (void)levelName;
    ROOT_DebugManager::LogError("Intro sheet not loaded! Skipping...");
    // From here on SkippingTimeline() answers true while an Intro timeline is the current one.
    SkipIntro = true;
    co_return;
}

engine::Routine ROOT_LevelLauncher::LoadOutroSheet(std::string spreadsheetID, std::string levelName) {
    (void)spreadsheetID;
    (void)levelName;
    ROOT_DebugManager::LogError("Outro sheet not loaded! Skipping...");
    SkipOutro = true;
    co_return;
}

engine::Routine ROOT_LevelLauncher::LoadCutsceneSheets(int cutsceneType) {
    (void)cutsceneType;
    // Both sheets are dropped before the routine first suspends, so nothing that runs during the
    // wait finds a sheet of the previous level.
    IntroSheet.reset();
    OutroSheet.reset();
    co_await engine::NextFrame{};
}

bool ROOT_LevelLauncher::IntroSheetValid() const { return false; }
bool ROOT_LevelLauncher::OutroSheetValid() const { return false; }

void ROOT_LevelLauncher::PlayIntro() {
    // Old timelines and events go before the new timeline is added; clearing afterwards would
    // destroy the new one as well.
    ClearTimelines();
    ROOT_Timeline* timeline = CreateAndAttachTimeline(ROOT_Timeline::TimelineType::Intro, IntroSheet);
    if (IsCutsceneStandalone)
        if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnPlayingCutsceneIsolated(LevelID(), timeline);
}

void ROOT_LevelLauncher::PlayOutro() {
    ROOT_Timeline* timeline = CreateAndAttachTimeline(ROOT_Timeline::TimelineType::Outro, OutroSheet);
    forceOutro = false;
    if (IsCutsceneStandalone)
        if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnPlayingCutsceneIsolated(LevelID(), timeline);
}

ROOT_Timeline* ROOT_LevelLauncher::CreateAndAttachTimeline(ROOT_Timeline::TimelineType type,
                                                           const std::shared_ptr<TimelineSheet>& sheet) {
    (void)sheet;
    auto* timeline = gameObject()->AddComponent<ROOT_Timeline>();
    CurrentTimeline.Reset(timeline);
    // The type is set after AddComponent() returns, so code the component runs while being added
    // can't rely on it yet.
    timeline->timelineType = type;
    return timeline;
}

void ROOT_LevelLauncher::ClearTimelines() {
    for (ROOT_Timeline* timeline : gameObject()->GetComponents<ROOT_Timeline>()) GetWorld().Destroy(timeline);
    for (TimelineEvent* event : gameObject()->GetComponents<TimelineEvent>()) GetWorld().Destroy(event);
}

void ROOT_LevelLauncher::DestroyCurrentTimeline() {
    // When no timeline is recorded, one found on the object is taken instead, so a timeline
    // attached by other means is removed too.
    if (!CurrentTimeline.Get()) CurrentTimeline.Reset(gameObject()->GetComponent<ROOT_Timeline>());
    if (ROOT_Timeline* timeline = CurrentTimeline.Get()) {
        timeline->SetEnabled(false);
        GetWorld().Destroy(timeline);
    }
}

void ROOT_LevelLauncher::SkipCurrentTimeline(bool startNextTimeline, bool ignoreBreaks) {
    (void)ignoreBreaks;
    if (ROOT_Timeline* timeline = CurrentTimeline.Get()) {
        // Listeners are told before the timeline is destroyed, as they receive its pointer.
        // OnTransition() comes last, once the old timeline has been given up. With no current
        // timeline nothing happens, even if startNextTimeline is true.
        if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnTimelineSkipped(timeline);
        GetWorld().Destroy(timeline);
        if (startNextTimeline) OnTransition();
        return;
    }
}

bool ROOT_LevelLauncher::SkippingTimeline() const {
    const ROOT_Timeline* timeline = CurrentTimeline.Get();
    if (!timeline) return false;
    switch (timeline->timelineType) {
        case ROOT_Timeline::TimelineType::Intro: return SkipIntro;
        case ROOT_Timeline::TimelineType::Gameplay: return SkipGameplay;
        case ROOT_Timeline::TimelineType::Outro: return SkipOutro;
    }
    return false;
}

void ROOT_LevelLauncher::ForceTimelineFinish() {}

void ROOT_LevelLauncher::DoIntroSkip() {
    if (!IntroSheet) {
        engine::Log::Error("There is no Intro for this level!");
        return;
    }
}

void ROOT_LevelLauncher::DoOutroSkip() {}

// The main gameplay of the connected mechanic.

void ROOT_LevelLauncher::ResetMainGameplay() {
    // The reset needs both a level manager and a main gameplay in it; otherwise the call does
    // nothing.
    if (Mechanics::ILevelManager* levelManager = LevelManager(); levelManager && levelManager->MainGameplay())
        levelManager->Reset();
}

void ROOT_LevelLauncher::FinishMainGameplay(const std::string& levelID, bool interrupted) {
    (void)levelID;
    (void)interrupted;
}

void ROOT_LevelLauncher::StartMainGameplay() {}

int ROOT_LevelLauncher::MainGameplayScore() { return 0; }

}  // namespace Root
