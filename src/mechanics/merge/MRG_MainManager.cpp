#include "mechanics/merge/MRG_MainManager.h"

#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_DebugManager.h"
#include "mechanics/merge/MRG_DiaryManager.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_UIManager.h"

namespace Merge {

void MRG_MainManager::Init() { StartRoutine(StartUp()); }

engine::Routine MRG_MainManager::StartUp() {
    co_await engine::WaitUntil([] {
        const Root::IAppRoot* app = Root::Reach<Root::IAppRoot>();
        return app && app->AreMainSheetsLoaded();
    });
    // Without a main configuration the merge scene is not set up for play: only the screens
    // start, and the configuration document loads no merge sheets.
    if (Merge::MRG_UIManager* ui = Root::Reach<MRG_UIManager>()) ui->Init();
    const Merge::MRG_ConfigManager* config = Root::Reach<MRG_ConfigManager>();
    if (config && config->MainConfig()) {
        if (Merge::MRG_DebugManager* debug = Root::Reach<MRG_DebugManager>()) debug->Init();
        if (Merge::MRG_DiaryManager* diary = Root::Reach<MRG_DiaryManager>()) diary->Init();
        if (Merge::MRG_EventManager* bus = Root::Reach<MRG_EventManager>()) bus->Init();
    }
    isManagersLoaded = true;
}

}  // namespace Merge
