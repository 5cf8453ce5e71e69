/*
 * Fallback bodies for requests that an app root may leave unimplemented. Each one logs an error
 * that starts with the name of the call and does nothing more, so a missing override shows up in
 * the log. The caller gets no failure value back and carries on as if the request had been
 * accepted.
 */
#include "core/IAppRoot.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/Component.h"

namespace Root {

void IAppRoot::ReplayContent() { ROOT_DebugManager::LogError("ReplayContent: this app root has no content road"); }
void IAppRoot::LoadMap() { ROOT_DebugManager::LogError("LoadMap: this app root has no content road"); }
void IAppRoot::LoadMainMenu() { ROOT_DebugManager::LogError("LoadMainMenu: this app root has no content road"); }
void IAppRoot::PlayGameCredits() { ROOT_DebugManager::LogError("PlayGameCredits: this app root has no content road"); }
// The id is added to the message unchecked, so an empty one leaves the text ending in "to play ".
void IAppRoot::TryPlayLevel(const std::string& levelId) {
    ROOT_DebugManager::LogError("TryPlayLevel: this app root has no content road to play " + levelId);
}
void IAppRoot::PlayCurrentLevel() { ROOT_DebugManager::LogError("PlayCurrentLevel: this app root has no content road"); }
void IAppRoot::PlayGameIntro() { ROOT_DebugManager::LogError("PlayGameIntro: this app root has no content road"); }
void IAppRoot::PlayGameOutro() { ROOT_DebugManager::LogError("PlayGameOutro: this app root has no content road"); }
void IAppRoot::LoadCollectibles() { ROOT_DebugManager::LogError("LoadCollectibles: this app root has no content road"); }
void IAppRoot::LoadStoryAchievements() {
    ROOT_DebugManager::LogError("LoadStoryAchievements: this app root has no content road");
}
void IAppRoot::PopWithFadeOut() { ROOT_DebugManager::LogError("PopWithFadeOut: this app root has no content road"); }

// The co_return makes this body a coroutine, so the caller still receives a valid Routine that
// finishes without waiting.
engine::Routine IAppRoot::LoadLangSheets() {
    ROOT_DebugManager::LogError("LoadLangSheets: this app root loads no language sheets");
    co_return;
}

engine::Routine IAppRoot::ReloadSheets() {
    ROOT_DebugManager::LogError("ReloadSheets: this app root loads no sheets");
    co_return;
}

}  // namespace Root
