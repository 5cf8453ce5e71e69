/*
 * Routes input to the player controllers and keeps track of which view and which objects have the
 * selection. After Init, each Update first notes whether the pointer or a controller is in use,
 * then lets the controllers act unless the UI took the press. The current view is held apart from
 * a stack of the views beneath it; SetView stores the players' selections in the view it leaves,
 * and OnSetView restores them from the view it enters. Smaller parts turn stick axes into eight
 * directions, test pointer input against the UI and hold the tutorial's blocking event and target.
 */
#include "ui/InputManager.h"

#include <cmath>
#include <numbers>

#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "core/TimelineEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "ui/ControllerCursor.h"
#include "ui/FlyingSelectionFrame.h"
#include "ui/InputPlayer.h"
#include "ui/InputView.h"
#include "ui/ROOT_PlayerUIController.h"
#include "ui/SelectableObject.h"

namespace Root {

// Defined here, where InputPlayer is complete, because destroying the unique_ptr elements of
// _inputPlayers needs the full type.
InputManager::InputManager() = default;
InputManager::~InputManager() = default;

// Two sources block: the flag and a timeline event that is still held. A blocker set through the
// overload that takes an action changes neither, so it does not count here by itself.
bool InputManager::TutorialBlockActive() const { return _tutorialBlockActive || _tutorialTE.Get() != nullptr; }

bool InputManager::TextFieldTakesTyping() const {
    // A field that lost focus, or went inactive, takes no typing although it is still kept.
    const auto* field = dynamic_cast<const engine::InputField*>(activeInputField.Get());
    return field && field->IsActiveAndEnabled() && field->IsFocused();
}

namespace {
// A missing configuration counts as no controller, and AddPlayerController then turns the new
// player's frame off.
bool UseController() {
    const ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    return config && config->useController;
}
}  // namespace

void InputManager::Init() {
    engine::InputMap& map = engine::InputMap::Of(GetWorld());
    // The list is indexed by player id, not by position in the map. Ids 0 and 2 give three slots
    // with slot 1 null, so readers must check the pointer as well as the size.
    _inputPlayers.clear();
    for (const engine::InputMap::Player& listed : map.Players()) {
        const int id = listed.Id();
        if (id < 0) continue;
        if (static_cast<size_t>(id) >= _inputPlayers.size()) _inputPlayers.resize(static_cast<size_t>(id) + 1);
        if (engine::InputMap::Player* player = map.GetPlayer(id))
            _inputPlayers[static_cast<size_t>(id)] = std::make_unique<InputPlayer>(*player);
    }
    // This has to follow the loop above, since AddPlayerController takes its InputPlayer from the
    // list just built.
    SetSingleplayerInput();
    for (PlayerConfig& config : playerConfigs)
        if (FlyingSelectionFrame* frame = config.selectionFrame.Get()) frame->Init();
    if (ControllerCursor* cursor = controllerCursor.Get()) cursor->SetActive(false);
    mouse = &engine::Input::Of(GetWorld());
    // The keys, buttons and sticks that mean the pointer is put away: those the map has, looked
    // up once rather than by name each frame.
    _trackedActions.clear();
    _trackedAxes.clear();
    for (std::string_view action : {"Action Down", "Action Right", "Action Left", "Action Up", "Escape", "Menu"})
        if (map.HasAction(action)) _trackedActions.emplace_back(std::string(action));
    for (std::string_view axis : {"Move Horizontal", "Move Vertical"})
        if (map.HasAxis(axis)) _trackedAxes.emplace_back(std::string(axis));
    // Set last, because Update does nothing until it is true.
    _initialized = true;
}

// Leaves exactly one controller, with index 0, however many there were.
void InputManager::SetSingleplayerInput() {
    currentPlayerControllers.clear();
    AddPlayerController();
}

void InputManager::AddPlayerController() {
    // The size before the push is the new controller's index, and the same index selects its
    // InputPlayer and its PlayerConfig. With no InputPlayer in that slot, Init receives null.
    const size_t index = currentPlayerControllers.size();
    auto controller = std::make_shared<ROOT_PlayerUIController>();
    currentPlayerControllers.push_back(controller);
    InputPlayer* player = index < _inputPlayers.size() ? _inputPlayers[index].get() : nullptr;
    controller->Init(player);
    controller->Activate();
    if (!UseController() && index < playerConfigs.size())
        if (FlyingSelectionFrame* frame = playerConfigs[index].selectionFrame.Get()) frame->TurnFrameOff();
}

// The order matters: a disabled text field is let go first, then the device is noted, and after
// that gameplay may see the input.
void InputManager::Update() {
    if (!_initialized) return;
    if (const engine::Component* field = activeInputField.Get(); field && !field->IsActiveAndEnabled())
        activeInputField.Reset();
    // Runs ahead of the check below so that a press taken by the UI still switches between pointer
    // and controller.
    TrackDevice();
    // The flag is cleared as it is read, so one call of SetInputServedUI silences one Update.
    if (_inputServedUI) {
        // A UI button took this frame's press: gameplay does not see it.
        _inputServedUI = false;
        return;
    }
    const float deltaTime = GetWorld().GetTime().DeltaTime();
    const size_t active = GetActiveControllers().size();
    for (size_t i = 0; i < active && i < currentPlayerControllers.size(); ++i)
        currentPlayerControllers[i]->HandleInput(deltaTime);
    // A view that takes no control for a while (a list scrolling by itself) still lets the
    // back key leave it.
    if (active == 0 && CurrentView.Get() && !currentPlayerControllers.empty()) currentPlayerControllers.front()->HandleBackKey();
}

// A pointer press wins over controller input in the same frame, because it returns before the
// buttons and sticks are looked at.
void InputManager::TrackDevice() {
    const engine::Input& in = engine::Input::Of(GetWorld());
    bool pointer = in.GetMouseButtonDown(0) || in.GetMouseButtonDown(1) || in.GetMouseButtonDown(2);
    // Only a touch that begins counts; a finger that merely rests or moves does not take over from
    // the controller.
    for (const engine::Touch& touch : in.Touches()) pointer = pointer || touch.phase == engine::Touch::Phase::Began;
    if (pointer) {
        SetPointerInUse(true);
        return;
    }
    const InputPlayer* player = _inputPlayers.empty() ? nullptr : _inputPlayers.front().get();
    // With the pointer already put away there is nothing to switch, so the actions and axes are
    // not polled. The first player slot alone decides.
    if (!player || !_pointerInUse) return;
    bool used = false;
    for (const engine::InputMap::ActionRef& action : _trackedActions) used = used || player->GetButtonDown(action);
    // Each axis is measured by itself, whereas GetAxisDirection measures the length of both
    // together. With a dead zone of 0.5, a stick at (0.4, 0.4) does not count here, although its
    // length of about 0.57 passes there.
    for (const engine::InputMap::AxisRef& axis : _trackedAxes) used = used || std::fabs(player->GetAxis(axis)) > axisDeadZone;
    if (used) SetPointerInUse(false);
}

void InputManager::SetPointerInUse(bool inUse) {
    _pointerInUse = inUse;
    for (PlayerConfig& config : playerConfigs)
        if (FlyingSelectionFrame* frame = config.selectionFrame.Get()) frame->SetPointerInUse(inUse);
}

// --- Views ---

void InputManager::SetView(InputView* view) {
    // Setting the current view again must not push it, or returning would lead back to the same
    // view.
    if (view == CurrentView.Get()) return;
    if (!_viewStack.empty() && _viewStack.back().Get() == view && view) {
        // Back onto the view under the current one: it stays on the stack as well.
        OnSetView(view);
        return;
    }
    // The current view is pushed even when there is none. The first SetView thus leaves an empty
    // entry at the bottom, which ReturnToPreviousView has to expect.
    _viewStack.push_back(CurrentView);
    // The selections must be saved before DeselectSelectedObjects clears them, or the view would
    // have nothing to restore on return.
    if (InputView* current = CurrentView.Get()) {
        const size_t active = GetActiveControllers().size();
        for (size_t i = 0; i < active && i < currentPlayerControllers.size(); ++i)
            current->SaveLastSeenSelectableObject(static_cast<int>(i), currentPlayerControllers[i]->CurSelectedObject());
    }
    DeselectSelectedObjects();
    // The stack grows by one entry per call, so dropping a single view from the front is enough to
    // keep it within kMaxViewStack. The dropped view is reset, as it can no longer be returned to
    // through that entry.
    if (_viewStack.size() > static_cast<size_t>(kMaxViewStack)) {
        if (InputView* oldest = _viewStack.front().Get()) oldest->Reset();
        _viewStack.pop_front();
    }
    OnSetView(view);
}

void InputManager::OnSetView(InputView* view) {
    // CurrentView changes before OnViewActivate, so code called from there already finds the new
    // view as current. A null view ends here with no view current and no selection made.
    CurrentView.Reset(view);
    if (!view) return;
    view->OnViewActivate();
    const size_t active = GetActiveControllers().size();
    for (size_t i = 0; i < active && i < currentPlayerControllers.size(); ++i) {
        const int player = static_cast<int>(i);
        // The view may remember fewer players than are active, hence the size check. The choice
        // falls to the remembered object, then to the view's StartSlot, then to no selection; a
        // remembered object that is gone counts as none.
        SelectableObject* remembered =
            i < view->LastSelectableObjects().size() ? view->LastSelectableObjects()[i].Get() : nullptr;
        if (remembered) SetSelectableObject(player, remembered);
        else if (SelectableObject* start = view->StartSlot.Get()) SetSelectableObject(player, start);
        else DeselectSelectedObject(player);
    }
}

// Going back is one way: the view being left is not pushed, and its selections are not saved.
void InputManager::ReturnToPreviousView() {
    // A view destroyed while under another (a level's gameplay that ended with its scene)
    // cannot be returned to: the live one under it is.
    while (_viewStack.size() > 1 && !_viewStack.back().Get()) _viewStack.pop_back();
    InputView* previous = _viewStack.empty() ? nullptr : _viewStack.back().Get();
    if (!previous) {
        // Nothing left to go back to (or only the empty start): keep the current view
        // rather than leave input with no view at all.
        ROOT_DebugManager::LogWarning("InputManager: no previous view to return to; the current view stays.");
        return;
    }
    OnSetView(previous);
    previous->OnViewReturn();
    _viewStack.pop_back();
}

// Takes every entry of the view off the stack. The current view is refused, and so is null, which
// would otherwise match the empty entry at the bottom and any view already destroyed.
void InputManager::ForgetView(InputView* view) {
    if (!view || CurrentView.Get() == view) return;
    _viewStack.remove_if([view](const engine::Weak<InputView>& held) { return held.Get() == view; });
}

// --- Selection ---

void InputManager::SetSelectableObject(int playerId, SelectableObject* selectable) {
    // The frame and the controller are looked up separately, so a player with a controller but no
    // configuration still gets the selection, just without a frame.
    if (playerId < 0) return;
    const auto index = static_cast<size_t>(playerId);
    if (index < playerConfigs.size())
        if (FlyingSelectionFrame* frame = playerConfigs[index].selectionFrame.Get()) frame->TurnFrameOn();
    if (index < currentPlayerControllers.size()) currentPlayerControllers[index]->SetSelectableObject(selectable);
}

void InputManager::SetSelectableObject(SelectableObject* selectable) {
    const size_t active = GetActiveControllers().size();
    for (size_t i = 0; i < active; ++i) SetSelectableObject(static_cast<int>(i), selectable);
}

void InputManager::DeselectSelectedObject(int playerId) {
    if (playerId < 0) return;
    const auto index = static_cast<size_t>(playerId);
    if (index < playerConfigs.size())
        if (FlyingSelectionFrame* frame = playerConfigs[index].selectionFrame.Get()) frame->TurnFrameOff();
    if (index < currentPlayerControllers.size()) currentPlayerControllers[index]->DeselectSelectedObject();
}

void InputManager::DeselectSelectedObjects() {
    // Covers inactive controllers too, so that a player who is switched off keeps no selection
    // from the old view.
    for (size_t i = 0; i < currentPlayerControllers.size(); ++i) DeselectSelectedObject(static_cast<int>(i));
}

// Inactive controllers are asked as well. Passing null gives true as soon as one controller has no
// selected object.
bool InputManager::CheckIfOccupy(const SelectableObject* selectable) const {
    for (const auto& controller : currentPlayerControllers)
        if (controller->CurSelectedObject() == selectable) return true;
    return false;
}

void InputManager::RestetFrames() {
    const size_t active = GetActiveControllers().size();
    for (size_t i = 0; i < active && i < playerConfigs.size(); ++i)
        if (FlyingSelectionFrame* frame = playerConfigs[i].selectionFrame.Get()) frame->Reset();
}

// --- Controllers ---

std::vector<ROOT_PlayerUIController*> InputManager::GetActiveControllers() const {
    // The pointers are borrowed from currentPlayerControllers. Do not keep them past
    // SetSingleplayerInput, which empties that list.
    std::vector<ROOT_PlayerUIController*> out;
    for (const auto& controller : currentPlayerControllers)
        if (controller->IsActive()) out.push_back(controller.get());
    return out;
}

void InputManager::ActivateAll() {
    for (const auto& controller : currentPlayerControllers) controller->Activate();
}

void InputManager::DeactivateAll() {
    for (const auto& controller : currentPlayerControllers) controller->Deactivate();
}

// Leaves the other players as they are; an id without a controller is ignored.
void InputManager::ActivatePlayer(int id) {
    if (id < 0 || static_cast<size_t>(id) >= currentPlayerControllers.size()) return;
    currentPlayerControllers[static_cast<size_t>(id)]->Activate();
}

void InputManager::RefreshPlayerControllerMechanic(const std::string& mechanic) {
    for (const auto& controller : currentPlayerControllers) controller->RefreshMechanic(mechanic);
}

// Goes to inactive controllers too, as does ReleaseInput, so a player switched on or off in
// between is still released.
void InputManager::PassInput(MinigamePopup* popup, engine::GameObject* popupObject) {
    for (const auto& controller : currentPlayerControllers) controller->PassInput(popup, popupObject);
}

void InputManager::ReleaseInput() {
    for (const auto& controller : currentPlayerControllers) controller->ReleaseInput();
}

// --- Directions ---

InputManager::AxisDirection InputManager::GetAxisDirection(engine::Vec2 axis) const {
    // A stick within the dead zone, its edge included, has no direction.
    if (axis.Length() <= axisDeadZone) return AxisDirection::None;
    // Signed angle from up to the axis, counter-clockwise positive.
    const double angle = std::atan2(-static_cast<double>(axis.x), static_cast<double>(axis.y)) * 180.0 / std::numbers::pi;
    return AngleToDirection(static_cast<float>(angle));
}

// Splits the circle into four diagonal sectors of a degrees and four straight ones of b, which add
// up to 90 per quarter. With a = 30, b is 60: S lies above 150, SW above 120, W above 60, NW above
// 30, N above -30, NE above -60, E above -120 and SE above -150. A stick pushed right has the
// angle -90 and gives E.
InputManager::AxisDirection InputManager::AngleToDirection(float angle) const {
    const float a = _diagonalAxisZoneSize;
    const float b = 90.0f - a;
    // From the top down; an angle on a threshold falls into the lower sector.
    float threshold = 180.0f - b / 2.0f;
    if (angle > threshold) return AxisDirection::S;
    static constexpr AxisDirection kBelow[] = {AxisDirection::SW, AxisDirection::W, AxisDirection::NW,
                                               AxisDirection::N,  AxisDirection::NE, AxisDirection::E,
                                               AxisDirection::SE};
    for (int i = 0; i < 7; ++i) {
        // Even steps cross a diagonal sector and odd ones a straight sector, so the order of
        // kBelow must keep alternating.
        threshold -= (i % 2 == 0) ? a : b;
        if (angle > threshold) return kBelow[i];
    }
    // S straddles the point where 180 meets -180; this is its other half.
    return AxisDirection::S;
}

// One step clockwise. The remainder wraps the end round: NW is 8, and 8 % 8 + 1 gives 1, which is
// N.
InputManager::AxisDirection InputManager::GetNextDirection(AxisDirection direction) {
    if (direction == AxisDirection::None) return AxisDirection::None;
    const int next = static_cast<int>(direction) % 8 + 1;
    return static_cast<AxisDirection>(next);
}

InputManager::AxisDirection InputManager::GetPreviousDirection(AxisDirection direction) {
    if (direction == AxisDirection::None) return AxisDirection::None;
    // Adding 6 instead of subtracting 2 keeps the remainder from going negative: N gives (1 + 6) %
    // 8 + 1 = 8, which is NW, and E gives 9 % 8 + 1 = 2, which is NE.
    const int previous = (static_cast<int>(direction) + 6) % 8 + 1;
    return static_cast<AxisDirection>(previous);
}

// --- Pointer ---

engine::Vec3 InputManager::MousePosition() const {
    // The camera manager's camera is preferred, then the world's main one. With neither, the
    // result is the raw screen position with z at 0, not a world position.
    const engine::Vec2 screen = engine::Input::Of(GetWorld()).MousePosition();
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) camera = engine::Camera::Main(GetWorld());
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint(screen);
}

