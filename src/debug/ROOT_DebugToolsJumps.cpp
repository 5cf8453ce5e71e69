// Timeline rewind and reload, jumps between a level's intro, gameplay and outro, and the
// completions made on the current mechanic's behalf.
#include <algorithm>

#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "core/Switches.h"
#include "debug/ROOT_DebugTools.h"
#include "engine/core/World.h"
#include "framework/IDebugManager.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "story/BubbleCanvas.h"
#include "story/ROOT_Timeline.h"
#include "story/TimelineExtensions.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// The connection is tested before the model is asked for, and the result is null without one, so
// callers need a single null test.
Mechanics::MechanicsModel* ConnectedModel() {
    return Mechanics::MechanicsConnector::IsMechanicConnected() ? Mechanics::MechanicsConnector::CurrentMechanicsModel() : nullptr;
}

// The hooks of the connected mechanic, fetched afresh for each use instead of being stored, since
// a jump can change what is connected. Null when there is no mechanic or it offers no hooks.
Mechanics::IDebugManager* MechanicDebug() {
    Mechanics::MechanicsModel* model = ConnectedModel();
    return model ? model->DebugManager.Get() : nullptr;
}

void DestroyAllBubbles() {
    if (BubbleCanvas* canvas = BubbleCanvas::Main()) canvas->DestroyAllBubbles();
}

void UnlockCurtain() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->UnlockCurtain();
}

}  // namespace

// Builds the action without running it. The level test sits inside the I, P and O actions, so it
// is answered at the key press and not at registration, when no level may be running. F makes its
// own test in ForceLevelFinish, and M works outside a level as well.
ROOT_DebugManager::ShortcutAction ROOT_DebugTools::JumpShortcutAction(DebugKey key) {
    // A jump tears a level down: on the map or in a menu there is none.
    const auto inLevel = [] {
        const ILevelLauncher* launcher = Reach<ILevelLauncher>();
        return launcher && launcher->IsDuringLevel();
    };
    switch (key) {
        case DebugKey::I:
            return [this, inLevel] {
                if (inLevel()) StartRoutine(GoToIntroAction({}));
            };
        case DebugKey::P:
            return [this, inLevel] {
                if (inLevel()) StartRoutine(GoToGameplayAction({}));
            };
        case DebugKey::O:
            return [this, inLevel] {
                if (inLevel()) StartRoutine(GoToOutroAction({}));
            };
        case DebugKey::F: return [this] { ForceLevelFinish(); };
        case DebugKey::M: return [this] { StartRoutine(ReloadMainSheets()); };
        default: return {};
    }
}

void ROOT_DebugTools::RegisterJumpShortcuts() {
    for (DebugKey key : {DebugKey::I, DebugKey::P, DebugKey::O, DebugKey::F, DebugKey::M})
        if (!debugShortcuts.contains(key)) AddDebugShortcut(key, JumpShortcutAction(key));
}

// Replays the current phase without reading its data again, which is what sets it apart from
// Reload. It only records how far to skip and starts the jump; the skip itself happens in
// OnTimelineStartedForSkip, once a timeline of the recorded type starts.
void ROOT_DebugTools::Rewind(ROOT_TimelineData* data, int steps) {
    auto* timeline = dynamic_cast<ROOT_Timeline*>(data);
    if (!timeline || SkipPending()) return;
    _reloadTimelineType = static_cast<int>(timeline->timelineType);
    // Has to be read before Reset, which may move the block index. At block 7 with 2 steps it
    // gives 5; at block 1 with 3 steps, max(0, -2) gives 0. A value of 0 still counts as a pending
    // skip, and only -1 means none.
    autoSkip = std::max(0, timeline->CurrentBlockIndex() - steps);
    timeline->Reset();
    _reloading = true;
    _pauseAfterReload = true;
    ClearLogs();
    DestroyAllBubbles();
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    // The mechanic hears of the rewind only while gameplay is running; in an intro or outro its
    // state is left alone.
    if (Mechanics::IDebugManager* debug = MechanicDebug(); debug && launcher && launcher->IsPlayingGameplay()) debug->OnRewind();
    GoToProperState(timeline, {});
}

