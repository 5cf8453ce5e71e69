// The template's side of the debug tools: its debug manager and its page of the level panel.
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/ui/Text.h"
#include "framework/NotImplementedError.h"
#include "mechanics/example/E_DebugManager.h"
#include "mechanics/example/E_DebugPanel.h"

namespace Example {

// The exception leaves through the caller, and its text names the hook that was reached.
void E_DebugManager::CompleteLevelEvent() { throw Mechanics::NotImplementedError("E_DebugManager.CompleteLevelEvent"); }
void E_DebugManager::OnForceComplete() { throw Mechanics::NotImplementedError("E_DebugManager.OnForceComplete"); }
void E_DebugManager::OnRewind() { throw Mechanics::NotImplementedError("E_DebugManager.OnRewind"); }
void E_DebugManager::GatherRewardsOnLevelDebugUnlock(const std::string& /*levelId*/) {
    throw Mechanics::NotImplementedError("E_DebugManager.GatherRewardsOnLevelDebugUnlock");
}

// A missing label is skipped here, whereas the button is handed to AddButton even when it is null.
void E_DebugPanel::InitButtons() {
    if (engine::Text* label = text.Get()) label->text = DUMMY_TEXT;
    AddButton(logButton.Get(), [] { Root::ROOT_DebugManager::LogError(CLICKED_LOG); });
}

// Sets the state anew at each call, so the button follows the launcher into and out of gameplay.
// No launcher counts as not playing.
void E_DebugPanel::Update() {
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    SetButtonsState(launcher && launcher->IsPlayingGameplay());
}

}  // namespace Example
