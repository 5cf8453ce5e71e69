#pragma once
#include <vector>

#include "engine/core/GameObject.h"

#include "ui/ROOT_PlayerController.h"

namespace Root {

class InputView;
class MinigamePopup;

// The controller the input manager makes for player 0. Outside gameplay and in minigames it
// interprets the frame itself: the back request, stick navigation among the current view's
// selectables, face buttons for the selection, the free cursor and the objectives panel on the
// bumpers, taps on world objects with a ClickCallback and taps inside a minigame popup.
class ROOT_PlayerUIController : public ROOT_PlayerController {
public:
    // The physics layer of the clickable objects inside a minigame popup.
    static constexpr int MINIGAME_MASK = 9;
    static constexpr int TOP_PRIORITY_FACTOR = 100;
    static constexpr int HINT_PRIORITY_FACTOR = 1;
    static constexpr int ORDERED_PRIORITY_FACTOR = 1;
    // How far the direction search looks, in world units.
    static constexpr float kConeReach = 20;
    static constexpr float kMaxRepeatTime = 0.4f;

    void Init(InputPlayer* player) override;
    void Activate() override;
    void Deactivate() override;
    void HandleInput(float deltaTime) override;
    engine::GameObject* GetTargetSceneObject() override;
    using ROOT_PlayerController::GetTargetSceneObject;
    void Clear() override;
    void GetInput() override;
    void InterpreteInput(float deltaTime) override;

    // Reported and ignored for an object outside the current view.
    void SetSelectableObject(SelectableObject* selectable);
    void ClearCurSelectedObject();
    void DeselectSelectedObject() { ClearCurSelectedObject(); }
    // Scrolls the nearest scroll view around the selectable until it is wholly in view.
    static void RevealInScrollView(SelectableObject& selectable);
    // Its own CanBeSelected, not the current selection, and no controller has it.
    bool CanBeSelected(const SelectableObject* selectable) const;

    // --- Stick navigation ---
    // Whether this frame's stick or face button was handled; once a frame.
    bool TryHandleCurrentSelectableObject();
    // The direction search from the selection; true when it selected something.
    bool TryHandleDirection(engine::Vec2 axis);
    // One cone: cuts candidates more than the dead-zone angle off the cone's axis out of the
    // list itself, then returns the reachable one nearest the selection, or null.
    SelectableObject* GetClosestReachableSelectableObject(float startAngle, float endAngle,
                                                          std::vector<SelectableObject*>& candidates);
    static SelectableObject* GetClosest(engine::Vec2 start, const std::vector<SelectableObject*>& candidates);
    // A point on an edge counts as inside.
    static bool PointInTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
    // Both parameters in [0, 1]; parallel segments never cross.
    static bool LineSegmentsIntersection(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4,
                                         engine::Vec2& intersection);

    // --- Minigame popups ---
    // The popup's object gives the picture (its first child) and the popup camera.
    void PassInput(MinigamePopup* popup, engine::GameObject* popupObject = nullptr);
    void ReleaseInput() { PassInput(nullptr); }
    MinigamePopup* ActivePopup() const { return _activePopup; }

    bool GetRightBumperDown() const;
    bool GetRightBumperUp() const;
    bool GetLeftBumperDown() const;
    bool GetLeftBumperUp() const;
    static bool IfUseController();
    bool IfCursorActive() const;
    bool IfControllerInputValid() const;
    void SavePrevInput();

    static float GetAngle(engine::Vec2 a, engine::Vec2 b);
    static float GetDistance(engine::Vec2 a, engine::Vec2 b);
    static float Sign(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);

    // The repeat timer, for those who watch it.
    float CurrentRepeatTime() const { return _currRepeatTime; }
    float NextRepeatTime() const { return _nextRepeatTime; }
    AxisDirection PreviousDirection() const { return _previousDirection; }

private:
    void HandleCursorVisibility();
    void ProcessInputOnObjectivesUI();
    void ProcessInputInPopup(ActionButtonEventType eventType);
    InputView* CurrentView() const;

    AxisDirection _previousDirection{};
    ActionButtonEventType _previousEventType{};
    ActionButtonType _previousButtonType{};
    float _maxDeadZoneAngle = 70;
    float _currRepeatTime = 0;
    float _nextRepeatTime = kMaxRepeatTime;
    float _minRepeatTime = 0.09f;
    float _repeatTimeBoost = 5;
    MinigamePopup* _activePopup = nullptr;
    engine::Weak<engine::GameObject> _popupObject;
};

}  // namespace Root
