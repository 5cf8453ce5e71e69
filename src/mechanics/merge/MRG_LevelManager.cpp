/*
 * Carries a merge level from loading its sheets to leaving gameplay, as the core calls it.
 * LoadLevelSheets fills sheets_ and gives the grid to the base; Init then finds and initialises
 * the scene's gameplay core, and PrepareGameplay initialises the managers found in the scene and
 * raises MergeManagersLoaded. When the main objective is reached, EndLevel waits and tells the
 * launcher to move on, and CompleteLevel decides whether the result is recorded. Managers are
 * looked up at each use and skipped when absent, so a partly filled scene does not stop the flow.
 */
#include "mechanics/merge/MRG_LevelManager.h"

#include "core/FindCached.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_TimeManager.h"
#include "core/Reach.h"
#include "core/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_CurrencyManager.h"
#include "mechanics/merge/MRG_FlyingManager.h"
#include "mechanics/merge/MRG_GameplayCore.h"
#include "mechanics/merge/MRG_LevelObjectives.h"
#include "mechanics/merge/MRG_MainConfig.h"
#include "mechanics/merge/MRG_MoveOnBoardManager.h"
#include "mechanics/merge/MRG_MoveOnScreenManager.h"
#include "mechanics/merge/MRG_ObjectivesManager.h"
#include "mechanics/merge/MRG_SoftFailManager.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_UIManager.h"

namespace Merge {

namespace {

constexpr float END_LEVEL_DELAY = 0.6f;
constexpr float FADE_IN_DURATION = 0.5f;

}  // namespace

Common::CurrentGrindingLevelScoreAnimationData& MRG_LevelManager::CurrentGrindingLevelScoreAnimationData() {
    return Root::Service<Common::CurrentGrindingLevelScoreAnimationData>();
}

MRG_LevelObjectives* MRG_LevelManager::LevelObjectives() { return Root::FindInterfaceOnce<MRG_LevelObjectives>(); }

engine::Routine MRG_LevelManager::LoadLevelSheets(std::string levelId, std::string gameplayDocumentId,
                                                  std::string levelName, bool asStoryLevel) {
    MRG_LevelSheets::WorksheetNames names;
    // Without a config manager or main config, names keeps the default worksheet names from
    // WorksheetNames.
    const MRG_ConfigManager* configManager = Root::Reach<MRG_ConfigManager>();
    if (const MRG_MainConfig* config = configManager ? configManager->MainConfig() : nullptr) {
        names.levelSettings = config->LevelSettingsWorksheet;
        names.softFail = config->SoftFailWorksheet;
    }
    // With the configuration document loaded, every grid cell naming no piece is reported.
    const MRG_ConfigSpreadsheet* document = MRG_ConfigSpreadsheet::FromModel();
    co_await sheets_.Load(levelId, gameplayDocumentId, levelName, names, document ? document->MRG_PiecesSheet() : nullptr);
    // Must follow Load, which creates the grid. The base gets a plain pointer while sheets_ keeps
    // ownership, and another Load destroys this grid, so the new pointer has to be set again each
    // time.
    SetBoardLevelDataSheet(sheets_.LevelDataSheet.get());
    // The strings are moved only here, in their last use; Load above was given copies.
    co_await BaseLevelManager::LoadLevelSheets(std::move(levelId), std::move(gameplayDocumentId), std::move(levelName),
                                               asStoryLevel);
}

MRG_GameplayCore* MRG_LevelManager::GameplayCore() const {
    // The scene is searched only while the weak reference is empty. A failed search leaves it
    // empty, so the next call tries again.
    if (!mainGameplay_)
        if (engine::World* world = engine::World::CurrentOrNull())
            mainGameplay_.Reset(world->FindObjectOfType<MRG_GameplayCore>(true));
    MRG_GameplayCore* core = mainGameplay_.Get();
    if (core) core->GetGameObject().SetActive(true);
    return core;
}

Mechanics::BaseGameplayCore* MRG_LevelManager::MainGameplay() const { return GameplayCore(); }

void MRG_LevelManager::InitMainGameplay() {
    if (MRG_GameplayCore* core = GameplayCore()) core->Init(Root::MinigameParameters{});
}

// A story level gets just the gameplay and the fade-in. The last played level, the current
// gameplay and the unlock flags are set only in the overload for a levels row.
void MRG_LevelManager::Init(const Root::StoryLevelSheetData& /*storyRow*/) {
    InitMainGameplay();
    if (Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>()) ui->FadeIn(FADE_IN_DURATION);
}

void MRG_LevelManager::Init(const Root::ROOT_LevelSheetData& /*levelsRow*/) {
    InitMainGameplay();
    if (Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>()) ui->FadeIn(FADE_IN_DURATION);
    if (Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>()) profile->LastPlayedLevel(LevelID());
    SetCurrentGameplay(GameplayCore());
    InitAfterClear();
}

// With no launcher at all the level is still marked. The unlock animation is flagged as played
// together with the unlock, so the two flags agree for a level that has been entered.
void MRG_LevelManager::InitAfterClear() {
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (launcher && launcher->CutsceneStandalone()) return;
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    if (Root::ROOT_LevelData* record = profile ? profile->GetLevelData(LevelID()) : nullptr) {
        record->unlocked = true;
        record->unlockAnimationPlayed = true;
    }
}

void MRG_LevelManager::Reset() { CurrentGrindingLevelScoreAnimationData().Reset(); }

// Null before LoadLevelSheets has finished, which counts as invalid too.
bool MRG_LevelManager::GameplaySheetValid() const {
    const MRG_LevelDataSheet* grid = LevelDataSheet();
    return grid && grid->IsSheetValid;
}

void MRG_LevelManager::PrepareGameplay() { LoadMergeManagers(); }

void MRG_LevelManager::LoadMergeManagers() {
    // In this order: the wallet, the board, the movers, the flying objects, the objectives and
    // the soft-fail check; those not listed here are not part of the game yet.
    if (Merge::MRG_CurrencyManager* wallet = Root::Reach<MRG_CurrencyManager>()) wallet->Init();
    if (Merge::MRG_BoardManager* board = Root::Reach<MRG_BoardManager>()) board->Init();
    if (Merge::MRG_MoveOnBoardManager* mover = Root::Reach<MRG_MoveOnBoardManager>()) mover->Init();
    if (Merge::MRG_MoveOnScreenManager* mover = Root::Reach<MRG_MoveOnScreenManager>()) mover->Init();
    if (MRG_ObjectivesManager* objectives = Root::Reach<MRG_ObjectivesManager>()) objectives->Init();
    if (MRG_SoftFailManager* softFail = Root::Reach<MRG_SoftFailManager>()) softFail->Init();
    if (Merge::MRG_FlyingManager* flying = Root::Reach<MRG_FlyingManager>()) flying->Init();
    // Raised after the last Init, so whoever sees it true finds the managers present in the scene
    // initialised. A manager that was not found does not hold it back; Clear lowers it again.
    MergeManagersLoaded = true;
}

void MRG_LevelManager::EndLevel() {
    // Guards the wait: a second routine would call the launcher's OnTransition twice for one
    // level.
    if (endLevel_.IsRunning()) return;
    endLevel_ = StartRoutine(WaitAndLeaveGameplay());
}

engine::Routine MRG_LevelManager::WaitAndLeaveGameplay() {
    // Game time: a pausing popup holds the level's end until it closes.
    co_await engine::WaitSeconds{END_LEVEL_DELAY};
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>()) launcher->OnTransition();
}