// The caller makes no difference: the flag holds back the controllers of all players in the next
// Update.
void InputManager::SetInputServedUI(engine::GameObject* /*callerObject*/) { _inputServedUI = true; }

// False means that the UI has the pointer; true does not prove that a press took place, since a
// frame without matching input also gives true.
bool InputManager::IsObjectInputValid(InputMode mode) const {
    engine::World& world = GetWorld();
    const engine::Input& input = engine::Input::Of(world);
    const engine::EventSystem* events = engine::EventSystem::Current(world);
    // Without an event system nothing counts as being over the UI.
    auto overUi = [events](int pointerId) { return events && events->IsPointerOverGameObject(pointerId); };
    engine::Touch::Phase phase;
    if (mode == InputMode::DOWN) {
        if (input.GetMouseButtonDown(0) && overUi(-1)) return false;
        phase = engine::Touch::Phase::Began;
    } else if (mode == InputMode::UP) {
        if (input.GetMouseButtonUp(0) && overUi(-1)) return false;
        phase = engine::Touch::Phase::Ended;
    } else {
        return true;
    }
    const auto& touches = input.Touches();
    if (touches.empty()) return true;
    // Just the first touch is judged; further fingers on the UI do not matter.
    const engine::Touch& first = touches.front();
    if (first.phase != phase) return true;
    // A touch that ended has already left the objects under it, so ask where it lifted too.
    return !overUi(first.id) && !(events && events->RaycastTopmost(first.position));
}

