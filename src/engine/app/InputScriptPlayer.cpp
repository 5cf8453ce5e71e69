#include "engine/app/InputScriptPlayer.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/app/DrawnLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputMap.h"
#include "engine/io/Paths.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

bool IsWithin(const GameObject* object, const GameObject& root) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

// A UI object takes a click when it has a usable selectable, or (for plain handlers) any
// enabled pointer handler.
bool TakesUiClicks(GameObject& object) {
    bool handler = false;
    for (auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* s = dynamic_cast<Selectable*>(c.get())) {
            if (!s->IsInteractable()) return false;
            handler = true;
        } else if (dynamic_cast<PointerClickHandler*>(c.get()) || dynamic_cast<PointerDownHandler*>(c.get())) {
            handler = true;
        }
    }
    return handler;
}

Component* UiHitAt(World& world, Vec2 screen) {
    auto* render = world.FindModule<RenderSystem>();
    return render ? render->Raycast(screen) : nullptr;
}

// A rectangle outside every canvas is laid out in the world (a board's pieces and cells): the
// main camera sees it, not a canvas's.
bool OnCanvas(const GameObject& object) { return object.GetComponentInParent<Canvas>(true) != nullptr; }

Vec2 RectCentre(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

bool OnScreen(World& world, Vec2 p) {
    auto* render = world.FindModule<RenderSystem>();
    if (!render) return false;
    const Vec2 size = render->ScreenSize();
    return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(World& world, InputScript script) : world_(world), script_(std::move(script)) {}

std::shared_ptr<InputScriptPlayer> InputScriptPlayer::Start(World& world, InputScript script) {
    if (!script.Ok()) {
        // A script that says something else than was meant must not half run.
        for (const std::string& e : script.errors) Log::Error("Input script " + e);
        Log::Error("Input script not played");
        if (world.IsHeadless()) world.RequestQuit(1);
        return nullptr;
    }
    auto player = std::make_shared<InputScriptPlayer>(world, std::move(script));
    Input::Of(world).AddSource(player);
    return player;
}

std::optional<Vec2> InputScriptPlayer::ClickPoint(World& world, GameObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    if (RectTransform* rect = object.GetRectTransform(); rect && OnCanvas(object)) {
        if (!TakesUiClicks(object) || !EventSystem::Current(world)) return std::nullopt;
        const Vec2 screen = WorldToScreenPointFor(object, RectCentre(*rect));
        // The hits are those of the last drawn frame: an object not drawn yet is not there.
        Component* hit = UiHitAt(world, screen);
        if (!hit || !IsWithin(hit->gameObject(), object)) return std::nullopt;
        return screen;
    }
    Collider2D* collider = nullptr;
    for (Collider2D* c : object.GetComponents<Collider2D>())
        if (c->IsActiveAndEnabled()) {
            collider = c;
            break;
        }
    Camera* camera = collider ? Camera::Main(world) : nullptr;
    if (!camera) return std::nullopt;
    const Rect bounds = collider->Bounds();
    const Vec2 centre{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
    const Vec2 screen = camera->WorldToScreenPoint(Vec3(centre));
    if (!OnScreen(world, screen) || UiHitAt(world, screen)) return std::nullopt;
    // Picking takes the topmost collider there; it must be this object's.
    const Vec2 world2d = camera->ScreenToWorldPoint(screen).xy();
    Collider2D* top = Physics2D::Get().OverlapPoint(world2d);
    if (!top || !IsWithin(top->gameObject(), object)) return std::nullopt;
    return screen;
}

std::optional<Vec2> InputScriptPlayer::FindClickPoint(World& world, const std::string& name) {
    std::optional<Vec2> found;
    world.VisitObjects(false, [&](GameObject& o) {
        if (o.Name() == name) found = ClickPoint(world, o);
        return !found;
    });
    return found;
}

std::optional<Vec2> InputScriptPlayer::CentrePoint(World& world, GameObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    std::optional<Vec2> screen;
    if (RectTransform* rect = object.GetRectTransform(); rect && OnCanvas(object)) {
        screen = WorldToScreenPointFor(object, RectCentre(*rect));
    } else if (Camera* camera = Camera::Main(world)) {
        Vec3 centre = object.GetTransform().Position();
        if (const RectTransform* worldRect = object.GetRectTransform()) centre = Vec3(RectCentre(*worldRect));
        for (Collider2D* c : object.GetComponents<Collider2D>())
            if (c->IsActiveAndEnabled()) {
                const Rect bounds = c->Bounds();
                centre = Vec3(Vec2{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f});
                break;
            }
        screen = camera->WorldToScreenPoint(centre);
    }
    if (!screen || !OnScreen(world, *screen)) return std::nullopt;
    return screen;
}

std::optional<Vec2> InputScriptPlayer::FindCentrePoint(World& world, const std::string& name) {
    std::optional<Vec2> found;
    world.VisitObjects(false, [&](GameObject& o) {
        if (o.Name() == name) found = CentrePoint(world, o);
        return !found;
    });
    return found;
}

void InputScriptPlayer::Press(Input& input, Vec2 at) {
    input.OnMouseMove(at);
    input.OnMouseButton(0, true);
    release_ = [at](Input& in) {
        in.OnMouseMove(at);
        in.OnMouseButton(0, false);
    };
}

void InputScriptPlayer::SetStick(Input& input, float x, float y) {
    input.OnControllerAxis(kScriptPad, Input::ControllerAxisCode("leftx"), x);
    // Pads report y down; scripts say it up.
    input.OnControllerAxis(kScriptPad, Input::ControllerAxisCode("lefty"), -y);
}

void InputScriptPlayer::Fail(const InputScriptAction& action, const std::string& why) {
    Log::Error("Input script line " + std::to_string(action.line) + ": " + why);
    failed_.push_back(action.line);
    if (world_.IsHeadless()) world_.RequestQuit(1);
}

void InputScriptPlayer::Played(const InputScriptAction& action, const std::string& what) {
    // Runs are read back from their logs: each action says when it happened.
    Log::Info("Input script line " + std::to_string(action.line) + ": " + what);
}

void InputScriptPlayer::SetScreenshotTaker(ScreenshotTaker taker, std::filesystem::path folder) {
    screenshots_ = std::move(taker);
    screenshotFolder_ = std::move(folder);
}

std::optional<std::filesystem::path> InputScriptPlayer::OutputFile(const InputScriptAction& action, const std::string& what) {
    // A script is outside input: what it writes stays inside the save folder.
    const std::optional<std::filesystem::path> inside = Paths::JoinInside(screenshotFolder_, action.name);
    if (!inside) {
        Fail(action, what + " " + action.name + " is not a file inside the save folder");
        return std::nullopt;
    }
    const std::filesystem::path& file = *inside;
    // Named before the file is written, so the report says what is wrong with the path.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        Fail(action, what + " " + file.string() + " is a folder");
        return std::nullopt;
    }
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        Fail(action, what + " folder " + folder.string() + " does not exist");
        return std::nullopt;
    }
    return file;
}

void InputScriptPlayer::TakeScreenshot(const InputScriptAction& action) {
    if (!screenshots_) {
        Fail(action, "no frame is drawn in this run to take a screenshot of");
        return;
    }
    const std::optional<std::filesystem::path> file = OutputFile(action, "screenshot");
    if (!file) return;
    if (!screenshots_(file->string())) {
        Fail(action, "screenshot could not be written to " + file->string());
        return;
    }
    Played(action, "screenshot " + file->string());
}

void InputScriptPlayer::WriteLayout(const InputScriptAction& action) {
    // The layout is that of a drawn frame: a run that draws nothing has none to tell.
    if (!screenshots_) {
        Fail(action, "no frame is drawn in this run to write the layout of");
        return;
    }
    const std::optional<std::filesystem::path> file = OutputFile(action, "layout");
    if (!file) return;
    if (!WriteDrawnLayout(world_, *file)) {
        Fail(action, "layout could not be written to " + file->string());
        return;
    }
    Played(action, "layout " + file->string());
}

void InputScriptPlayer::Begin() {
    begun_ = true;
    startGame_ = lastGame_ = world_.GetTime().GameTime();
    startReal_ = lastReal_ = world_.GetTime().RealTime();
    stoodStill_ = 0;
}

bool InputScriptPlayer::Step(Input& input, const InputScriptAction& action) {
    using Kind = InputScriptAction::Kind;
    // Tolerance: frame times are floats summed in a double.
    constexpr double kEpsilon = 1e-6;
    const double gameElapsed = world_.GetTime().GameTime() - startGame_;
    const double realElapsed = world_.GetTime().RealTime() - startReal_;
    const bool timedOut = gameElapsed + kEpsilon >= kTimeoutSeconds || realElapsed + kEpsilon >= kTimeoutSeconds;
    if (world_.GetTime().GameTime() <= lastGame_) stoodStill_ += world_.GetTime().RealTime() - lastReal_;
    lastGame_ = world_.GetTime().GameTime();
    lastReal_ = world_.GetTime().RealTime();
    switch (action.kind) {
        case Kind::Wait:
            if (gameElapsed + kEpsilon >= action.seconds) return true;
            // A paused game lets no game time pass: the wait could never end.
            if (stoodStill_ + kEpsilon >= kTimeoutSeconds) {
                Fail(action, "the wait could not end: the game clock stood still for " +
                                 std::to_string(static_cast<int>(kTimeoutSeconds)) + " seconds");
                return true;
            }
            return false;
        case Kind::Type:
            // As a keyboard would: with no field asking for text, the letters go nowhere, so a
            // script may type into a popup that does not always come.
            if (input.TextInputActive()) {
                input.OnText(action.name);
                Played(action, "type " + action.name);
            } else {
                Played(action, "no input field takes text; \"" + action.name + "\" went nowhere");
            }
            release_ = [](Input&) {};  // the field takes the text before the next line acts
            return true;
        case Kind::Screenshot:
            TakeScreenshot(action);
            return true;
        case Kind::Layout:
            WriteLayout(action);
            return true;
        case Kind::Tap:
            Press(input, {action.x, action.y});
            Played(action, "tap");
            return true;
        case Kind::Key: {
            InputMap& map = InputMap::Of(world_);
            const std::string mapped = map.FindAction(action.name);
            std::vector<int> keys = mapped.empty() ? std::vector<int>{} : map.ActionKeys(mapped);
            if (keys.empty() && mapped.empty()) {
                if (const int code = Input::KeyCode(action.name); code >= 0) keys.push_back(code);
            }
            if (keys.empty()) {
                Fail(action, mapped.empty() ? "no input action or key named \"" + action.name + "\""
                                            : "input action \"" + mapped + "\" has no key");
                return true;
            }
            const int code = keys.front();
            input.OnKey(code, true);
            Played(action, "key " + action.name);
            release_ = [code](Input& in) { in.OnKey(code, false); };
            return true;
        }
        case Kind::Pad: {
            const int code = Input::ControllerButtonCode(action.name);
            if (code < 0) {
                Fail(action, "no controller button named \"" + action.name + "\"");
                return true;
            }
            input.OnControllerAdded(kScriptPad);
            input.OnControllerButton(kScriptPad, code, true);
            Played(action, "pad " + action.name);
            release_ = [code](Input& in) { in.OnControllerButton(kScriptPad, code, false); };
            return true;
        }
        case Kind::Stick: {
            // Held for one frame at least, so a short push is seen.
            if (!stickHeld_) {
                input.OnControllerAdded(kScriptPad);
                SetStick(input, action.x, action.y);
                stickHeld_ = true;
                Played(action, "stick");
                return false;
            }
            if (gameElapsed + kEpsilon < action.seconds) return false;
            SetStick(input, 0, 0);
            stickHeld_ = false;
            return true;
        }
        case Kind::Drag: {
            if (!dragging_) {
                const std::optional<Vec2> from = FindClickPoint(world_, action.name);
                const std::optional<Vec2> to = from ? FindCentrePoint(world_, action.target) : std::nullopt;
                if (from && to) {
                    input.OnMouseMove(*from);
                    input.OnMouseButton(0, true);
                    dragging_ = true;
                    dragFrom_ = *from;
                    dragTo_ = *to;
                    dragStart_ = world_.GetTime().GameTime();
                    Played(action, "drag " + action.name + " to " + action.target);
                    return false;
                }
                if (timedOut) {
                    Fail(action, "\"" + action.name + "\" could not be dragged to \"" + action.target + "\" within " +
                                     std::to_string(static_cast<int>(kTimeoutSeconds)) + " seconds");
                    return true;
                }
                return false;
            }
            const double t = (world_.GetTime().GameTime() - dragStart_) / InputScript::kDragSeconds;
            if (t + kEpsilon < 1) {
                // A stopped clock would hold the finger down for ever: let go where it is.
                if (stoodStill_ + kEpsilon >= kTimeoutSeconds) {
                    dragging_ = false;
                    input.OnMouseButton(0, false);
                    Fail(action, "the drag could not end: the game clock stood still for " +
                                     std::to_string(static_cast<int>(kTimeoutSeconds)) + " seconds");
                    return true;
                }
                const float k = static_cast<float>(std::max(0.0, t));
                input.OnMouseMove(dragFrom_ + (dragTo_ - dragFrom_) * k);
                return false;
            }
            dragging_ = false;
            input.OnMouseMove(dragTo_);
            release_ = [to = dragTo_](Input& in) {
                in.OnMouseMove(to);
                in.OnMouseButton(0, false);
            };
            return true;
        }
        case Kind::WaitFor: {
            if (FindClickPoint(world_, action.name)) {
                Played(action, "\"" + action.name + "\" is there");
                return true;
            }
            // Its own limit: a level may take minutes to reach what the line waits for.
            if (gameElapsed + kEpsilon >= action.seconds || realElapsed + kEpsilon >= action.seconds) {
                std::ostringstream seconds;
                seconds << action.seconds;
                Fail(action, "\"" + action.name + "\" did not come within " + seconds.str() + " seconds");
                return true;
            }
            return false;
        }
        case Kind::Click:
        case Kind::ClickIf: {
            if (std::optional<Vec2> at = FindClickPoint(world_, action.name)) {
                Press(input, *at);
                Played(action, "click " + action.name);
                return true;
            }
            if (action.kind == Kind::ClickIf && (gameElapsed + kEpsilon >= action.seconds || timedOut)) {
                Log::Info("Input script line " + std::to_string(action.line) + ": no \"" + action.name + "\" to click; skipped");
                return true;
            }
            if (timedOut) {
                Fail(action, "\"" + action.name + "\" could not be clicked within " +
                                 std::to_string(static_cast<int>(kTimeoutSeconds)) + " seconds");
                return true;
            }
            return false;
        }
    }
    return true;
}

bool InputScriptPlayer::ScreenshotMayBeDue() const {
    using Kind = InputScriptAction::Kind;
    // Feed's order: a release takes the whole frame; a failed headless run plays no more.
    if (release_ || (!failed_.empty() && world_.IsHeadless())) return false;
    for (size_t i = next_; i < script_.actions.size(); ++i) {
        switch (script_.actions[i].kind) {
            case Kind::Screenshot:
            case Kind::Layout: return true;
            case Kind::Wait:
            case Kind::ClickIf:
            case Kind::WaitFor: continue;
            case Kind::Stick:
                // A held stick may be let go this frame, and the next line played.
                if (i == next_ && stickHeld_) continue;
                return false;
            case Kind::Click:
            case Kind::Key:
            case Kind::Pad:
                // One that cannot happen fails, and only a window plays on after a failure.
                if (world_.IsHeadless()) return false;
                continue;
            case Kind::Tap:
            case Kind::Drag:
            case Kind::Type: return false;  // the next line waits a frame
        }
    }
    return false;
}

void InputScriptPlayer::Feed(Input& input) {
    // A press is released on the next frame, as a finger would; the next line starts after.
    if (release_) {
        auto release = std::move(release_);
        release_ = nullptr;
        release(input);
        return;
    }
    // A headless run that failed ends after this frame; nothing more is pressed.
    if (!failed_.empty() && world_.IsHeadless()) return;
    while (next_ < script_.actions.size()) {
        if (!begun_) Begin();
        if (!Step(input, script_.actions[next_])) return;
        ++next_;
        begun_ = false;
        if (!failed_.empty() && world_.IsHeadless()) return;
        if (release_) return;  // one press a frame
    }
}

}  // namespace engine
