#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "ui/InputEnums.h"

namespace Root {

class SelectableObject;

// A screen that takes controller or keyboard input: every popup, menu, minigame and bubble.
// It owns the selectables the controller selection moves among, the one to select first and
// what each player had selected when another view replaced it.
class InputView : public engine::Component {
public:
    static constexpr int kPlayerCount = 4;

    InputView() = default;

    // Cone widths in degrees the directional search tries after baseAngle.
    std::vector<int> rayiterations{60, 90};
    int baseAngle = 45;
    // Entries are scene components owned by the scene; a destroyed one reads as null until
    // RefreshView drops it.
    std::vector<engine::Weak<SelectableObject>> SelectableObjects;
    // Holding the stick in one direction repeats the selection move.
    bool _supportHoldingButton = false;
    // Selected when the view becomes current and the player remembers nothing in it.
    engine::Weak<SelectableObject> StartSlot;
    ControlType Control = ControlType::Singleplayer;

    bool SupportHoldingButton() const { return _supportHoldingButton; }
    // Each player's selection at the moment another view replaced this one.
    std::array<engine::Weak<SelectableObject>, kPlayerCount>& LastSelectableObjects() { return _lastSelectableObjects; }
    const std::array<engine::Weak<SelectableObject>, kPlayerCount>& LastSelectableObjects() const {
        return _lastSelectableObjects;
    }

    // --- Virtual operations, in this order ---
    // Collects the selectables of the view's object tree; popups and menus extend it.
    virtual void Init();
    // Nothing calls it; kept for views that want a hook.
    virtual void OnViewClose() {}
    // Runs when the manager returns to this view.
    virtual void OnViewReturn() {}
    // The first entry that may be selected, or null.
    virtual SelectableObject* GetDefaultSelectableObject();
    // Sets which controllers act in this view.
    virtual void OnViewActivate();

    // Every SelectableObject on this object and its descendants, inactive ones included, in
    // hierarchy order, replaces the list.
    void CollectSelectableObjectsFromChildren();
    // A null start slot is reported and stored all the same.
    void OverrideStartSlot(SelectableObject* slot);
    void AddSlotsToView(const std::vector<SelectableObject*>& slots);
    void AddSlotsToView(const std::vector<engine::Weak<SelectableObject>>& slots);
    void AddSlotToView(SelectableObject* slot);
    // Removes the first occurrence.
    void RemoveSlotFromView(SelectableObject* slot);
    SelectableObject* GetStartSelectableObject() const { return StartSlot.Get(); }
    std::vector<engine::Weak<SelectableObject>>& GetAllSelectableObjects() { return SelectableObjects; }
    // Drops destroyed entries.
    void RefreshView();
    void ClearView() { SelectableObjects.clear(); }
    // Forgets every player's remembered selection.
    void Reset();
    void SaveLastSeenSelectableObject(int playerIndex, SelectableObject* selectable);
    bool HasSelectableObject(const SelectableObject* selectable) const;
    // Hands the event to every active entry that takes input without being selected; each one
    // is asked, whatever the others answer.
    void ProcessInputForDontRequireSelectButtons(ActionButtonType button, ActionButtonEventType eventType);
    void ProcessDirectionInputForDontRequireSelectButtons(AxisDirection direction, AxisDirection previousDirection,
                                                          ActionButtonEventType eventType);
    // Goes back through the manager only when this view is the current one.
    void ReturnToPreviousView();
    // Deactivates every controller, then activates player 0 unless Control is None.
    void SetPlayersHanlders();

private:
    std::array<engine::Weak<SelectableObject>, kPlayerCount> _lastSelectableObjects;
};

}  // namespace Root
