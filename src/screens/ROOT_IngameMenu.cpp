/*
 * Stands between the game's level flow and the connected mechanic's own in-game menu. It handles
 * the shared skip and menu buttons, the cutscene camera and the start banner itself, and forwards
 * HUD, objective and layout calls to whatever MechanicMenu returns at that moment. Without a
 * mechanic those forwards do nothing. Init must run before resizing and offset calls take effect,
 * and Enable starts the routine that leaves just the current mechanic's menu switched on.
 */
#include "screens/ROOT_IngameMenu.h"

#include <utility>

#include "core/ILevelLauncher.h"
#include "core/ROOT_CameraConfig.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/IIngameMenu.h"
#include "framework/MechanicsConnector.h"
#include "screens/ROOT_ScoreBased_HUD.h"
#include "ui/InputManager.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableObject.h"

namespace Root {

namespace {

// The current mechanic's own in-game menu; none without a connected mechanic.
Mechanics::IIngameMenu* MechanicMenu() {
    // The connection is tested first because the next line dereferences the model. Callers must
    // expect null and ask afresh each time, since the result depends on the mechanic connected
    // now.
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return nullptr;
    return Mechanics::MechanicsConnector::CurrentMechanicsModel()->IngameMenu.Get();
}

void SetButtonActive(engine::Button* button, bool active) {
    if (button) button->GetGameObject().SetActive(active);
}

void SetDontRequireSelect(engine::Button* button, bool value) {
    if (!button) return;
    if (auto* selectable = button->GetGameObject().GetComponent<SelectableObject>()) selectable->DontRequireSelect = value;
}

// The mechanics' in-game menus among the object's children whose own switches are on.
void CollectMechanicMenus(const engine::GameObject& object, std::vector<Mechanics::IIngameMenu*>& out) {
    for (const auto& child : object.Children()) {
        // An inactive child ends the descent, so menus anywhere beneath it are skipped even if
        // their own switches are on.
        if (!child->ActiveSelf()) continue;
        for (const auto& component : child->Components())
            if (auto* menu = dynamic_cast<Mechanics::IIngameMenu*>(component.get()); menu && component->IsAlive()) out.push_back(menu);
        CollectMechanicMenus(*child, out);
    }
}

}  // namespace

ROOT_ScoreBased_HUD* ROOT_IngameMenu::currentHUD() const {
    // Null as well when the mechanic's HUD is not score-based; the score and clock methods below
    // then do nothing.
    Mechanics::IIngameMenu* menu = MechanicMenu();
    return menu ? dynamic_cast<ROOT_ScoreBased_HUD*>(menu->currentHUD()) : nullptr;
}

ROOT_ObjectivesUI* ROOT_IngameMenu::objectives() const {
    Mechanics::IIngameMenu* menu = MechanicMenu();
    return menu ? menu->objectives() : nullptr;
}

// --- Life cycle ---

void ROOT_IngameMenu::Start() {
    if (engine::Button* skip = skipButton.Get()) skip->onClick.Add(this, [this] { OnSkipClick(); });
    if (engine::Button* menu = menuButton.Get()) {
        // An open popup is left as it is, so a double tap opens it once.
        menu->onClick.Add(this, [] {
            ROOT_UIManager* ui = Reach<ROOT_UIManager>();
            Popup* popup = ui ? ui->settingsPopup.Get() : nullptr;
            if (popup && !popup->IsOpen()) popup->Open();
        });
        // Remembered here because a minigame moves the button elsewhere; ResetMenuUI needs this
        // parent to bring it back.
        _menuButtonDefaultParent.Reset(menu->GetTransform().Parent());
    }
    // The flag keeps a repeated Start from subscribing twice. It is set only when the hub was
    // found, and the returned handles are kept for OnDestroy to remove.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>(); hub && !subscribed_) {
        minigameFinished_ = hub->MinigameFinished.Add(this, [this](ROOT_Minigame* minigame) { OnMinigamePlayFinish(minigame); });
        minigameStarted_ = hub->MinigameStarted.Add(this, [this](ROOT_Minigame* minigame) { OnStoryMinigameStart(minigame); });
        subscribed_ = true;
    }
}

