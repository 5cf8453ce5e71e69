// Input scripts given on the command line: every line is read or reported, never half.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    const engine::InputScript script = engine::InputScript::Parse(fuzz::Text(data, size));
    for (const engine::InputScriptAction& a : script.actions) {
        // What was read is playable: a positive line, finite numbers, seconds of 0 or more.
        using Kind = engine::InputScriptAction::Kind;
        const bool named = a.kind != Kind::Tap && a.kind != Kind::Wait && a.kind != Kind::Stick;
        if (a.line <= 0 || !std::isfinite(a.seconds) || a.seconds < 0 || !std::isfinite(a.x) || !std::isfinite(a.y) ||
            (named && a.name.empty())) {
            std::fprintf(stderr, "InputScript: line %d was read into an action that cannot be played\n", a.line);
            std::abort();
        }
    }
    return 0;
}
