/*
 * Wires three buttons to the ways a template level can end. Complete and SoftFail both end in the
 * launcher's OnTransition; what sets them apart is RaiseThresholds, which the two failing actions
 * run first. The actions are static and look up the launcher when they run, so the level manager's
 * autoplay can call Complete without holding a HUD.
 */
#include "mechanics/example/E_HUD.h"

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/ui/Selectable.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseGameplayCore.h"

namespace Example {

namespace {

Root::ILevelLauncher* Launcher() {
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (!launcher) Root::ROOT_DebugManager::LogError("E_HUD: there is no level launcher to tell.");
    return launcher;
}

// 100 points, the template's whole score, reach none of these.
void RaiseThresholds() {
    // If one link of this chain is missing, the thresholds stay as they were.
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    Mechanics::ILevelManager* levelManager = model ? model->LevelManager.Get() : nullptr;
    if (Mechanics::BaseGameplayCore* core = levelManager ? levelManager->MainGameplay() : nullptr)
        core->SetMinigameTimeTresholds(500, 500, 500);
}

}  // namespace

void E_HUD::Init() {
    ROOT_ScoreBased_HUD::Init();
    // The base Init runs each time but the wiring only once; otherwise a second Init would add the
    // handlers again.
    if (connected_) return;
    connected_ = true;
    if (engine::Button* button = completeButton.Get()) button->onClick.Add(this, [] { Complete(); });
    if (engine::Button* button = hardFailButton.Get()) button->onClick.Add(this, [] { HardFail(); });
    if (engine::Button* button = softFailButton.Get()) button->onClick.Add(this, [] { SoftFail(); });
}

void E_HUD::Complete() {
    if (Root::ILevelLauncher* launcher = Launcher()) launcher->OnTransition();
}

void E_HUD::HardFail() {
    RaiseThresholds();
    if (Root::ILevelLauncher* launcher = Launcher()) launcher->HardFailLevel();
}

// The play ends short of its first star: the launcher offers retry or give up.
void E_HUD::SoftFail() {
    // Has to come before the transition, so that the score is already short when the launcher is
    // told: 100 points against 500.
    RaiseThresholds();
    if (Root::ILevelLauncher* launcher = Launcher()) launcher->OnTransition();
}

}  // namespace Example