void ROOT_IngameMenu::OnDestroy() {
    if (!subscribed_) return;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) {
        hub->MinigameFinished.Remove(minigameFinished_);
        hub->MinigameStarted.Remove(minigameStarted_);
    }
    subscribed_ = false;
}

void ROOT_IngameMenu::Init() {
    _currentVisibilityHUD = true;
    Menu::Init();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (Popup* summary = ui ? ui->summaryPopup.Get() : nullptr) summary->Close(true);
    for (auto& object : objectsToActivateOnSwitch)
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
    if (!_ingameBriefing) ROOT_DebugManager::LogError("IngameBriefing not connected in ROOT_IngameMenu");
    // Opens the gate for ResizeHUDs, SetMenusUIOffsets and SetMenusCutscenesOffsets, which return
    // at once while this is false.
    _initialized = true;
}

void ROOT_IngameMenu::Enable() {
    Menu::Enable();
    // The routine starts only on an object active in the hierarchy; an inactive one leaves the
    // mechanics' menus as they are.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(SwitchMechanicsMenus());
}

// Gathers the mechanics' menus, waits until each surviving one reports Initialized, then switches
// them all off and the current one on. With no menus found the wait ends at its first check.
engine::Routine ROOT_IngameMenu::SwitchMechanicsMenus() {
    std::vector<Mechanics::IIngameMenu*> found;
    CollectMechanicMenus(GetGameObject(), found);
    // The current mechanic's menu may sit in its location scene rather than under this one.
    Mechanics::IIngameMenu* current = MechanicMenu();
    // The search avoids listing the current menu twice when it was already found among the
    // children.
    if (current && std::find(found.begin(), found.end(), current) == found.end()) found.push_back(current);
    // Menus are components: a menu destroyed while waiting drops out of the wait.
    std::vector<engine::Weak<engine::Component>> menus;
    for (Mechanics::IIngameMenu* menu : found) menus.emplace_back(dynamic_cast<engine::Component*>(menu));
    // Capturing the list by reference holds across the wait, because a coroutine's locals live in
    // its frame.
    co_await engine::WaitUntil([&menus] {
        for (auto& weak : menus)
            if (auto* menu = dynamic_cast<Mechanics::IIngameMenu*>(weak.Get()); menu && !menu->Initialized()) return false;
        return true;
    });
    for (auto& weak : menus)
        if (auto* menu = dynamic_cast<Mechanics::IIngameMenu*>(weak.Get())) menu->Toggle(false);
    // Asked for again because the mechanic may have changed during the wait. It has to follow the
    // loop, which has just switched the current menu off too.
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->Toggle(true);
}

// --- Buttons ---

void ROOT_IngameMenu::OnSkipClick() {
    engine::Button* skip = skipButton.Get();
    // The first press hides the button: a second one in the same moment skips nothing more.
    if (skip && !skip->GetGameObject().ActiveSelf()) return;
    // Also reached when there is no skip button at all, so a direct call still skips the timeline.
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->SkipCurrentTimeline(true, false);
    SetButtonActive(skip, false);
}

// --- Level flow ---

namespace {

// Hides the HUD and the objective for a cutscene. It is a free function handed to the camera as a
// callback, so it looks up both menus when it runs instead of holding pointers to them.
void AfterCutsceneCamera() {
    if (ROOT_IngameMenu* menu = Reach<ROOT_IngameMenu>()) menu->SetVisibleHUD(false);
    if (Mechanics::IIngameMenu* mechanic = MechanicMenu()) mechanic->SetVisibleObjective(false);
}

void CutsceneCamera(bool instant, bool resetCamera) {
    if (ROOT_CameraManager* camera = Reach<ROOT_CameraManager>())
        camera->InitCutsceneCalculation(instant, AfterCutsceneCamera, resetCamera);
    else
        AfterCutsceneCamera();
}

}  // namespace

