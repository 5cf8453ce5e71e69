#pragma once
// engine/input: mouse, touch, keyboard and controllers read each frame, scripted input,
// and the input map of named actions and axes. Needs core, io (the map file) and render
// (the screen size); SDL2 for events.

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/TextHash.h"

namespace engine {

class World;
class ScriptedInput;

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int id = 0;  // small number, stable while the finger is down
    Vec2 position;
    Vec2 delta;
    Phase phase = Phase::Began;
};

// Feeds input into the module once per frame (the window's event queue, a script).
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Feed(class Input& input) = 0;
};

// The per-world input module: keyboard, mouse, touches and game controllers, with what was
// pressed, held and released this frame. Read in FramePhase::Input from SDL's event queue
// (when a window runs) and from the scripted source (tests, headless runs). Screen positions
// are pixels from the bottom-left corner, y up. Keys are named as SDL names scancodes
// ("Return", "Escape", "A", "Left"), controller buttons and axes as SDL's game controller
// names ("a", "dpup", "leftx").
class Input {
public:
    static constexpr int kMaxControllers = 8;

    explicit Input(World& world);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    static Input& Of(World& world);

    // --- Keyboard ---
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    static int KeyCode(std::string_view name);  // -1 for an unknown name
    bool GetKey(int code) const;
    bool GetKeyDown(int code) const;
    bool GetKeyUp(int code) const;
    // A key went down this frame: callers that test many keys by name skip them all otherwise.
    bool AnyKeyDown() const { return keysDownCount_ > 0; }
    bool AnyKeyHeld() const { return keysHeldCount_ > 0; }
    // No key, mouse button or pad button is held, went down or came up this frame, and no
    // pad is connected: named actions answer no without reading their bindings.
    bool ButtonsQuiet() const {
        return keysHeldCount_ == 0 && keysDownCount_ == 0 && keysUpCount_ == 0 && controllerCount_ == 0 && !AnyMouseButton();
    }
    // UTF-8 text typed this frame.
    const std::string& TypedText() const { return typed_; }
    // Asks the platform for text input (on-screen keyboards, composition).
    void SetTextInputActive(bool active);
    bool TextInputActive() const { return textInput_; }
    // The system clipboard when a window runs; the text is kept here as well, so headless
    // runs read back what was copied.
    void SetClipboardText(const std::string& text);
    const std::string& ClipboardText() const { return clipboard_; }

