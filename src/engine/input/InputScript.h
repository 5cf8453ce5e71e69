#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A text of scripted player actions, one a line, run in order; "#" starts a comment:
//   click NAME             wait for an active, interactable object NAME under no blocker; press
//                          and release the pointer at its centre
//   click-if NAME SECONDS  the same, but skipped without an error when NAME does not appear
//                          within SECONDS of game time
//   wait-for NAME SECONDS  wait until NAME could be clicked as click waits for it, pressing
//                          nothing; a line that fails when it cannot within SECONDS of game
//                          time (or of real time, while the clock stands still), which may be
//                          longer than the time limit of the other lines
//   key NAME               press and release an input-map action's key or a key by name
//   tap X Y                press and release the pointer at screen pixel X, Y (from the
//                          bottom-left corner, y up, as every screen point of the engine)
//   wait SECONDS           let that much game time pass
//   pad NAME               press and release controller 0's button NAME (SDL's game controller
//                          name: a, b, x, y, dpleft, start, ...); the first pad line connects
//                          controller 0, so a script can play as a gamepad-only player
//   stick X Y SECONDS      hold controller 0's left stick at X, Y (each -1..1, y up) for SECONDS
//                          of game time, then let it go back to the centre
//   type TEXT              type TEXT into the focused input field as the platform's text
//                          input would (the rest of the line, trimmed); with none, nothing
//   screenshot FILE        write a PNG of the frame last drawn; a relative FILE is taken from
//                          the run's save folder, where its log is
//   layout FILE            write what the frame last drawn shows, as screen rectangles in JSON
//                          (engine/app/DrawnLayout.h), named as a screenshot is
//   drag FROM TO           wait for FROM as click does; press at its centre, move to the centre
//                          of the active object TO over kDragSeconds of game time, release.
//                          A name with blanks goes in double quotes ("Cell [1, 2]")
struct InputScriptAction {
    enum class Kind { Click, ClickIf, Key, Tap, Wait, Pad, Stick, Type, Screenshot, Drag, Layout, WaitFor };
    Kind kind = Kind::Wait;
    int line = 0;          // 1-based, for reports
    std::string name;      // click, click-if, wait-for, key, pad, drag's FROM; the text of type, the file of screenshot and layout
    std::string target;    // drag's TO
    float seconds = 0;     // click-if, wait-for, wait, stick
    float x = 0, y = 0;    // tap, stick
};

struct InputScript {
    // How long a drag takes from its press to its release.
    static constexpr float kDragSeconds = 0.3f;
    std::vector<InputScriptAction> actions;
    // "line N: why", one per line that could not be read; a script with errors is not played.
    std::vector<std::string> errors;

    bool Ok() const { return errors.empty(); }

    static InputScript Parse(std::string_view text);
    // Nullopt (with the reason in `problem`) when the file cannot be read.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& problem);
};

}  // namespace engine
