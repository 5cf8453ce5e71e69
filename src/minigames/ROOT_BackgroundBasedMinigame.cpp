/*
 * Lets a minigame launch only when its background can take clicks. Each Init finds the
 * background's ClickCallback anew and holds it weakly, so the launch hooks that follow can attach
 * handlers to it.
 */
#include "minigames/ROOT_BackgroundBasedMinigame.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"

namespace Root {

// The flag is set after the one-time hook, so a launch stopped by a bad background leaves that
// hook still to run on the next good one.
void ROOT_BackgroundBasedMinigame::Init(const MinigameParameters& parameters) {
    if (!ValidateBackground()) return;
    if (!_initialized) {
        FirstLaunchInitialization();
        _initialized = true;
    }
    ROOT_Minigame::Init(parameters);
    EveryLaunchInitialization();
}

bool ROOT_BackgroundBasedMinigame::ValidateBackground() {
    const std::string prefix = GetGameObject().Name() + "(" + Name() + ")";
    engine::GameObject* object = background.Get();
    if (!object) {
        ROOT_DebugManager::LogError(prefix + ": Background object not connected to minigame!");
        return false;
    }
    ClickCallback* click = object->GetComponent<ClickCallback>();
    if (!click) {
        ROOT_DebugManager::LogError(prefix +
                                    ": Background object needs ClickCallback component with BoxCollider2D covering the "
                                    "entire minigame!");
        return false;
    }
    backgroundClickCallback_.Reset(click);
    return true;
}

// Drops both handlers silently when no callback is held, so call it after ValidateBackground has
// succeeded, for instance from a launch hook.
void ROOT_BackgroundBasedMinigame::AddBackgroundCallbacks(std::function<void()> onHold, std::function<void()> onUp) {
    ClickCallback* click = BackgroundClickCallback();
    if (!click) return;
    click->AddAction(ActionButtonEventType::ButtonHold, ClickCallback::MakeAction(std::move(onHold)));
    click->AddAction(ActionButtonEventType::ButtonUp, ClickCallback::MakeAction(std::move(onUp)));
}

}  // namespace Root
