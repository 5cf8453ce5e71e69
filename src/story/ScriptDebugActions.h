#pragma once

namespace Root {

// What the debug panels (the level tools' timeline panel and a mechanic's page) do to the
// launcher's current script, one set for all of them so a button does the same on every
// panel. Each does nothing without a current script. Reload and rewind are the world's debug
// manager's: the tools above override them, so a panel below the tools reaches them too.
class ScriptDebugActions {
public:
    // The debug manager's Reload: data and sheet again, back to offset blocks before the
    // current one.
    static void Reload(int offset);
    // Back to the first block; the level phase is not restarted.
    static void UndoToBegin();
    // The debug manager's Rewind by steps blocks.
    static void Rewind(int steps);
    // Skips blocks, then pauses.
    static void Skip(int blocks);
    // Block after block until the script reports finished; a skip that does not move it on
    // ends the loop, so a script stuck at a block cannot hang the game.
    static void SkipToEnd();
};

}  // namespace Root
