#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/input/InputMap.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Root {

enum class ActionButtonType : int;
enum class ActionButtonEventType : int;
enum class AxisDirection : int;
class ClickCallback;
class InputPlayer;
class SelectableObject;

// One player's controller: reads the player's named actions, axes and the mouse each frame
// and turns them into the game's reactions. Outside gameplay (and in minigames) it interprets
// them itself; during gameplay it hands them to the current mechanic's controller.
class ROOT_PlayerController {
public:
    // The pick's radius around the pointer, in world units.
    static constexpr float INPUT_RADIUS = 0.3f;
    static constexpr int DISTANCE_PRIORITY_FACTOR = 1;
    // Selection proxies of slots sit on this layer; picking never sees them.
    static constexpr int kSlotProxyLayer = 12;

    ROOT_PlayerController();
    virtual ~ROOT_PlayerController();
    ROOT_PlayerController(const ROOT_PlayerController&) = delete;
    ROOT_PlayerController& operator=(const ROOT_PlayerController&) = delete;

    SelectableObject* CurSelectedObject() const { return _curSelectedObject.Get(); }

    // --- Virtual operations, in this order ---
    virtual void Init(InputPlayer* player);
    virtual void Activate() { _isActive = true; }
    virtual void Deactivate() { _isActive = false; }
    // Run by the input manager every frame for each active controller.
    virtual void HandleInput(float deltaTime);
    // Null in the base.
    virtual engine::GameObject* GetTargetSceneObject() { return nullptr; }
    virtual void Clear() {}
    // Reads this frame's stick, direction and face button.
    virtual void GetInput();
    // The back request; the UI controller adds navigation and picking.
    virtual void InterpreteInput(float deltaTime);

    virtual void RefreshMechanic(const std::string&) {}

    // Active, and the current view lets this player act.
    bool IsActive() const;
    InputPlayer* Player() const { return _inputPlayer; }
    // The player's id, 0 without a player.
    int PlayerId() const;

    // The pointer's screen position as a world point of the main camera.
    engine::Vec3 MousePosition() const;
    // A press outside gameplay ends the tutorial hint waiting for it: any press when the hint
    // points only, else a press on its object. In gameplay the mechanic's controller does this.
    void PassPressToTutorialHint(engine::Vec3 worldPoint);
    // ("Move Horizontal", "Move Vertical").
    engine::Vec2 GetAxisVector() const;
    // The input map's action of a face button; empty for None or any other value.
    static std::string GetButtonName(ActionButtonType type);
    // Sets this frame's event from that action (pressed, held, released), else from the
    // primary mouse button; answers the type only when the action did.
    ActionButtonType GetButtonByType(ActionButtonType type);
    // The first face button of Down, Up, Right, Left that answers; None otherwise.
    ActionButtonType GetButton();
    // "Escape" pressed this frame.
    bool GetEscapeInput() const;
    // "Menu" (a pad's start) pressed this frame.
    bool GetMenuInput() const;
    // The back request: offered to the open popups, the web view and the state machine,
    // unless a tutorial's button blocker covers the screen with no popup above it.
    void HandleBackKey();
    // Start: in a level it pauses (and resumes from the pause menu); elsewhere it presses the
    // selected button as the south button does.
    void HandleMenuKey();

    // The world object under the point: every 2D collider within INPUT_RADIUS except those
    // on the slot-proxy layer; the nearest by bounds when several.
    engine::GameObject* GetTargetSceneObject(engine::Vec3 mousePosition);
    // The collider whose bounds are nearest the point; equal scores keep the earlier one.
    static engine::Collider2D* GetBestTarget(engine::Vec3 point, const std::vector<engine::Collider2D*>& colliders);
    // Delivers this frame's event to the object's ClickCallback, if it may take it.
    void CallMouseEvent(engine::GameObject* target, ActionButtonEventType eventType);
    // The button blocker decides what a click may reach while it is shown.
    static void ClickOnCallback(ClickCallback* callback, ActionButtonEventType eventType);
    // The distance from a point to a rectangle; 0 inside it.
    static float DistanceToBounds(engine::Vec2 p, const engine::Rect& r);

    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void GetNextEventTutorialBlock(bool value) { hasBock = value; }

    // This frame's reading.
    ActionButtonType ButtonType() const { return _buttonType; }
    ActionButtonEventType EventType() const { return _actionButtonEventType; }
    engine::Vec2 AxisVector() const { return _axisVector; }
    AxisDirection Direction() const { return _axisDirection; }

protected:
    engine::Weak<SelectableObject> _curSelectedObject;
    bool _isActive = false;
    ActionButtonEventType _actionButtonEventType{};
    InputPlayer* _inputPlayer = nullptr;
    // The picture and camera of the minigame popup that has the input.
    engine::Weak<engine::RectTransform> _popupImageRectTransform;
    engine::Weak<engine::Camera> _popupCamera;
    engine::Vec2 _axisVector;
    AxisDirection _axisDirection{};
    ActionButtonType _buttonType{};
    // Reused by every pick.
    std::vector<engine::Collider2D*> _collidersWithinCircle;
    bool hasBock = false;
    // The actions and axes read every frame, found in the map once.
    engine::InputMap::AxisRef _moveHorizontal{"Move Horizontal"}, _moveVertical{"Move Vertical"};
    engine::InputMap::ActionRef _escapeAction{"Escape"}, _menuAction{"Menu"};
    engine::InputMap::ActionRef _showCursorAction{"Show Cursor"}, _activateMapAction{"Activate Map"};

private:
    // GetButtonName's action, kept; null for None or any other value.
    const engine::InputMap::ActionRef* FaceAction(ActionButtonType type) const;
    engine::InputMap::ActionRef _faceActions[4]{engine::InputMap::ActionRef{"Action Down"}, engine::InputMap::ActionRef{"Action Right"},
                                                engine::InputMap::ActionRef{"Action Left"}, engine::InputMap::ActionRef{"Action Up"}};
    // The hub the handlers were added to, and how to take each off again.
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Root
