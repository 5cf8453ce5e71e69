/*
 * Brings a running script to an earlier block by replaying it, not by undoing steps. Both entry
 * points work out the target block, then share one routine that resets the script, lets the
 * mechanic reset, plays and skips forward.
 */
#include "story/ScriptReplay.h"

#include <algorithm>
#include <functional>

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "framework/IDebugManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "story/BubbleCanvas.h"

namespace Root {

namespace {

// The script built again from its rows, played and skipped block by block up to target; the
// mechanic's hook runs between, so the blocks skipped act on its fresh state.
void ReplayUpTo(ROOT_Timeline& timeline, int target, const std::function<void(Mechanics::IDebugManager&)>& hook) {
    // The caller has already worked out target from the current block, which this reset loses.
    timeline.Reset();
    if (Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel())
        if (Mechanics::IDebugManager* mechanic = model->DebugManager.Get()) hook(*mechanic);
    timeline.Play(false);
    // With target 0 nothing is skipped; a script that finishes early ends the loop.
    for (int i = 0; i < target && !timeline.Finished; ++i) timeline.Skip();
    if (BubbleCanvas* bubbles = BubbleCanvas::Main()) bubbles->DestroyAllBubbles();
}

// Block 7 with back 2 gives 5; block 1 with back 3 stops at 0; a negative back counts as 0.
int TargetBlock(const ROOT_Timeline& timeline, int back) { return std::max(0, timeline.CurrentBlockIndex() - std::max(0, back)); }

}  // namespace

void ScriptReplay::Reload(ROOT_DebugManager& tools, ROOT_Timeline* timeline, int offset) {
    if (!timeline) return;
    // Raised before the replay so that code run by it can see the flag.
    tools.isReloading = true;
    ReplayUpTo(*timeline, TargetBlock(*timeline, offset), [](Mechanics::IDebugManager& mechanic) { mechanic.OnReload(); });
    tools.isReloading = false;
}

void ScriptReplay::Rewind(ROOT_Timeline* timeline, int steps) {
    if (!timeline) return;
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    // Read before the replay, which could change the answer.
    const bool duringGameplay = launcher && launcher->IsPlayingGameplay();
    ReplayUpTo(*timeline, TargetBlock(*timeline, steps), [duringGameplay](Mechanics::IDebugManager& mechanic) {
        if (duringGameplay) mechanic.OnRewind();
    });
}

}  // namespace Root
