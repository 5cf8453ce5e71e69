/*
 * Turns one player's pad and mouse into menu actions, clicks and calls to the current mechanic's
 * controller. HandleInput drives a frame: GetInput stores the stick, direction, face button and
 * event type, the start button is handled, then the frame goes either to the virtual
 * InterpreteInput or to the mechanic's controller. Scene clicks take a separate path:
 * GetTargetSceneObject picks an object, CallMouseEvent finds its ClickCallback, and
 * ClickOnCallback lets the button blocker redirect or stop it. Managers are looked up through
 * Reach at each use and checked for null. SubscribeToEvents and UnsubscribeFromEvents must stay
 * paired, because two of the hub's handlers capture this controller.
 */
#include "ui/ROOT_PlayerController.h"

#include <algorithm>
#include <cmath>

#include "core/FUNCTIONS.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_TimelineData.h"
#include "core/Reach.h"
#include "core/TimelineEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "framework/ILevelManager.h"
#include "framework/IPlayerController.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "ui/ClickCallback.h"
#include "ui/ControllerCursor.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/InputPlayer.h"
#include "ui/InputView.h"
#include "ui/Popup.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// The mouse is the input map's primary pointer button.
constexpr int kPrimaryMouseButton = 0;

// The input manager's own mouse comes first, the current world's input second. The result is null
// only when neither exists, so callers check it.
const engine::Input* Mouse() {
    if (InputManager* manager = Reach<InputManager>(); manager && manager->mouse) return manager->mouse;
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &engine::Input::Of(*world) : nullptr;
}

// Null when no blocker can be reached; callers then act as if the screen were uncovered.
ROOT_ButtonBlocker* Blocker() {
    return Reach<ROOT_ButtonBlocker>();
}

ControllerCursor* Cursor() {
    InputManager* manager = Reach<InputManager>();
    return manager ? manager->controllerCursor.Get() : nullptr;
}

}  // namespace

ROOT_PlayerController::ROOT_PlayerController() = default;

// On each axis at most one of the two differences is positive, and the 0 covers a point between
// the edges. With a rectangle from x 0 to 2 and a point at x 5, dx is max(-5, 0, 3) = 3; if dy is
// 4, the distance is 5.
float ROOT_PlayerController::DistanceToBounds(engine::Vec2 p, const engine::Rect& r) {
    const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.width)});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.height)});
    return std::sqrt(dx * dx + dy * dy);
}

// The autoplay and tutorial handlers hold a raw pointer to this object, so they must leave the hub
// before it dies.
ROOT_PlayerController::~ROOT_PlayerController() { UnsubscribeFromEvents(); }

void ROOT_PlayerController::Init(InputPlayer* player) { _inputPlayer = player; }

int ROOT_PlayerController::PlayerId() const { return _inputPlayer ? _inputPlayer->Id() : 0; }

// Player 0 may act in any view whose control is not None; players with another id need a
// Multiplayer view. Without a manager or a current view nobody is active.
bool ROOT_PlayerController::IsActive() const {
    if (!_isActive) return false;
    InputManager* manager = Reach<InputManager>();
    InputView* view = manager ? manager->CurrentView.Get() : nullptr;
    if (!view || view->Control == ControlType::None) return false;
    return PlayerId() == 0 || view->Control == ControlType::Multiplayer;
}

// Without an input manager the point is worked out here from the main camera; with no camera or no
// mouse it falls back to a default vector, which callers can't tell from a real position.
engine::Vec3 ROOT_PlayerController::MousePosition() const {
    if (InputManager* manager = Reach<InputManager>()) return manager->MousePosition();
    engine::World* world = engine::World::CurrentOrNull();
    const engine::Input* mouse = Mouse();
    engine::Camera* camera = world ? engine::Camera::Main(*world) : nullptr;
    if (!camera || !mouse) return {};
    return camera->ScreenToWorldPoint(mouse->MousePosition());
}

engine::Vec2 ROOT_PlayerController::GetAxisVector() const {
    if (!_inputPlayer) return {};
    return {_inputPlayer->GetAxis(_moveHorizontal), _inputPlayer->GetAxis(_moveVertical)};
}

std::string ROOT_PlayerController::GetButtonName(ActionButtonType type) {
    switch (type) {
        case ActionButtonType::ButtonDown: return "Action Down";
        case ActionButtonType::ButtonRight: return "Action Right";
        case ActionButtonType::ButtonLeft: return "Action Left";
        case ActionButtonType::ButtonUp: return "Action Up";
        default: return {};
    }
}

