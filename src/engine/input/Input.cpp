/*
 * Gathers each frame's keyboard, mouse, touch and controller state from SDL events and added
 * sources, and plays queued scripts through the same entry points. Poll runs in the input phase:
 * it clears the last frame's edges, drains the SDL queue, feeds the sources and then raises
 * polled. SDL events and scripts both end in the On... methods, which check ranges and work out
 * down and up edges by comparing with the held state. The getters read that state, so answers hold
 * from one Poll to the next unless a raw event method is called in between.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ReportOnce.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/World.h"

namespace engine {

namespace {
void ReportUnknown(const std::string& what) { ReportOnce::Warn("input " + what, what); }
}  // namespace

// The key tables are indexed by SDL scancode. The system registered here captures this, so the
// module must stay at its address and outlive the last run of the input phase.
Input::Input(World& world)
    : world_(world), keys_(SDL_NUM_SCANCODES), keysDown_(SDL_NUM_SCANCODES), keysUp_(SDL_NUM_SCANCODES) {
    world_.AddSystem(FramePhase::Input, [this] { Poll(); });
}

Input::~Input() {
    for (auto& [instance, id] : sdlControllers_)
        if (SDL_GameController* gc = SDL_GameControllerFromInstanceID(static_cast<SDL_JoystickID>(instance))) SDL_GameControllerClose(gc);
}

Input& Input::Of(World& world) { return world.Module<Input>(); }

namespace {
// SDL's name lookups; an unknown name is reported once and reads as -1.
template <class Code>
int CodeOf(std::string_view name, Code (*lookup)(const char*), Code invalid, const char* what) {
    std::string n(name);
    Code code = lookup(n.c_str());
    // SDL's invalid value differs between lookups (SDL_SCANCODE_UNKNOWN is 0, the controller ones
    // are -1), so it is mapped to a single -1 that the range checks in the getters and On...
    // methods reject.
    if (code == invalid) {
        ReportUnknown(std::string("Unknown ") + what + " '" + n + "'");
        return -1;
    }
    return static_cast<int>(code);
}
}  // namespace

int Input::KeyCode(std::string_view name) { return CodeOf(name, &SDL_GetScancodeFromName, SDL_SCANCODE_UNKNOWN, "key name"); }

int Input::ControllerButtonCode(std::string_view name) {
    return CodeOf(name, &SDL_GameControllerGetButtonFromString, SDL_CONTROLLER_BUTTON_INVALID, "controller button");
}

int Input::ControllerAxisCode(std::string_view name) {
    return CodeOf(name, &SDL_GameControllerGetAxisFromString, SDL_CONTROLLER_AXIS_INVALID, "controller axis");
}

// Code -1 fails the range check, so an unknown name reads as a key that is not pressed.
bool Input::GetKey(int code) const { return code >= 0 && code < static_cast<int>(keys_.size()) && keys_[static_cast<size_t>(code)]; }
bool Input::GetKeyDown(int code) const { return code >= 0 && code < static_cast<int>(keys_.size()) && keysDown_[static_cast<size_t>(code)]; }
bool Input::GetKeyUp(int code) const { return code >= 0 && code < static_cast<int>(keys_.size()) && keysUp_[static_cast<size_t>(code)]; }
// The result is kept even when it is -1, so a misspelt name asked for every frame costs one SDL
// lookup and then hash lookups. The getters that call this are const, hence the mutable caches.
int Input::NameCodes::Find(std::string_view name, int (*resolve)(std::string_view)) {
    if (auto it = known.find(name); it != known.end()) return it->second;
    const int code = resolve(name);  // an unknown name is reported here, once
    known.emplace(std::string(name), code);
    return code;
}

bool Input::GetKey(std::string_view name) const { return GetKey(keyNames_.Find(name, &KeyCode)); }
bool Input::GetKeyDown(std::string_view name) const { return GetKeyDown(keyNames_.Find(name, &KeyCode)); }
bool Input::GetKeyUp(std::string_view name) const { return GetKeyUp(keyNames_.Find(name, &KeyCode)); }

bool Input::GetMouseButton(int b) const { return b >= 0 && b < 3 && buttons_[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && buttonsDown_[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && buttonsUp_[static_cast<size_t>(b)]; }

std::vector<int> Input::Controllers() const {
    std::vector<int> out;
    for (int i = 0; i < kMaxControllers; ++i)
        if (controllers_[static_cast<size_t>(i)].connected) out.push_back(i);
    return out;
}

bool Input::ControllerConnected(int id) const { return id >= 0 && id < kMaxControllers && controllers_[static_cast<size_t>(id)].connected; }

namespace {
// Bounds-checked read shared by the held, down and up arrays. Callers test ControllerConnected
// first, which also proves that the id fits controllers_.
template <class A>
bool Bit(const A& arr, int code) {
    return code >= 0 && code < static_cast<int>(arr.size()) && arr[static_cast<size_t>(code)];
}
}  // namespace

bool Input::GetControllerButton(int id, int b) const { return ControllerConnected(id) && Bit(controllers_[static_cast<size_t>(id)].held, b); }
bool Input::GetControllerButtonDown(int id, int b) const { return ControllerConnected(id) && Bit(controllers_[static_cast<size_t>(id)].down, b); }
bool Input::GetControllerButtonUp(int id, int b) const { return ControllerConnected(id) && Bit(controllers_[static_cast<size_t>(id)].up, b); }
float Input::GetControllerAxis(int id, int a) const {
    // The axes of a removed pad keep their last values until the slot is reused; the connection
    // test is what makes them read 0.
    if (!ControllerConnected(id) || a < 0 || a >= 8) return 0;
    return controllers_[static_cast<size_t>(id)].axes[static_cast<size_t>(a)];
}
bool Input::GetControllerButton(int id, std::string_view b) const {
    return GetControllerButton(id, buttonNames_.Find(b, &ControllerButtonCode));
}
bool Input::GetControllerButtonDown(int id, std::string_view b) const {
    return GetControllerButtonDown(id, buttonNames_.Find(b, &ControllerButtonCode));
}
bool Input::GetControllerButtonUp(int id, std::string_view b) const {
    return GetControllerButtonUp(id, buttonNames_.Find(b, &ControllerButtonCode));
}
float Input::GetControllerAxis(int id, std::string_view axis) const { return GetControllerAxis(id, axisNames_.Find(axis, &ControllerAxisCode)); }

void Input::SetClipboardText(const std::string& text) {
    clipboard_ = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

void Input::SetTextInputActive(bool active) {
    if (active == textInput_) return;
    textInput_ = active;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (active) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
}

ScriptedInput& Input::Script() {
    if (!script_) {
        script_ = std::make_shared<ScriptedInput>();
        sources_.push_back(script_);
    }
    return *script_;
}

void Input::AddSource(std::shared_ptr<InputSource> source) {
    if (source) sources_.push_back(std::move(source));
}

// --- Raw events ---

void Input::OnKey(int code, bool down) {
    if (code < 0 || code >= static_cast<int>(keys_.size())) return;
    size_t c = static_cast<size_t>(code);
    // An edge is recorded once per frame, so the counts match the number of set flags. Down, up,
    // down within one frame gives keysDownCount_ 1 and keysUpCount_ 1, while a held count of 0
    // goes to 1, 0 and 1.
    if (down && !keys_[c] && !keysDown_[c]) {
        keysDown_[c] = true;
        ++keysDownCount_;
    }
    if (!down && keys_[c] && !keysUp_[c]) {
        keysUp_[c] = true;
        ++keysUpCount_;
    }
    if (down != keys_[c]) keysHeldCount_ += down ? 1 : -1;
    keys_[c] = down;
}

void Input::OnMouseMove(Vec2 p) { mouse_ = p; }

void Input::OnMouseButton(int b, bool down) {
    if (b < 0 || b >= 3) return;
    size_t i = static_cast<size_t>(b);
    if (down && !buttons_[i]) buttonsDown_[i] = true;
    if (!down && buttons_[i]) buttonsUp_[i] = true;
    buttons_[i] = down;
}

void Input::OnScroll(Vec2 amount) { scroll_ += amount; }

void Input::OnTouch(int id, Vec2 p, bool down, bool up) {
    // Ended touches are passed over because an id may be reused in the frame it ended; the new
    // finger then gets its own entry beside the ended one.
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id && t.phase != Touch::Phase::Ended; });
    // A down for a live touch changes no position, while a move or up for an unknown id starts a
    // touch.
    if (down || it == touches_.end()) {
        if (it == touches_.end()) {
            touches_.push_back({id, p, {}, Touch::Phase::Began});
            it = touches_.end() - 1;
        }
    } else {
        // Deltas add up over the events of a frame: 100 to 105 to 112 on one axis gives 12. A
        // touch that began this frame stays Began even when it moves, so readers do not miss its
        // start.
        it->delta += p - it->position;
        it->position = p;
        if (it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
    }
    if (up) it->phase = Touch::Phase::Ended;
}

void Input::OnText(std::string_view utf8) { typed_ += utf8; }

void Input::OnControllerAdded(int id) {
    if (id < 0 || id >= kMaxControllers || controllers_[static_cast<size_t>(id)].connected) return;
    // The slot may still hold buttons and axes of an earlier pad, so it is reset before use. The
    // event is raised last, so handlers already see the pad as connected.
    controllers_[static_cast<size_t>(id)] = Controller{};
    controllers_[static_cast<size_t>(id)].connected = true;
    ++controllerCount_;
    controllerConnected.Raise(id);
}

void Input::OnControllerRemoved(int id) {
    if (!ControllerConnected(id)) return;
    controllers_[static_cast<size_t>(id)].connected = false;
    --controllerCount_;
    controllerDisconnected.Raise(id);
}

void Input::OnControllerButton(int id, int b, bool down) {
    if (!ControllerConnected(id) || b < 0 || b >= 32) return;
    Controller& c = controllers_[static_cast<size_t>(id)];
    size_t i = static_cast<size_t>(b);
    if (down && !c.held[i]) c.down[i] = true;
    if (!down && c.held[i]) c.up[i] = true;
    c.held[i] = down;
}

void Input::OnControllerAxis(int id, int a, float v) {
    if (!ControllerConnected(id) || a < 0 || a >= 8) return;
    // SDL's axis range is lopsided: -32768 / 32767 is just below -1 and is pulled back here.
    controllers_[static_cast<size_t>(id)].axes[static_cast<size_t>(a)] = Clamp(v, -1, 1);
}

void Input::OnQuit() {
    quit_ = true;
    world_.RequestQuit();
}

void Input::Poll() {
    // Taken before new events arrive, so MouseDelta() spans all the moves of this frame. The held
    // states and mouse_ itself carry over.
    lastMouse_ = mouse_;
    scroll_ = {};
    typed_.clear();
    std::fill(keysDown_.begin(), keysDown_.end(), false);
    keysDownCount_ = 0;
    std::fill(keysUp_.begin(), keysUp_.end(), false);
    keysUpCount_ = 0;
    buttonsDown_ = {};
    buttonsUp_ = {};
    for (auto& c : controllers_) {
        c.down = {};
        c.up = {};
    }
    // Ended touches go first; the loop below would otherwise turn them into Stationary ones.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (auto& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.delta = {};
    }
    PumpWindowEvents();
    // The window is read before the sources, so a scripted mouse position overrides the real one.
    // The index loop with a fresh size() lets sources be added during Feed, where a range-for
    // could be left with dangling iterators.
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->Feed(*this);
    polled.Raise();
}

void Input::PumpWindowEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // SDL counts y down from the top, this module up from the bottom: in a window 1080 high, y 100
    // becomes 980. An event whose window cannot be found uses the render system's height, or 0
    // without one.
    auto screenHeight = [&](Uint32 windowId) {
        int w = 0, h = 0;
        if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
        else if (auto* rs = world_.FindModule<RenderSystem>()) h = static_cast<int>(rs->ScreenSize().y);
        return static_cast<float>(h);
    };
    auto screenSize = [&] {
        auto* rs = world_.FindModule<RenderSystem>();
        return rs ? rs->ScreenSize() : Vec2{};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: OnQuit(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) OnQuit();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat) OnKey(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: OnText(e.text.text); break;
            case SDL_MOUSEMOTION:
                // SDL can also report touches as mouse events under SDL_TOUCH_MOUSEID; they are
                // skipped so that a finger does not count as both touch and mouse.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    OnMouseMove({static_cast<float>(e.motion.x), screenHeight(e.motion.windowID) - static_cast<float>(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // SDL numbers middle 2 and right 3, here right is 1 and middle 2. Other buttons
                // become -1, which OnMouseButton drops.
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
                OnMouseMove({static_cast<float>(e.button.x), screenHeight(e.button.windowID) - static_cast<float>(e.button.y)});
                OnMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL: OnScroll({e.wheel.preciseX, e.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                Vec2 s = screenSize();
                // Finger coordinates are fractions of the window: (0.25, 0.25) on a 1920 x 1080
                // screen becomes (480, 810).
                Vec2 p{e.tfinger.x * s.x, (1 - e.tfinger.y) * s.y};
                int64_t finger = e.tfinger.fingerId;
                // A new finger takes the lowest id not in use: with 0 and 1 down, lifting 0 makes
                // the next finger 0 again.
                if (e.type == SDL_FINGERDOWN && !sdlFingers_.count(finger)) {
                    int id = 0;
                    std::set<int> used;
                    for (auto& [f, t] : sdlFingers_) used.insert(t);
                    while (used.count(id)) ++id;
                    sdlFingers_[finger] = id;
                }
                auto it = sdlFingers_.find(finger);
                if (it == sdlFingers_.end()) break;
                OnTouch(it->second, p, e.type == SDL_FINGERDOWN, e.type == SDL_FINGERUP);
                if (e.type == SDL_FINGERUP) sdlFingers_.erase(it);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: {
                // For an added device, which is a device index. The later events carry the
                // instance id instead, so that is the key of sdlControllers_.
                SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
                if (!gc) break;
                SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
                if (sdlControllers_.count(instance)) break;
                int id = 0;
                while (id < kMaxControllers && controllers_[static_cast<size_t>(id)].connected) ++id;
                // With all slots taken the pad is closed and gets no map entry, so its button and
                // axis events would find no id and be ignored.
                if (id == kMaxControllers) {
                    SDL_GameControllerClose(gc);
                    break;
                }
                sdlControllers_[instance] = id;
                OnControllerAdded(id);
                break;
            }
            case SDL_CONTROLLERDEVICEREMOVED: {
                // Here which is already the instance id. Our id is copied out before erase
                // invalidates the iterator, and the map entry is gone by the time handlers run.
                auto it = sdlControllers_.find(e.cdevice.which);
                if (it == sdlControllers_.end()) break;
                if (SDL_GameController* gc = SDL_GameControllerFromInstanceID(e.cdevice.which)) SDL_GameControllerClose(gc);
                int id = it->second;
                sdlControllers_.erase(it);
                OnControllerRemoved(id);
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (auto it = sdlControllers_.find(e.cbutton.which); it != sdlControllers_.end())
                    OnControllerButton(it->second, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (auto it = sdlControllers_.find(e.caxis.which); it != sdlControllers_.end())
                    OnControllerAxis(it->second, e.caxis.axis, static_cast<float>(e.caxis.value) / 32767.0f);
                break;
            default: break;
        }
    }
}

// --- ScriptedInput ---

ScriptedInput& ScriptedInput::Frame(std::vector<Step> steps) {
    frames_.push_back(std::move(steps));
    return *this;
}

ScriptedInput& ScriptedInput::MoveMouse(Vec2 to) {
    return Frame({[to](Input& in) { in.OnMouseMove(to); }});
}

ScriptedInput& ScriptedInput::Press(Vec2 at, int button) {
    return Frame({[at, button](Input& in) {
        in.OnMouseMove(at);
        in.OnMouseButton(button, true);
    }});
}

ScriptedInput& ScriptedInput::Release(int button) {
    return Frame({[button](Input& in) { in.OnMouseButton(button, false); }});
}

ScriptedInput& ScriptedInput::Click(Vec2 at, int button) { return Press(at, button).Release(button); }

ScriptedInput& ScriptedInput::Drag(Vec2 from, Vec2 to, int steps, int button) {
    Press(from, button);
    // At least one step keeps the division off zero and makes sure the pointer reaches the end
    // point. Six steps move by sixths, and with the press and release the drag takes 8 frames.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) MoveMouse(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    return Release(button);
}

ScriptedInput& ScriptedInput::Touch(int id, Vec2 from, Vec2 to, int steps) {
    Frame({[id, from](Input& in) { in.OnTouch(id, from, true, false); }});
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        Vec2 p = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        Frame({[id, p](Input& in) { in.OnTouch(id, p, false, false); }});
    }
    return Frame({[id, to](Input& in) { in.OnTouch(id, to, false, true); }});
}

ScriptedInput& ScriptedInput::Tap(int id, Vec2 at) {
    // Down and up are queued as two frames, because both in one Poll would leave a touch that
    // shows just as Ended.
    Frame({[id, at](Input& in) { in.OnTouch(id, at, true, false); }});
    return Frame({[id, at](Input& in) { in.OnTouch(id, at, false, true); }});
}

ScriptedInput& ScriptedInput::Type(std::string utf8) {
    return Frame({[t = std::move(utf8)](Input& in) { in.OnText(t); }});
}

ScriptedInput& ScriptedInput::KeyDown(std::string name) {
    // The name is resolved when the frame plays, without the name cache; an unknown one gives -1,
    // which OnKey ignores.
    return Frame({[name](Input& in) { in.OnKey(Input::KeyCode(name), true); }});
}

ScriptedInput& ScriptedInput::KeyUp(std::string name) {
    return Frame({[name](Input& in) { in.OnKey(Input::KeyCode(name), false); }});
}

ScriptedInput& ScriptedInput::Key(std::string name) { return KeyDown(name).KeyUp(name); }

ScriptedInput& ScriptedInput::ConnectController(int id) {
    return Frame({[id](Input& in) { in.OnControllerAdded(id); }});
}

ScriptedInput& ScriptedInput::DisconnectController(int id) {
    return Frame({[id](Input& in) { in.OnControllerRemoved(id); }});
}

ScriptedInput& ScriptedInput::ControllerButton(int id, std::string name, bool down) {
    return Frame({[id, name, down](Input& in) { in.OnControllerButton(id, Input::ControllerButtonCode(name), down); }});
}

ScriptedInput& ScriptedInput::ControllerAxis(int id, std::string name, float value) {
    return Frame({[id, name, value](Input& in) { in.OnControllerAxis(id, Input::ControllerAxisCode(name), value); }});
}

ScriptedInput& ScriptedInput::Quit() {
    return Frame({[](Input& in) { in.OnQuit(); }});
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    for (int i = 0; i < frames; ++i) Frame({});
    return *this;
}

void ScriptedInput::Feed(Input& input) {
    if (frames_.empty()) return;
    // The frame leaves the queue before its steps run, so a step may queue more frames, and Done()
    // is already true while the last frame's steps run.
    std::vector<Step> steps = std::move(frames_.front());
    frames_.pop_front();
    for (auto& s : steps) s(input);
}

}  // namespace engine
