/*
 * Keeps three switches in step with the main configuration and finds the switches of the current
 * world. Getters and setters go through Mirrored and SetMirrored, which take the configuration
 * field as a member pointer.
 */
#include "core/Switches.h"

#include "core/ROOT_MainConfig.h"
#include "core/Services.h"
#include "engine/core/World.h"

namespace Root {

namespace {

// Without a world there is no configuration to follow.
ROOT_MainConfig* InUse() { return engine::World::CurrentOrNull() ? Reach<ROOT_MainConfig>() : nullptr; }

// Reading also refreshes the stored copy, so the last value read survives the configuration; a
// change nobody read before it went is not kept.
bool Mirrored(bool& store, bool ROOT_MainConfig::*field) {
    if (ROOT_MainConfig* config = InUse()) store = config->*field;
    return store;
}

void SetMirrored(bool& store, bool ROOT_MainConfig::*field, bool value) {
    store = value;
    if (ROOT_MainConfig* config = InUse()) config->*field = value;
}

}  // namespace

bool Switches::DebugMode() { return Mirrored(debugMode_, &ROOT_MainConfig::debugMode); }
void Switches::DebugMode(bool value) { SetMirrored(debugMode_, &ROOT_MainConfig::debugMode, value); }
bool Switches::OnlineMode() { return Mirrored(onlineMode_, &ROOT_MainConfig::onlineMode); }
void Switches::OnlineMode(bool value) { SetMirrored(onlineMode_, &ROOT_MainConfig::onlineMode, value); }
bool Switches::UseSheetImporter() { return Mirrored(useSheetImporter_, &ROOT_MainConfig::useSheetImporter); }
void Switches::UseSheetImporter(bool value) { SetMirrored(useSheetImporter_, &ROOT_MainConfig::useSheetImporter, value); }

Switches& Lookup<Switches>::Find() {
    if (engine::World::CurrentOrNull()) return Service<Switches>();
    // Fresh at every call, so no state stays with the thread.
    thread_local Switches none;
    // The reset also reaches references handed out by earlier calls on this thread, as they share
    // one object.
    none = Switches{};
    return none;
}

}  // namespace Root
