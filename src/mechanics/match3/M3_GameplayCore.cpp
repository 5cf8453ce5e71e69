#include "mechanics/match3/M3_GameplayCore.h"

#include <utility>

#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_MainConfig.h"
#include "mechanics/match3/M3_Managers.h"

namespace Match3 {

void M3_GameplayCore::SetGameDifficulty(float difficulty) {
    const M3_ConfigManager* manager = M3_Managers::ConfigManager();
    const M3_MainConfig* config = manager ? manager->MainConfig() : nullptr;
    const float max = static_cast<float>(config ? config->MaxGameDifficulty() : 100);
    const float min = static_cast<float>(config ? config->MinGameDifficulty() : 0);
    if (difficulty > max)
        GameDifficulty = max;
    else if (difficulty < min)
        GameDifficulty = min;
    else
        GameDifficulty = difficulty;
}

void M3_GameplayCore::SetPlayers(M3_Character* player, M3_Character* opponent) {
    playerOneMatch3Character_ = player;
    playerTwoMatch3Character_ = opponent;
    for (M3_Character* character : {player, opponent})
        if (character) character->SetEndTurnCallback([this] { EndTurn(); });
}

void M3_GameplayCore::EndTurn() {
    M3_Character* ending = currentMatch3CharacterTurn_;
    if (!ending) return;
    ending->CheckPlayerStatus();
    if (M3_EventManager* bus = M3_Managers::EventManager()) bus->OnTurnEnded(*ending);
}

// --- A spell's pick of a tile type ---
void M3_GameplayCore::SwitchIntoNodeSelectionMode(std::function<void(M3_NodeTypeEnum)> action) {
    InSelectionMode = true;
    _spellActionToActivateOnPieceSelected = std::move(action);
}

void M3_GameplayCore::SelectBoardPieceType(M3_NodeTypeEnum nodeType) {
    InSelectionMode = false;
    // Taken first: the action may start a new pick.
    std::function<void(M3_NodeTypeEnum)> action = std::move(_spellActionToActivateOnPieceSelected);
    _spellActionToActivateOnPieceSelected = nullptr;
    if (action) action(nodeType);
}

void M3_GameplayCore::CancelSelectionMode() {
    InSelectionMode = false;
    _spellActionToActivateOnPieceSelected = nullptr;
}

}  // namespace Match3
