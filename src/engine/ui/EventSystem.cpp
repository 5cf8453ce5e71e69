/*
 * Turns polled input into UI events: on each poll the world's current event system has its first
 * enabled input module raycast the pointers and call the handlers of the objects hit. The press,
 * drag, hover and click state of a pointer lives in a PointerEventData record that the module
 * keeps between polls. The selection belongs to the event system; a press can clear it, and a
 * submit goes to the selected object. The current system, its module and a module's system are
 * kept between polls until a flag or a tree stamp shows that they may have changed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/World.h"

namespace engine {

GameObject* BaseEventData::Selected() const { return system ? system->CurrentSelected() : nullptr; }

// --- EventSystem ---

namespace {
// A world's current event system, looked up again only after one is enabled or disabled:
// input asks on every poll.
struct CurrentEventSystem {
    explicit CurrentEventSystem(World&) {}
    // Weak: one found before its OnEnable may go without an OnDisable.
    Weak<EventSystem> system;
    // Starts true so that the first call searches.
    bool changed = true;
};
}  // namespace

EventSystem* EventSystem::Current(World& world) {
    auto& current = world.Module<CurrentEventSystem>();
    // One destroyed this frame reads as gone before its OnDisable runs.
    if (current.changed || (current.system.WasSet() && !current.system.Get())) {
        current.system.Reset(world.FindObjectOfType<EventSystem>());
        current.changed = false;
    }
    return current.system.Get();
}

void EventSystem::Awake() {
    if (!GetGameObject().GetComponent<BaseInputModule>()) GetGameObject().AddComponent<StandaloneInputModule>();
}

void EventSystem::OnDisable() {
    // Without a kept answer there is nothing to mark as stale, so none is created here.
    if (auto* current = GetWorld().FindModule<CurrentEventSystem>()) current->changed = true;
}

void EventSystem::OnEnable() {
    GetWorld().Module<CurrentEventSystem>().changed = true;
    // The subscription outlives OnDisable. Adding another at each enabling would tick the module
    // several times per poll.
    if (subscribed_) return;
    subscribed_ = true;
    Input::Of(GetWorld()).polled.Add(this, [this] {
        // The handler stays attached while disabled, and several systems may be subscribed in one
        // world, so both conditions are tested at each poll.
        if (IsActiveAndEnabled() && Current(GetWorld()) == this) Tick();
    });
}

void EventSystem::Start() {
    // A selection made before Start is kept.
    if (GameObject* first = firstSelected.Get(); first && !CurrentSelected()) SetSelectedGameObject(first);
}

BaseInputModule* EventSystem::CurrentModule() const {
    // Kept until this object's tree changes (a module enabled, disabled, added or destroyed
    // stamps it): input asks on every poll.
    const uint64_t stamp = GetGameObject().TreeStamp();
    BaseInputModule* kept = module_.Get();
    // "No module" is a kept answer too: an unset handle is valid, while one that was set and now
    // reads null means the module died and forces a new search.
    if (moduleKnown_ && stamp == moduleStamp_ && (kept ? kept->IsActiveAndEnabled() : !module_.WasSet())) return kept;
    kept = nullptr;
    for (BaseInputModule* m : GetGameObject().GetComponents<BaseInputModule>())
        if (m->IsActiveAndEnabled()) {
            kept = m;
            break;
        }
    module_.Reset(kept);
    moduleStamp_ = stamp;
    moduleKnown_ = true;
    return kept;
}

void EventSystem::Tick() {
    if (BaseInputModule* m = CurrentModule()) m->Process();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selecting_) return;  // a select handler selecting again would loop
    if (object == selected_.Get()) return;
    selecting_ = true;
    BaseEventData e;
    e.system = this;
    // selected_ changes between the two calls: during OnDeselect it still holds the old object,
    // during OnSelect the new one. A null object only deselects.
    if (GameObject* old = selected_.Get()) ExecuteOn<DeselectHandler>(old, [&](DeselectHandler& h) { h.OnDeselect(e); });
    selected_.Reset(object);
    if (object) ExecuteOn<SelectHandler>(object, [&](SelectHandler& h) { h.OnSelect(e); });
    selecting_ = false;
}

// False for a pointer the module does not track; the standalone module keeps the mouse under id
// -1.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* m = CurrentModule();
    const PointerEventData* p = m ? m->Pointer(pointerId) : nullptr;
    return p && p->pointerEnter.Get() != nullptr;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<GameObject*> out;
    auto* rs = GetWorld().FindModule<RenderSystem>();
    if (!rs) return out;
    for (Component* hit : rs->RaycastAll(screen)) out.push_back(hit->gameObject());
    return out;
}

GameObject* EventSystem::RaycastTopmost(Vec2 screen) const {
    auto* rs = GetWorld().FindModule<RenderSystem>();
    Component* hit = rs ? rs->Raycast(screen) : nullptr;
    return hit ? hit->gameObject() : nullptr;
}

// --- Modules ---

EventSystem* BaseInputModule::System() const {
    // As the event system keeps its module: asked several times a frame.
    const uint64_t stamp = GetGameObject().TreeStamp();
    EventSystem* kept = system_.Get();
    if (systemKnown_ && stamp == systemStamp_ && (kept || !system_.WasSet())) return kept;
    kept = GetGameObject().GetComponent<EventSystem>();
    system_.Reset(kept);
    systemStamp_ = stamp;
    systemKnown_ = true;
    return kept;
}

// Example: with B and D under A and C under B, moving from C to D finds A in common, so C and then
// B get an exit and D an enter, while A hears nothing. Moving from a parent to its child sends the
// parent no exit. A null newEnter has no common ancestor, so the whole old chain is left.
void BaseInputModule::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter) return;
    // Leave the old chain up to the common ancestor, enter the new one down from it.
    GameObject* common = nullptr;
    for (GameObject* a = old; a && !common; a = a->Parent())
        for (GameObject* b = newEnter; b; b = b->Parent())
            if (a == b) { common = a; break; }
    for (GameObject* o = old; o && o != common; o = o->Parent()) {
        ExecuteOn<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
        // Handles whose object is gone are dropped along with the one just left.
        std::erase_if(data.hovered, [o](const Weak<GameObject>& w) { return w.Get() == o || !w; });
    }
    data.pointerEnter.Reset(newEnter);
    std::vector<GameObject*> chain;
    for (GameObject* o = newEnter; o && o != common; o = o->Parent()) chain.push_back(o);
    // The chain was gathered from the inside out; walking it backwards lets a parent enter before
    // its child.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        data.hovered.emplace_back(*it);
        ExecuteOn<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void BaseInputModule::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    EventSystem* es = System();
    const float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 10.0f;
    // With a threshold of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10
    // away.
    if (!data.dragging && (!data.useDragThreshold || Vec2::Distance(data.pressPosition, data.position) >= threshold)) {
        ExecuteOn<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // A drag that leaves the pressed object cancels its click.
        if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
            // The pressed object gets its OnPointerUp now; clearing pointerPress keeps the release
            // from sending a second one. When the pressed object is also the dragged one, it keeps
            // its click.
            ExecuteOn<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress.Reset();
            data.eligibleForClick = false;
        }
    }
    if (data.dragging && data.IsPointerMoving()) ExecuteOn<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(data); });
}

// Advances one pointer by one poll: raycast, press, drag, release, then hover. A press and release
// in the same poll are both handled, in that order. exitOnRelease is true for touches, which stop
// hovering when lifted, and false for the mouse.
void BaseInputModule::ProcessPointer(PointerEventData& data, Vec2 position, bool pressed, bool released, bool exitOnRelease) {
    EventSystem* es = System();
    data.system = es;
    data.delta = position - data.position;
    data.position = position;
    GameObject* hit = es ? es->RaycastTopmost(position) : nullptr;
    data.pointerCurrentRaycast.Reset(hit);

    if (pressed) {
        data.eligibleForClick = true;
        // The jump from the last known position to the press is not a movement.
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = position;
        HandleEnterExit(data, hit);
        // Pressing outside the selection clears it.
        if (es && HandlerFor<SelectHandler>(hit) != es->CurrentSelected()) es->SetSelectedGameObject(nullptr);
        GameObject* press = ExecuteHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that handles only clicks still becomes the pressed one, which the click test
        // at release needs.
        if (!press) press = HandlerFor<PointerClickHandler>(hit);
        const double now = GetWorld().GetTime().RealTime();
        // Measured from press to press on the same object: presses at 1.0, 1.2 and 1.6 count 1, 2
        // and 1. The comparison uses rawPointerPress because pointerPress is cleared at each
        // release.
        if (press && press == data.rawPointerPress.Get() && now - data.clickTime < 0.3) ++data.clickCount;
        else data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress.Reset(press);
        data.rawPointerPress.Reset(press);
        GameObject* drag = HandlerFor<DragHandler>(hit);
        if (!drag) drag = HandlerFor<BeginDragHandler>(hit);
        data.pointerDrag.Reset(drag);
    }

    // Runs before the release below, so the last movement reaches OnDrag ahead of OnEndDrag.
    if (!pressed && data.pointerDrag.Get()) ProcessDrag(data);

    if (released) {
        if (GameObject* press = data.pointerPress.Get())
            ExecuteOn<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        // OnPointerUp goes to the pressed object wherever the pointer is released; a click also
        // needs the release to hit that same object. pointerPress is read again because the
        // handler just called may have destroyed it.
        GameObject* clickHandler = HandlerFor<PointerClickHandler>(hit);
        if (GameObject* press = data.pointerPress.Get(); press && press == clickHandler && data.eligibleForClick)
            ExecuteOn<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
        if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
            ExecuteOn<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.pointerDrag.Reset();
        data.dragging = false;
        if (exitOnRelease) HandleEnterExit(data, nullptr);
    }
    // Skipped only for a lifted touch, which has just left everything and would otherwise enter
    // the hit object again.
    if (!exitOnRelease || !released) HandleEnterExit(data, hit);
}

bool StandaloneInputModule::SubmitPressed(const Input& in) {
    // Asked every frame while something is selected: no names are looked up in a frame
    // without a key going down or without a pad.
    if (in.AnyKeyDown() && (in.GetKeyDown("Return") || in.GetKeyDown("Keypad Enter"))) return true;
    if (in.ControllerCount() == 0) return false;
    // A pad's south button confirms, as the keyboard's Return does.
    const int south = Input::ControllerButtonCode("a");
    for (int id : in.Controllers())
        if (in.GetControllerButtonDown(id, south)) return true;
    return false;
}

void StandaloneInputModule::Process() {
    Input& in = Input::Of(GetWorld());
    std::vector<int> seen;
    for (const Touch& t : in.Touches()) {
        auto [it, fresh] = pointers_.try_emplace(t.id);
        PointerEventData& d = it->second;
        d.pointerId = t.id;
        // A new record starts at the touch, so its first delta is zero instead of a jump from the
        // default position.
        if (fresh) d.position = t.position;
        ProcessPointer(d, t.position, t.phase == Touch::Phase::Began, t.phase == Touch::Phase::Ended, true);
        if (t.phase != Touch::Phase::Ended) seen.push_back(t.id);
    }
    // Forgets touches that ended. The mouse's record has a negative id and stays, with its hover
    // and click count.
    std::erase_if(pointers_, [&](auto& kv) { return kv.first >= 0 && std::find(seen.begin(), seen.end(), kv.first) == seen.end(); });

    // The mouse is left out until it first moves or its button 0 changes, so one at rest causes no
    // hover; from then on it is processed at every poll.
    const bool mouseActive = mouseSeen_ || in.MouseDelta().x != 0 || in.MouseDelta().y != 0 || in.GetMouseButtonDown(0) ||
                             in.GetMouseButtonUp(0);
    if (mouseActive) {
        mouseSeen_ = true;
        auto [it, fresh] = pointers_.try_emplace(-1);
        PointerEventData& m = it->second;
        m.pointerId = -1;
        if (fresh) m.position = in.MousePosition();
        ProcessPointer(m, in.MousePosition(), in.GetMouseButtonDown(0), in.GetMouseButtonUp(0), false);
    }

    // Comes after the pointers, so a press in this poll that changed the selection also decides
    // who gets the submit.
    if (EventSystem* es = System(); es && es->CurrentSelected() && SubmitPressed(in)) {
        BaseEventData e;
        e.system = es;
        ExecuteOn<SubmitHandler>(es->CurrentSelected(), [&](SubmitHandler& h) { h.OnSubmit(e); });
    }
}

const PointerEventData* StandaloneInputModule::Pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

}  // namespace engine
