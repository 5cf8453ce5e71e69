#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "framework/MechanicsForward.h"

namespace Mechanics {

// The mechanic's in-game menu, reached through the game menu of the level screens.
class IIngameMenu {
public:
    virtual ~IIngameMenu() = default;

    virtual Root::ROOT_ObjectivesUI* objectives() const = 0;
    virtual void SetObjectives(Root::ROOT_ObjectivesUI* objectives) = 0;
    // Whether the objectives panel is open (tutorial conditions ask).
    virtual bool ObjectivesOpen() const { return false; }
    virtual Root::ROOT_HUD* currentHUD() const = 0;
    virtual void SetCurrentHUD(Root::ROOT_HUD* hud) = 0;
    virtual void DisableIngameBriefing(std::function<void()> onFinish) = 0;
    virtual void Toggle(bool on) = 0;
    virtual void SetMenusUIOffsets(const Root::AspectRatioSettings* settings) = 0;
    virtual void SetMenusCutscenesOffsets(const Root::AspectRatioSettings* settings) = 0;
    virtual void ShowHudVerticalLeft() = 0;
    virtual void ShowHudHorizontalBottom() = 0;
    virtual void SetVisibleHUD() = 0;
    virtual void StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera) = 0;
    virtual void ResizeHUDs(int additionalWidth, int additionalHeight) = 0;
    virtual void SetObjectivesUIOffset(engine::Vec2 offset) = 0;
    virtual void SetObjectivesCutsceneUIOffset(engine::Vec2 offset) = 0;
    virtual void StartMysteryLocation(bool instant) = 0;
    virtual void OnMinigameFinish() = 0;
    virtual void StartGameplay(bool instant) = 0;
    virtual void SetVisibleObjective(bool visible) = 0;
    // A timeline ended: a crown still flying from the objectives panel lands now.
    virtual void LandObjectivesCrown() {}
    // The menu has finished its initialisation; the game menu waits for it before switching.
    virtual bool Initialized() const { return true; }
};

}  // namespace Mechanics
