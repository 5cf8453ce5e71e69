/*
 * Adds pad navigation, the controller cursor and mouse picking to the base controller for menus,
 * story scenes and minigame popups. In a frame, InterpreteInput first offers the input to the
 * selected object and the stick, then to the view's buttons, then to an active minigame popup, and
 * last to the scene under the pointer; each stage can end the frame. Stick moves search the
 * current view's objects in cones of growing width around the push and select the nearest one
 * reached. SavePrevInput keeps the last frame's reading, which is how a fresh push is told from a
 * held stick. PassInput must name a popup before input is routed into it.
 */
#include "ui/ROOT_PlayerUIController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "core/ILevelLauncher.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/ROOT_TimeManager.h"
#include "core/ROOT_TimelineData.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ClickCallback.h"
#include "ui/ControllerCursor.h"
#include "ui/FlyingSelectionFrame.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/InputPlayer.h"
#include "ui/InputView.h"
#include "ui/MinigamePicture.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableObject.h"

namespace Root {

namespace {

// Navigation repeats run on unscaled time, so a scaled or stopped game clock does not slow them.
// Without a world it is 0 and the repeat timer stands still.
float UnscaledFrameTime() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->GetTime().UnscaledDeltaTime() : 0;
}

// The player's id is the index into playerConfigs; an id outside the list gives null, as does a
// missing manager.
FlyingSelectionFrame* FrameOf(int playerId) {
    InputManager* manager = Reach<InputManager>();
    if (!manager || playerId < 0 || playerId >= static_cast<int>(manager->playerConfigs.size())) return nullptr;
    return manager->playerConfigs[static_cast<size_t>(playerId)].selectionFrame.Get();
}

ControllerCursor* Cursor() {
    InputManager* manager = Reach<InputManager>();
    return manager ? manager->controllerCursor.Get() : nullptr;
}

// Without a time manager the clock counts as running.
bool ClockPaused() {
    ROOT_TimeManager* time = Reach<ROOT_TimeManager>();
    return time && time->IsPaused;
}

}  // namespace

InputView* ROOT_PlayerUIController::CurrentView() const {
    InputManager* manager = Reach<InputManager>();
    return manager ? manager->CurrentView.Get() : nullptr;
}

// The base stores the player before the event handlers, which pass it on, are added. Clear takes
// the handlers off but keeps the player.
void ROOT_PlayerUIController::Init(InputPlayer* player) {
    ROOT_PlayerController::Init(player);
    SubscribeToEvents();
}

void ROOT_PlayerUIController::Clear() { UnsubscribeFromEvents(); }

void ROOT_PlayerUIController::Activate() {
    _isActive = true;
    if (!IfUseController()) return;
    if (FlyingSelectionFrame* frame = FrameOf(PlayerId())) {
        frame->TurnFrameOn();
        // FrameOf has answered, so the manager exists and the id is within playerConfigs; neither
        // is checked again here.
        frame->Color(Reach<InputManager>()->playerConfigs[static_cast<size_t>(PlayerId())].color);
    }
}

// The selection is dropped whether or not a controller is in use, while the frame is touched only
// when one is.
void ROOT_PlayerUIController::Deactivate() {
    _isActive = false;
    if (IfUseController())
        if (FlyingSelectionFrame* frame = FrameOf(PlayerId())) frame->TurnFrameOff();
    ClearCurSelectedObject();
}

void ROOT_PlayerUIController::HandleInput(float deltaTime) { ROOT_PlayerController::HandleInput(deltaTime); }

void ROOT_PlayerUIController::GetInput() { ROOT_PlayerController::GetInput(); }

