/*
 * Runs a mechanic's in-game menu: it chooses which of two HUD layouts shows, places the objectives
 * panels and starts the camera changes for gameplay and mystery locations. Awake looks up the HUDs
 * and the objectives panel under the menu's object. Start records the panels' resting positions
 * and registers the menu in the mechanic's model, and later calls build on both. The scene may
 * lack a panel or a layout, so the methods test for null before they use one.
 */
#include "mechanics/gameplay/BaseIngameMenu.h"

#include <string>

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/IBoardManager.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "screens/ROOT_HUD.h"
#include "screens/ROOT_IngameMenu.h"

namespace Mechanics {

namespace {

// Searches depth first and returns the first match: the object itself, then its children in order.
// A null name accepts an object of any name. An object that has the component but another name
// does not end the search; its children are still tried. A child that is switched off is skipped
// with everything under it, while the starting object's own switch is not tested.
template <class T>
T* FindUnder(engine::GameObject& root, const std::string* name) {
    if (T* own = root.GetComponent<T>(); own && (!name || root.Name() == *name)) return own;
    for (const auto& child : root.Children()) {
        // Its own switch: during an activation the hierarchy flags are still being set.
        if (!child->ActiveSelf()) continue;
        if (T* found = FindUnder<T>(*child, name)) return found;
    }
    return nullptr;
}

void ShowObject(Root::ROOT_HUD* hud, bool visible) {
    if (hud) hud->GetGameObject().SetActive(visible);
}

}  // namespace

void BaseIngameMenu::Awake() {
    objectives_.Reset(FindUnder<Root::ROOT_ObjectivesUI>(GetGameObject(), nullptr));
    SetHuds();
}

void BaseIngameMenu::SetHuds() {
    const std::string vertical = HUD_VERTICAL_NAME, horizontal = HUD_HORIZONTAL_NAME;
    hudVertical_.Reset(FindUnder<Root::ROOT_HUD>(GetGameObject(), &vertical));
    hudHorizontal_.Reset(FindUnder<Root::ROOT_HUD>(GetGameObject(), &horizontal));
}

void BaseIngameMenu::Start() {
    // The menu lives in its location's scene, which cannot name the base scene's camera. Drawn
    // with the gameplay camera it sorts above the location's sprites and below the base scene's
    // UI canvas, so every popup covers the HUD.
    if (auto* canvas = GetComponent<engine::Canvas>();
        canvas && canvas->renderMode == engine::CanvasRenderMode::ScreenSpaceCamera && !canvas->worldCamera.Get())
        if (Root::ROOT_CameraManager* cameras = Root::Reach<Root::ROOT_CameraManager>()) canvas->worldCamera = cameras->gameplayCamera;
    // The resting position is the base for later offsets, so they do not add up: from (10, 20), an
    // offset of (5, 0) gives (15, 20) however often it is set.
    if (Root::ROOT_ObjectivesUI* panel = objectives_.Get()) _defaultObjectivesUIPosition = panel->AnchoredPosition();
    if (Root::ROOT_ObjectivesUI* briefing = ingameBriefing.Get())
        _defaultCutsceneObjectivesUIPosition = briefing->AnchoredPosition();
    // Registered last, so whoever finds the menu through the model finds its resting positions
    // already recorded.
    if (MechanicsModel* model = Model()) model->IngameMenu.Set(this, this);
}

// Does not set the _initialized flag. That is left to SetInitialized, and ResizeHUDs ignores calls
// until the flag is on.
void BaseIngameMenu::Init() {
    if (Root::ROOT_HUD* hud = hudHorizontal_.Get()) hud->Init();
    if (Root::ROOT_HUD* hud = hudVertical_.Get()) hud->Init();
    if (Root::ROOT_ObjectivesUI* panel = objectives_.Get()) panel->Init(nullptr, true, true);
    if (Root::ROOT_ObjectivesUI* briefing = ingameBriefing.Get()) briefing->Init(nullptr, true, true);
    for (auto& object : objectsToActivateOnSwitch)
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

void BaseIngameMenu::ResizeHUDs(int additionalWidth, int additionalHeight) {
    if (!_initialized) return;
    // Each layout is resized along one axis and passes 0 for the other: an original width of 200
    // with 50 extra gives SetSize(250, 0) for the vertical one.
    if (Root::ROOT_HUD* hud = hudVertical_.Get()) hud->SetSize(hud->OriginalWidth() + static_cast<float>(additionalWidth), 0);
    if (Root::ROOT_HUD* hud = hudHorizontal_.Get())
        hud->SetSize(0, hud->OriginalHeight() + static_cast<float>(additionalHeight));
}

void BaseIngameMenu::SetVisibleObjective(bool visible) {
    if (Root::ROOT_ObjectivesUI* panel = objectives_.Get()) panel->GetGameObject().SetActive(visible);
}

void BaseIngameMenu::HideHUD() {
    ShowObject(hudHorizontal_.Get(), false);
    ShowObject(hudVertical_.Get(), false);
}

// Turning this switch on does not show a HUD by itself: the game menu's switch must be on too, and
// the layout must be the current one.
void BaseIngameMenu::SetHudVisibility(bool visible) {
    hudVisibility_ = visible;
    SetVisibleHUD();
}

bool BaseIngameMenu::HudVisibility() const {
    const Root::ROOT_IngameMenu* game = Root::Reach<Root::ROOT_IngameMenu>();
    // Without a game menu only this menu's own switch counts.
    return hudVisibility_ && (!game || game->CurrentVisibilityHUD());
}

// Shows at most one layout, the current one, and hides the other. With no current HUD both are
// hidden. It has to run again after a switch or the current HUD changes, as nothing here watches
// them.
void BaseIngameMenu::SetVisibleHUD() {
    Root::ROOT_HUD* current = currentHUD_.Get();
    Root::ROOT_HUD* horizontal = hudHorizontal_.Get();
    Root::ROOT_HUD* vertical = hudVertical_.Get();
    const bool visible = HudVisibility();
    ShowObject(horizontal, visible && horizontal && horizontal == current);
    ShowObject(vertical, visible && vertical && vertical == current);
}

void BaseIngameMenu::Toggle(bool on) { GetGameObject().SetActive(on); }

bool BaseIngameMenu::ObjectivesOpen() const { return objectives_ && objectives_->IsOpen(); }

void BaseIngameMenu::LandObjectivesCrown() {
    Root::ROOT_ObjectivesUI* panel = objectives_.Get();
    Root::ObjectiveSet* crown = panel ? panel->CrownSet.Get() : nullptr;
    // A crown set that is inactive or disabled is left as it is.
    if (crown && crown->IsActiveAndEnabled()) crown->OnTargetReached();
}

void BaseIngameMenu::SetObjectivesUIOffset(engine::Vec2 offset) {
    Root::ROOT_ObjectivesUI* panel = objectives_.Get();
    if (!panel) return;
    const engine::Vec2 position = _defaultObjectivesUIPosition + offset;
    panel->SetAnchoredPosition(position);
    // The slide destination moves with the panel; otherwise a later slide would still aim at the
    // old place.
    panel->SetObjectiveSlideDestination(engine::Vec3(position, 0));
}

void BaseIngameMenu::SetObjectivesCutsceneUIOffset(engine::Vec2 offset) {
    Root::ROOT_ObjectivesUI* briefing = ingameBriefing.Get();
    if (!briefing) return;
    const engine::Vec2 position = _defaultCutsceneObjectivesUIPosition + offset;
    briefing->SetAnchoredPosition(position);
    briefing->SetObjectiveSlideDestination(engine::Vec3(position, 0));
}

void BaseIngameMenu::DisableIngameBriefing(std::function<void()> /*onFinish*/) {
    if (Root::ROOT_ObjectivesUI* briefing = ingameBriefing.Get()) briefing->GetGameObject().SetActive(false);
}

void BaseIngameMenu::StartLevelCutscene(bool /*instant*/, bool /*showCutsceneUI*/, bool /*resetCamera*/) {
    if (Root::ROOT_ObjectivesUI* panel = objectives_.Get()) panel->HideObjective();
}

void BaseIngameMenu::StartMysteryLocation(bool instant) {
    // The callback may run after the menu is destroyed, so it holds a weak reference and does
    // nothing once the menu is gone. Without a camera manager it runs at once.
    engine::Weak<BaseIngameMenu> self(this);
    auto afterCamera = [self] {
        if (BaseIngameMenu* menu = self.Get()) {
            menu->HideHUD();
            menu->SetVisibleObjective(false);
        }
    };
    if (Root::ROOT_CameraManager* camera = Root::Reach<Root::ROOT_CameraManager>()) camera->InitCutsceneCalculation(instant, afterCamera, true);
    else afterCamera();
}

// Picks the layout and hands it to the mechanic's hook, which gets null if the layout was not
// found. The HUD objects' visibility is worked out in SetVisibleHUD from currentHUD_.
void BaseIngameMenu::ShowHudVerticalLeft() {
    currentHUD_ = hudVertical_;
    ConnectCurrentHud(currentHUD_.Get());
}

void BaseIngameMenu::ShowHudHorizontalBottom() {
    currentHUD_ = hudHorizontal_;
    ConnectCurrentHud(currentHUD_.Get());
}

void BaseIngameMenu::StartGameplay(bool /*instant*/) {
    // Always instant: the board is measured against where the camera ends up.
    engine::Weak<BaseIngameMenu> self(this);
    // A menu that is gone or inactive by the time the camera is set is passed over, and the board
    // is not centred.
    auto afterCamera = [self] {
        if (BaseIngameMenu* menu = self.Get(); menu && menu->gameObject()->ActiveInHierarchy())
            menu->StartRoutine(menu->CentreBoardAtFrameEnd());
    };
    if (Root::ROOT_CameraManager* camera = Root::Reach<Root::ROOT_CameraManager>()) camera->InitIngameCalculation(true, afterCamera);
    else afterCamera();
}

engine::Routine BaseIngameMenu::CentreBoardAtFrameEnd() {
    co_await engine::EndOfFrame{};
    // Tested after the wait, since the mechanic may have been disconnected during the frame. The
    // board is that of the mechanic connected now, looked up through the connector and not through
    // this menu's model.
    if (!MechanicsConnector::IsMechanicConnected()) co_return;
    if (IBoardManager* board = MechanicsConnector::CurrentMechanicsModel()->BoardManager.Get()) board->SetBoardOnCenter();
}

}  // namespace Mechanics
