#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {

class GameObject;
class World;

// Plays an input script as a player would: it feeds presses and keys into the input module
// each frame, so the UI's event system, 2D picking and the input map see them as real input.
// An action that cannot happen within kTimeoutSeconds is reported with its line; a headless
// run then ends with status 1, a windowed one goes on with the next line. When the script
// ends, the run goes on as usual. Screenshot lines need a taker (the run's presenter).
class InputScriptPlayer : public InputSource {
public:
    // The time limit counts game time, and also real time, so a stopped game clock cannot
    // leave a script waiting for ever. A wait counts only the real time the clock stood
    // still, since its own length is game time.
    static constexpr double kTimeoutSeconds = 60;
    // The controller that pad and stick lines press, connected on first use.
    static constexpr int kScriptPad = 0;

    InputScriptPlayer(World& world, InputScript script);

    // Reports a script's errors (headless: exit status 1) or plays it in the world.
    static std::shared_ptr<InputScriptPlayer> Start(World& world, InputScript script);

    // Writes a PNG of the frame last drawn; false when it could not.
    using ScreenshotTaker = std::function<bool(const std::string& pngFile)>;
    // What screenshot lines write with; their files are named inside `folder` (an absolute
    // name or one that climbs out of it fails the line). Without a taker (nothing is drawn) a
    // screenshot line fails.
    void SetScreenshotTaker(ScreenshotTaker taker, std::filesystem::path folder);

    void Feed(Input& input) override;

    bool Done() const { return next_ >= script_.actions.size() && !release_; }
    // Whether the next frame's lines may reach a screenshot line, which shows the frame drawn
    // before them: so a run that draws only the frames it shows knows which to draw. Lines
    // that may end within a frame (waits, skippable clicks, failures a window plays past)
    // let a screenshot behind them count; a press, a tap or text ends the frame's lines.
    bool ScreenshotMayBeDue() const;
    // Lines that failed (timed out, named a key that does not exist, or a screenshot not written).
    const std::vector<int>& FailedLines() const { return failed_; }

    // The screen point where a click on `object` would press, when it is an active,
    // interactable object under no blocker; nullopt otherwise. UI objects are those on a
    // canvas; anything else, a rectangle laid out in the world included, takes the press
    // through its collider and the main camera.
    static std::optional<Vec2> ClickPoint(World& world, GameObject& object);
    // The first object named `name` that ClickPoint accepts.
    static std::optional<Vec2> FindClickPoint(World& world, const std::string& name);
    // The screen point at the centre of an active object (its rectangle, its collider, or else
    // its position), whatever covers it, when that is on the screen: where a drag ends.
    static std::optional<Vec2> CentrePoint(World& world, GameObject& object);
    static std::optional<Vec2> FindCentrePoint(World& world, const std::string& name);

private:
    // Runs the current action; true when it is finished and the next may start this frame.
    bool Step(Input& input, const InputScriptAction& action);
    void Press(Input& input, Vec2 at);
    void SetStick(Input& input, float x, float y);
    void Fail(const InputScriptAction& action, const std::string& why);
    void Played(const InputScriptAction& action, const std::string& what);
    void TakeScreenshot(const InputScriptAction& action);
    void WriteLayout(const InputScriptAction& action);
    // The file a screenshot or layout line names, inside the save folder; nullopt (the line
    // failed) when it cannot be written there.
    std::optional<std::filesystem::path> OutputFile(const InputScriptAction& action, const std::string& what);
    void Begin();

    World& world_;
    InputScript script_;
    size_t next_ = 0;
    bool begun_ = false;
    double startGame_ = 0, startReal_ = 0;
    // Real time of the current action's frames in which game time did not move on.
    double lastGame_ = 0, lastReal_ = 0, stoodStill_ = 0;
    // The second half of a press, played on the next frame.
    std::function<void(Input&)> release_;
    std::vector<int> failed_;
    bool stickHeld_ = false;
    // A drag between its press and its release.
    bool dragging_ = false;
    Vec2 dragFrom_, dragTo_;
    double dragStart_ = 0;
    ScreenshotTaker screenshots_;
    std::filesystem::path screenshotFolder_;
};

}  // namespace engine