// Only an object of the current view can become selected. Anything else is logged and the old
// selection stays, so passing null does not deselect; ClearCurSelectedObject does that.
void ROOT_PlayerUIController::SetSelectableObject(SelectableObject* selectable) {
    if (selectable == CurSelectedObject()) return;
    InputView* view = CurrentView();
    if (!selectable || !view || !view->HasSelectableObject(selectable)) {
        ROOT_DebugManager::LogWarning("***You are trying to select object that is not inluded in current view!");
        return;
    }
    // The old object hears OnDeselect before the new one hears OnHover, so the two are never
    // hovered by this player at once.
    ClearCurSelectedObject();
    _curSelectedObject.Reset(selectable);
    selectable->OnHover(PlayerId());
    if (FlyingSelectionFrame* frame = FrameOf(PlayerId())) frame->SetTarget(selectable);
    // Scrolling is left out while the pointer is in use, so a list does not move under it.
    InputManager* manager = Reach<InputManager>();
    if (!manager || !manager->PointerInUse()) RevealInScrollView(*selectable);
}

// The object's FrameTargetRect is what gets shown, or its own rectangle when it has none. The walk
// starts at the parent and stops at the first active scroll view, so with nested lists only the
// innermost one moves.
void ROOT_PlayerUIController::RevealInScrollView(SelectableObject& selectable) {
    engine::GameObject& object = selectable.GetGameObject();
    engine::RectTransform* rect = selectable.FrameTargetRect.Get();
    if (!rect) rect = object.GetRectTransform();
    if (!rect) return;
    // A list longer than its view follows the keys and the pad: what they select is seen.
    for (engine::GameObject* up = object.Parent(); up; up = up->Parent())
        if (engine::ScrollRect* scroll = up->GetComponent<engine::ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) {
            scroll->ScrollToShow(*rect);
            return;
        }
}

// OnDeselect runs while the object is still the current selection; the reference is dropped
// afterwards.
void ROOT_PlayerUIController::ClearCurSelectedObject() {
    SelectableObject* selected = CurSelectedObject();
    if (!selected) return;
    selected->OnDeselect(PlayerId());
    _curSelectedObject.Reset(nullptr);
}

// The current selection is refused too, so a stick search can't land on the object it starts from.
// The manager can also rule out an object as occupied.
bool ROOT_PlayerUIController::CanBeSelected(const SelectableObject* selectable) const {
    if (!selectable || !selectable->CanBeSelected() || selectable == CurSelectedObject()) return false;
    InputManager* manager = Reach<InputManager>();
    return !(manager && manager->CheckIfOccupy(selectable));
}

bool ROOT_PlayerUIController::IfUseController() {
    ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    return config && config->useController;
}

bool ROOT_PlayerUIController::IfCursorActive() const {
    ControllerCursor* cursor = Cursor();
    return cursor && cursor->IsActive();
}

// Needs a selection and a face button both now and at the last SavePrevInput. After SavePrevInput
// has run in a frame, both fields hold the same button.
bool ROOT_PlayerUIController::IfControllerInputValid() const {
    return CurSelectedObject() && _buttonType != ActionButtonType::None && _previousButtonType != ActionButtonType::None;
}

// With the cursor hidden, the selected object names the scene object for the previous button; with
// it shown, whatever the cursor is over is the target. This overload answers null when no
// controller is used and doesn't look at the mouse.
engine::GameObject* ROOT_PlayerUIController::GetTargetSceneObject() {
    if (!IfUseController()) return nullptr;
    if (!IfCursorActive()) {
        if (!IfControllerInputValid()) return nullptr;
        return CurSelectedObject()->GetInteractionSceneObject(_previousButtonType);
    }
    // IfCursorActive has just found the cursor, so it is used without a null check.
    return Cursor()->GetReceiver();
}

// In the input map the right bumper is the "Show Cursor" action and the left one "Activate Map".
bool ROOT_PlayerUIController::GetRightBumperDown() const { return _inputPlayer && _inputPlayer->GetButtonDown(_showCursorAction); }
bool ROOT_PlayerUIController::GetRightBumperUp() const { return _inputPlayer && _inputPlayer->GetButtonUp(_showCursorAction); }
bool ROOT_PlayerUIController::GetLeftBumperDown() const { return _inputPlayer && _inputPlayer->GetButtonDown(_activateMapAction); }
bool ROOT_PlayerUIController::GetLeftBumperUp() const { return _inputPlayer && _inputPlayer->GetButtonUp(_activateMapAction); }

