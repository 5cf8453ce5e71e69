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
//   key NAME               press and release an input-map action's key or a key by name
//   tap X Y                press and release the pointer at screen pixel X, Y (from the
//                          bottom-left corner, y up, as every screen point of the engine)
//   wait SECONDS           let that much game time pass
struct InputScriptAction {
    enum class Kind { Click, ClickIf, Key, Tap, Wait };
    Kind kind = Kind::Wait;
    int line = 0;          // 1-based, for reports
    std::string name;      // click, click-if, key
    float seconds = 0;     // click-if, wait
    float x = 0, y = 0;    // tap
};

struct InputScript {
    std::vector<InputScriptAction> actions;
    // "line N: why", one per line that could not be read; a script with errors is not played.
    std::vector<std::string> errors;

    bool Ok() const { return errors.empty(); }

    static InputScript Parse(std::string_view text);
    // Nullopt (with the reason in `problem`) when the file cannot be read.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& problem);
};

}  // namespace engine