// --- Tutorial blocker ---

void InputManager::SetTutorialBlocker(TimelineEvent* tutorialEvent, engine::GameObject* go) {
    // Passing a null event lifts the block that an earlier event caused.
    _tutorialTE.Reset(tutorialEvent);
    _tutorialGO.Reset(go);
}

void InputManager::GetTutorialBlocker(TimelineEvent*& tutorialEvent, engine::GameObject*& go) const {
    tutorialEvent = _tutorialTE.Get();
    go = _tutorialGO.Get();
}

void InputManager::SetTutorialBlocker(engine::GameObject* go, std::function<void()> tutorialAction) {
    // The target is shared with the overload that takes an event, so the later call of either
    // decides it.
    _tutorialGO.Reset(go);
    _tutorialAction = std::move(tutorialAction);
}

void InputManager::GetTutorialBlocker(std::function<void()>& tutorialAction, engine::GameObject*& go) const {
    tutorialAction = _tutorialAction;
    go = _tutorialGO.Get();
}

void InputManager::ForceTutorialClick() {
    TimelineEvent* tutorialEvent = _tutorialTE.Get();
    if (!tutorialEvent) return;
    engine::GameObject* target = _tutorialGO.Get();
    // Both are cleared before Finish runs, so a blocker that gets set during Finish is not wiped
    // afterwards, and the old event no longer counts as blocking.
    _tutorialTE.Reset();
    _tutorialGO.Reset();
    tutorialEvent->Finish();
    // Without a target the event has still been finished; the hub is simply not told.
    if (!target) return;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnTutorialClickForced(target);
}

// The points are taken by value because the coroutine goes on after the call that started it. The
// lines are drawn anew each frame for about a tenth of a second.
engine::Routine InputManager::DebugRay(engine::Vec2 start, engine::Vec2 endA, engine::Vec2 endB) {
    const double until = GetWorld().GetTime().RealTime() + 0.1;
    const engine::Color red{1, 0, 0, 1};
    while (GetWorld().GetTime().RealTime() < until) {
        lineDrawerA.DrawLineInGameView({start.x, start.y, 0}, {endA.x, endA.y, 0}, red);
        lineDrawerB.DrawLineInGameView({start.x, start.y, 0}, {endB.x, endB.y, 0}, red);
        co_await engine::NextFrame{};
    }
}

// Lifts the block from both of its sources and forgets the target; views, selections and
// controllers stay as they are.
void InputManager::Clear() {
    _tutorialBlockActive = false;
    _tutorialTE.Reset();
    _tutorialGO.Reset();
}

}  // namespace Root