// Must run once per interpreted frame, after the last reader of the previous values. Skipping it
// would leave an old direction in place, and a held stick could then pass for a fresh push.
void ROOT_PlayerUIController::SavePrevInput() {
    _previousButtonType = _buttonType;
    _previousDirection = _axisDirection;
    _previousEventType = _actionButtonEventType;
}

// ---------------------------------------------------------------------------------------
// The frame's interpretation outside gameplay.

void ROOT_PlayerUIController::InterpreteInput(float deltaTime) {
    // The back key is handled first, ahead of any stage below that may end the frame.
    ROOT_PlayerController::InterpreteInput(deltaTime);
    const bool useController = IfUseController();
    if (useController) HandleCursorVisibility();
    if (useController) {
        const engine::World* world = engine::World::CurrentOrNull();
        const engine::Input* mouse = world ? &engine::Input::Of(const_cast<engine::World&>(*world)) : nullptr;
        if (mouse && mouse->GetMouseButtonDown(0)) {
            // A touch or a click ends controller navigation.
            ClearCurSelectedObject();
            if (FlyingSelectionFrame* frame = FrameOf(PlayerId())) frame->TurnFrameOff();
        }
    }
    // When the selected object or the stick has used the input, the rest is skipped, so the same
    // press does not also click the scene. The reading is still saved for the next frame.
    if (TryHandleCurrentSelectableObject()) {
        SavePrevInput();
        return;
    }
    ProcessInputOnObjectivesUI();
    // A button with an event goes before a direction: while a face button is in use, the stick is
    // not offered to these buttons.
    if (InputView* view = CurrentView()) {
        if (_buttonType != ActionButtonType::None && _actionButtonEventType != ActionButtonEventType::None)
            view->ProcessInputForDontRequireSelectButtons(_buttonType, _actionButtonEventType);
        else if (_axisDirection != AxisDirection::None)
            view->ProcessDirectionInputForDontRequireSelectButtons(_axisDirection, _previousDirection, _actionButtonEventType);
    }
    // Placed after the view, which compares with _previousDirection, and before the early returns
    // below, so each of them leaves with the reading saved.
    SavePrevInput();
    // An active minigame popup is asked before the check for blocking popups, so it gets its input
    // whatever that check would say. The weak reference covers a popup object that has been
    // destroyed.
    if (_activePopup && _popupObject.Get() && _popupObject->ActiveInHierarchy()) {
        ProcessInputInPopup(_actionButtonEventType);
        return;
    }
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>(); ui && ui->AreOpenedPopupsBlockingInput()) return;
    // A press that clears a story bubble is used up and does not reach the scene under it. Holds
    // and releases pass this block.
    if (_actionButtonEventType == ActionButtonEventType::ButtonDown) {
        if (ILevelLauncher* launcher = Reach<ILevelLauncher>(); launcher && launcher->StoryBubbleShown()) {
            launcher->ClearStoryBubble();
            return;
        }
    }
    // Without an event there is nothing to deliver, and the physics query is spared.
    if (_actionButtonEventType == ActionButtonEventType::None) return;
    if (engine::GameObject* target = GetTargetSceneObject(MousePosition())) CallMouseEvent(target, _actionButtonEventType);
}

