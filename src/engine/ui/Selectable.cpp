/*
 * Keeps one visual state per widget and builds buttons, toggles and exclusive toggle groups on it.
 * Pointer and selection handlers set a flag and call RefreshState, which derives the state again
 * and tints the target graphic when it differs from the last one applied. Clicks and submits take
 * effect when the widget is active and interactable. Toggles join their group while enabled;
 * switching one on goes through Set, which has the group switch its siblings off.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/core/World.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && GroupsAllow(); }

// The answer is looked up again when the world's generation moves. groupsKnown_ covers the first
// call, when a generation of 0 would match the initial groupsGeneration_ and pass off the default
// as a result.
bool Selectable::GroupsAllow() const {
    const uint64_t now = GetWorld().Generation();
    if (!groupsKnown_ || groupsGeneration_ != now) {
        groupsAllow_ = GroupsAllowInteraction(GetGameObject());
        groupsGeneration_ = now;
        groupsKnown_ = true;
    }
    return groupsAllow_;
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: a pressed widget that is also selected and hovered reads Pressed,
    // and on release falls back to Selected, not Highlighted.
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (hasSelection_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::Current(GetWorld()); es && !es->AlreadySelecting()) es->SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable() {
    // Clears the flags so that a widget disabled under a held pointer does not come back pressed.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    RefreshState();
}

void Selectable::Update() {
    RefreshState();
    // Between frames only interactable (which wakes it) and the groups' gates (a new
    // Generation) move the state; pointer and selection events refresh it themselves.
    DozeUpdate();
}

void Selectable::RefreshState() {
    State s = CurrentState();
    // applied_ starts as Normal, so without appliedOnce_ the first refresh of a normal widget
    // would return here and normalColor would not reach the graphic.
    if (appliedOnce_ && s == applied_) return;
    applied_ = s;
    appliedOnce_ = true;
    DoStateTransition(s);
}

void Selectable::DoStateTransition(State state) {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c = normalColor;
    switch (state) {
        case State::Normal: c = normalColor; break;
        case State::Highlighted: c = highlightedColor; break;
        case State::Pressed: c = pressedColor; break;
        case State::Selected: c = selectedColor; break;
        case State::Disabled: c = disabledColor; break;
    }
    // The multiplier scales alpha too: disabledColor's 0.5 with a multiplier of 2 gives 1.
    g->SetStateTint({c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a * colorMultiplier});
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != 0) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable: CurrentState tests Disabled first, and reports Pressed
    // if the widget becomes interactable while still held.
    pointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != 0) return;
    pointerDown_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    RefreshState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    RefreshState();
}

// --- Button ---

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != 0) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

// --- Toggle ---

void Toggle::SetGroup(ToggleGroup* g) {
    if (joined_) joined_->Unregister(*this);
    joined_ = nullptr;
    group = g;
    // A disabled toggle just remembers the group; OnEnable joins it later.
    if (g && IsActiveAndEnabled()) {
        g->Register(*this);
        joined_ = g;
        if (isOn) g->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get()) {
        g->Register(*this);
        joined_ = g;
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (joined_) joined_->Unregister(*this);
    joined_ = nullptr;
    Selectable::OnDisable();
}

void Toggle::Start() {
    // Settles a group loaded with several toggles on, without events. The first to start switches
    // the other registered ones off, so their own Start finds isOn false and does nothing.
    if (joined_ && isOn) joined_->NotifyToggleOn(*this, false);
}

void Toggle::OnFieldsLoaded() { ShowGraphic(); }

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    ToggleGroup* g = joined_;
    // The last toggle of a group that forbids all-off stays on.
    if (!on && g && !g->allowSwitchOff && IsActiveAndEnabled()) {
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) otherOn = true;
        if (!otherOn) return;
    }
    // State and graphic change before any event, so a listener on a sibling being switched off
    // already finds this one on. The siblings' events come before this toggle's own.
    isOn = on;
    ShowGraphic();
    if (on && g) g->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Raise(isOn);
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == 0) InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

// --- ToggleGroup ---

void ToggleGroup::Register(Toggle& t) {
    for (auto& w : toggles_)
        if (w.Get() == &t) return;
    toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    std::erase_if(toggles_, [&](const Weak<Toggle>& w) { return !w || w.Get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, since a listener may enable or disable toggles and so change toggles_ in
    // mid-loop.
    for (auto& w : std::vector<Weak<Toggle>>(toggles_)) {
        Toggle* t = w.Get();
        if (!t || t == &toggle || !t->isOn) continue;
        t->isOn = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Raise(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& w : toggles_)
        if (Toggle* t = w.Get(); t && t->isOn) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Without this, Set would refuse to switch off the last toggle still on.
    allowSwitchOff = true;
    for (auto& w : std::vector<Weak<Toggle>>(toggles_))
        if (Toggle* t = w.Get()) t->Set(false, notify);
    allowSwitchOff = old;
}

}  // namespace engine