// The indices follow the order in which _faceActions is initialised (Down, Right, Left, Up) and
// have to change together with it and with GetButtonName.
const engine::InputMap::ActionRef* ROOT_PlayerController::FaceAction(ActionButtonType type) const {
    switch (type) {
        case ActionButtonType::ButtonDown: return &_faceActions[0];
        case ActionButtonType::ButtonRight: return &_faceActions[1];
        case ActionButtonType::ButtonLeft: return &_faceActions[2];
        case ActionButtonType::ButtonUp: return &_faceActions[3];
        default: return nullptr;
    }
}

// The type and the event are two separate results: the type is returned, the event is left in
// _actionButtonEventType. A press is tested before a hold, so a frame in which both are true
// counts as a press.
ActionButtonType ROOT_PlayerController::GetButtonByType(ActionButtonType type) {
    // Each call starts over, so after several calls the event belongs to the last type asked.
    _actionButtonEventType = ActionButtonEventType::None;
    const engine::InputMap::ActionRef* action = FaceAction(type);
    if (_inputPlayer && action) {
        if (_inputPlayer->GetButtonDown(*action)) {
            _actionButtonEventType = ActionButtonEventType::ButtonDown;
            return type;
        }
        if (_inputPlayer->GetButton(*action)) {
            _actionButtonEventType = ActionButtonEventType::ButtonHold;
            return type;
        }
        if (_inputPlayer->GetButtonUp(*action)) {
            _actionButtonEventType = ActionButtonEventType::ButtonUp;
            return type;
        }
    }
    // The primary mouse button sets the event but is no face button.
    if (const engine::Input* mouse = Mouse()) {
        // The same order as for the pad: pressed, held, released.
        if (mouse->GetMouseButtonDown(kPrimaryMouseButton))
            _actionButtonEventType = ActionButtonEventType::ButtonDown;
        else if (mouse->GetMouseButton(kPrimaryMouseButton))
            _actionButtonEventType = ActionButtonEventType::ButtonHold;
        else if (mouse->GetMouseButtonUp(kPrimaryMouseButton))
            _actionButtonEventType = ActionButtonEventType::ButtonUp;
    }
    // None here may still come with an event set by the mouse. Callers that care about mouse
    // clicks must look at the event and not at the type alone.
    return ActionButtonType::None;
}

// Returning at the first answer matters, since asking another type would clear the event just
// found. If no face button answers, the last call leaves the mouse's event, or None, in place.
ActionButtonType ROOT_PlayerController::GetButton() {
    for (ActionButtonType type : {ActionButtonType::ButtonDown, ActionButtonType::ButtonUp, ActionButtonType::ButtonRight,
                                  ActionButtonType::ButtonLeft}) {
        const ActionButtonType answer = GetButtonByType(type);
        if (answer != ActionButtonType::None) return answer;
    }
    return ActionButtonType::None;
}

bool ROOT_PlayerController::GetEscapeInput() const { return _inputPlayer && _inputPlayer->GetButtonDown(_escapeAction); }

bool ROOT_PlayerController::GetMenuInput() const {
    // Maps without the action (a test's own) have no start button.
    return _inputPlayer && _inputPlayer->HasAction(_menuAction) && _inputPlayer->GetButtonDown(_menuAction);
}

void ROOT_PlayerController::HandleBackKey() {
    if (!GetEscapeInput()) return;
    ROOT_ButtonBlocker* blocker = Blocker();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The blocker keeps the key while a tutorial waits; a popup standing above it takes it.
    if (blocker && blocker->blockerShown && !(ui && ui->IsNewestPopupAboveButtonBlocker())) return;
    FUNCTIONS::EscapeContent();
}

void ROOT_PlayerController::HandleMenuKey() {
    if (!GetMenuInput()) return;
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // In a level this branch returns on every path, so start never also presses the selected
    // button there.
    if (launcher && launcher->IsDuringLevel()) {
        Popup* pause = ui ? ui->settingsPopup.Get() : nullptr;
        if (!pause) return;
        if (pause->IsOpen()) {
            // Start closes the pause popup only while it is last in the list of opened popups;
            // with another popup opened after it, the press does nothing.
            if (ui->OpenedPopups().back() == pause) pause->Close();
            return;
        }
        // As the in-game menu's button does; another popup holding the level keeps it.
        if (!ui->IsAnyPausingPopupOpen()) pause->Open();
        return;
    }
    // Off a level the selected object gets a submit event, if it has a handler for one. Without a
    // world, an event system or a selection the press is dropped.
    engine::World* world = engine::World::CurrentOrNull();
    engine::EventSystem* events = world ? engine::EventSystem::Current(*world) : nullptr;
    engine::GameObject* selected = events ? events->CurrentSelected() : nullptr;
    if (!selected) return;
    engine::BaseEventData data;
    data.system = events;
    engine::ExecuteOn<engine::SubmitHandler>(selected, [&](engine::SubmitHandler& h) { h.OnSubmit(data); });
}

