/*
 * Carries out the debug panels' commands on the script that is playing now. Each call fetches that
 * script afresh; reload and rewind go through the debug manager, while the others act on the
 * script directly.
 */
#include "story/ScriptDebugActions.h"

#include <tuple>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/Weak.h"
#include "story/ROOT_Timeline.h"
#include "story/TimelineExtensions.h"

namespace Root {

void ScriptDebugActions::Reload(int offset) {
    // Needs both a playing script and a debug manager; without either the call does nothing.
    if (ROOT_Timeline* script = ROOT_Timeline::Playing())
        if (ROOT_DebugManager* tools = Reach<ROOT_DebugManager>()) tools->Reload(script, offset, false, false);
}

void ScriptDebugActions::UndoToBegin() {
    if (ROOT_Timeline* script = ROOT_Timeline::Playing()) script->Reset();
}

void ScriptDebugActions::Rewind(int steps) {
    if (ROOT_Timeline* script = ROOT_Timeline::Playing())
        if (ROOT_DebugManager* tools = Reach<ROOT_DebugManager>()) tools->Rewind(script, steps);
}

void ScriptDebugActions::Skip(int blocks) {
    if (ROOT_Timeline* script = ROOT_Timeline::Playing()) TimelineExtensions::MultiSkip(*script, blocks, true);
}

void ScriptDebugActions::SkipToEnd() {
    // Held weakly because Skip may end the script's life, and the loop must notice that.
    engine::Weak<ROOT_Timeline> script(ROOT_Timeline::Playing());
    // Where a skip can take the script: on to a block, a block finished, the script ended.
    const auto place = [&script] { return std::tuple(script->CurrentBlockIndex(), script->CurrentBlock().Finished(), script->Finished); };
    while (script && !script->Finished) {
        const auto before = place();
        script->Skip();
        // Block 4 unfinished both before and after means no progress; block 4 turning finished
        // counts as progress.
        if (script && place() == before) break;
    }
}

}  // namespace Root
