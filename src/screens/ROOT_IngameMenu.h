#pragma once
#include <functional>
#include <vector>

#include "core/ROOT_CameraManager.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "ui/IIngameHud.h"
#include "ui/Menu.h"
#include "core/Reach.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Root {

class ROOT_Minigame;
class ROOT_ObjectivesUI;
class ROOT_ScoreBased_HUD;

// The menu shown while a level's content or a game cutscene runs (the UI manager's
// gamePlayMenu), alike for every mechanic: the script's skip button, a menu button, the
// start-of-gameplay banner and the cutscene objectives panel. What is the mechanic's own
// (its two HUDs, its objectives panel, the camera into gameplay) it reaches through the
// current mechanic's IIngameMenu, never by class; without a connected mechanic nothing is
// forwarded.
class ROOT_IngameMenu : public Menu, public ICameraHudLayout, public IIngameHud {
public:
    static inline const char* const START_GAMEPLAY_STATE = "showStartGameplay";

    // --- Scene fields ---
    engine::Weak<engine::GameObject> _startGameplayInfo;
    engine::Weak<engine::Animator> StartGameplayAnimator;
    std::vector<engine::Weak<engine::GameObject>> objectsToActivateOnSwitch;
    engine::Weak<engine::Button> menuButton;
    engine::Weak<engine::Button> skipButton;
    // The cutscene objectives panel (gameplay's ROOT_ObjectivesUI).
    engine::Weak<engine::Component> _ingameBriefing;

    // --- Read-only state ---
    // The current mechanic's HUD when it is a score HUD; none otherwise.
    ROOT_ScoreBased_HUD* currentHUD() const;
    bool IsHUDConnected() const { return currentHUD() != nullptr; }
    bool CurrentVisibilityHUD() const { return _currentVisibilityHUD; }
    bool Initialized() const { return _initialized; }
    ROOT_ObjectivesUI* objectives() const;
    engine::Component* ingameBriefing() const { return _ingameBriefing.Get(); }
    engine::Transform* MenuButtonDefaultParent() const { return _menuButtonDefaultParent.Get(); }

    // --- Menu ---
    void Init() override;
    // Showing this menu never moves the camera.
    void InitCamera() override {}
    // Menu's enabling, then the switch to the current mechanic's own in-game menu.
    void Enable() override;
    void Disable(std::function<void()> onFinish = nullptr) override { Menu::Disable(std::move(onFinish)); }

    // --- Operations this menu introduces, in this order ---
    // Wires the buttons, remembers the menu button's parent, hears the minigame events.
    void Start() override;
    virtual void StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera);
    void SetMenusUIOffsets(const AspectRatioSettings* aspectRatioSettingsForUI) override;
    void SetMenusCutscenesOffsets(const AspectRatioSettings* aspectRatioSettingsForUI) override;
    virtual void StartGameCutscene(bool instant);
    // Lifts the menu button above the minigame's popup.
    virtual void OnStoryMinigameStart(ROOT_Minigame* minigame);
    virtual void OnMinigameStart(ROOT_Minigame* /*minigame*/) {}
    virtual void OnMinigameFinish();
    // The menu button back under its default parent.
    virtual void ResetMenuUI();
    virtual void StartGameplay(bool instant);

    void OnDestroy() override;

    // --- Further operations ---
    void OnSkipClick();
    void StartMysteryLocation(bool instant);
    void ShowHudVerticalLeft(float sizeX) override;
    void ShowHudHorrizontalBottom(float sizeY) override;
    void SetVisibleHUD(bool value);
    void SetVisibleHUD();
    void ResizeHUDs(int additionalWidth, int additionalHeight) override;
    void SetObjectivesUIOffset(engine::Vec2 offset);
    void SetObjectivesCutsceneUIOffset(engine::Vec2 offset);
    void ResetStartGameplayInfo();
    // Waits for the condition, then shows the banner; the caller starts it.
    engine::Routine ShowStartGameplayText(std::function<bool()> condition);
    void OnMinigamePlayFinish(ROOT_Minigame* minigame);

    // --- IIngameHud ---
    void AddScore(int score) override;
    void InitClock() override;
    void StartClock() override;
    void StopClock() override;

private:
    engine::Routine SwitchMechanicsMenus();

    bool _currentVisibilityHUD = true;
    bool _initialized = false;
    engine::Weak<engine::Transform> _menuButtonDefaultParent;
    engine::Subscription minigameStarted_, minigameFinished_;
    bool subscribed_ = false;
};

// The menu of the loaded scenes (the UI manager's gamePlayMenu); none when none.
template <>
struct Lookup<ROOT_IngameMenu> {
    static ROOT_IngameMenu* Find();
};

}  // namespace Root
