#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "framework/IIngameMenu.h"
#include "framework/MechanicComponent.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "screens/ROOT_HUD.h"

namespace Mechanics {

// Base of every mechanic's in-game menu: its two HUD layouts, its objectives panel and the
// objects it switches off when it initialises.
class BaseIngameMenu : public MechanicComponent, public IIngameMenu {
public:
    static inline const char* const HUD_VERTICAL_NAME = "HUD Vertical";
    static inline const char* const HUD_HORIZONTAL_NAME = "HUD Horizontal";

    std::vector<engine::Weak<engine::GameObject>> objectsToActivateOnSwitch;
    // The game menu's in-game briefing panel, when the scene gives one.
    engine::Weak<Root::ROOT_ObjectivesUI> ingameBriefing;

    void Awake() override;
    void Start() override;

    // --- IIngameMenu ---
    Root::ROOT_ObjectivesUI* objectives() const override { return objectives_.Get(); }
    void SetObjectives(Root::ROOT_ObjectivesUI* panel) override { objectives_.Reset(panel); }
    bool ObjectivesOpen() const override;
    void LandObjectivesCrown() override;
    Root::ROOT_HUD* currentHUD() const override { return currentHUD_.Get(); }
    void SetCurrentHUD(Root::ROOT_HUD* hud) override { currentHUD_.Reset(hud); }
    void DisableIngameBriefing(std::function<void()> onFinish) override;
    void Toggle(bool on) override;
    void SetMenusUIOffsets(const Root::AspectRatioSettings*) override {}
    void SetMenusCutscenesOffsets(const Root::AspectRatioSettings*) override {}
    void ShowHudVerticalLeft() override;
    void ShowHudHorizontalBottom() override;
    void SetVisibleHUD() override;
    void StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera) override;
    void ResizeHUDs(int additionalWidth, int additionalHeight) override;
    void SetObjectivesUIOffset(engine::Vec2 offset) override;
    void SetObjectivesCutsceneUIOffset(engine::Vec2 offset) override;
    void StartMysteryLocation(bool instant) override;
    void OnMinigameFinish() override = 0;
    void StartGameplay(bool instant) override;
    void SetVisibleObjective(bool visible) override;

    void SetHuds();
    void HideHUD();
    bool Initialized() const override { return _initialized; }
    Root::ROOT_HUD* HudVertical() const { return hudVertical_.Get(); }
    Root::ROOT_HUD* HudHorizontal() const { return hudHorizontal_.Get(); }
    // This menu's own HUD switch, and the game menu's when there is one: the HUD shows only
    // while both are on.
    bool HudVisibility() const;
    void SetHudVisibility(bool visible);

protected:
    virtual void Init();
    virtual void ConnectCurrentHud(Root::ROOT_HUD* hud) = 0;
    void SetInitialized(bool initialized) { _initialized = initialized; }

private:
    engine::Routine CentreBoardAtFrameEnd();

    engine::Weak<Root::ROOT_HUD> currentHUD_, hudVertical_, hudHorizontal_;
    engine::Weak<Root::ROOT_ObjectivesUI> objectives_;
    engine::Vec2 _defaultObjectivesUIPosition, _defaultCutsceneObjectivesUIPosition;
    bool _initialized = false;
    bool hudVisibility_ = true;
};

}  // namespace Mechanics