// The cursor shows on a bumper press during a playing cutscene and hides on the release, whatever
// is playing then. While the clock is paused it is neither shown nor hidden.
void ROOT_PlayerUIController::HandleCursorVisibility() {
    ControllerCursor* cursor = Cursor();
    if (ClockPaused() || !cursor) return;
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    ROOT_TimelineData* timeline = launcher ? launcher->PlayingTimeline() : nullptr;
    if (GetRightBumperDown() && timeline && timeline->IsCutscene()) {
        if (cursor->IsActive()) return;
        cursor->SetActive(true);
        // The cursor starts on the selected object, or at its reset position when nothing is
        // selected.
        if (SelectableObject* selected = CurSelectedObject())
            cursor->SetPosition(selected);
        else
            cursor->ResetCursorPosition();
    } else if (GetRightBumperUp() && cursor->IsActive()) {
        cursor->SetActive(false);
    }
}

void ROOT_PlayerUIController::ProcessInputOnObjectivesUI() {
    // The objectives panel belongs to the mechanics' in-game menu, which this layer cannot
    // reach; the bumper does nothing until the menu offers it.
}

// ---------------------------------------------------------------------------------------
// Minigame popups.

void ROOT_PlayerUIController::PassInput(MinigamePopup* popup, engine::GameObject* popupObject) {
    // A null popup ends the routing. Picture and camera are dropped before the early return, so
    // nothing of the earlier popup is used with the new one.
    _activePopup = popup;
    _popupObject.Reset(popup ? popupObject : nullptr);
    _popupImageRectTransform.Reset(nullptr);
    _popupCamera.Reset(nullptr);
    if (!popup || !popupObject) return;
    // The popup object's first child is taken as the picture; its rectangle maps the pointer into
    // the minigame.
    if (popupObject->ChildCount() > 0) _popupImageRectTransform.Reset(popupObject->Children().front()->GetRectTransform());
    // Only the 1024x768 popup has a camera of its own.
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The popup is recognised by its object. For any other, _popupCamera stays empty and
    // ProcessInputInPopup returns before it clicks anything.
    Popup* sized = ui ? ui->minigamePopup1024x768.Get() : nullptr;
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    if (sized && sized->gameObject() == popupObject && cameras) _popupCamera.Reset(cameras->minigamePopupCamera1024x768.Get());
}

// The minigame is drawn through its own camera onto a picture, so the pointer is first turned from
// a place on the picture into a world point of that camera, and the colliders are looked up there.
void ROOT_PlayerUIController::ProcessInputInPopup(ActionButtonEventType eventType) {
    if (eventType == ActionButtonEventType::None) return;
    engine::RectTransform* picture = _popupImageRectTransform.Get();
    engine::Camera* camera = _popupCamera.Get();
    engine::World* world = engine::World::CurrentOrNull();
    if (!picture || !camera || !world) return;
    const engine::Vec3 point = PictureToWorld(*picture, *camera, engine::Input::Of(*world).MousePosition());
    const std::vector<engine::Collider2D*> hits = engine::Physics2D::Get().OverlapPointAll(point.xy());
    // A waiting tutorial action runs ahead of the click, for whichever event got this far and
    // whether or not a collider was hit.
    if (InputManager* manager = Reach<InputManager>()) {
        std::function<void()> action;
        engine::GameObject* target = nullptr;
        manager->GetTutorialBlocker(action, target);
        if (action) action();
    }
    for (engine::Collider2D* hit : hits) {
        // MINIGAME_MASK is compared as a plain layer number, not tested as a bit mask.
        if (hit->gameObject()->Layer() != MINIGAME_MASK) continue;
        // Only the first hit on the layer counts: the return follows even when it has no
        // ClickCallback, so it hides the ones after it. The callback gets the world point, unlike
        // scene clicks, which pass screen coordinates.
        if (ClickCallback* callback = hit->gameObject()->GetComponent<ClickCallback>()) callback->Click(eventType, point);
        return;
    }
}

// ---------------------------------------------------------------------------------------
// Stick navigation.

