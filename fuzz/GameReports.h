#pragma once
#include "FuzzSupport.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"

namespace fuzz {

// The game keeps its switches, its log's name and the mechanics' models in a world's
// services: the target's inputs all run in this one, made before anything asks for it.
inline engine::World& GameWorld() {
    static engine::World world;
    return world;
}

// As StartInput, for targets that report through the game's logging facade. That facade keeps
// every report in its run lists and the lines of its CSV log; over millions of inputs both
// would grow without end, so the lists start empty for each input and the CSV log is named
// inside a save folder that cannot hold one (each line is dropped after a single report).
inline void StartGameInput() {
    static const bool ready = [] {
        engine::Paths::Of(GameWorld()).SetSaveFolder("/dev/null");
        Root::Reach<Root::Switches>().logFileName = "fuzz.csv";
        return true;
    }();
    (void)ready;
    StartInput();
    Root::ROOT_DebugManager::errorLog().clear();
    Root::ROOT_DebugManager::warningLog().clear();
    Root::ROOT_DebugManager::timelineErrorLog().clear();
}

}  // namespace fuzz
