/*
 * Gates, prepares and starts a minigame for a worker. Both the preparation and the start go
 * through the same attachment check, which logs each missing part. A start pauses the level, picks
 * the minigame, ties the reward to it and then hands over the callbacks. Enabled launchers also
 * sit in a roster kept per world, so they can be listed without a search.
 */
#include "mechanics/time_management/model/MinigameLauncher.h"

#include <algorithm>
#include <string>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Roster.h"
#include "engine/core/World.h"
#include "engine/core/Scene.h"
#include "core/Services.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "minigames/ROOT_Minigame.h"
#include "minigames/ROOT_MinigameReward.h"

namespace TimeManagement {

namespace {
engine::Roster<MinigameLauncher>& RosterOf(engine::World& world) { return Root::Services::Of(world).Get<engine::Roster<MinigameLauncher>>(); }
}  // namespace

const std::vector<MinigameLauncher*>& MinigameLauncher::Findable(engine::World& world) { return RosterOf(world).Members(); }

// Joining comes after the base class is enabled and leaving comes before it is disabled, so a
// launcher in the roster has its base part enabled.
void MinigameLauncher::OnEnable() {
    TM_Mechanics::OnEnable();
    RosterOf(GetWorld()).Join(this);
}

void MinigameLauncher::OnDisable() {
    RosterOf(GetWorld()).Leave(this);
    TM_Mechanics::OnDisable();
}

bool MinigameLauncher::Init() {
    if (!CheckIfAllAttached()) return false;
    Root::ROOT_MinigameReward* prize = Reward();
    // With a list in use the minigame is not known yet, so OnActionStart repeats this step for the
    // drawn one.
    if (Root::ROOT_Minigame* single = singleMinigame.Get(); single && prize) prize->Init(*single);
    return true;
}

// Checks the minigame part and the reward separately without returning early, so one call can log
// both problems. In list mode one live entry is enough and singleMinigame is not looked at.
bool MinigameLauncher::CheckIfAllAttached() const {
    const engine::Scene* scene = GetGameObject().GetScene();
    const std::string where = GetGameObject().Name() + " at " + (scene ? scene->Name() : std::string());
    bool attached = true;
    if (useMultipleMinigames) {
        const bool anyUsable = std::any_of(minigames.begin(), minigames.end(), [](const auto& m) { return m.IsAlive(); });
        if (!anyUsable) {
            Root::ROOT_DebugManager::LogError("There is no minigames added to minigames list when useMultipleMinigames is activated in " + where);
            attached = false;
        }
    } else if (!singleMinigame.IsAlive()) {
        Root::ROOT_DebugManager::LogError("Minigame not connected in " + where);
        attached = false;
    }
    if (!reward.IsAlive()) {
        Root::ROOT_DebugManager::LogError("Minigame's reward not connected in " + where);
        attached = false;
    }
    return attached;
}

bool MinigameLauncher::TryActionStart(TM_Operative* operative, Callback onActionSuccess, Callback onActionFailed) {
    if (!CheckIfAllAttached()) return false;
    OnActionStart(operative, std::move(onActionSuccess), std::move(onActionFailed));
    return true;
}

// Checks the parts again because it can be called without TryActionStart. The check stands before
// the pause, so a launcher with a missing part does not stop the level.
void MinigameLauncher::OnActionStart(TM_Operative* operative, Callback onActionSuccess, Callback onActionFailed) {
    TM_Mechanics::OnActionStart(operative, onActionSuccess, onActionFailed);
    if (!CheckIfAllAttached()) return;
    if (Mechanics::MechanicsConnector::IsMechanicConnected())
        if (Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager()) level->Pause();
    // These copies must be taken before the callbacks are moved into the parameters below; after
    // the moves the arguments can no longer be relied on.
    onOperationSuccess = onActionSuccess;
    onOperationFail = onActionFailed;
    actionFinished = false;

    Root::MinigameParameters parameters;
    parameters.OnMinigameFinishFail = std::move(onActionFailed);
    parameters.OnMinigameFinishSuccess = std::move(onActionSuccess);
    Root::ROOT_MinigameReward* prize = Reward();
    parameters.minigameReward = prize;

    Root::ROOT_Minigame* minigame = nullptr;
    if (useMultipleMinigames) {
        minigame = RandomMinigame();
        // The reward has to be set up for the drawn minigame before it is connected, since each
        // start may draw a different one.
        if (minigame && prize) prize->Init(*minigame);
    } else {
        minigame = singleMinigame.Get();
    }
    if (!minigame || !prize) return;
    minigame->SetFinishDelay(onSuccessDelay);
    prize->ConnectMinigame(*minigame);
    minigame->Init(parameters);
}

Root::ROOT_Minigame* MinigameLauncher::RandomMinigame() const {
    std::vector<Root::ROOT_Minigame*> candidates;
    for (const engine::Weak<Root::ROOT_Minigame>& entry : minigames)
        if (Root::ROOT_Minigame* m = entry.Get(); m && std::find(candidates.begin(), candidates.end(), m) == candidates.end())
            candidates.push_back(m);
    if (candidates.empty()) return nullptr;
    // The upper bound must be exclusive for the index to stay valid: with three candidates the
    // draw is Range(0, 3) and may give 0, 1 or 2.
    const int index = engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<size_t>(index)];
}

}  // namespace TimeManagement