bool ROOT_PlayerUIController::TryHandleCurrentSelectableObject() {
    // True means the frame's input is used up and InterpreteInput stops there. Without a
    // controller nothing is ever used up here.
    if (!IfUseController()) return false;
    const engine::Vec2 axis = GetAxisVector();
    const float frameTime = UnscaledFrameTime();
    bool handled = false;
    // While the cursor is shown the stick moves it and not the selection, and the repeat timers
    // stay as they are.
    if (ControllerCursor* cursor = Cursor(); cursor && cursor->IsActive()) {
        cursor->Move(axis);
    } else {
        InputManager* manager = Reach<InputManager>();
        const AxisDirection direction = manager ? manager->GetAxisDirection(axis) : AxisDirection::None;
        // Back in neutral, the wait returns to its longest, so the next hold starts slowly again.
        if (direction == AxisDirection::None) {
            _currRepeatTime = 0;
            _nextRepeatTime = kMaxRepeatTime;
        } else {
            // The selected object gets the direction first; if it takes it, the selection does not
            // move this frame.
            if (SelectableObject* selected = CurSelectedObject())
                handled = selected->TryHandleDirection(direction, _previousDirection, _actionButtonEventType);
            InputView* view = CurrentView();
            // A held stick moves on only in views that support holding, and only once the held
            // time has passed the current wait.
            const bool repeat = view && view->SupportHoldingButton() && _currRepeatTime > _nextRepeatTime;
            // A fresh push from neutral; turning the stick without passing neutral is none.
            const bool fresh = direction != _previousDirection && _previousDirection == AxisDirection::None;
            if ((repeat || fresh) && !handled) {
                handled = TryHandleDirection(axis);
                // Each attempt, even one that finds nothing, shortens the wait down to
                // _minRepeatTime, so a held stick speeds up. If the boost were 10, a frame of 0.02
                // s would take 0.2 s off.
                if (_nextRepeatTime > _minRepeatTime)
                    _nextRepeatTime = engine::Clamp(_nextRepeatTime - frameTime * _repeatTimeBoost, _minRepeatTime, kMaxRepeatTime);
                _currRepeatTime = 0;
            }
            _currRepeatTime += frameTime;
        }
    }
    // Read again because the stick may just have moved the selection; a button in the same frame
    // then goes to the new object. That object's answer replaces the one for the direction.
    SelectableObject* selected = CurSelectedObject();
    if (!selected) return handled;
    if (_buttonType != ActionButtonType::None && _actionButtonEventType != ActionButtonEventType::None)
        return selected->TryHandleButtonEvent(_buttonType, _actionButtonEventType);
    return handled;
}

namespace {

// Degrees run counter-clockwise from the x axis: 0 points along +x, 90 along +y. Bearing measures
// differently, so the two kinds of angle must not be mixed.
engine::Vec2 Ray(engine::Vec2 from, float degrees, float length) {
    const float r = degrees * engine::kDeg2Rad;
    return from + engine::Vec2{std::cos(r), std::sin(r)} * length;
}

// Clockwise from the vertical: the x difference goes first.
float Bearing(engine::Vec2 centre, engine::Vec2 q) { return std::atan2(centre.x - q.x, centre.y - q.y) * engine::kRad2Deg; }

// What the cones ask of a candidate, taken once per search: its centre does not move between
// the cones, and its bearing and corners are read only when a cone needs them.
struct ConeCandidate {
    SelectableObject* object = nullptr;
    engine::Vec2 fromCentre;  // the selection's centre minus the candidate's
    std::optional<float> bearing;
    bool cornersTaken = false;
    std::optional<std::array<engine::Vec2, 4>> corners;

