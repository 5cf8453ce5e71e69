#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Root {

// Turns the free cursors into pointer events for the UI: one pointer per cursor object, its
// submit button pressing and releasing it.
class ReticleCursorInputModule : public engine::BaseInputModule {
public:
    static constexpr int kPointerCount = 4;

    engine::Weak<engine::EventSystem> eventSystem;
    // Turns cursor objects into screen points; the main camera when unset.
    engine::Weak<engine::Camera> eventCamera;
    // One cursor per pointer index.
    std::vector<engine::Weak<engine::GameObject>> cursorObjects;
    // Input-map actions, one per pointer index.
    std::array<std::string, kPointerCount> submitButtons{"JoystickButton0", "P2Click", "P3Click", "P4Click"};
    engine::Vec2 auxVec2;
    engine::Vec2 dragLockedPointerPos;
    engine::Vec3 screenPos;
    engine::Vec3 draggedObjectPos;
    bool cursorLocked = true;
    std::array<float, kPointerCount> lastClickTime{};
    float multipleClicksTimeout = 0.5f;
    engine::Weak<engine::GameObject> raycastResult;

    void Start() override;
    void Process() override;
    const engine::PointerEventData* Pointer(int pointerId) const override;

    // Nothing calls it; kept beside the drag rule it mirrors.
    static bool ShouldStartDrag(engine::Vec2 pressPosition, engine::Vec2 currentPosition, float threshold,
                                bool useDragThreshold);
    void ProcessDrag(engine::PointerEventData& data);
    void ProcessMove(engine::PointerEventData& data);

private:
    engine::Vec2 ScreenPointOf(const engine::GameObject* object) const;
    // The submit action of a pointer index, pressed and released this frame.
    bool SubmitPressed(int index) const;
    bool SubmitReleased(int index) const;

    std::map<int, engine::PointerEventData> pointers_;
};

}  // namespace Root
