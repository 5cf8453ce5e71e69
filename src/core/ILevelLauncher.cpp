/*
 * Default routines that finish at once without touching their arguments, so callers can run them
 * on a launcher that overrides none.
 */
#include "core/ILevelLauncher.h"

#include "engine/core/Component.h"

namespace Root {

engine::Routine ILevelLauncher::PrepareDataForGameplay() { co_return; }
engine::Routine ILevelLauncher::PrepareDataForOutro(bool) { co_return; }
engine::Routine ILevelLauncher::UpdateData(std::string, bool) { co_return; }
engine::Routine ILevelLauncher::ReloadData(ROOT_Timeline*) { co_return; }

}  // namespace Root