void ROOT_IngameMenu::StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera) {
    SetDontRequireSelect(skipButton.Get(), true);
    CutsceneCamera(instant, resetCamera);
    // With showCutsceneUI false the buttons keep their present state; they are not hidden here.
    if (showCutsceneUI) {
        SetButtonActive(skipButton.Get(), true);
        SetButtonActive(menuButton.Get(), true);
    }
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->StartLevelCutscene(instant, showCutsceneUI, resetCamera);
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

// Unlike a level cutscene, this always asks for a camera reset, hides the menu button and does not
// notify the mechanic's menu or change the input view.
void ROOT_IngameMenu::StartGameCutscene(bool instant) {
    SetDontRequireSelect(skipButton.Get(), true);
    CutsceneCamera(instant, true);
    SetButtonActive(skipButton.Get(), true);
    SetButtonActive(menuButton.Get(), false);
}

void ROOT_IngameMenu::StartGameplay(bool instant) {
    // Undoes the setting made by the cutscene starts, so the flag does not carry over into
    // gameplay.
    SetDontRequireSelect(skipButton.Get(), false);
    // During gameplay the HUD's own menu button serves.
    SetButtonActive(skipButton.Get(), false);
    SetButtonActive(menuButton.Get(), false);
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->StartGameplay(instant);
}

void ROOT_IngameMenu::StartMysteryLocation(bool instant) {
    // The mechanic goes first, so the two buttons end up visible whatever its menu did to them.
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->StartMysteryLocation(instant);
    SetButtonActive(skipButton.Get(), true);
    SetButtonActive(menuButton.Get(), true);
}

// --- HUD layout ---

void ROOT_IngameMenu::ShowHudVerticalLeft(float /*sizeX*/) {
    // The size argument is ignored: the mechanic's menu is told only which layout to use, and is
    // then asked to apply visibility to it.
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->ShowHudVerticalLeft();
    SetVisibleHUD();
}

void ROOT_IngameMenu::ShowHudHorrizontalBottom(float /*sizeY*/) {
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->ShowHudHorizontalBottom();
    SetVisibleHUD();
}

void ROOT_IngameMenu::SetVisibleHUD(bool value) {
    // Stored before the overload without arguments runs; that one passes no value on to the
    // mechanic's menu.
    _currentVisibilityHUD = value;
    SetVisibleHUD();
}

void ROOT_IngameMenu::SetVisibleHUD() {
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->SetVisibleHUD();
}

void ROOT_IngameMenu::ResizeHUDs(int additionalWidth, int additionalHeight) {
    if (!_initialized) return;
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->ResizeHUDs(additionalWidth, additionalHeight);
}

void ROOT_IngameMenu::SetMenusUIOffsets(const AspectRatioSettings* aspectRatioSettingsForUI) {
    if (!_initialized) return;
    // Null settings give a default offset for the objectives, but the mechanic's menu below
    // receives the null pointer itself and has to accept it.
    SetObjectivesUIOffset(aspectRatioSettingsForUI ? aspectRatioSettingsForUI->objectivesUIOffset : engine::Vec2{});
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->SetMenusUIOffsets(aspectRatioSettingsForUI);
}

void ROOT_IngameMenu::SetMenusCutscenesOffsets(const AspectRatioSettings* aspectRatioSettingsForUI) {
    if (!_initialized) return;
    // Cutscenes take the same objectivesUIOffset as gameplay; only the receiving method differs.
    SetObjectivesCutsceneUIOffset(aspectRatioSettingsForUI ? aspectRatioSettingsForUI->objectivesUIOffset : engine::Vec2{});
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->SetMenusCutscenesOffsets(aspectRatioSettingsForUI);
}

void ROOT_IngameMenu::SetObjectivesUIOffset(engine::Vec2 offset) {
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->SetObjectivesUIOffset(offset);
}

void ROOT_IngameMenu::SetObjectivesCutsceneUIOffset(engine::Vec2 offset) {
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->SetObjectivesCutsceneUIOffset(offset);
}

// --- Start-of-gameplay banner ---

void ROOT_IngameMenu::ResetStartGameplayInfo() {
    if (engine::GameObject* banner = _startGameplayInfo.Get()) banner->SetActive(false);
}

engine::Routine ROOT_IngameMenu::ShowStartGameplayText(std::function<bool()> condition) {
    // An empty condition shows the banner without waiting. The function is taken by value, so it
    // stays alive in the coroutine while it is suspended.
    if (condition) co_await engine::WaitUntil(condition);
    if (engine::GameObject* banner = _startGameplayInfo.Get()) banner->SetActive(true);
    // Played after the banner is switched on; the final 0 asks for the state from its start, so a
    // repeated banner does not resume midway.
    if (engine::Animator* animator = StartGameplayAnimator.Get()) animator->Play(START_GAMEPLAY_STATE, -1, 0);
}

// --- Minigames ---

void ROOT_IngameMenu::OnStoryMinigameStart(ROOT_Minigame* /*minigame*/) {
    engine::Button* menu = menuButton.Get();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    engine::GameObject* tutorialCanvas = ui ? ui->UITutorialBubbleCanvas.Get() : nullptr;
    engine::Transform* top = tutorialCanvas ? tutorialCanvas->GetTransform().Parent() : nullptr;
    // The button becomes a sibling of the tutorial canvas for the length of the minigame. If the
    // button, the canvas or the canvas's parent is missing, it stays where it is.
    if (menu && top) menu->GetGameObject().SetParent(top->gameObject(), true);
}

void ROOT_IngameMenu::OnMinigameFinish() {
    if (Mechanics::IIngameMenu* menu = MechanicMenu()) menu->OnMinigameFinish();
}

void ROOT_IngameMenu::OnMinigamePlayFinish(ROOT_Minigame* /*minigame*/) { ResetMenuUI(); }

void ROOT_IngameMenu::ResetMenuUI() {
    engine::Button* menu = menuButton.Get();
    engine::Transform* parent = _menuButtonDefaultParent.Get();
    // Does nothing when the button is already at home, so calling it without a preceding minigame
    // changes nothing. It also needs the parent recorded by Start.
    if (menu && parent && menu->GetTransform().Parent() != parent) menu->GetGameObject().SetParent(parent->gameObject(), true);
}

// --- The HUD as the UI manager reaches it ---

void ROOT_IngameMenu::AddScore(int score) {
    ROOT_ScoreBased_HUD* hud = currentHUD();
    // A HUD that is hidden, or sits under a hidden parent, does not get its label updated.
    if (hud && hud->GetGameObject().ActiveInHierarchy()) hud->UpdateScoreLabel(score);
}

void ROOT_IngameMenu::InitClock() {
    ROOT_ScoreBased_HUD* hud = currentHUD();
    // A missing HUD and a HUD without a clock are treated alike here and in the two methods below:
    // the call is dropped.
    if (Root::Clock* clock = hud ? hud->Clock() : nullptr) clock->Init();
}

void ROOT_IngameMenu::StartClock() {
    ROOT_ScoreBased_HUD* hud = currentHUD();
    if (Root::Clock* clock = hud ? hud->Clock() : nullptr) clock->StartClock();
}

void ROOT_IngameMenu::StopClock() {
    ROOT_ScoreBased_HUD* hud = currentHUD();
    if (Root::Clock* clock = hud ? hud->Clock() : nullptr) clock->StopClock();
}

ROOT_IngameMenu* Lookup<ROOT_IngameMenu>::Find() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The cast gives null when the UI manager's gameplay menu is of another type, so callers must
    // check the result, as AfterCutsceneCamera does.
    return ui ? dynamic_cast<ROOT_IngameMenu*>(ui->gamePlayMenu.Get()) : nullptr;
}

}  // namespace Root
