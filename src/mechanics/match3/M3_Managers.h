#pragma once

namespace Match3 {

class M3_ConfigManager;
class M3_EventManager;

// How every match-3 class reaches the mechanic's managers. Each accessor finds the first
// component of its class in the loaded scenes, inactive objects included, and keeps it until
// it is destroyed; null while there is none (searched again once the scenes have changed).
class M3_Managers {
public:
    static M3_ConfigManager* ConfigManager();
    static M3_EventManager* EventManager();
};

}  // namespace Match3
