#include "ui/InputManager.h"

#include <cmath>
#include <numbers>

#include "core/FindCached.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/TimelineEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "ui/InputPlayer.h"
#include "ui/InputView.h"

namespace Root {

InputManager* InputManager::Current() {
    static FindSlot<InputManager> slot;
    return FindCached(slot);
}

InputManager::InputManager() = default;
InputManager::~InputManager() = default;

bool InputManager::TutorialBlockActive() const { return _tutorialBlockActive || _tutorialTE.Get() != nullptr; }

void InputManager::Init() { _initialized = true; }

void InputManager::Update() {}

// --- Directions ---

InputManager::AxisDirection InputManager::GetAxisDirection(engine::Vec2 axis) const {
    if (axis.Length() <= axisDeadZone) return AxisDirection::None;
    // Signed angle from up to the axis, counter-clockwise positive.
    const float angle = std::atan2(-axis.x, axis.y) * 180.0f / std::numbers::pi_v<float>;
    return AngleToDirection(angle);
}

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
        threshold -= (i % 2 == 0) ? a : b;
        if (angle > threshold) return kBelow[i];
    }
    return AxisDirection::S;
}

InputManager::AxisDirection InputManager::GetNextDirection(AxisDirection direction) {
    if (direction == AxisDirection::None) return AxisDirection::None;
    const int next = static_cast<int>(direction) % 8 + 1;
    return static_cast<AxisDirection>(next);
}

InputManager::AxisDirection InputManager::GetPreviousDirection(AxisDirection direction) {
    if (direction == AxisDirection::None) return AxisDirection::None;
    const int previous = (static_cast<int>(direction) + 6) % 8 + 1;
    return static_cast<AxisDirection>(previous);
}

// --- Pointer ---

engine::Vec3 InputManager::MousePosition() const {
    const engine::Vec2 screen = engine::Input::Of(GetWorld()).MousePosition();
    ROOT_CameraManager* cameras = ROOT_CameraManager::Current();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) camera = engine::Camera::Main(GetWorld());
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint(screen);
}

void InputManager::SetInputServedUI(engine::GameObject* /*callerObject*/) { _inputServedUI = true; }

bool InputManager::IsObjectInputValid(InputMode mode) const {
    engine::World& world = GetWorld();
    const engine::Input& input = engine::Input::Of(world);
    const engine::EventSystem* events = engine::EventSystem::Current(world);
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
    const engine::Touch& first = touches.front();
    if (first.phase != phase) return true;
    return !overUi(first.id);
}

// --- Tutorial blocker ---

void InputManager::SetTutorialBlocker(TimelineEvent* tutorialEvent, engine::GameObject* go) {
    _tutorialTE.Reset(tutorialEvent);
    _tutorialGO.Reset(go);
}

void InputManager::GetTutorialBlocker(TimelineEvent*& tutorialEvent, engine::GameObject*& go) const {
    tutorialEvent = _tutorialTE.Get();
    go = _tutorialGO.Get();
}

void InputManager::SetTutorialBlocker(engine::GameObject* go, std::function<void()> tutorialAction) {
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
    _tutorialTE.Reset();
    _tutorialGO.Reset();
    tutorialEvent->Finish();
    if (!target) return;
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnTutorialClickForced(target);
}

void InputManager::Clear() {
    _tutorialBlockActive = false;
    _tutorialTE.Reset();
    _tutorialGO.Reset();
}

}  // namespace Root
