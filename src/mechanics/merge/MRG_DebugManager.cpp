#include "mechanics/merge/MRG_DebugManager.h"

#include <algorithm>
#include <utility>

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_FlyingManager.h"
#include "mechanics/merge/MRG_GameplayCore.h"
#include "mechanics/merge/MRG_IngameMenu.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_Objective.h"
#include "mechanics/merge/MRG_ObjectivesManager.h"
#include "mechanics/merge/MRG_UIManager.h"

namespace Merge {

namespace {

using Key = Root::DebugKey;

bool MergeIsCurrent() { return Mechanics::MechanicsConnector::GetCurrentMechanicType() == Mechanics::MechanicsEnum::MERGE; }

}  // namespace

void MRG_DebugManager::Init() {
    using Action = void (MRG_DebugManager::*)();
    // The arrows are taken so that nothing else binds them during a merge level.
    const std::pair<Key, Action> table[] = {{Key::P, &MRG_DebugManager::ResetBoard},
                                            {Key::R, &MRG_DebugManager::ReloadLevel},
                                            {Key::Z, &MRG_DebugManager::ReleaseFlyingObjects},
                                            {Key::X, &MRG_DebugManager::ToggleFlying},
                                            {Key::LeftArrow, nullptr},
                                            {Key::RightArrow, nullptr}};
    engine::Weak<MRG_DebugManager> self(this);
    for (const auto& entry : table) {
        const Action action = entry.second;
        debug_shortcuts[entry.first] = [self, action] {
            MRG_DebugManager* manager = self.Get();
            if (!manager || !manager->IsActiveAndEnabled() || !MergeIsCurrent()) return;
            if (action) (manager->*action)();
        };
    }

    Root::ROOT_DebugManager* tools = Root::Reach<Root::ROOT_DebugManager>();
    if (!tools) return;
    // Another registry (the tools' scene loaded again) has seen none of the keys so far.
    if (tools_.Get() != tools) {
        registered_.clear();
        offered_.clear();
        tools_.Reset(tools);
    }
    // Each key is offered once: a repeated Init neither doubles a key it holds nor reports a
    // key held by another action again.
    for (const auto& [key, action] : debug_shortcuts) {
        if (std::find(offered_.begin(), offered_.end(), key) != offered_.end()) continue;
        offered_.push_back(key);
        if (tools->OfferDebugShortcut(key, action)) registered_.push_back(key);
    }
}

void MRG_DebugManager::OnDestroy() {
    // A merge scene loaded again brings a manager of its own, which takes the keys anew.
    if (Root::ROOT_DebugManager* tools = tools_.Get()) {
        for (Key key : registered_) tools->RemoveDebugShortcut(key);
        for (Key key : offered_)
            if (std::find(registered_.begin(), registered_.end(), key) == registered_.end())
                tools->WithdrawYieldedShortcut(key);
    }
    registered_.clear();
    offered_.clear();
}

void MRG_DebugManager::ResetBoard() {
    if (MRG_BoardManager* board = Root::Reach<MRG_BoardManager>()) board->ResetBoard();
}

void MRG_DebugManager::ReloadLevel() {
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    Root::ROOT_DebugManager* tools = Root::Reach<Root::ROOT_DebugManager>();
    if (!launcher || !tools || !launcher->IsPlayingGameplay()) return;
    // The debug tools' level jump: it checks the level and covers the reload with the dim.
    tools->CheckAndLoadSpecificLevel(launcher->LevelID());
}

void MRG_DebugManager::ReleaseFlyingObjects() {
    if (MRG_FlyingManager* flying = Root::Reach<MRG_FlyingManager>()) flying->ReleaseObjects();
}

void MRG_DebugManager::ToggleFlying() {
    if (MRG_FlyingManager* flying = Root::Reach<MRG_FlyingManager>()) flying->ToggleFlying();
}

void MRG_DebugManager::FinishLevelObjectives() {
    MRG_LevelManager* level = Root::Reach<MRG_LevelManager>();
    if (level && !level->MergeManagersLoaded) {
        const MRG_UIManager* ui = Root::Reach<MRG_UIManager>();
        if (MRG_IngameMenu* menu = ui ? ui->IngameMenu() : nullptr) menu->ShowHudHorizontalBottom();
        level->LoadMergeManagers();
    }
    if (MRG_ObjectivesManager* objectives = Root::Reach<MRG_ObjectivesManager>()) objectives->FinishAllObjectives();
}

void MRG_DebugManager::GatherRewardsOnLevelDebugUnlock(const std::string& levelID) {
    MRG_LevelManager* level = Root::Reach<MRG_LevelManager>();
    MRG_GameplayCore* core = level ? level->GameplayCore() : nullptr;
    if (!core) return;
    MRG_ObjectivesManager* lent = nullptr;
    MRG_ObjectivesManager* objectives = Root::Reach<MRG_ObjectivesManager>();
    if (!objectives) objectives = lent = GetGameObject().AddComponent<MRG_ObjectivesManager>();
    // The profile reads the first objective of each order: the level's own are read alone,
    // and the running level's are given back afterwards.
    std::vector<engine::Weak<MRG_Objective>> running;
    running.swap(objectives->Objectives);
    core->DebugLevelCompletion(levelID);
    Mechanics::BaseLevelManager::HandleScore(levelID);
    for (engine::Weak<MRG_Objective>& added : objectives->Objectives)
        if (MRG_Objective* objective = added.Get()) GetWorld().Destroy(objective);
    objectives->Objectives = std::move(running);
    if (lent) GetWorld().Destroy(lent);
}

}  // namespace Merge
