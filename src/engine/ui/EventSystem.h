#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {

class Camera;
class EventSystem;
class GameObject;
class Input;

struct BaseEventData {
    EventSystem* system = nullptr;
    bool used = false;
    GameObject* Selected() const;
};

// One pointer (the mouse is id -1, touches their ids): where it is and what it is doing.
struct PointerEventData : BaseEventData {
    int pointerId = -1;
    int button = 0;
    Vec2 position, delta, pressPosition;
    int clickCount = 0;
    double clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    // A down handler may clear this to receive drags from the first pixel (sliders do).
    bool useDragThreshold = true;
    Weak<GameObject> pointerEnter;        // topmost object under the pointer
    Weak<GameObject> pointerPress;        // object that took the press
    Weak<GameObject> rawPointerPress;     // object hit by the press
    Weak<GameObject> pointerDrag;         // object that takes drags
    Weak<GameObject> pointerCurrentRaycast;
    std::vector<Weak<GameObject>> hovered;  // pointerEnter and its ancestors
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

// Components receive UI events by deriving from these. Events go to the hit object or,
// when it has no handler, its nearest ancestor that has one (enter and exit go to each
// object the pointer enters or leaves).
class PointerDownHandler { public: virtual ~PointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
class PointerUpHandler { public: virtual ~PointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
class PointerClickHandler { public: virtual ~PointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
class PointerEnterHandler { public: virtual ~PointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
class PointerExitHandler { public: virtual ~PointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
class BeginDragHandler { public: virtual ~BeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
class DragHandler { public: virtual ~DragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
class EndDragHandler { public: virtual ~EndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
class SubmitHandler { public: virtual ~SubmitHandler() = default; virtual void OnSubmit(BaseEventData& e) = 0; };
class SelectHandler { public: virtual ~SelectHandler() = default; virtual void OnSelect(BaseEventData& e) = 0; };
class DeselectHandler { public: virtual ~DeselectHandler() = default; virtual void OnDeselect(BaseEventData& e) = 0; };

// Runs f on every active handler of type H on the object; true when there was one.
template <class H, class F>
bool ExecuteOn(GameObject* target, F&& f);
// The object that takes H for a hit on target: target or its nearest ancestor with one.
template <class H>
GameObject* HandlerFor(GameObject* target);
// ExecuteOn on HandlerFor; returns the object that took it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* target, F&& f);

// Turns input into UI events. The event system runs the first active module on its object
// every frame, after input is read; the game may add modules of its own (a cursor moved by
// a stick).
class BaseInputModule : public Component {
public:
    virtual void Process() = 0;
    EventSystem* System() const;
    // Pointer data of a pointer, null when it is not known.
    virtual const PointerEventData* Pointer(int /*pointerId*/) const { return nullptr; }

protected:
    // One frame of a pointer: press, release, hover and drag.
    void ProcessPointer(PointerEventData& data, Vec2 position, bool pressed, bool released, bool exitOnRelease);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);

private:
    mutable Weak<EventSystem> system_;
    mutable uint64_t systemStamp_ = 0;
    mutable bool systemKnown_ = false;
};

// The mouse and touches drive pointers; Return or the keypad's Enter submits the selection.
class StandaloneInputModule : public BaseInputModule {
public:
    void Process() override;
    const PointerEventData* Pointer(int pointerId) const override;
    // The selection is submitted by Return, Keypad Enter or a controller's south button ("a").
    static bool SubmitPressed(const Input& in);

private:
    std::map<int, PointerEventData> pointers_;
    bool mouseSeen_ = false;
};

// The current selection and the pointer queries of a world's UI.
class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;
    Weak<GameObject> firstSelected;

    // The first enabled event system of the world, or null.
    static EventSystem* Current(World& world);

    GameObject* CurrentSelected() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (null clears the selection).
    void SetSelectedGameObject(GameObject* object);
    bool AlreadySelecting() const { return selecting_; }

    // Whether a pointer (-1 the mouse, else a touch id) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The topmost UI object under a screen point, from the last drawn frame.
    GameObject* RaycastTopmost(Vec2 screen) const;
    std::vector<GameObject*> RaycastAll(Vec2 screen) const;

    BaseInputModule* CurrentModule() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();
    Weak<GameObject> selected_;
    mutable Weak<BaseInputModule> module_;
    mutable uint64_t moduleStamp_ = 0;
    mutable bool moduleKnown_ = false;
    bool selecting_ = false;
    bool subscribed_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class H, class F>
bool ExecuteOn(GameObject* target, F&& f) {
    if (!target || !target->ActiveInHierarchy()) return false;
    bool any = false;
    // Copy: a handler may add or remove components.
    std::vector<Weak<Component>> list;
    for (auto& c : target->Components()) list.emplace_back(c.get());
    for (auto& w : list) {
        Component* c = w.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) {
            any = true;
            f(*h);
        }
    }
    return any;
}

template <class H>
GameObject* HandlerFor(GameObject* target) {
    for (GameObject* o = target; o; o = o->Parent()) {
        if (!o->ActiveInHierarchy()) continue;
        for (auto& c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    }
    return nullptr;
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* target, F&& f) {
    GameObject* handler = HandlerFor<H>(target);
    if (handler) ExecuteOn<H>(handler, f);
    return handler;
}

}  // namespace engine
