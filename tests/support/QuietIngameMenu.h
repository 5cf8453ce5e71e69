#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "framework/IIngameMenu.h"

namespace testsupport {

// A mechanic's in-game menu with nothing behind it: every operation does nothing, there is no
// HUD or objectives panel, and the panel counts as open when open is set. Tests override what
// they read.
class QuietIngameMenu : public Mechanics::IIngameMenu {
public:
    Root::ROOT_ObjectivesUI* objectives() const override { return nullptr; }
    void SetObjectives(Root::ROOT_ObjectivesUI*) override {}
    bool ObjectivesOpen() const override { return open; }
    Root::ROOT_HUD* currentHUD() const override { return nullptr; }
    void SetCurrentHUD(Root::ROOT_HUD*) override {}
    void DisableIngameBriefing(std::function<void()>) override {}
    void Toggle(bool) override {}
    void SetMenusUIOffsets(const Root::AspectRatioSettings*) override {}
    void SetMenusCutscenesOffsets(const Root::AspectRatioSettings*) override {}
    void ShowHudVerticalLeft() override {}
    void ShowHudHorizontalBottom() override {}
    void SetVisibleHUD() override {}
    void StartLevelCutscene(bool, bool, bool) override {}
    void ResizeHUDs(int, int) override {}
    void SetObjectivesUIOffset(engine::Vec2) override {}
    void SetObjectivesCutsceneUIOffset(engine::Vec2) override {}
    void StartMysteryLocation(bool) override {}
    void OnMinigameFinish() override {}
    void StartGameplay(bool) override {}
    void SetVisibleObjective(bool) override {}

    bool open = false;
};

}  // namespace testsupport
