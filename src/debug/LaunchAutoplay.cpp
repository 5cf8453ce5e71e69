#include "debug/LaunchAutoplay.h"

#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/StringExtension.h"
#include "debug/AutoplayLevelsText.h"
#include "engine/core/Routine.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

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

void LaunchAutoplay::Start(ROOT_DebugManager& tools, const std::string& levels) {
    // The levels text belongs to the debug tools, which report in debug mode.
    if (!CONSTANTS::IF_DEBUG_MODE()) {
        CONSTANTS::IF_DEBUG_MODE(true);
        ROOT_DebugManager::LogByUser("Debug mode turned on for this run to autoplay levels " + levels);
    }
    std::string error;
    if (!AutoplayLevelsText::Parse(levels, error)) {
        ROOT_DebugManager::Log(AutoplayLevelsText::ErrorLine(error));
        return;
    }
    IAppRoot* app = IAppRoot::Current();
    if (!app) return;
    if (!tools.autoplay) tools.ToggleAutoplay();
    app->RoutineHost().StartRoutine(AutoplayLevelsWhenReady(levels));
}

}  // namespace Root