    float Bearing() {
        // The same formula as the free Bearing. A candidate with the same x and a lower y has
        // bearing 0, one straight to the left 90, one straight to the right -90.
        if (!bearing) bearing = std::atan2(fromCentre.x, fromCentre.y) * engine::kRad2Deg;
        return *bearing;
    }
    const std::optional<std::array<engine::Vec2, 4>>& Corners() {
        // The flag tells "not asked yet" from "asked, and the object has no corners", which an
        // empty optional alone could not.
        if (!cornersTaken) {
            corners = object->GetCorners();
            cornersTaken = true;
        }
        return corners;
    }
};

// Keeps the order of the given objects, which later settles equal distances.
std::vector<ConeCandidate> ConeCandidates(engine::Vec2 c, const std::vector<SelectableObject*>& objects) {
    std::vector<ConeCandidate> out;
    out.reserve(objects.size());
    for (SelectableObject* object : objects) {
        ConeCandidate candidate;
        candidate.object = object;
        const engine::Vec2 p = object->GetCenter();
        candidate.fromCentre = {c.x - p.x, c.y - p.y};
        out.push_back(candidate);
    }
    return out;
}

// Whether a candidate survives the angle cut: its bearing within `cut` degrees of the axis's.
// The angle between the two directions, from their dot product, settles every candidate clearly
// inside or outside; only those within a few degrees of the cut (far beyond the rounding of
// either way) take the bearings themselves, so the answer is always the bearings' answer.
class AngleCut {
public:
    // The axis is passed as centre minus axis point, the same sense as fromCentre, so the dot
    // product compares like with like. For a cut of 40 the limits are 37 and 43 degrees: a cosine
    // above about 0.799 is kept, one below about 0.731 is cut, and the rest go to the bearings.
    AngleCut(engine::Vec2 axisFromCentre, float axisBearing, float cut)
        : axis_{axisFromCentre.x, axisFromCentre.y}, axisBearing_(axisBearing), cut_(cut) {
        constexpr double kMargin = 3;
        const double lo = std::max(0.0, static_cast<double>(cut) - kMargin), hi = static_cast<double>(cut) + kMargin;
        // No cosine reaches 2 or -2, so these values switch a shortcut off. With a cut of 3 or
        // less nothing is kept early; with 177 or more nothing is dropped early.
        surelyKept_ = lo > 0 ? std::cos(lo * kDegToRad) : 2;
        surelyCut_ = hi < 180 ? std::cos(hi * kDegToRad) : -2;
        axisLength_ = std::sqrt(axis_[0] * axis_[0] + axis_[1] * axis_[1]);
    }

