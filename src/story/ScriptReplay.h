#pragma once

namespace Root {

class ROOT_DebugManager;
class ROOT_Timeline;

// The debug tools' replay of the running script for their panels: it plays the timeline and
// reaches the connected mechanic and the bubbles, all above the debug manager's folder.
class ScriptReplay {
public:
    // Builds the running script again from the rows it was made of and plays it up to offset
    // blocks before the current one; the current mechanic's OnReload, and no bubble left.
    // The tools read isReloading meanwhile.
    static void Reload(ROOT_DebugManager& tools, ROOT_Timeline* timeline, int offset);
    // Plays the script again from its start up to steps blocks before the current one; the
    // current mechanic's OnRewind while gameplay plays, and no bubble left.
    static void Rewind(ROOT_Timeline* timeline, int steps);
};

}  // namespace Root