Mechanics::LevelResult MRG_LevelManager::CompleteLevel(const std::string& levelId, bool forceComplete) {
    // An unfinished level returns a failed result here without reaching the base, which does the
    // recording. A forced completion skips the objective check.
    if (!forceComplete && !IsLevelCompleted()) return Result(false);
    return BaseLevelManager::CompleteLevel(levelId, forceComplete);
}

// With no objectives in the loaded scenes the level counts as not completed.
bool MRG_LevelManager::IsLevelCompleted() const {
    const MRG_LevelObjectives* objectives = LevelObjectives();
    return objectives && objectives->IsMainObjectiveCompleted();
}

void MRG_LevelManager::FinishMechanicGameplay() {
    // Leaving gameplay stops both the launch of new flying objects and the flying routine itself,
    // whereas PauseGame stops just the launches, which it can start again.
    if (MRG_FlyingManager* flying = Root::Reach<MRG_FlyingManager>()) {
        flying->StopNewObjectsFlying();
        flying->StopFlyingRoutine();
    }
}

void MRG_LevelManager::PauseGame(bool unpause) {
    // The argument is inverted: PauseGame(false) sets the popup flag to true, and PauseGame(true)
    // sets it to false.
    if (Root::ROOT_TimeManager* time = Root::Reach<Root::ROOT_TimeManager>()) time->TimeScalePopup(!unpause);
    if (MRG_FlyingManager* flying = Root::Reach<MRG_FlyingManager>()) {
        if (unpause)
            flying->StartNewObjectsFlying();
        else
            flying->StopNewObjectsFlying();
    }
}

// Restarts the gameplay core from the next frame on, with the sheets already loaded. Clear has to
// run before the core is initialised again, and it leaves MergeManagersLoaded false until
// LoadMergeManagers runs once more.
engine::Routine MRG_LevelManager::ReloadData() {
    co_await engine::NextFrame{};
    Clear();
    InitMainGameplay();
    SetCurrentGameplay(GameplayCore());
}

void MRG_LevelManager::Clear() {
    MergeManagersLoaded = false;
    ClearGameplays();
}

}  // namespace Merge
