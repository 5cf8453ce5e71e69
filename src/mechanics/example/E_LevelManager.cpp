/*
 * Runs the template's level around one gameplay core. Init prepares the core and makes it current,
 * PrepareGameplay gives it 100 points, and IsLevelCompleted compares its score with the first
 * star's threshold. These steps get the core through GameplayCore, which caches it. With autoplay
 * on, the start of gameplay also launches a routine that completes the level unaided.
 */
#include "mechanics/example/E_LevelManager.h"

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mechanics/example/E_GameplayCore.h"
#include "mechanics/example/E_HUD.h"
#include "framework/NotImplementedError.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Example {

namespace {

bool AutoplayOn() {
    const Root::ROOT_DebugManager* debug = Root::Reach<Root::ROOT_DebugManager>();
    return debug && debug->autoplay;
}

}  // namespace

E_GameplayCore* E_LevelManager::GameplayCore() const {
    // The cache is mutable so that const queries can fill it. It is weak, so a destroyed core is
    // searched for again; without a world the result is null.
    if (!_mainGameplay)
        if (engine::World* world = engine::World::CurrentOrNull()) _mainGameplay.Reset(world->FindObjectOfType<E_GameplayCore>(true));
    E_GameplayCore* core = _mainGameplay.Get();
    // Done on every call, cached or not: even asking IsLevelCompleted switches an inactive core
    // back on.
    if (core) core->GetGameObject().SetActive(true);
    return core;
}

Mechanics::BaseGameplayCore* E_LevelManager::MainGameplay() const { return GameplayCore(); }

bool E_LevelManager::IsLevelCompleted() const {
    E_GameplayCore* core = GameplayCore();
    // No core means not completed. A score of 100 wins against the core's own threshold of 0, but
    // not against the 500 set by the HUD's failing buttons.
    return core && core->score >= core->star1Thresholds;
}

void E_LevelManager::StartMechanicGameplay() {
    Root::ROOT_DebugManager::LogError("Examplegameplay started.");
    if (AutoplayOn()) StartRoutine(AutoplayComplete());
}

engine::Routine E_LevelManager::AutoplayComplete() {
    // A frame later: the launcher has finished entering its gameplay sub-state by then.
    co_await engine::NextFrame{};
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    // Autoplay is asked again because it may have been switched off, or gameplay left, during the
    // frame waited.
    if (AutoplayOn() && launcher && launcher->IsPlayingGameplay()) E_HUD::Complete();
}
void E_LevelManager::SkipMechanicGameplay() { Root::ROOT_DebugManager::LogError("Examplegameplay skipped."); }
void E_LevelManager::FinishMechanicGameplay() { Root::ROOT_DebugManager::LogError("Examplegameplay finished."); }

std::shared_ptr<Root::LevelRewardData> E_LevelManager::CollectRewards() {
    engine::Log::Error("Level completed.");
    return RewardData();
}

void E_LevelManager::OnLevelHardFailed() { engine::Log::Error("Level hard failed."); }
void E_LevelManager::OnLevelSoftFailed() { engine::Log::Error("Level soft failed."); }

void E_LevelManager::Init(const Root::StoryLevelSheetData& /*storyRow*/) {
    E_GameplayCore* core = GameplayCore();
    // Leaves before the profile and the current gameplay are touched.
    if (!core) {
        Root::ROOT_DebugManager::PromptError("The level's scenes hold no E_GameplayCore: the template cannot play it.");
        return;
    }
    core->Init(Root::MinigameParameters{});
    // The autoplay goes on from the level played last. Only the autoplay's plays record it:
    // the map, shown a workshop level as the last played, holds its level buttons.
    if (Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>(); profile && AutoplayOn())
        profile->LastPlayedLevel(LevelID());
    SetCurrentGameplay(core);
}

void E_LevelManager::PrepareGameplay() {
    // AddScore adds instead of setting, so a second call without a reset in between makes 200, and
    // the HUD is told of each gain.
    if (E_GameplayCore* core = GameplayCore()) core->AddScore(100, nullptr, true, false);
}

// With no co_await or co_return this is a plain function: it throws at the call itself, not when
// the routine is run.
engine::Routine E_LevelManager::ReloadData() { throw Mechanics::NotImplementedError("E_LevelManager.ReloadData"); }

}  // namespace Example
