/*
 * Keeps its numbers and names as public fields with in-class defaults, so a scene that sets none
 * of them still has a full set. The accessors read the fields directly, so a value changed while
 * running shows at the next read. Start hands over the component itself, not a copy of its values.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Match3 {

// The match-3 scene's settings: the configuration document's worksheet names and the duel's
// numbers. Values set in the scene take the place of these defaults.
class M3_MainConfig : public engine::Component {
public:
    std::string LevelsWorksheet = "Levels";
    std::string TilesWorksheet = "Tiles";
    std::string SpellsWorksheet = "Spells";
    std::string CharactersWorksheet = "Characters";
    std::string ObjectivesWorksheet = "Objectives";
    std::string LevelModifiersWorksheet = "LevelModifiers";
    std::string LevelSettingsWorksheet = "LevelSettings";
    // The default lies midway between the bounds below, 0 and 100. Nothing in this class clamps it
    // to them, so a scene that changes one of the three should keep them consistent.
    float defaultGameDifficulty = 50;
    int maxGameDifficulty = 100;
    int minGameDifficulty = 0;
    int defaultTileDamage = 5;
    int defaultFireDamage = 5;
    int defaultIceDamage = 5;
    int defaultSpellDamage = 30;
    float defaultFireDamageBorderMultiplier = 0.2f;
    float defaultIceDecreaseValueMultiplier = 0.33f;
    float defaultFireDecreaseValueMultiplier = 0.33f;
    float speedOfPiecesOnBoard = 10;
    int maxBoardShufflesAllowed = 3;
    std::string destroyTileTrigger = "Destroy";
    std::string resetTileTrigger = "Reset";

    float DefaultGameDifficulty() const { return defaultGameDifficulty; }
    int MaxGameDifficulty() const { return maxGameDifficulty; }
    int MinGameDifficulty() const { return minGameDifficulty; }
    int DefaultTileDamage() const { return defaultTileDamage; }
    // Spelt as the rest of the duel reads them.
    int DefualtFireDamage() const { return defaultFireDamage; }
    int DefualtIceDamage() const { return defaultIceDamage; }
    int DefaultSpellDamage() const { return defaultSpellDamage; }
    float DefaultFireDamageBorderMultiplier() const { return defaultFireDamageBorderMultiplier; }
    float DefaultIceDecreaseValueMultiplier() const { return defaultIceDecreaseValueMultiplier; }
    float DefaultFireDecreaseValueMultiplier() const { return defaultFireDecreaseValueMultiplier; }
    float SpeedOfPiecesOnBoard() const { return speedOfPiecesOnBoard; }
    int MaxBoardShufflesAllowed() const { return maxBoardShufflesAllowed; }
    // Both trigger names are returned by reference to this component's own strings, so a caller
    // that may outlive the component must copy them.
    const std::string& DestroyTrigger() const { return destroyTileTrigger; }
    const std::string& ResetTileTrigger() const { return resetTileTrigger; }

    // Hands itself to the configuration manager.
    void Start() override;
};

}  // namespace Match3
