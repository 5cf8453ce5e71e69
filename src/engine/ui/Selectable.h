#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/Watched.h"
#include "engine/core/Weak.h"

namespace engine {

class Graphic;

// Base of interactive widgets: tracks hover, press and selection and tints its target
// graphic by state. Subclasses override the hooks and call the base versions.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    // A write that changes it wakes the widget's Update, which otherwise dozes while nothing
    // it reads moves.
    static void WakeOnChange(Selectable& s) { s.WakeUpdate(); }
    Watched<bool, Selectable, &Selectable::WakeOnChange> interactable{*this, true};
    Transition transition = Transition::ColorTint;
    Weak<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;

    // Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    bool HasSelection() const { return hasSelection_; }
    // Makes this the event system's selection.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Dozes once the state is applied: an override with work of its own calls RefreshState
    // instead.
    void Update() override;

protected:
    // Applies the state's tint; called when the state may have changed.
    virtual void DoStateTransition(State state);
    void RefreshState();

private:
    // What the canvas groups above allow, kept while the world's tree stands (a group's gate
    // changing starts a new one): every widget asks each frame.
    bool GroupsAllow() const;
    bool pointerInside_ = false, pointerDown_ = false, hasSelection_ = false;
    State applied_ = State::Normal;
    bool appliedOnce_ = false;
    mutable bool groupsKnown_ = false, groupsAllow_ = true;
    mutable uint64_t groupsGeneration_ = 0;
};

// Raises onClick when clicked or submitted while interactable.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    Event<> onClick;

    // What a click does: raises onClick when active and interactable.
    virtual void Press();
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
};

class ToggleGroup;

// On or off; its graphic (a checkmark) shows when on. In a group, turning one on turns the
// others off.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    bool isOn = true;
    Weak<Graphic> graphic;
    Weak<ToggleGroup> group;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnFieldsLoaded() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    void InternalToggle();
    ToggleGroup* joined_ = nullptr;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Weak<Toggle>>& Toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    std::vector<Weak<Toggle>> toggles_;
};

}  // namespace engine
