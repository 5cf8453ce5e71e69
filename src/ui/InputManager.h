#pragma once
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/input/InputMap.h"
#include "core/ITextTyping.h"
#include "ui/InputEnums.h"
#include "ui/LineDrawer.h"

namespace engine {
class GameObject;
class Input;
class StandaloneInputModule;
}  // namespace engine

namespace Root {

class ControllerCursor;
class FlyingSelectionFrame;
class InputPlayer;
class InputView;
class MinigamePopup;
class ReticleCursorInputModule;
class ROOT_PlayerUIController;
class SelectableObject;
class TimelineEvent;

// One player's look: the selection frame that follows its selection and its colour.
struct PlayerConfig {
    engine::Weak<FlyingSelectionFrame> selectionFrame;
    engine::Color color = engine::Color::White();
};

// Owns input for the whole game: the current input view and the views under it, each
// player's selection across view changes, the per-player controllers (run every frame),
// stick-to-direction mapping, the tutorial blocker and whether a press is meant for the UI.
class InputManager : public engine::Component, public ITextTyping {
public:
    using AxisDirection = Root::AxisDirection;
    using PlatfromControllerButton = Root::PlatfromControllerButton;
    static constexpr int kMaxViewStack = 4;

    // Index = player index. Shared so this header needs no controller definition.
    std::vector<std::shared_ptr<ROOT_PlayerUIController>> currentPlayerControllers;
    // Null until the first view is set.
    engine::Weak<InputView> CurrentView;
    // The views under the current one, oldest first; never more than kMaxViewStack.
    std::list<engine::Weak<InputView>> _viewStack;
    float _diagonalAxisZoneSize = 45;
    // Stick vectors this long or shorter give no direction.
    float axisDeadZone = 0.25f;
    // Index = player id.
    std::vector<std::unique_ptr<InputPlayer>> _inputPlayers;
    engine::Weak<engine::StandaloneInputModule> standaloneInputModule;
    engine::Weak<ReticleCursorInputModule> reticleCursorInputModule;
    engine::Weak<ControllerCursor> controllerCursor;
    // The text field that has focus; the debug shortcuts stay quiet while one does.
    engine::Weak<engine::Component> activeInputField;
    // A tutorial span of the script is running (written by the story timeline).
    bool _tutorialBlockActive = false;
    // The timeline plays a block that is a tutorial event (written by the story timeline).
    bool operativeTutorialBlocker = false;
    engine::Weak<TimelineEvent> _tutorialTE;
    engine::Weak<engine::GameObject> _tutorialGO;
    std::function<void()> _tutorialAction;
    // Index = player id.
    std::vector<PlayerConfig> playerConfigs;
    // A UI button took this frame's press; the controllers skip one frame.
    bool _inputServedUI = false;
    // Gameplay clicks are allowed (level states and the level pause write it).
    bool controlAllowed = false;
    const engine::Input* mouse = nullptr;
    LineDrawer lineDrawerA, lineDrawerB;

    InputManager();
    ~InputManager() override;

    bool Initialized() const { return _initialized; }
    bool InputServedUI() const { return _inputServedUI; }
    // Also true while a tutorial timeline event waits for its click.
    bool TutorialBlockActive() const;
    void TutorialBlockActive(bool value) { _tutorialBlockActive = value; }
    // The active text field is live and has focus.
    bool TextFieldTakesTyping() const override;

    // Players from the engine's input map, one controller for player 0, frames and cursor.
    virtual void Init();
    void Update() override;

    // The last device the players used was the mouse or a touch (the selection frames stay
    // hidden) rather than a key, button or stick of the input map.
    bool PointerInUse() const { return _pointerInUse; }
    void SetPointerInUse(bool inUse);

    // --- Views ---
    void SetView(InputView* view);
    // Reactivates the newest view under the current one; reported and ignored when none is left.
    void ReturnToPreviousView();
    // A view that leaves while another is over it is taken off the stack: returning must not
    // reactivate it.
    void ForgetView(InputView* view);

    // --- Selection ---
    void SetSelectableObject(int playerId, SelectableObject* selectable);
    // For every active player.
    void SetSelectableObject(SelectableObject* selectable);
    void DeselectSelectedObject(int playerId);
    void DeselectSelectedObjects();
    // True when any controller, active or not, has it selected.
    bool CheckIfOccupy(const SelectableObject* selectable) const;
    void Hover(SelectableObject*) {}
    void RestetFrames();

    // --- Controllers ---
    std::vector<ROOT_PlayerUIController*> GetActiveControllers() const;
    std::vector<std::shared_ptr<ROOT_PlayerUIController>>& GetAllControllers() { return currentPlayerControllers; }
    void ActivateAll();
    void DeactivateAll();
    void ActivatePlayer(int id);
    void AddPlayerController();
    void SetSingleplayerInput();
    void RefreshPlayerControllerMechanic(const std::string& mechanic);
    // An open minigame popup takes every controller's pointer input, and gives it back. The
    // popup's object is where its picture is found (this layer cannot see the popup's type).
    void PassInput(MinigamePopup* popup, engine::GameObject* popupObject = nullptr);
    void ReleaseInput();

    // --- Directions ---
    AxisDirection GetAxisDirection(engine::Vec2 axis) const;
    // Angle in degrees from up, counter-clockwise positive, -180..180.
    AxisDirection AngleToDirection(float angle) const;
    static AxisDirection GetPreviousDirection(AxisDirection direction);
    static AxisDirection GetNextDirection(AxisDirection direction);

    // The pointer's screen position as a world point of the main camera.
    engine::Vec3 MousePosition() const;

    // --- Tutorial blocker ---
    void SetTutorialBlocker(TimelineEvent* tutorialEvent, engine::GameObject* go);
    void GetTutorialBlocker(TimelineEvent*& tutorialEvent, engine::GameObject*& go) const;
    void SetTutorialBlocker(engine::GameObject* go, std::function<void()> tutorialAction);
    void GetTutorialBlocker(std::function<void()>& tutorialAction, engine::GameObject*& go) const;
    void SetOperativeTutorialBlocker(bool value) { operativeTutorialBlocker = value; }
    void GetOperativeTutorialBlocker(bool& value) const { value = operativeTutorialBlocker; }
    // Finishes the waiting tutorial event and tells the controllers which object it wanted.
    void ForceTutorialClick();
    // Forgets the blocker when a level's content is cleared; the tutorial action stays.
    void Clear();

    // A UI button took this frame's press away from gameplay.
    void SetInputServedUI(engine::GameObject* callerObject);
    // False for a press or release of this frame that lands on the UI.
    bool IsObjectInputValid(InputMode mode) const;

    // Draws the two debug rays for 0.1 s of real time.
    engine::Routine DebugRay(engine::Vec2 start, engine::Vec2 endA, engine::Vec2 endB);

private:
    // Makes view current and gives each active player its remembered or start selection.
    void OnSetView(InputView* view);
    // Notes this frame's device: a pointer press, or a key, button or stick of player 0.
    void TrackDevice();

    bool _initialized = false;
    bool _pointerInUse = false;
    // Of the names TrackDevice reads, those the input map has (string literals).
    std::vector<engine::InputMap::ActionRef> _trackedActions;
    std::vector<engine::InputMap::AxisRef> _trackedAxes;
};

}  // namespace Root