    bool Keeps(ConeCandidate& candidate) const {
        const double x = candidate.fromCentre.x, y = candidate.fromCentre.y;
        const double length = std::sqrt(x * x + y * y) * axisLength_;
        // A candidate centred on the selection has no direction to compare; dividing by its zero
        // length is avoided and its bearing, 0, decides.
        if (length > 1e-12) {
            const double cosine = (x * axis_[0] + y * axis_[1]) / length;
            if (cosine > surelyKept_) return true;
            if (cosine < surelyCut_) return false;
        }
        // Bearings wrap at 180, so the difference is tested near 360 as well. Axis 179 and
        // candidate -179 differ by 358; with a cut of 40 that is above 320 and kept, as they are 2
        // degrees apart. A difference of exactly the cut is dropped.
        const float diff = axisBearing_ - candidate.Bearing();
        return diff > 360 - cut_ || diff < cut_ - 360 || (diff > -cut_ && diff < cut_);
    }

private:
    static constexpr double kDegToRad = 3.14159265358979323846 / 180;
    double axis_[2];
    double axisLength_ = 0;
    float axisBearing_;
    float cut_;
    double surelyKept_ = 2, surelyCut_ = -2;
};

// One cone from the selection's centre c.
SelectableObject* SearchCone(engine::Vec2 c, float startAngle, float endAngle, float cut, std::vector<ConeCandidate>& candidates) {
    const float axisAngle = (startAngle + endAngle) / 2;
    const engine::Vec2 axisPoint = Ray(c, axisAngle, ROOT_PlayerUIController::kConeReach);
    const AngleCut angleCut({c.x - axisPoint.x, c.y - axisPoint.y}, Bearing(c, axisPoint), cut);
    // The angle cut shortens the list, so the wider cones see it shortened too.
    std::erase_if(candidates, [&](ConeCandidate& candidate) { return !angleCut.Keeps(candidate); });
    // The cone is really the triangle c, r1, r2. Its sides are kConeReach long, but straight ahead
    // it is shorter: a 60 degree cone reaches cos 30, about 0.87 of that, along its axis.
    const engine::Vec2 r1 = Ray(c, startAngle, ROOT_PlayerUIController::kConeReach);
    const engine::Vec2 r2 = Ray(c, endAngle, ROOT_PlayerUIController::kConeReach);
    // The reachable one nearest c by its object's position; equal distances keep the earlier.
    SelectableObject* best = nullptr;
    float bestDistance = 0;
    for (ConeCandidate& candidate : candidates) {
        const auto& corners = candidate.Corners();
        // An object without corners can't be chosen but stays in the list.
        if (!corners) continue;
        bool reachable = false;
        // Reachable means that a corner lies in the triangle or an edge crosses one of the two
        // sides from c, which also catches a wide object with all its corners outside. The modulo
        // joins the last corner to the first, closing the outline.
        for (size_t k = 0; k < corners->size() && !reachable; ++k) {
            const engine::Vec2 corner = (*corners)[k];
            const engine::Vec2 next = (*corners)[(k + 1) % corners->size()];
            engine::Vec2 crossing;
            reachable = ROOT_PlayerUIController::PointInTriangle(corner, c, r1, r2) ||
                        ROOT_PlayerUIController::LineSegmentsIntersection(corner, next, c, r1, crossing) ||
                        ROOT_PlayerUIController::LineSegmentsIntersection(corner, next, c, r2, crossing);
        }
        if (!reachable) continue;
        // Angles are judged by the object's centre, but nearness by its transform's position. The
        // value is a squared distance, which orders the candidates just as well.
        const float d = ROOT_PlayerUIController::GetDistance(c, candidate.object->GetGameObject().GetTransform().Position().xy());
        if (!best || d < bestDistance) {
            best = candidate.object;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

// True only when an object was chosen. The search goes from the view's base cone to wider ones, so
// an object close to the push's direction is preferred to a nearer one further off to the side.
bool ROOT_PlayerUIController::TryHandleDirection(engine::Vec2 axis) {
    InputView* view = CurrentView();
    std::vector<SelectableObject*> candidates;
    if (view) {
        candidates.reserve(view->SelectableObjects.size());
        for (const engine::Weak<SelectableObject>& entry : view->SelectableObjects)
            if (SelectableObject* s = entry.Get(); s && CanBeSelected(s)) candidates.push_back(s);
    }
    // A missing view also ends here, since it leaves the list empty; the code below can therefore
    // use view without a check.
    if (candidates.empty()) {
        ROOT_DebugManager::Log("There are no elements attached to current view!");
        return false;
    }
    SelectableObject* chosen = nullptr;
    if (SelectableObject* selected = CurSelectedObject(); !selected) {
        // With nothing selected there is no centre to search from, so any push selects the view's
        // default. It may be null, which is handled below.
        chosen = view->GetDefaultSelectableObject();
    } else {
        // The push's angle, counter-clockwise from +x as Ray expects. A push of (0, 1) gives 90,
        // and a width of 60 then searches from 60 to 120.
        const float angle = std::atan2(axis.y, axis.x) * engine::kRad2Deg;
        const engine::Vec2 c = selected->GetCenter();
        std::vector<ConeCandidate> cone = ConeCandidates(c, candidates);
        auto tryWidth = [&](int width) {
            const float half = static_cast<float>(width) / 2;
            chosen = SearchCone(c, angle - half, angle + half, _maxDeadZoneAngle, cone);
            return chosen != nullptr;
        };
        // The further widths are tried in the order the view lists them, and the first that finds
        // an object ends the search.
        if (!tryWidth(view->baseAngle))
            for (int width : view->rayiterations)
                if (tryWidth(width)) break;
    }
    if (!chosen) {
        ROOT_DebugManager::Log("can't find any selectable object");
        return false;
    }
    SetSelectableObject(chosen);
    return true;
}

// The list is both input and output: on return it holds just the candidates that passed the angle
// cut, in their old order, whether or not one was reachable. Without a selection it is left as it
// was and the answer is null.
SelectableObject* ROOT_PlayerUIController::GetClosestReachableSelectableObject(float startAngle, float endAngle,
                                                                               std::vector<SelectableObject*>& candidates) {
    SelectableObject* selected = CurSelectedObject();
    if (!selected) return nullptr;
    const engine::Vec2 c = selected->GetCenter();
    std::vector<ConeCandidate> cone = ConeCandidates(c, candidates);
    SelectableObject* chosen = SearchCone(c, startAngle, endAngle, _maxDeadZoneAngle, cone);
    candidates.clear();
    for (const ConeCandidate& candidate : cone) candidates.push_back(candidate.object);
    return chosen;
}

// Null for an empty list; of equally near candidates the earlier one is kept.
SelectableObject* ROOT_PlayerUIController::GetClosest(engine::Vec2 start, const std::vector<SelectableObject*>& candidates) {
    SelectableObject* best = nullptr;
    float bestDistance = 0;
    for (SelectableObject* candidate : candidates) {
        // The object's position, not its centre: that is what the list is ordered by.
        const float d = GetDistance(start, candidate->GetGameObject().GetTransform().Position().xy());
        if (!best || d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

// Twice the signed area of the triangle: positive when p1, p2, p3 run counter-clockwise, negative
// when clockwise, 0 when they lie on one line.
float ROOT_PlayerUIController::Sign(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

// The point is inside when it is on the same side of all three edges, whichever way the triangle
// winds. For (0,0), (4,0), (0,4) the point (1,1) gives 4, 8, 4 and is inside; (5,5) gives 20, -24,
// 20 and is outside. A zero counts for neither side, so points on an edge are inside.
bool ROOT_PlayerUIController::PointInTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    const float d1 = Sign(p, a, b), d2 = Sign(p, b, c), d3 = Sign(p, c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool ROOT_PlayerUIController::LineSegmentsIntersection(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4,
                                                       engine::Vec2& intersection) {
    // The cross product of the two directions. It is 0 for parallel segments, which count as not
    // crossing even when they overlap on one line.
    const float d = (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
    if (d == 0) return false;
    // u and v are how far along each segment the crossing lies, from 0 to 1. For (0,0)-(4,0) and
    // (1,-1)-(1,3), d is 16, u and v are both 0.25, and the crossing is (1,0).
    const float u = ((p3.x - p1.x) * (p4.y - p3.y) - (p3.y - p1.y) * (p4.x - p3.x)) / d;
    const float v = ((p3.x - p1.x) * (p2.y - p1.y) - (p3.y - p1.y) * (p2.x - p1.x)) / d;
    // Touching at an endpoint counts as crossing. On a false answer intersection is left
    // unwritten, so callers may read it only after true.
    if (u < 0 || u > 1 || v < 0 || v > 1) return false;
    intersection = p1 + (p2 - p1) * u;
    return true;
}

// Clockwise from the vertical, seen from a: straight up is 0, to the right 90. This is b minus a,
// the opposite sense to Bearing, so the two differ by 180 degrees.
float ROOT_PlayerUIController::GetAngle(engine::Vec2 a, engine::Vec2 b) { return std::atan2(b.x - a.x, b.y - a.y) * engine::kRad2Deg; }

// The squared distance, with no root taken: (0,0) to (3,4) gives 25. Good for comparing, but not
// to be mixed with real lengths.
float ROOT_PlayerUIController::GetDistance(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = b - a;
    return d.x * d.x + d.y * d.y;
}

}  // namespace Root
