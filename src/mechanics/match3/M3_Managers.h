#pragma once

namespace Match3 {

class M3_GameplayCore;
class M3_MainManager;
class M3_LevelManager;
class M3_ConfigManager;
class M3_EventManager;
class M3_SpellsManager;
class M3_TurnCountDownManager;
class M3_PieceMovementManager;
class M3_MatchCascade;
class M3_BoardManager;
class M3_levelFinishManager;
class M3_TilesManager;
class M3_UIManager;

// How every match-3 class reaches the mechanic's managers. Each accessor finds the first
// component of its class in the loaded scenes, inactive objects included, and keeps it until
// it is destroyed; null while there is none (searched again once the scenes have changed).
// The board's managers join when the board is part of the game.
class M3_Managers {
public:
    static M3_GameplayCore* GameplayCore();
    static M3_MainManager* MainManager();
    static M3_LevelManager* LevelManager();
    static M3_ConfigManager* ConfigManager();
    static M3_EventManager* EventManager();
    static M3_SpellsManager* SpellsManager();

    // Spells and input.
    static M3_TurnCountDownManager* TurnCountDownManager();
    static M3_PieceMovementManager* PieceMovementManager();
    // The board of the "M3" model and the matching beside it.
    static M3_BoardManager* BoardManager();
    static M3_MatchCascade* MatchCascade();
    static M3_levelFinishManager* LevelFinishManager();
    // The screens' way to the tile pictures and the in-game menu.
    static M3_TilesManager* TilesManager();
    static M3_UIManager* UIManager();
};

}  // namespace Match3
