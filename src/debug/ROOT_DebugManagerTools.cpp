#include <algorithm>
#include <functional>

#include "core/CONSTANTS.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_Timeline.h"
#include "mechanics/framework/IDebugManager.h"
#include "mechanics/framework/MechanicsConnector.h"
#include "mechanics/framework/MechanicsModel.h"
#include "story/BubbleCanvas.h"

// The debug tools' side of the debug manager: replaying the running script for its panels.
// Shortcuts, the level control panel, the log popup and autoplay come with the debug tools.
namespace Root {

void ROOT_DebugManager::Init() {
    initialized_ = true;
    if (AutoplayAtLaunch && !autoplay) ToggleAutoplay();
}

void ROOT_DebugManager::ShowDebugScreen(bool) {
    if (!CONSTANTS::IF_DEBUG_MODE()) return;
}

namespace {

// The script built again from its rows, played and skipped block by block up to target; the
// mechanic's hook runs between, so the blocks skipped act on its fresh state.
void ReplayUpTo(ROOT_Timeline& timeline, int target, const std::function<void(Mechanics::IDebugManager&)>& hook) {
    timeline.Reset();
    if (Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel())
        if (Mechanics::IDebugManager* mechanic = model->DebugManager.Get()) hook(*mechanic);
    timeline.Play(false);
    for (int i = 0; i < target && !timeline.Finished; ++i) timeline.Skip();
    if (BubbleCanvas* bubbles = BubbleCanvas::Main()) bubbles->DestroyAllBubbles();
}

int TargetBlock(const ROOT_Timeline& timeline, int back) { return std::max(0, timeline.CurrentBlockIndex() - std::max(0, back)); }

}  // namespace

void ROOT_DebugManager::Reload(ROOT_Timeline* timeline, int offset) {
    if (!timeline) return;
    isReloading = true;
    ReplayUpTo(*timeline, TargetBlock(*timeline, offset), [](Mechanics::IDebugManager& mechanic) { mechanic.OnReload(); });
    isReloading = false;
}

void ROOT_DebugManager::Rewind(ROOT_Timeline* timeline, int steps) {
    if (!timeline) return;
    const ILevelLauncher* launcher = ILevelLauncher::Current();
    const bool duringGameplay = launcher && launcher->IsPlayingGameplay();
    ReplayUpTo(*timeline, TargetBlock(*timeline, steps), [duringGameplay](Mechanics::IDebugManager& mechanic) {
        if (duringGameplay) mechanic.OnRewind();
    });
}

void ROOT_DebugManager::ToggleAutoplay() {
    autoplay = !autoplay;
    Log(autoplay ? "Autoplay on" : "Autoplay off");
    ROOT_HintManager* hints = ROOT_HintManager::Current();
    if (!hints) return;
    if (autoplay) hints->PrepareAutoplay();
    else hints->AutoplayOff();
}

}  // namespace Root
