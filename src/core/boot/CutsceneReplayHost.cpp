/*
 * Forwards cutscene replay requests to the level launcher and the app root, and answers questions
 * about levels and cutscenes from the app root's content. Managers are looked up on every call and
 * not kept, so each method copes with one being absent.
 */
#include "core/boot/CutsceneReplayHost.h"

#include "content/NavbarSheet.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/ROOT_DebugManager.h"
#include "core/boot/Managers.h"
#include "core/boot/ROOT_LevelLauncher.h"
#include "core/boot/ROOT_MainManager.h"

namespace Root {

ICutsceneReplay::Skips CutsceneReplayHost::GetSkips() const {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // Without a launcher the skips come back value-initialised.
    if (!launcher) return {};
    return {launcher->SkipIntro, launcher->SkipGameplay, launcher->SkipOutro};
}

// Replaces all three flags together, so a caller changing one should start from GetSkips.
void CutsceneReplayHost::SetSkips(const Skips& skips) {
    ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher) return;
    launcher->SkipIntro = skips.intro;
    launcher->SkipGameplay = skips.gameplay;
    launcher->SkipOutro = skips.outro;
}

bool CutsceneReplayHost::IsCutsceneStandalone() const {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    return launcher && launcher->IsCutsceneStandalone;
}

void CutsceneReplayHost::SetStandaloneCutscene() {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->SetStandaloneCutscene();
}

void CutsceneReplayHost::ResetStandaloneCutscene() {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->ResetStandaloneCutscene();
}

// The one request here that logs when the app root is absent; the others do nothing or return an
// empty or false answer.
void CutsceneReplayHost::TryPlayLevel(const std::string& levelID) {
    if (ROOT_MainManager* main = Managers::MainManager()) main->TryPlayLevel(levelID);
    else ROOT_DebugManager::LogError("Cutscene replay: no app root to play " + levelID);
}

void CutsceneReplayHost::PlayGameIntro() {
    if (ROOT_MainManager* main = Managers::MainManager()) main->PlayGameIntro();
}

void CutsceneReplayHost::PlayGameOutro() {
    if (ROOT_MainManager* main = Managers::MainManager()) main->PlayGameOutro();
}

bool CutsceneReplayHost::IsLevelML(const std::string& levelID) const {
    const ROOT_MainManager* main = Managers::MainManager();
    return main && main->IsLevelML(levelID);
}

std::string CutsceneReplayHost::FirstLevelName() const {
    const ROOT_MainManager* main = Managers::MainManager();
    // An empty name means that either the app root or its hierarchy is absent.
    return main && main->LevelsHierarchy ? main->LevelsHierarchy->FirstLevelName() : std::string();
}

namespace {

// Walks from the app root to its sheets to the cutscene sheet, and gives null at the first gap.
// Both availability checks below rely on this and report false then.
const CutscenesSpreadSheet* Cutscenes() {
    const ROOT_MainManager* main = Managers::MainManager();
    const ROOT_MainSpreadSheet* sheets = main ? main->MainSpreadSheet() : nullptr;
    return sheets ? sheets->CutscenesSpreadSheet() : nullptr;
}

}  // namespace

bool CutsceneReplayHost::IsGameIntroAvailable() const {
    const CutscenesSpreadSheet* cutscenes = Cutscenes();
    return cutscenes && cutscenes->IsIntroAvailable();
}

bool CutsceneReplayHost::IsGameOutroAvailable() const {
    const CutscenesSpreadSheet* cutscenes = Cutscenes();
    return cutscenes && cutscenes->IsOutroAvailable();
}

// Gathers the levels of every row whose episode matches, in the order the rows are iterated. Two
// matching rows listing "a", "b" and "b", "c" give a, b, b, c, as repeats are not removed. An
// unknown episode and an absent sheet both give an empty list, so callers cannot tell them apart.
std::vector<std::string> CutsceneReplayHost::EpisodeLevels(const std::string& episodeID) const {
    std::vector<std::string> levels;
    const ROOT_MainManager* main = Managers::MainManager();
    const ROOT_MainSpreadSheet* sheets = main ? main->MainSpreadSheet() : nullptr;
    const NavbarSheet* navbars = sheets ? sheets->NavbarSheet() : nullptr;
    if (!navbars) return levels;
    for (const auto& entry : navbars->rows)
        if (entry.second.episode == episodeID)
            for (std::string_view id : entry.second.levels) levels.emplace_back(id);
    return levels;
}

}  // namespace Root