// The direction is derived from the axis vector, so the axis is read first. GetButton fills both
// _buttonType and, as a side effect, _actionButtonEventType.
void ROOT_PlayerController::GetInput() {
    _axisVector = GetAxisVector();
    InputManager* manager = Reach<InputManager>();
    _axisDirection = manager ? manager->GetAxisDirection(_axisVector) : AxisDirection::None;
    _buttonType = GetButton();
}

// The order counts: the reading comes first because everything below uses its fields, and the
// click-to-continue popups come last, after the menu or the mechanic has seen the same press.
void ROOT_PlayerController::HandleInput(float deltaTime) {
    GetInput();
    // Done before asMenu is worked out, so a pause popup that this press opens or closes can
    // already decide where the rest of the frame goes.
    HandleMenuKey();
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // A running minigame or a pausing popup over gameplay (the pause menu among them) is
    // played as any menu is: the level stands still under it, and a pad walks its buttons.
    // Asked in turn, only while gameplay still runs (every frame, off a level too).
    const bool asMenu = !launcher || !launcher->IsGameplayActive() ||
                        (model && model->LevelManager && model->LevelManager->MinigameIsActive()) ||
                        (ui && ui->IsAnyPausingPopupOpen());
    // The call is virtual, so a derived controller's navigation and picking run here. The hint is
    // passed on only when gameplay is not active, which leaves out a minigame or pausing popup
    // that lies over active gameplay.
    if (asMenu) {
        InterpreteInput(deltaTime);
        if (_actionButtonEventType == ActionButtonEventType::ButtonDown && !(launcher && launcher->IsGameplayActive()))
            PassPressToTutorialHint(MousePosition());
    } else if (model && model->PlayerController) {
        model->PlayerController->InterpretInput(deltaTime, GetEscapeInput(), _actionButtonEventType, _inputPlayer,
                                                MousePosition());
    }
    // The event type is read again here and not kept from above, and both popups are checked on
    // the same press, so one press can close the two of them.
    if (_actionButtonEventType == ActionButtonEventType::ButtonDown) {
        // A press goes on from the click-to-continue popups that are up; closing one that is
        // not would still announce it and resume the level.
        if (ui) {
            if (Popup* popup = ui->clickToContinuePopup.Get(); popup && popup->IsOpen() && !popup->IsClosing()) popup->Close();
            if (Popup* popup = ui->clickToContinueTutorialPopup.Get(); popup && popup->IsOpen() && !popup->IsClosing()) popup->Close();
        }
    }
}

void ROOT_PlayerController::InterpreteInput(float) { HandleBackKey(); }

// Does nothing unless the manager reports a waiting hint. A hint without an object takes a press
// anywhere; one with an object needs the pick at this point to return that very object.
void ROOT_PlayerController::PassPressToTutorialHint(engine::Vec3 worldPoint) {
    InputManager* manager = Reach<InputManager>();
    if (!manager) return;
    TimelineEvent* hint = nullptr;
    engine::GameObject* object = nullptr;
    manager->GetTutorialBlocker(hint, object);
    if (!hint) return;
    // Nothing else ends a story scene's hint, so without this its scene would wait for ever.
    if (!object || GetTargetSceneObject(worldPoint) == object) manager->ForceTutorialClick();
}

engine::GameObject* ROOT_PlayerController::GetTargetSceneObject(engine::Vec3 mousePosition) {
    // Cleared before the world check, so a failed pick leaves no colliders from an earlier one
    // behind.
    _collidersWithinCircle.clear();
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    for (engine::Collider2D* c : engine::Physics2D::Get().OverlapCircleAll(mousePosition.xy(), INPUT_RADIUS))
        if (c->gameObject()->Layer() != kSlotProxyLayer) _collidersWithinCircle.push_back(c);
    if (_collidersWithinCircle.empty()) return nullptr;
    // A lone collider is taken without scoring, so it counts even when its bounds lie right at the
    // radius. Among several, GetBestTarget would give such a collider no win.
    if (_collidersWithinCircle.size() == 1) return _collidersWithinCircle.front()->gameObject();
    engine::Collider2D* best = GetBestTarget(mousePosition, _collidersWithinCircle);
    return best ? best->gameObject() : nullptr;
}