// Reads the content again and resumes near the same block: at block 7 an offset of 1 records 6,
// while a restart records 0. Unlike Rewind it does not ask for a pause, so the timeline runs on
// after the skip.
void ROOT_DebugTools::Reload(ROOT_TimelineData* data, int offset, bool restart, bool forceComplete) {
    auto* timeline = dynamic_cast<ROOT_Timeline*>(data);
    if (!timeline || SkipPending()) return;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ui) ui->ShowLoadingDimOnTop();
    _reloadTimelineType = static_cast<int>(timeline->timelineType);
    autoSkip = restart ? 0 : std::max(0, timeline->CurrentBlockIndex() - offset);
    isReloading = true;
    // Kept until the timeline of this phase starts, where OnTimelineStartedForSkip completes the
    // mechanic before skipping.
    ForceCompleted = forceComplete;
    // A restart skips nothing, so the per-frame check may run on meanwhile.
    _reloading = !restart;
    if (Mechanics::IDebugManager* debug = MechanicDebug()) debug->OnReload();
    ClearLogs();
    DestroyAllBubbles();
    // Held weakly because the dim is taken down only after the data has been loaded, and the UI
    // manager may be gone by then.
    engine::Weak<ROOT_UIManager> dimOwner(ui);
    StartRoutine(ReloadDataAndStartProperState(engine::Weak<ROOT_Timeline>(timeline), [dimOwner] {
        if (ROOT_UIManager* owner = dimOwner.Get()) owner->HideLoadingDim();
    }));
}

void ROOT_DebugTools::Reload() {
    // The first timeline of the loaded scenes; several at once is not a case the tools choose in.
    Reload(GetWorld().FindObjectOfType<ROOT_Timeline>(), 0, false, false);
}

engine::Routine ROOT_DebugTools::ReloadDataAndStartProperState(engine::Weak<ROOT_Timeline> timeline, JumpCallback callback) {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!launcher) co_return;
    const IAppRoot* app = Reach<IAppRoot>();
    // Story level unless a debug level is being played; without an app root it counts as a story
    // level.
    const bool asStoryLevel = !app || StringExtension::IsBlank(app->PlayingDebugLevel());
    // For a game cutscene this reads the cutscenes spreadsheet again.
    const std::string contentId = launcher->ContentID();
    co_await launcher->UpdateData(contentId, asStoryLevel);
    co_await launcher->ReloadData(timeline.Get());
    // The sheet reload may have taken the timeline down.
    if (!timeline) {
        // The start that would have used up the skip can no longer come, so the pending state is
        // dropped here. The callback still runs, or the loading dim would stay up.
        ReleasePendingJump();
        if (callback) callback();
        co_return;
    }
    GoToProperState(timeline.Get(), std::move(callback));
}

// True means a jump was started, not that it has finished: the callback is handed to that routine,
// which runs it through FinishJump some frames later. On false it has already run.
bool ROOT_DebugTools::GoToProperState(ROOT_Timeline* timeline, JumpCallback callback) {
    switch (timeline ? timeline->timelineType : ROOT_TimelineData::TimelineType{}) {
        case ROOT_TimelineData::TimelineType::Intro:
            StartRoutine(GoToIntroAction(std::move(callback)));
            return true;
        case ROOT_TimelineData::TimelineType::Gameplay:
            StartRoutine(GoToGameplayAction(std::move(callback)));
            return true;
        case ROOT_TimelineData::TimelineType::Outro:
            StartRoutine(GoToOutroAction(std::move(callback)));
            return true;
    }
    // Left set, the pending skip would refuse every later rewind and reload, and the per-frame
    // check would stay suspended for the rest of the run.
    PromptError("Unknown timeline type!", false);
    ReleasePendingJump();
    if (callback) callback();
    return false;
}

// Returns both numbers to -1, their value for none, and lowers the marks that Rewind and Reload
// raise. 0 would not do for autoSkip, since that is a valid skip of no blocks.
void ROOT_DebugTools::ReleasePendingJump() {
    _reloadTimelineType = -1;
    autoSkip = -1;
    _reloading = false;
    _pauseAfterReload = false;
    isReloading = false;
    ForceCompleted = false;
}

// The callback runs while the marks are still up. autoSkip and its timeline type are left
// untouched on purpose: the timeline of the phase may start only after this, and it still needs
// them.
void ROOT_DebugTools::FinishJump(const JumpCallback& callback) {
    if (callback) callback();
    Reach<Switches>().runMethodFromDebug = false;
    isReloading = false;
    _reloading = false;
}

engine::Routine ROOT_DebugTools::GoToIntroAction(JumpCallback callback) {
    Reach<Switches>().runMethodFromDebug = true;
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->LeaveStateAndClear(true);
    co_await engine::NextFrame{};
    // Looked up again after the frame, since the launcher found before the wait may no longer
    // exist.
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) {
        // The flags are read, changed and written back so that only the intro's changes; the
        // choices for the other phases survive the jump.
        ILevelLauncher::Skips skips = launcher->GetSkips();
        skips.intro = false;
        launcher->SetSkips(skips);
        UnlockCurtain();
        launcher->LoadIntroState();
    }
    FinishJump(callback);
}