    // --- Mouse ---
    Vec2 MousePosition() const { return mouse_; }
    Vec2 MouseDelta() const { return mouse_ - lastMouse_; }
    Vec2 MouseScroll() const { return scroll_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    // --- Touches, in the order they began ---
    const std::vector<Touch>& Touches() const { return touches_; }

    // --- Controllers: ids are the order of connection (first free slot) ---
    std::vector<int> Controllers() const;
    bool ControllerConnected(int id) const;
    int ControllerCount() const { return controllerCount_; }
    bool GetControllerButton(int id, std::string_view button) const;
    bool GetControllerButtonDown(int id, std::string_view button) const;
    bool GetControllerButtonUp(int id, std::string_view button) const;
    float GetControllerAxis(int id, std::string_view axis) const;  // -1..1
    bool GetControllerButton(int id, int button) const;
    bool GetControllerButtonDown(int id, int button) const;
    bool GetControllerButtonUp(int id, int button) const;
    float GetControllerAxis(int id, int axis) const;
    static int ControllerButtonCode(std::string_view name);
    static int ControllerAxisCode(std::string_view name);
    Event<int> controllerConnected;
    Event<int> controllerDisconnected;

    // Raised after each frame's input has been read (the UI event system runs here).
    Event<> polled;
    // The window was closed or the platform asked to quit.
    bool QuitRequested() const { return quit_; }

    // The scripted source of this world, made on first use.
    ScriptedInput& Script();
    void AddSource(std::shared_ptr<InputSource> source);

    // --- Raw events, for sources ---
    void OnKey(int code, bool down);
    void OnMouseMove(Vec2 position);
    void OnMouseButton(int button, bool down);
    void OnScroll(Vec2 amount);
    void OnTouch(int id, Vec2 position, bool down, bool up);
    void OnText(std::string_view utf8);
    void OnControllerAdded(int id);
    void OnControllerRemoved(int id);
    void OnControllerButton(int id, int button, bool down);
    void OnControllerAxis(int id, int axis, float value);
    void OnQuit();

    // Runs one frame's reading: clears this frame's edges, feeds every source, raises polled.
    void Poll();

private:
    struct Controller {
        bool connected = false;
        std::array<bool, 32> held{}, down{}, up{};
        std::array<float, 8> axes{};
    };
    void PumpWindowEvents();
    // Names asked for by value, resolved once each: SDL's lookups compare every name it knows.
    // Hashed: the debug keys alone ask for some forty names a frame.
    struct NameCodes {
        TextMap<int> known;
        int Find(std::string_view name, int (*resolve)(std::string_view));
    };

    World& world_;
    mutable NameCodes keyNames_, buttonNames_, axisNames_;
    std::vector<bool> keys_, keysDown_, keysUp_;
    int keysDownCount_ = 0, keysUpCount_ = 0, keysHeldCount_ = 0;
    std::array<bool, 3> buttons_{}, buttonsDown_{}, buttonsUp_{};
    bool AnyMouseButton() const {
        for (size_t i = 0; i < 3; ++i)
            if (buttons_[i] || buttonsDown_[i] || buttonsUp_[i]) return true;
        return false;
    }
    Vec2 mouse_, lastMouse_, scroll_;
    std::vector<Touch> touches_;
    std::array<Controller, kMaxControllers> controllers_;
    int controllerCount_ = 0;
    std::map<int64_t, int> sdlControllers_;  // SDL instance id -> our id
    std::map<int64_t, int> sdlFingers_;      // SDL finger id -> touch id
    std::string typed_;
    std::string clipboard_;
    bool textInput_ = false;
    bool quit_ = false;
    std::vector<std::shared_ptr<InputSource>> sources_;
    std::shared_ptr<ScriptedInput> script_;
};

// Input for tests and headless runs: each call queues frames after those already queued;
// one queued frame is played per world frame.
class ScriptedInput : public InputSource {
public:
    ScriptedInput& MoveMouse(Vec2 to);
    ScriptedInput& Press(Vec2 at, int button = 0);
    ScriptedInput& Release(int button = 0);
    ScriptedInput& Click(Vec2 at, int button = 0);
    // Press at from, move in `steps` frames to `to`, release there.
    ScriptedInput& Drag(Vec2 from, Vec2 to, int steps = 6, int button = 0);
    ScriptedInput& Touch(int id, Vec2 from, Vec2 to, int steps = 6);
    ScriptedInput& Tap(int id, Vec2 at);
    ScriptedInput& Type(std::string utf8);
    ScriptedInput& Key(std::string name);  // down this frame, up the next
    ScriptedInput& KeyDown(std::string name);
    ScriptedInput& KeyUp(std::string name);
    ScriptedInput& ConnectController(int id);
    ScriptedInput& DisconnectController(int id);
    ScriptedInput& ControllerButton(int id, std::string name, bool down);
    ScriptedInput& ControllerAxis(int id, std::string name, float value);
    ScriptedInput& Quit();
    ScriptedInput& Wait(int frames = 1);

    bool Done() const { return frames_.empty(); }
    size_t PendingFrames() const { return frames_.size(); }
    void Feed(Input& input) override;

private:
    using Step = std::function<void(Input&)>;
    ScriptedInput& Frame(std::vector<Step> steps);
    std::deque<std::vector<Step>> frames_;
};

}  // namespace engine