// The score is the part of the radius left over after the distance. With a radius of 0.3, a
// collider 0.1 away scores 0.2 and one that contains the point scores 0.3 and wins. If no score is
// above 0 the result is null.
engine::Collider2D* ROOT_PlayerController::GetBestTarget(engine::Vec3 point,
                                                         const std::vector<engine::Collider2D*>& colliders) {
    engine::Collider2D* best = nullptr;
    // Only a strictly better score wins: a collider whose bounds lie exactly at the radius
    // never does, and equal scores keep the earlier one.
    float bestScore = 0;
    for (engine::Collider2D* c : colliders) {
        const float d = DistanceToBounds(point.xy(), c->Bounds());
        const float score = (INPUT_RADIUS - d) * static_cast<float>(DISTANCE_PRIORITY_FACTOR);
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

// Objects without a ClickCallback ignore the event. A gameplayOnly callback also needs a manager
// that currently allows control, so a missing manager counts as not allowed.
void ROOT_PlayerController::CallMouseEvent(engine::GameObject* target, ActionButtonEventType eventType) {
    ClickCallback* callback = target ? target->GetComponent<ClickCallback>() : nullptr;
    if (!callback) return;
    InputManager* manager = Reach<InputManager>();
    if (callback->gameplayOnly && !(manager && manager->controlAllowed)) return;
    ClickOnCallback(callback, eventType);
}

void ROOT_PlayerController::ClickOnCallback(ClickCallback* callback, ActionButtonEventType eventType) {
    ROOT_ButtonBlocker* blocker = Blocker();
    if (blocker && blocker->gameObject()->ActiveInHierarchy()) {
        // A tutorial covers the screen: only what it lets through is clicked; anything else
        // presses the blocker's own button.
        callback = blocker->GetCallbackByCaller(callback);
        // Only the press raises the blocker's button; the hold and release that follow would
        // otherwise raise it again for the same click.
        if (!callback && eventType == ActionButtonEventType::ButtonDown)
            if (engine::Button* own = blocker->GetBlockerButton()) own->onClick.Raise();
    }
    if (!callback) return;
    const engine::Input* mouse = Mouse();
    // The callback receives the pointer in screen coordinates with z 0, not a world point.
    const engine::Vec2 screen = mouse ? mouse->MousePosition() : engine::Vec2{};
    callback->Click(eventType, {screen.x, screen.y, 0});
}

// Earlier handlers are removed first, so calling this again doesn't make one event arrive twice.
void ROOT_PlayerController::SubscribeToEvents() {
    UnsubscribeFromEvents();
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (!hub) return;
    // The model is looked up when the event fires and not when subscribing, so the handlers follow
    // a change of mechanic. The player is read through this for the same reason.
    auto forward = [this](engine::GameObject* target, bool tutorial) {
        Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
        if (!model || !model->PlayerController) return;
        if (tutorial)
            model->PlayerController->OnTutorialClickForced(target, _inputPlayer);
        else
            model->PlayerController->OnAutoplayTargetFound(target, _inputPlayer);
    };
    const engine::Subscription autoplay = hub->AutoplayTargetFound.Add([forward](engine::GameObject* t) { forward(t, false); });
    const engine::Subscription tutorial = hub->TutorialClickForced.Add([forward](engine::GameObject* t) { forward(t, true); });
    // The controller cursor is hidden once a timeline ends, except after a cutscene. A null
    // timeline hides it too.
    const engine::Subscription timeline = hub->TimelineFinished.Add([](ROOT_TimelineData* finished, bool) {
        if (finished && finished->IsCutscene()) return;
        if (ControllerCursor* cursor = Cursor()) cursor->SetActive(false);
    });
    const engine::Subscription content = hub->ContentLoaded.Add([](const std::string& levelId) {
        if (levelId.empty()) return;
        if (ControllerCursor* cursor = Cursor()) cursor->SetActive(false);
    });
    // The hub may be gone before this controller, so the removal holds it weakly and does nothing
    // once it is destroyed.
    engine::Weak<ROOT_EventManager> kept(hub);
    unsubscribe_.push_back([kept, autoplay, tutorial, timeline, content] {
        ROOT_EventManager* h = kept.Get();
        if (!h) return;
        h->AutoplayTargetFound.Remove(autoplay);
        h->TutorialClickForced.Remove(tutorial);
        h->TimelineFinished.Remove(timeline);
        h->ContentLoaded.Remove(content);
    });
}

// Clearing the list makes a second call do nothing, which matters because resubscribing, clearing
// and destruction can all come through here.
void ROOT_PlayerController::UnsubscribeFromEvents() {
    for (auto& off : unsubscribe_) off();
    unsubscribe_.clear();
}

}  // namespace Root