engine::Routine ROOT_DebugTools::GoToGameplayAction(JumpCallback callback) {
    Reach<Switches>().runMethodFromDebug = true;
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) {
        // Gameplay stays marked as skipped while its data is prepared and the mechanic's level is
        // reloaded. The mark has to come down before LoadGameplayState, or the phase would be
        // entered still marked as skipped.
        launcher->SetSkipGameplay(true);
        co_await launcher->PrepareDataForGameplay();
    }
    co_await engine::NextFrame{};
    if (Mechanics::MechanicsModel* model = ConnectedModel())
        if (Mechanics::ILevelManager* level = model->LevelManager.Get()) co_await level->ReloadData();
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) {
        launcher->SetSkipGameplay(false);
        UnlockCurtain();
        launcher->LoadGameplayState();
    }
    FinishJump(callback);
}

engine::Routine ROOT_DebugTools::GoToOutroAction(JumpCallback callback) {
    Reach<Switches>().runMethodFromDebug = true;
    // The mechanic is completed before the outro's data is prepared, so the preparation finds the
    // level already finished.
    ForceComplete();
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) co_await launcher->PrepareDataForOutro(true);
    co_await engine::NextFrame{};
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) {
        ILevelLauncher::Skips skips = launcher->GetSkips();
        skips.outro = false;
        launcher->SetSkips(skips);
        launcher->ForceOutro();
        UnlockCurtain();
        launcher->LoadOutroState();
    }
    FinishJump(callback);
}

// A direct skip replaces a pending one: with 5 blocks pending, Skip(timeline, 2) skips 2, and the
// 5 are forgotten.
void ROOT_DebugTools::Skip(ROOT_Timeline* timeline, int steps) {
    if (!timeline) return;
    TimelineExtensions::MultiSkip(*timeline, steps, true);
    _reloadTimelineType = -1;
    autoSkip = -1;
}

void ROOT_DebugTools::ApplyPendingSkip(ROOT_TimelineData* data, bool pause) {
    auto* timeline = dynamic_cast<ROOT_Timeline*>(data);
    if (!timeline) return;
    // The count is copied and the pending state cleared before the skip runs. If skipping leads
    // back into these methods, they find nothing pending and the same skip is not applied twice.
    const int steps = autoSkip;
    autoSkip = -1;
    _reloadTimelineType = -1;
    _reloading = false;
    _pauseAfterReload = false;
    TimelineExtensions::MultiSkip(*timeline, steps, pause);
}

// Only the phase that was being replayed may use up the skip; a timeline of another type leaves it
// pending. Completion comes before the skip, so the skipped blocks act on a completed mechanic.
void ROOT_DebugTools::OnTimelineStartedForSkip(ROOT_TimelineData* timeline) {
    if (!timeline || static_cast<int>(timeline->timelineType) != _reloadTimelineType) return;
    if (ForceCompleted) ForceComplete();
    if (autoSkip >= 0) ApplyPendingSkip(timeline, _pauseAfterReload);
}

// Skipped gameplay is not played to its end, so the mechanic is completed through its hooks here.
// Skipped cutscenes need no such step.
void ROOT_DebugTools::OnLevelStateSkipped(bool isGameplay, bool) {
    if (isGameplay) ForceComplete();
}

engine::Routine ROOT_DebugTools::ReloadMainSheets() {
    ClearLogs();
    if (IAppRoot* app = Reach<IAppRoot>()) {
        co_await app->ReloadSheets();
        // The reload may end with the app root gone (the run is closing).
        if (IAppRoot* after = Reach<IAppRoot>()) after->LoadMap();
    }
    // The second clearing also drops what was logged during the reload, so the map starts with an
    // empty log.
    ClearLogs();
}

void ROOT_DebugTools::CompleteLevel() {
    if (Mechanics::IDebugManager* debug = MechanicDebug()) debug->CompleteLevelEvent();
}

// The flag is up only while the two hooks run, so a mechanic can tell a forced completion from a
// played one. Lowering it also uses up the request made by Reload, and a later timeline start does
// not complete the level again.
void ROOT_DebugTools::ForceComplete() {
    ForceCompleted = true;
    if (Mechanics::IDebugManager* debug = MechanicDebug()) debug->OnForceComplete();
    CompleteLevel();
    ForceCompleted = false;
}

// Works in any phase with content: the timeline is cut short, the mechanic is told to finish, and
// the clear phase is loaded last. In an outro the gameplay completion and the outro skip are left
// out; in the intro or gameplay both are run first.
void ROOT_DebugTools::ForceLevelFinish() {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!launcher || launcher->ContentID().empty()) return;
    launcher->SkipCurrentTimeline(false, true);
    if (Mechanics::IDebugManager* debug = MechanicDebug()) debug->OnDebugFinish();
    if (!launcher->IsPlayingOutro()) {
        launcher->DoGameplayComplete();
        launcher->DoOutroSkip();
    }
    launcher->LoadClearState();
}

}  // namespace Root
