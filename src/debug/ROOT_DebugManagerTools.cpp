#include <algorithm>
#include <functional>

#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/StringExtension.h"
#include "debug/AutoplayLevelsText.h"
#include "engine/core/Routine.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_Timeline.h"
#include "framework/IDebugManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "story/BubbleCanvas.h"
#include "ui/ROOT_UIManager.h"

// The debug tools' side of the debug manager: replaying the running script for its panels.
// Shortcuts, the level control panel, the log popup and autoplay come with the debug tools.
namespace Root {

void ROOT_DebugManager::Init() {
    initialized_ = true;
    const std::string levels = AutoplayLevelsAtLaunch().value_or("");
    AutoplayLevelsAtLaunch().reset();
    if (!StringExtension::IsBlank(levels)) {
        StartAutoplayLevelsAtLaunch(levels);
        return;
    }
    if (AutoplayAtLaunch() && !autoplay) ToggleAutoplay();
}

namespace {

// The first menu is up with nothing over it: where a developer would start the autoplay.
bool ReadyForAutoplay() {
    const IAppRoot* app = IAppRoot::Current();
    const ROOT_UIManager* ui = ROOT_UIManager::Current();
    return app && app->AreMainSheetsLoaded() && !app->LoadingScene() && ui && ui->IsMapOrMainMenu(ui->CurrentMenu()) &&
           ui->OpenedPopups().empty();
}

engine::Routine AutoplayLevelsWhenReady(std::string levels) {
    co_await engine::WaitUntil([] { return ReadyForAutoplay(); });
    if (AutoplayLevelsText::Start(levels)) co_return;
    // Nothing to play: the switch made for it goes off again.
    if (ROOT_DebugManager* debug = ROOT_DebugManager::Current(); debug && debug->autoplay) debug->ToggleAutoplay();
}

}  // namespace

void ROOT_DebugManager::StartAutoplayLevelsAtLaunch(const std::string& levels) {
    // The levels text belongs to the debug tools, which report in debug mode.
    if (!CONSTANTS::IF_DEBUG_MODE()) {
        CONSTANTS::IF_DEBUG_MODE(true);
        LogByUser("Debug mode turned on for this run to autoplay levels " + levels);
    }
    std::string error;
    if (!AutoplayLevelsText::Parse(levels, error)) {
        Log(AutoplayLevelsText::ErrorLine(error));
        return;
    }
    IAppRoot* app = IAppRoot::Current();
    if (!app) return;
    if (!autoplay) ToggleAutoplay();
    app->RoutineHost().StartRoutine(AutoplayLevelsWhenReady(levels));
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
