#pragma once

namespace Example {

class E_MainManager;
class E_LevelManager;
class E_UIManager;
class E_ConfigManager;
class E_BalanceManager;
class E_DebugManager;

// The template's scene parts, each found in the loaded scenes on first use and looked up
// again once it is destroyed.
class E_Managers {
public:
    static E_MainManager* MainManager();
    static E_LevelManager* LevelManager();
    static E_UIManager* UIManager();
    static E_ConfigManager* ConfigManager();
    static E_BalanceManager* BalanceManager();
    static E_DebugManager* DebugManager();
};

}  // namespace Example
