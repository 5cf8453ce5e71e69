#pragma once
#include <functional>

#include "core/ROOT_DebugManager.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace Root {

// The debug component the base scene holds (its scene type is "ROOT_DebugManager"): the core's
// logging facade and shortcut registry, plus the developers' operations that need the panels,
// the level launcher and the screens, which sit above the core. Code below this folder reaches
// these operations through the core class's virtuals.
class ROOT_Timeline;

class ROOT_DebugTools : public ROOT_DebugManager {
public:
    // The tools of the loaded scenes; null when the scene holds only the core's facade.
    static ROOT_DebugTools* Current();

    // --- Shortcuts, debug screen, "LOG" popup and the control panel (ROOT_DebugTools.cpp) ---

    // --- Timeline rewind, reload and level phase jumps (ROOT_DebugToolsJumps.cpp) ---
    // Runs when the new phase is set; may be empty.
    using JumpCallback = std::function<void()>;
    // Restarts the timeline's phase and stops, paused, steps blocks before the current one.
    // Nothing without a timeline or while a skip is pending.
    void Rewind(ROOT_Timeline* timeline, int steps);
    // Also in every build (the sheet reloader, the timeline error controller).
    void Reload(ROOT_TimelineData* timeline, int offset, bool restart, bool forceComplete) override;
    void Reload() override;
    engine::Routine ReloadDataAndStartProperState(engine::Weak<ROOT_Timeline> timeline, JumpCallback callback);
    // Starts the phase jump of the timeline's type. Any other type is reported as "Unknown
    // timeline type!", starts nothing and releases the pending skip, so later reloads work.
    bool GoToProperState(ROOT_Timeline* timeline, JumpCallback callback);
    // Restart the running level at its intro, gameplay or outro (keys I, P, O).
    engine::Routine GoToIntroAction(JumpCallback callback);
    engine::Routine GoToGameplayAction(JumpCallback callback);
    engine::Routine GoToOutroAction(JumpCallback callback);
    // Skips steps blocks, pauses, and drops any pending skip.
    void Skip(ROOT_Timeline* timeline, int steps);
    // All sheets again, then the map (key M).
    engine::Routine ReloadMainSheets();
    // Completes the running level through the current mechanic's debug hooks.
    void ForceComplete();
    void CompleteLevel();
    // Ends the running content at once and goes to the level's clear phase (key F).
    void ForceLevelFinish();
    // Keys I, P, O, F and M for the operations above. Called by Init until the tools' whole
    // shortcut table is registered there; a key taken already keeps its action.
    void RegisterJumpShortcuts();
    void Init() override;

protected:
    void ApplyPendingSkip(ROOT_TimelineData* timeline, bool pause) override;
    void OnTimelineStartedForSkip(ROOT_TimelineData* timeline) override;
    void OnLevelStateSkipped(bool isGameplay, bool levelWithCutscenes) override;

private:
    // No skip pending, nothing being set up.
    void ReleasePendingJump();
    // The end of every phase jump: the callback, then the rebuild marks down.
    void FinishJump(const JumpCallback& callback);

public:

    // --- Test progress and level jumps (ROOT_DebugToolsProgress.cpp) ---

    // --- Animation viewer (ROOT_DebugToolsViewer.cpp) ---
};

}  // namespace Root
