#pragma once

namespace Root {

class ROOT_EventManager;

// The hub's own handlers: its CSV log lines, the RefreshUI re-raise on every ContentLoaded and
// the screen themes. They name objects of every subsystem, so they are wired here, with the
// start-up, rather than in core where the hub is.
class HubLog {
public:
    // Subscribes them, owned by the hub, in the order the lines are written. Once per hub;
    // later calls do nothing.
    static void Subscribe(ROOT_EventManager& hub);
};

}  // namespace Root
