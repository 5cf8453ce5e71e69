/*
 * Each Process call turns every handled cursor's position into a screen point, finds the topmost
 * UI object there and updates that cursor's pointer record. Drag and enter/exit handling come
 * first, then the submit button, so a press can start a drag on the next call at the earliest. The
 * press stores the pressed object and the drag target in the record, and later calls read them
 * back until the release clears them. Cursors run in index order and share the event system's
 * selection and the module's public scratch fields, which end up holding the last cursor's values.
 */
#include "ui/ReticleCursorInputModule.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputMap.h"
#include "engine/render/Camera.h"

namespace Root {

void ReticleCursorInputModule::Start() {
    // With no cursors or no event system the whole game object is destroyed, not just this
    // component.
    if (cursorObjects.empty() || !eventSystem) {
        ROOT_DebugManager::PromptError("Set the game objects in the cursor module.");
        GetWorld().Destroy(gameObject());
        return;
    }
    if (!eventCamera) {
        ROOT_DebugManager::PromptWarning("Event Camera unassigned.  Camera.main will be used instead.");
        eventCamera.Reset(engine::Camera::Main(GetWorld()));
    }
}

const engine::PointerEventData* ReticleCursorInputModule::Pointer(int pointerId) const {
    // A record exists only once Process has handled that index, so an earlier query gets null. Map
    // nodes do not move, so a returned pointer stays valid when another index is added.
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

engine::Vec2 ReticleCursorInputModule::ScreenPointOf(const engine::GameObject* object) const {
    // A cursor object that is gone yields the point Process computed last, since auxVec2 is
    // overwritten for each cursor in turn.
    if (!object) return auxVec2;
    const engine::Vec3 world = object->GetTransform().Position();
    if (const engine::Camera* camera = eventCamera.Get()) return camera->WorldToScreenPoint(world);
    // Without a camera, world x and y are taken directly as screen units.
    return {world.x, world.y};
}

namespace {
engine::InputMap::Player* PlayerOf(engine::World& world, int index) {
    return engine::InputMap::Of(world).GetPlayer(index);
}
}  // namespace

bool ReticleCursorInputModule::SubmitPressed(int index) const {
    const engine::InputMap::Player* player = PlayerOf(GetWorld(), index);
    // The index is not checked here; Process keeps it below kPointerCount, the size of
    // submitButtons.
    return player && player->GetButtonDown(submitButtons[static_cast<size_t>(index)]);
}

bool ReticleCursorInputModule::SubmitReleased(int index) const {
    const engine::InputMap::Player* player = PlayerOf(GetWorld(), index);
    return player && player->GetButtonUp(submitButtons[static_cast<size_t>(index)]);
}

bool ReticleCursorInputModule::ShouldStartDrag(engine::Vec2 pressPosition, engine::Vec2 currentPosition,
                                               float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    const engine::Vec2 d = pressPosition - currentPosition;
    // Squared lengths are compared, which spares a square root. With a threshold of 10, a move of
    // (6, 8) gives 36 + 64 = 100 and starts the drag, as the limit itself counts.
    return d.x * d.x + d.y * d.y >= threshold * threshold;
}

void ReticleCursorInputModule::Process() {
    engine::EventSystem* es = eventSystem.Get();
    if (!es) return;
    const float now = static_cast<float>(GetWorld().GetTime().RealTime());
    // submitButtons and lastClickTime have kPointerCount entries, so cursors beyond that number
    // are ignored rather than indexing past the arrays.
    const int count = std::min<int>(static_cast<int>(cursorObjects.size()), kPointerCount);
    for (int i = 0; i < count; ++i) {
        // The first access creates the record; after that the same one is reused, which is how
        // press, drag and click count survive from frame to frame.
        engine::PointerEventData& pointer = pointers_[i];
        pointer.pointerId = i;
        pointer.system = es;
        pointer.button = 0;

        // The engine's pointer is never locked, so the cursor's own screen point is the
        // pointer position and no drag offset applies.
        cursorLocked = false;
        const engine::Vec2 point = ScreenPointOf(cursorObjects[static_cast<size_t>(i)].Get());
        screenPos = {point.x, point.y, 0};
        auxVec2 = point;
        // Taken before position is overwritten, because it needs the previous frame's point.
        pointer.delta = point - pointer.position;
        pointer.position = point;

        engine::GameObject* hit = es->RaycastTopmost(point);
        raycastResult.Reset(hit);
        pointer.pointerCurrentRaycast.Reset(hit);

        ProcessDrag(pointer);
        ProcessMove(pointer);

        if (SubmitPressed(i)) {
            // Once per press: holding the button keeps the press, it does not repeat it.
            pointer.pressPosition = auxVec2;
            pointer.clickTime = now;
            pointer.eligibleForClick = true;
            pointer.dragging = false;
            pointer.useDragThreshold = true;
            // The count restarts only when the gap exceeds the timeout. At 0.5 s, presses at 10.0,
            // 10.3 and 10.9 give counts of 1, 2 and 1: the 0.3 s gap continues the run, the 0.6 s
            // gap resets it before the increment.
            if (now - lastClickTime[static_cast<size_t>(i)] > multipleClicksTimeout) pointer.clickCount = 0;
            ++pointer.clickCount;
            lastClickTime[static_cast<size_t>(i)] = now;
            if (!hit) {
                es->SetSelectedGameObject(nullptr);
                pointer.pointerPress.Reset();
                pointer.rawPointerPress.Reset();
            } else {
                es->SetSelectedGameObject(hit);
                pointer.pointerPress.Reset(hit);
                pointer.rawPointerPress.Reset(hit);
                engine::GameObject* down = engine::ExecuteHierarchy<engine::PointerDownHandler>(
                    hit, [&](engine::PointerDownHandler& h) { h.OnPointerDown(pointer); });
                // The object returned for the press becomes the drag target. When it is null,
                // ProcessDrag returns at once and nothing is dragged.
                pointer.pointerDrag.Reset(down);
                dragLockedPointerPos = pointer.position;
            }
        } else if (SubmitReleased(i)) {
            // The pressed widget lets go of its pressed look before the submit acts.
            if (engine::GameObject* pressed = pointer.pointerPress.Get())
                engine::ExecuteOn<engine::PointerUpHandler>(pressed,
                                                            [&](engine::PointerUpHandler& h) { h.OnPointerUp(pointer); });
            // The submit goes to what lies under the cursor at release, which can differ from the
            // object that was pressed.
            engine::ExecuteHierarchy<engine::SubmitHandler>(raycastResult.Get(),
                                                            [&](engine::SubmitHandler& h) { h.OnSubmit(pointer); });
            pointer.pointerPress.Reset();
            pointer.rawPointerPress.Reset();
            pointer.pointerDrag.Reset();
            pointer.dragging = false;
            pointer.eligibleForClick = false;
        }
    }
}

void ReticleCursorInputModule::ProcessDrag(engine::PointerEventData& data) {
    engine::GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        const engine::EventSystem* es = eventSystem.Get();
        // Falls back to 10 pixels when the event system is gone.
        const float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 10.0f;
        if (!ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) return;
        engine::ExecuteOn<engine::BeginDragHandler>(drag, [&](engine::BeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the begin event, so that event is sent once per press and later calls go
        // straight to OnDrag.
        data.dragging = true;
    }
    // When another object than the pressed one takes the drag, the press is ended with a pointer
    // up and forgotten. The later release then finds no pressed object and sends no second pointer
    // up.
    if (engine::GameObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
        engine::ExecuteOn<engine::PointerUpHandler>(pressed, [&](engine::PointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    engine::ExecuteOn<engine::DragHandler>(drag, [&](engine::DragHandler& h) { h.OnDrag(data); });
}

void ReticleCursorInputModule::ProcessMove(engine::PointerEventData& data) {
    HandleEnterExit(data, data.pointerCurrentRaycast.Get());
}

}  // namespace Root
